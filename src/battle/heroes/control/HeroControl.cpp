/*
 * Places a hero in battle and ties it to its data, button, attack and skill. Init clears what an
 * earlier placing left, subscribes to the hero's data, loads looks and stats, and ends by choosing
 * the first stage. From then on the events of the figure's animations set off the blows:
 * HandleAnimationStateEvent passes them to the attack, the skill or the tutorial, depending on the
 * stage. The attack and the skill must be set before Init, which calls both.
 */
#include "battle/heroes/HeroControl.h"

#include "battle/SortingOrders.h"
#include "battle/controller/GameplayController.h"
#include "battle/effects/AutoHide.h"
#include "battle/effects/TextDamEffect.h"
#include "battle/heroes/HeroButton.h"
#include "battle/heroes/HeroTutorial.h"
#include "battle/heroes/HpBar.h"
#include "battle/heroes/attacks/HeroAttack.h"
#include "battle/heroes/moves/HeroSkill.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "game/state/heroes/HeroData.h"
#include "toolkit/pools/ComponentExtension.h"

#include <algorithm>

using namespace Engine;

namespace {

constexpr Color DIMMED{0.5f, 0.5f, 0.5f, 1};
// The reciprocal of the catch-up factor, so that the two cancel out: a factor of 4 would give a
// scale of 0.25, and 4 * 0.25 is normal speed.
constexpr float SLOW_MOTION = 1 / HeroControl::SLOW_MOTION_CATCH_UP;
constexpr Vec3 CLOSE_UP_OFFSET{1.15f, 0, 0};

// An event of the figure's animations, with what it does during a special move and during the call for help.
struct Cue {
    std::string_view event;
    void (HeroSkill::*inMove)();
    // Null for an event that the call for help ignores.
    void (HeroTutorial::*inTutorial)() = nullptr;
};

constexpr Cue CUES[] = {
    {"slowmotion_others_start", &HeroSkill::SlowMotionOtherStart, &HeroTutorial::SlowMotionOtherStart},
    {"slowmotion_others_end", &HeroSkill::SlowMotionOtherEnd, &HeroTutorial::SlowMotionOtherEnd},
    {"slowmotion_all_start", &HeroSkill::SlowMotionAllStart},
    {"slowmotion_all_end", &HeroSkill::SlowMotionAllEnd},
    {"intro_start", &HeroSkill::IntroStart},
    {"zoom_in", &HeroSkill::ZoomIn, &HeroTutorial::ZoomIn},
    {"zoom_out", &HeroSkill::ZoomOut, &HeroTutorial::ZoomOut},
    {"camera_move_1", &HeroSkill::CameraMove1},
    {"teleport", &HeroSkill::Teleport},
    {"return", &HeroSkill::Return},
    {"target_locked", &HeroSkill::TargetLocked},
    {"zoom_in_2", &HeroSkill::ZoomIn2},
};

} // namespace

void HeroControl::Init(Pellbolt::HeroData& heroData, ::HeroButton& heroButton) {
    // Nothing of an earlier placing may reach into this one.
    Tweens::Kill(Owner());
    StopRoutines();
    // Has to run before the target is cleared, because EndSkill still releases the target from the
    // special move.
    BreakOffSkill();
    // SetStage turns down a spawn or a knock-out for a hero who is leaving, so without this reset
    // a hero placed again would stay stuck in its last stage.
    mStage = UNPLACED_STAGE;
    mTarget = nullptr;
    Utilities::ComponentExtension::Free(mTextDamEffectsPool);
    Utilities::ComponentExtension::Free(Owner().FindAll<AutoHide>(true));

    mHeroButton = &heroButton;
    heroButton.SkillAction = Guarded(this, [this] { BtnSkill_Pressed(); });
    mHeroData = &heroData;
    heroData.onLevelUp.Add(this, &HeroControl::OnLevelUp);
    heroData.onEvolve.Add(this, &HeroControl::OnEquipmentChanged);
    heroData.onUseGear.Add(this, &HeroControl::OnEquipmentChanged);
    heroData.onUseWeapon.Add(this, &HeroControl::RefreshSkeleton);

    ShowChoiceOff();
    RefreshSkeleton();
    TurnOnLight();
    // True fills the hit points to the new maximum instead of carrying over the old ones.
    LoadEquipment(true);
    DelayAttack();

    mAttack->Init(*this);
    mSkill->Init(*this);
    if (mTutorial)
        mTutorial->Init(*this);
    // An earlier knock-out may have left the figure hidden and the tomb standing. This comes
    // before the stage is chosen, since a hero who enters fallen swaps the two again.
    mModel->SetActive(true);
    mTomb->SetActive(false);

    // Revive time left over means the hero enters fallen, except against the world boss. KnockOut
    // sees the same remaining time and lays the hero in the tomb without playing the death.
    if (heroData.CurrentRetrieveTime() <= 0 || GameplayController::Instance()->inWorldBoss) {
        SetStage(ANIM_SPAWN_STAGE);
    } else {
        mHp.Clear();
        SetStage(ANIM_KNOCK_OUT_STAGE);
    }
}

::HeroButton* HeroControl::HeroButton() const {
    return mHeroButton;
}

void HeroControl::OnStart() {
    mModel->onEvent.Add(this, &HeroControl::HandleAnimationStateEvent);
    mTomb->onEvent.Add(this, &HeroControl::TombHandleAnimationStateEvent);
}

void HeroControl::HandleAnimationStateEvent(const std::string& event) {
    const auto* cue = std::ranges::find(CUES, event, &Cue::event);
    const bool isCue = cue != std::end(CUES);
    // This branch comes first so that attack and skill events in the tutorial's animation are
    // swallowed and strike nobody.
    if (mStage == ANIM_TUTORIAL_STAGE) {
        if (isCue && cue->inTutorial && mTutorial)
            (mTutorial->*cue->inTutorial)();
    } else if (event == mEventNameAttack) {
        mAttack->Attack(mCurrentAnimAttackIndex);
    } else if (event == mEventNameSkill) {
        mSkill->Skill();
    } else if (isCue) {
        (mSkill->*cue->inMove)();
    }
}

void HeroControl::OnLevelUp() {
    LoadEquipment(false);
    // Level 1 again means a new rank.
    if (mHeroData->Level() == 1)
        RefreshSkeleton();
}

void HeroControl::OnEquipmentChanged() {
    RefreshSkeleton();
    LoadEquipment(false);
}

void HeroControl::RefreshSkeleton() {
    mModel->SetSkin(mHeroData->GetSkinName());
}

void HeroControl::ShowChoiceOn() {
    SetSortingOrder(SortingOrders::CHOSEN_HERO);
}

void HeroControl::ShowChoiceOff() {
    SetSortingOrder(SortingOrders::BATTLEFIELD);
}

void HeroControl::SetSortingOrder(int order) {
    for (Skeleton* figure : mModel->Owner().FindAll<Skeleton>(true))
        figure->sortingOrder = order;
}

void HeroControl::TurnOffLight() {
    // A hero in a special move or a call for help stays lit while the others are dimmed.
    if (mStage == ANIM_SKILL_STAGE || mStage == ANIM_TUTORIAL_STAGE)
        return;
    mModel->color = DIMMED;
    mHpBar->TurnOffLight();
}

void HeroControl::TurnOnLight() {
    mModel->color = WHITE;
    mHpBar->TurnOnLight();
}

Vec3 HeroControl::CloseUpPoint() const {
    return mModel->Position() + CLOSE_UP_OFFSET;
}

// Neither of these two lifts a pause.
void HeroControl::SlowOthersStart() {
    // Remembered so that SlowOthersEnd, which BreakOffSkill calls whether or not anything is
    // slowed, ends only a slow motion that this hero began.
    mSlowingOthers = true;
    if (Time::Scale() > 0)
        GameplayController::Instance()->SlowMotionStart(SLOW_MOTION);
    IgnoreTimeScaleStart();
}

void HeroControl::SlowOthersEnd() {
    // The exchange tests and clears the flag in one step, so a second call doesn't end the slow
    // motion again.
    if (std::exchange(mSlowingOthers, false) && Time::Scale() > 0)
        GameplayController::Instance()->SlowMotionEnd();
    IgnoreTimeScaleEnd();
}

void HeroControl::TimeScale(float scale) {
    // Without a track entry of a special move there is nothing to rescale, and the call does
    // nothing.
    if (mCurrentTrackEntrySkill)
        mCurrentTrackEntrySkill->timeScale = scale;
}
