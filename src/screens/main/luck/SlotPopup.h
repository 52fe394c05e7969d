/*
 * Declares the slot machine's screen, whose spin is spread over callbacks and so hands its state
 * on in fields. spin notes the outcome, onSpinCompleted notes where the wheel stopped, and the
 * handlers for the knife and chest animations take part after that. Build has to run before the
 * other methods, as it fills the pointers they use.
 */
#pragma once

#include "game/state/rewards/RewardInfo.h"
#include "screens/common/PayOnce.h"
#include "screens/main/hub/PellboltBasePanel.h"

#include <optional>

// Declared outside the namespaces, since inside Pellbolt::UI the line would name a different
// class.
class ZCameraShake;

namespace Engine {
class Image;
class Label;
class Skeleton;
} // namespace Engine

namespace Pellbolt {
class CurrencyView;
class RewardViewer;
class SlotMachineGroup;
struct PlayerLeavingEvent;
} // namespace Pellbolt

namespace Pellbolt::UI {

class SpinWheel;

// The slot machine: a knife hits the piece on which the rotor stops, which pays, breaks one of the captive's three
// locks, or ends the game.
class SlotPopup : public PellboltBasePanel {
public:
    enum ContinueType { CONTINUE_BACK, CONTINUE_SLOT, CONTINUE_CHEST };

    static SlotPopup& Build(Engine::Object& object);

    // Sets the captive's skin, the wheel and the buttons back to their idle state at each opening.
    void Show(Engine::Action pOnDidShow = {}) override;
    void BtnGold_Pressed();
    void BtnWatch_Pressed();
    void BtnContinue_Pressed();

    // The flag goes to the machine and is true only for a spin from the video offer; gold and free
    // spins pass false. Does nothing while the panel is locked or the game is over.
    void spin(bool pWatchAd);
    void onSpinCompleted(int pStopIdx);
    void KnifeAnimation_Event(const std::string& event);
    void ChestAnimation_Event(const std::string& event);
    void ChestAnimation_Complete();

    // Also unlocks the panel, so it must not run in mid-spin.
    void updateUI();
    // Reads the locks from the machine, so it has to run again before a newly broken one
    // disappears.
    void updateNpcSkin();
    static void AddSkinEntries(std::string_view source, Engine::Skeleton& destination);
    void hideUnreateObjects();
    void ShowEffectAfter() {}

private:
    // Noted as a spin starts: a long pause may see the machine open a new game before the knife has landed.
    enum class Outcome { Prize, Lock, LastLock, GameOver };

    static SlotMachineGroup& Machine();

    void BuildMachine(Engine::Object& stage);
    void BuildResult();
    // Needs mRewardHub, so BuildResult calls it after making that group.
    void BuildChest();
    void OnStart() override;
    void OnUpdate() override;
    void OnPlayerLeaving(const PlayerLeavingEvent& event);

    // False from the start of a spin until the panel is unlocked, and after a game over.
    bool CanSpin() const;
    void ShowHit();
    void ShowResult();
    void ShowHero(const RewardInfo& reward);
    void ShowChest(const RewardInfo& reward);
    void ShowItem(const RewardInfo& reward);
    void ShowNames(std::string name, std::string secondLine);
    Engine::Routine IEOfferContinue();
    // Each grants at most once a spin.
    void CollectReward();
    void CollectChest();

    CurrencyView* mGoldView = nullptr;
    Engine::Label* mTxtTodayFreeChances = nullptr;
    Utilities::JustButton* mBtnGold = nullptr;
    Utilities::JustButton* mBtnClose = nullptr;
    Utilities::JustButton* mBtnWatch = nullptr;
    SpinWheel* mSpinWheel = nullptr;
    Engine::Skeleton* mNpcAnimation = nullptr;
    Engine::Skeleton* mKnifeAnimation = nullptr;
    Engine::Skeleton* mBtnWatchAnimation = nullptr;
    Engine::Object* mIconVideo = nullptr;
    Engine::Object* mFxSlotGameOver = nullptr;
    Engine::Object* mFxSlotOpenLock = nullptr;
    Engine::Object* mFxSlotReward = nullptr;
    ZCameraShake* mZCameraShake = nullptr;
    Engine::Label* mTxtGoldCost = nullptr;
    Engine::Label* mTxtMessage = nullptr;
    Engine::Object* mRewardHub = nullptr;
    Engine::Image* mRewardBackground = nullptr;
    Engine::Image* mRewardIconBackground = nullptr;
    Engine::Label* mTxtRewardName = nullptr;
    Engine::Label* mTxtRewardRarity = nullptr;
    Engine::Object* mRewardIconHub = nullptr;
    RewardViewer* mRewardViewer = nullptr;
    Utilities::JustButton* mBtnContinue = nullptr;
    Engine::Skeleton* mHeroAnimation = nullptr;
    Engine::Skeleton* mChestAnimation = nullptr;
    Engine::Skeleton* mGameOverAnimation = nullptr;
    Engine::Image* mChestRewardBackground = nullptr;
    Engine::Object* mChestRewardHub = nullptr;
    Engine::Object* mChestRewardOpenFx = nullptr;
    Engine::Object* mFxHeroUnlocked = nullptr;
    Engine::Object* mChestRewardViewGroup = nullptr; // its first child is the template

    // Below zero, no skin is chosen yet and updateNpcSkin falls back to the default.
    int mCurrentHeroSkinId = -1;
    int mCurrentTargetSlotIdx = 0;
    ContinueType mContinueType = CONTINUE_BACK;
    // Real seconds towards the next rewrite of the countdown, which happens at 1.
    float mDelaySecondElapsed = 0;
    // While false, OnUpdate does nothing.
    bool mDelayCountingDown = false;

    // Valid from the start of a spin; onSpinCompleted picks the captive's reaction by it.
    Outcome mOutcome = Outcome::Prize;
    PayOnce<> mRewardOwed;
    PayOnce<> mChestOwed;
    std::optional<RewardInfo> mReward;
    std::vector<RewardInfo> mChestRewards;
};

} // namespace Pellbolt::UI
