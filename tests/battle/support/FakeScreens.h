/*
 * Records popups as text instead of opening them, and lets the battle go on by itself. Popups that
 * close a floor go through ShowResult, which notes the call and then, if closeResults is set,
 * tells the controller to resume. The others leave a note and nothing more, so a test has to act
 * on them itself.
 */
#pragma once

#include "battle/controller/GameplayController.h"
#include "battle/ports/BattleScreens.h"
#include "battle/support/CallLog.h"
#include "game/state/heroes/HeroData.h"
#include "game/state/rewards/RewardInfo.h"

// Notes the popups that the battle asks for. They never pause it.
class FakeScreens : public BattleScreens, public CallLog {
public:
    using Reward = const Pellbolt::RewardInfo&;

    // Tells the battle that nothing covers the HUD, until a test clears the flag.
    bool IsHudOnTop() const override { return hudOnTop; }
    void CheckToShowPopup(int floor) override { Note("CheckToShowPopup", floor); }

    void ShowVictoryPopup() override { ShowResult("ShowVictoryPopup"); }
    void ShowRewardsPopup(Reward reward, const std::string& header, bool /*isDailyReward*/) override {
        ShowResult("ShowRewardsPopup", reward.Type(), header);
    }
    // Notes the reward's id, while the rewards popup notes type and header.
    void ShowRescuePopup(Reward reward) override { ShowResult("ShowRescuePopup", reward.Id()); }
    void ShowMysteryPopup(Reward /*reward*/) override { ShowResult("ShowMysteryPopup"); }

    // The world boss results don't resume anything, whatever closeResults says.
    void ShowVictoryWorldBossPopup() override { Note("ShowVictoryWorldBossPopup"); }
    void ShowLoseWorldBossPopup() override { Note("ShowLoseWorldBossPopup"); }
    void ShowSecondChancePanel(Pellbolt::HeroData& hero) override { Note("ShowSecondChancePanel", hero.baseData().id); }
    void ShowHeroPanel(int heroId) override { Note("ShowHeroPanel", heroId); }
    void ShowChickenRewardPopup(Reward reward) override { Note("ShowChickenRewardPopup", reward.Type(), reward.Id()); }
    void ShowPopupAskRdBooster() override { Note("ShowPopupAskRdBooster"); }
    void ShowPopupAskVideoTimeBoss() override { Note("ShowPopupAskVideoTimeBoss"); }
    void PlayPayByCashFX(Engine::Object& /*target*/) override { Note("PlayPayByCashFX"); }

    bool hudOnTop = true;
    // Whether a floor's result is closed as soon as it shows, which opens the next floor.
    bool closeResults = true;

private:
    template <class... Args>
    void ShowResult(std::string name, const Args&... args) {
        // The note comes first, so that calls set off by resuming follow it in the log. Resuming
        // needs a live controller.
        Note(std::move(name), args...);
        if (closeResults)
            GameplayController::Instance()->ResumeVictoryAnim();
    }
};
