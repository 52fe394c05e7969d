/*
 * Takes a spin from the button press to the moment the knife starts. Both spin buttons lead to
 * spin, which locks the panel, has the machine settle the result and only then turns the wheel,
 * and the wheel's callback starts the knife and the captive's reaction. updateUI redraws the idle
 * screen from the machine's state and lifts the lock, and OnUpdate calls it when the wait for a
 * free spin is over.
 */
#include "screens/main/luck/SlotPopup.h"

#include "battle/scenery/ZCameraShake.h"
#include "core/hub/LmGame.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Label.h"
#include "game/state/GameState.h"
#include "game/state/events/PlayerLeavingEvent.h"
#include "game/state/wallet/CurrencyView.h"
#include "screens/common/Toast.h"
#include "screens/common/VideoOffer.h"
#include "screens/main/effects/UIFXManager.h"
#include "screens/main/luck/SpinWheel.h"
#include "services/ads/AdManager.h"
#include "toolkit/text/TimeHelper.h"
#include "toolkit/widgets/JustButton.h"

#include <fmt/format.h>

using namespace Engine;

namespace Pellbolt::UI {
namespace {

constexpr int CAPTIVE_SKIN = 3;
// Each lock on the cage, and the piece that breaks it.
constexpr std::pair<const char*, int> LOCKS[] = {{"lock_1", 6}, {"lock_2", 2}, {"lock_3", 4}};

} // namespace

SlotMachineGroup& SlotPopup::Machine() {
    return GameData::Instance()->SlotMachineGroup();
}

void SlotPopup::OnStart() {
    mGoldView->Init(IDs::CURRENCY_GOLD);
    mBtnGold->onClick.Add(this, &SlotPopup::BtnGold_Pressed);
    mBtnClose->onClick.Add(this, &SlotPopup::BtnBack_Pressed);
    mBtnWatch->onClick.Add(this, &SlotPopup::BtnWatch_Pressed);
    mBtnContinue->onClick.Add(this, &SlotPopup::BtnContinue_Pressed);
    mKnifeAnimation->onEvent.Add(this, &SlotPopup::KnifeAnimation_Event);
    mChestAnimation->onEvent.Add(this, &SlotPopup::ChestAnimation_Event);
    mChestAnimation->onComplete.Add(this, &SlotPopup::ChestAnimation_Complete);
    Lumafen::LmGame::AddListener<PlayerLeavingEvent>(this, &SlotPopup::OnPlayerLeaving);
    mTxtGoldCost->text = std::to_string(SlotMachineGroup::GoldCost);
    // The wheel shares the popup's shake controller, whose shaking Show and onSpinCompleted end.
    mSpinWheel->shakeController = mZCameraShake;
}

void SlotPopup::Show(Action pOnDidShow) {
    PellboltBasePanel::Show(std::move(pOnDidShow));
    mZCameraShake->EndShakeCamera();
    // Reset before updateUI, which has updateNpcSkin pick the default skin for a negative id.
    mCurrentHeroSkinId = -1;
    updateUI();
    hideUnreateObjects();
    mSpinWheel->reset();
}

void SlotPopup::updateUI() {
    const SlotMachineGroup& machine = Machine();
    // Lifts the lock that spin sets, so calling updateUI during a spin would let a second one
    // start.
    Lock(false);
    mDelayCountingDown = machine.getFreeSpinCooldown() > 0;
    const bool costsVideo = mDelayCountingDown && !machine.isFirstSpin();
    mBtnWatch->SetEnable(true);
    mBtnWatchAnimation->SetSkin(costsVideo ? "watch_video" : "free_video");
    mBtnWatchAnimation->Play("high_light", true);
    mIconVideo->SetActive(costsVideo);
    // After a game over the button stays visible but disabled, while before the first spin it is
    // hidden altogether.
    mBtnClose->SetEnable(!machine.isGameOver());
    mBtnClose->SetActive(!machine.isFirstSpin());
    mTxtTodayFreeChances->SetActive(mDelayCountingDown);
    // Starts at a full second, so the next update writes the countdown at once instead of leaving
    // the old text for a second.
    mDelaySecondElapsed = 1;
    updateNpcSkin();
    mNpcAnimation->Play("slot_1_idle", true);
    mTxtMessage->text = fmt::format("Break <color=red>{}</color>/{} Locks to Release Me.", machine.getTotalLockOpened(),
                                    machine.getTotalLocks());
}

void SlotPopup::updateNpcSkin() {
    if (mCurrentHeroSkinId < 0)
        mCurrentHeroSkinId = CAPTIVE_SKIN;
    mNpcAnimation->SetSkin(fmt::format("skin_{}", mCurrentHeroSkinId));
    // Only unbroken locks are drawn: with piece 6 open, lock_1 is left out, while lock_2 and
    // lock_3 depend on pieces 2 and 4.
    for (const auto& [skin, piece] : LOCKS)
        if (!Machine().isLockOpen(piece))
            AddSkinEntries(skin, *mNpcAnimation);
}

void SlotPopup::AddSkinEntries(std::string_view source, Skeleton& destination) {
    destination.AddSkin(source);
}

void SlotPopup::OnUpdate() {
    if (!mDelayCountingDown)
        return;
    mDelaySecondElapsed += Time::RealDelta();
    if (mDelaySecondElapsed < 1)
        return;
    // Keeps the remainder, so the ticks do not drift: 1.3 seconds leave 0.3 towards the next one.
    mDelaySecondElapsed -= 1;
    const auto delay = static_cast<double>(Machine().getFreeSpinCooldown());
    mTxtTodayFreeChances->text = "Free Spin In: " + Utilities::TimeHelper::FormatHHMMss(delay, true);
    // Not in the middle of a spin, which that would unlock.
    if (delay <= 0 && !IsLock())
        updateUI();
}

bool SlotPopup::CanSpin() const {
    return !IsLock() && !Machine().isGameOver();
}

void SlotPopup::BtnGold_Pressed() {
    // Checked before Pay, so that no gold is taken while a spin runs or after a game over.
    if (!CanSpin())
        return;
    if (!GameData::Instance()->CurrenciesGroup().Pay(IDs::CURRENCY_GOLD, BigNumberAlpha(SlotMachineGroup::GoldCost))) {
        ShowToast(*mBtnGold, NOT_ENOUGH_GOLD);
        return;
    }
    UIFXManager::instance()->PlayPayByGoldFX(mBtnGold->Owner());
    spin(false);
}

void SlotPopup::BtnWatch_Pressed() {
    if (!CanSpin())
        return;
    if (Machine().isFirstSpin() || Machine().canUseFreeSpin())
        spin(false);
    else
        OfferVideo(*mBtnWatch, AdManager::FROM_SPIN, [this] { spin(true); });
}

void SlotPopup::spin(bool pWatchAd) {
    // Checked again, because the video's callback arrives later, when the panel's state may have
    // changed.
    if (!CanSpin())
        return;
    Lock(true);
    hideUnreateObjects();
    SlotMachineGroup& machine = Machine();
    const int piece = machine.createSpinResult(pWatchAd);
    mRewardOwed.Offer();
    // Noted after createSpinResult, which settles the piece. A lock piece is never taken for a
    // game over, because that is asked only of the other pieces.
    if (machine.isLockSlot(piece))
        mOutcome = machine.isCollectFullKeys() ? Outcome::LastLock : Outcome::Lock;
    else
        mOutcome = machine.isGameOver() ? Outcome::GameOver : Outcome::Prize;

    mSpinWheel->spin(piece, [this](int stop) { onSpinCompleted(stop); });
    mBtnClose->SetEnable(false);
    mBtnWatch->SetEnable(false);
    mBtnWatchAnimation->Play("disable", true);
    mNpcAnimation->Play("slot_1_spin", true);
}

void SlotPopup::onSpinCompleted(int pStopIdx) {
    mCurrentTargetSlotIdx = pStopIdx;
    mKnifeAnimation->SetActive(true);
    mKnifeAnimation->Clear();
    mKnifeAnimation->Play("slot_stop");
    // Prizes and both lock outcomes share the success animation.
    mNpcAnimation->Play(mOutcome == Outcome::GameOver ? "slot_1_stop_fail" : "slot_1_stop_success");
    mZCameraShake->EndShakeCamera();
}

} // namespace Pellbolt::UI
