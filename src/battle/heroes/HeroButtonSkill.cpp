/*
 * Runs the medal of a slot: the cooldown and knock-out countdowns, the hints that point at it, and
 * what a press does. Each cooldown update stores in mBtnSkillInteractable whether the move is
 * ready, and MayCast reads that when the medal is pressed. The knock-out picture doubles as state:
 * while it is active, a press opens the second-chance panel instead of casting.
 */
#include "battle/GameplayConfig.h"
#include "battle/controller/GameplayController.h"
#include "battle/heroes/HeroButton.h"
#include "battle/ports/BattleHud.h"
#include "battle/ports/BattleScreens.h"
#include "engine/scene/Object.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/state/player/TutorialsGroup.h"
#include "toolkit/text/TimeHelper.h"
#include "toolkit/widgets/JustButton.h"

#include <utility>

using namespace Engine;
using GameplayConfig::isPlayingTutorial;
using Pellbolt::TutorialsGroup;

namespace {

// During the fatality step itself, the move counts as known only while isPlayingTutorial holds.
bool AreMovesTaught(const TutorialsGroup& tutorials) {
    return tutorials.TutIndex() > TutorialsGroup::FATALITY || (tutorials.IsInFatality() && isPlayingTutorial());
}

// There is one mask, and a forced step that lost it could never be finished.
bool MayPointAtRevive(const TutorialsGroup& tutorials) {
    return !tutorials.TutReviveDone() && !tutorials.IsInFatality() && !isPlayingTutorial();
}

} // namespace

void HeroButton::Countdown::Show(float seconds) {
    const std::optional<std::int64_t> whole = Utilities::TimeHelper::ShownSeconds(seconds);
    if (std::exchange(shown, whole) != whole)
        label->text = Utilities::TimeHelper::FormatMMss(seconds, false);
}

void HeroButton::UpdateCooldownSkillTime(float current, float max) {
    // Only an exact 0 counts as ready, and then the division below is skipped. With 3 of 12
    // seconds left the dial is filled to 0.25.
    const bool ready = current == 0;
    const bool wasReady = std::exchange(mBtnSkillInteractable, ready);
    mTxtSkillCooldown.Show(current);
    mImgSkillCooldown->SetActive(!ready);
    if (!ready)
        mImgSkillCooldown->fillAmount = current / max;

    const bool lit = ready && AreMovesTaught(Tutorials());
    mReadyRays->SetActive(lit && !mImgKnockOut->IsActive());
    // Without this return the animation would start again at each update.
    if (std::exchange(isIdleCoolDown, lit) == lit)
        return;
    if (!lit) {
        mHeroButtonModel->Play("cooldown");
    } else if (wasReady) {
        // The cooldown was over already, as when the move has only now been taught, so the "ready"
        // animation is skipped.
        mHeroButtonModel->Play("idle");
    } else {
        mHeroButtonModel->Play("ready");
        mHeroButtonModel->Queue("idle");
    }
}

void HeroButton::UpdateRetrieveTime(float current, float max) {
    mTxtKnockOutCooldown.Show(current);
    // A max of 0 empties the dial instead of dividing by it.
    mImgKnockOutCooldown->fillAmount = max > 0 ? current / max : 0;
}

void HeroButton::ShowKnockOut() {
    if (!mHeroData)
        return;
    mImgKnockOut->SetActive(true);
    // The rays return with a later UpdateCooldownSkillTime; ShowAlive leaves them off.
    mReadyRays->SetActive(false);
    if (MayPointAtRevive(Tutorials()))
        mGameplayPanel->ShowTutorial(mBtnSkill->Owner(), false, false);
}

void HeroButton::ShowAlive() {
    if (!mHeroData)
        return;
    mImgKnockOut->SetActive(false);
    if (MayPointAtRevive(Tutorials()))
        mGameplayPanel->HideTutorial();
}

void HeroButton::ShowTutorialFatality() {
    lockForTutorial = false;
    mGameplayPanel->ShowTutorialFatality(mBtnSkill->Owner());
}

void HeroButton::ShowGlow(bool shown) {
    mEffectBoostBonusCooldownFatality->SetActive(shown);
    mEffectBoostBonusCooldownFatalityBg->SetActive(shown);
}

bool HeroButton::MayCast() const {
    // Outside the fatality step a leftover lock has no effect.
    const bool held = lockForTutorial && Tutorials().IsInFatality();
    return !held && AreMovesTaught(Tutorials()) && !GameplayController::InTimeFalality() && mBtnSkillInteractable;
}

void HeroButton::BtnSkill_Pressed() {
    if (!mHeroData)
        return;
    if (mImgKnockOut->IsActive()) {
        BattleScreens::Instance().ShowSecondChancePanel(*mHeroData);
        Tutorials().DoneRevive();
        if (!isPlayingTutorial())
            mGameplayPanel->HideTutorial();
    } else if (MayCast()) {
        mGameplayPanel->HideTutorial();
        if (Tutorials().IsInFatality())
            Tutorials().DoneFatality();
        // A copy is called, so the running action survives if the cast replaces or clears
        // SkillAction.
        if (const Action cast = SkillAction)
            cast();
    }
}
