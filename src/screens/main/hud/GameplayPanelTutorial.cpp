/*
 * Runs the tutorial's pointers and messages, which share one mask, one hand and one message
 * figure. A lesson focuses the mask on a target, and some lessons play a message that halts at a
 * marked event in its animation. ReleaseTutorialMessage lets the animation run on, and its
 * completion hides the figure. As everything is shared, delayed steps check or cancel what is
 * pending before they touch the mask.
 */
#include "battle/GameplayConfig.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/state/GameData.h"
#include "game/state/player/TutorialsGroup.h"
#include "screens/main/hud/GameplayPanel.h"
#include "toolkit/tutorial/HoledLayerMask.h"

using namespace Engine;

namespace Pellbolt::UI {

namespace {

constexpr std::string_view EVENT_HOLD = "tut_msg_loop_start";
constexpr Vec2 HAND_FOR_LESSON{1.12f, -3.41f};
constexpr Vec2 HAND_FOR_HINT{1.12f, -2.31f};
// The pointer appears at once and the message three frames later.
constexpr int FRAMES_BEFORE_MESSAGE = 3;
constexpr float TAP_MESSAGE_SECONDS = 1.5f;
constexpr float HINT_FADES_SECONDS = 2;

} // namespace

void GameplayPanel::PointAt(Object& target, bool force) {
    // The mask decides whether it blocks as it appears, and a mere hint may be showing.
    if (force)
        mInputMasker->Active(false);
    mInputMasker->FocusToTargetImmediately(target, force);
    mInputMasker->ShowInfo();
}

void GameplayPanel::PointAtField(Vec2 hand, bool force) {
    mBtnTutorialTap314->SetActive(true);
    mInputMasker->FocusToTargetImmediately(mBtnTutorialTap314->Owner(), force);
    mInputMasker->ShowInfo(hand);
}

void GameplayPanel::ShowTutorial(Object& target, bool force, bool flipHand) {
    // A newer request replaces the one still waiting, so two pointers never compete for the mask.
    mPendingPointer.Stop();
    mPendingPointer = StartRoutine(IEShowTutorial(&target, force, flipHand));
}

Routine GameplayPanel::IEShowTutorial(Handle<Object> target, bool force, bool flipHand) {
    co_await NextFrame();
    // During the frame's wait the target may have been destroyed, or a panel above it closed. In
    // both cases no pointer is shown.
    if (!target || !target->IsActiveInHierarchy())
        co_return;
    PointAt(*target, force);
    if (flipHand)
        mInputMasker->FlipHand();
}

// Only clears the screen. Unlike the two tap versions below, it does not record a lesson as done.
void GameplayPanel::HideTutorial() {
    mPendingPointer.Stop();
    mBtnChicken->SetActive(false);
    mInputMasker->Active(false);
    ReleaseTutorialMessage();
}

void GameplayPanel::ShowTutorialTap() {
    ShowTutorialTap314();
    ShowTutorialMessage({"tut_msg_1", "Tap the battlefield to speed up your heroes!"});
}

void GameplayPanel::HideTutorialTap() {
    mBtnTutorialTap314->SetActive(false);
    mInputMasker->Active(false);
    GameData::Instance()->TutorialsGroup().DoneTap();
    // The lesson is over at once, but its message stays readable for another 1.5 seconds before it
    // plays out.
    CallLater(TAP_MESSAGE_SECONDS, [this] { ReleaseTutorialMessage(); });
}

void GameplayPanel::ShowTutorialTap314() {
    PointAtField(HAND_FOR_LESSON, true);
}

void GameplayPanel::HideTutorialTap314() {
    mBtnTutorialTap314->SetActive(false);
    mInputMasker->Active(false);
    GameData::Instance()->TutorialsGroup().DoneTap314();
    ReleaseTutorialMessage();
}

void GameplayPanel::ShowTutorialTapTapTap() {
    PointAtField(HAND_FOR_HINT, false);
    // The hint does not force anything, yet the button must catch the first tap to learn of it.
    // The press handler turns this off again, so later taps pass through to the battlefield.
    mBtnTutorialTap314->Graphic()->catchesPointer = true;
}

void GameplayPanel::BtnTutorialTap314_Pressed() {
    mBtnTutorialTap314->Graphic()->catchesPointer = false;
    CallLater(HINT_FADES_SECONDS, [this] {
        // Another lesson may have taken the mask meanwhile.
        const bool teachingTaps = GameData::Instance()->TutorialsGroup().TutIndex() < TutorialsGroup::FATALITY;
        if (teachingTaps || !GameplayConfig::isPlayingTutorial())
            mInputMasker->Active(false);
    });
}

void GameplayPanel::ShowTutorialUpgrade(Object& btnUpgrade) {
    PointAt(btnUpgrade, true);
    mInputMasker->FlipHand();
    StartRoutine(IEShowTutorialMessage({"tut_msg_2", "Spend your cash to make your hero stronger!"}));
}

void GameplayPanel::ShowTutorialFatality(Object& btnSkill) {
    PointAt(btnSkill, true);
    StartRoutine(IEShowTutorialMessage({"tut_msg_3", "Your special move is ready. Tap it to strike!"}));
}

void GameplayPanel::ShowTutorialCallBoss() {
    PointAt(mBtnCallBoss->Owner(), false);
}

// The lesson is taken by value so that the routine has its own copy after the caller's temporary
// is gone.
Routine GameplayPanel::IEShowTutorialMessage(Lesson lesson) {
    for (int frame = 0; frame < FRAMES_BEFORE_MESSAGE; ++frame)
        co_await NextFrame();
    ShowTutorialMessage(lesson);
}

void GameplayPanel::ShowTutorialMessage(Lesson lesson) {
    mTxtTutorial->text = lesson.text;
    mModelTxtTutorial->SetActive(true);
    mModelTxtTutorial->SetSkin(lesson.skin);
    mModelTxtTutorial->Play("tut_msg").onComplete.Add(this, &GameplayPanel::AnimTutorial_Complete);
    // An earlier message may have been halted at its hold event, with a time scale of 0. Without
    // this the new one would stand still on its first frame.
    ReleaseTutorialMessage();
}

void GameplayPanel::TutHandleAnimationStateEvent(const std::string& event) {
    // Outside the tutorial the event is ignored, so the message plays through without stopping.
    if (GameplayConfig::isPlayingTutorial())
        TutUpgradeHandleAnimationStateEvent(event);
}

void GameplayPanel::TutUpgradeHandleAnimationStateEvent(const std::string& event) {
    // Freezes the message while it is fully readable. It stays until ReleaseTutorialMessage, so
    // each lesson that shows one needs a way to reach that call.
    if (event == EVENT_HOLD)
        mModelTxtTutorial->timeScale = 0;
}

void GameplayPanel::ReleaseTutorialMessage() {
    mModelTxtTutorial->timeScale = 1;
}

void GameplayPanel::AnimTutorial_Complete() {
    mModelTxtTutorial->SetActive(false);
}

} // namespace Pellbolt::UI
