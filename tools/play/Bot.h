#pragma once

#include "play/Session.h"
#include "play/Sight.h"

namespace Pellbolt {
class HeroData;
}

namespace Play {

// Plays by clicks and taps alone, as a keen player would: it casts every move, spends its cash on levels, watches the
// videos it is offered and challenges bosses again as it grows stronger.
class Bot {
public:
    explicit Bot(Session& session) : mSession(session) {}

    // Until that floor has begun. Throws when it takes longer.
    void PlayTo(int floor, double seconds);
    // For that long, on whatever floor it gets to.
    void PlayFor(double seconds);

    // False for a player who spends nothing but what the tutorial demands.
    bool upgrades = true;

private:
    void Act();
    void Fight(const Sight& sight);
    void TapField();
    void Upgrade(const Sight& sight);
    void AnswerPopup(const Sight& sight, const std::string& popup);

    bool WantsUpgrade(const Pellbolt::HeroData& hero) const;
    bool WantsWorldBoss() const;
    // Clicks the first of these that can be used, looking only beneath `scope` if there is one.
    bool Click(const Sight& sight, std::initializer_list<std::string_view> names,
               const Engine::Object* scope = nullptr);

    Session& mSession;
    const Pellbolt::HeroData* mUpgrading = nullptr;
    std::string mTop;
    double mTopSince = 0;
    double mLastBossCall = 0;
    int mNextWorldBossFloor = 26; // where its gate opens
};

} // namespace Play
