/*
 * Plays out a show from the flags of a script. A failing show gives its failed callback alone;
 * otherwise opened is answered, the card is opened, and its end picks earned or skipped. Scripts
 * are shared by face, so a changed flag counts for every holder.
 */
#include "services/standins/ads/AdScript.h"

#include "engine/base/Shared.h"
#include "services/standins/Later.h"
#include "services/standins/StandIns.h"
#include "services/standins/ads/AdCard.h"

#include <map>
#include <thread>

using namespace Engine;

namespace Pellbolt::StandIns {

AdScript& AdScript::Of(AdFace face) {
    // The first request for a face makes its script with the default flags. Map entries stay put,
    // so kept references remain valid.
    return Shared<std::map<AdFace, AdScript>>()[face];
}

bool AdScript::HasAds() const {
    return !failLoads && GetAdMode() != AdMode::None;
}

void AdScript::Answer(Steps callbacks) const {
    // This comes before the wrapping, because a wrapped empty callback would no longer compare
    // equal to null.
    std::erase(callbacks, nullptr);
    // The frame waits for the worker, so that a run stays repeatable.
    if (onWorkerThread)
        for (Action& callback : callbacks)
            callback = [callback] { std::thread(callback).join(); };
    Later(std::move(callbacks));
}

void AdScript::Play(Show show) const {
    if (failShows) {
        Answer({show.failed});
        return;
    }
    const auto onEnd = [this, show](bool watched) {
        const Action& verdict = watched ? show.earned : show.skipped;
        Answer(closeBeforeReward ? Steps{show.closed, verdict} : Steps{verdict, show.closed});
    };
    Answer({show.opened});
    Later({[rewarded = show.rewarded, onEnd] { AdCard::Open(rewarded, onEnd); }});
}

} // namespace Pellbolt::StandIns
