#pragma once

#include "engine/base/Handle.h"

#include <vector>

namespace Pellbolt::StandIns {

enum class AdFace { Admob, Audience, IronSource, Unity };

// How one network's stand-in behaves. Tests change it, to meet what a real network does now and then.
struct AdScript {
    using Steps = std::vector<Engine::Action>;

    // The callbacks of one show.
    struct Show {
        bool rewarded = false;
        Engine::Action opened;
        Engine::Action failed; // in place of all the others
        Engine::Action earned; // for a card that was watched to its end
        Engine::Action skipped;
        Engine::Action closed;
    };

    static constexpr const char* NO_AD = "The stand-in has no ad";
    static constexpr const char* SHOW_FAILED = "The stand-in was told to fail";

    static AdScript& Of(AdFace face);

    bool HasAds() const;
    // Makes the callbacks in later frames, one a frame.
    void Answer(Steps callbacks) const;
    // Shows the card, with those callbacks around it.
    void Play(Show show) const;

    bool failLoads = false;
    bool failShows = false;
    bool capped = false;
    bool closeBeforeReward = false;
    bool onWorkerThread = false;
};

} // namespace Pellbolt::StandIns
