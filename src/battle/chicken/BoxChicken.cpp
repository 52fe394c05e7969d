/*
 * Runs the gift chicken from its entry to its end. SetInfo starts the stay, the entry animation
 * and the draw of the gift; OnUpdate then counts the stay down, looks for a tap and moves the
 * chicken. A tap plays the way out, and an untapped chicken flies off once its time is up. Both
 * ways end in Hide, which destroys the object. The hint's state is shared between chickens, not
 * kept in each.
 */
#include "battle/chicken/BoxChicken.h"

#include "battle/GameplayConfig.h"
#include "battle/controller/GameplayController.h"
#include "battle/ports/BattleScreens.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/skeleton/Skeleton.h"
#include "game/state/GameState.h"
#include "game/state/constants/Constants.h"
#include "game/state/constants/TrackingConstants.h"
#include "services/Config.h"

using namespace Engine;
using namespace Pellbolt;

namespace {

constexpr std::string_view ANIM_COME_IN = "come_in";
constexpr std::string_view ANIM_IDLE = "idle";
constexpr std::string_view ANIM_GO_OUT = "go_out";

constexpr float SPEED = 2;
constexpr float TURNING_X = 3.9f;
constexpr float OUT_OF_SIGHT_X = 7;
constexpr Vec2 TAP_AREA{2, 2.6f};
constexpr float BURST_SECONDS = 4;
constexpr double HINT_SECONDS = 15;

// The hint comes once in a run of the game, however many chickens do.
struct ChickenHint {
    enum Stage { NOT_SHOWN, SHOWN, FINISHED };

    Stage stageTutChicken = NOT_SHOWN;
    double timeShowChicken = 0;
};

// While the tutorial's highlight is showing, the HUD's tutorial is not this chicken's to hide, so
// it is left alone.
void HideHint() {
    if (!GameplayConfig::isPlayingTutorial())
        GameplayController::Instance()->Hud().HideTutorial();
}

void ShowHintIfDue() {
    auto& hint = Shared<ChickenHint>();
    if (GameData::Instance()->TutorialsGroup().TutChickenDone() || GameplayController::Floor() <= 1 ||
        hint.stageTutChicken == ChickenHint::FINISHED)
        return;
    GameplayController::Instance()->Hud().ShowTutorialChicken();
    // Only the first showing sets the clock. If that was at second 100, a chicken that comes at
    // 110 shows the hint again, but only until 115.
    if (std::exchange(hint.stageTutChicken, ChickenHint::SHOWN) == ChickenHint::NOT_SHOWN)
        hint.timeShowChicken = Time::RealNow();
}

void ExpireHint() {
    auto& hint = Shared<ChickenHint>();
    if (hint.stageTutChicken == ChickenHint::SHOWN && Time::RealNow() >= hint.timeShowChicken + HINT_SECONDS) {
        HideHint();
        hint.stageTutChicken = ChickenHint::FINISHED;
    }
}

} // namespace

void BoxChicken::OnCreated() {
    SetInfo();
}

void BoxChicken::OnEnabled() {
    // A negative x scale means flying to the right, as Fly reads the direction from its sign.
    Owner().SetScale({-1, 1});
    Config::LogEvent(TrackingConstants::CHICKEN_FLYIN);
}

void BoxChicken::SetInfo() {
    mCountTime = Constants::TIME_SPAWN_CHICKEN_HIDE;
    isEndTime = mTapped = false;
    // The entry comes before the draw, because the draw may end the chicken at once. Hide then
    // also takes down the hint that the entry has just shown.
    ComeInAnim();
    DrawReward();
}

void BoxChicken::DrawReward() {
    const GameData& data = *GameData::Instance();
    // With no rewards to draw from, the chicken leaves and the definition stays null, which makes
    // TapBox ignore any tap.
    if (data.ChickenData().baseData().rewards.empty()) {
        Hide();
        return;
    }
    mChickenRewardDefinition = &data.ChickenData().GetChickenRewards();
    mRewardInfo = mChickenRewardDefinition->GetReward();
    // A negative booster id is not granted as such but looked up among the shop's displayed
    // boosters, whose first reward takes its place. If none is found, the drawn reward stays.
    if (mRewardInfo.Type() == IDs::REWARD_TYPE_BOOSTERS && mRewardInfo.Id() < 0)
        if (const InfoItemShopData* item = data.ShopGroup().FindDisplayedBooster(mRewardInfo.Id()))
            mRewardInfo = {IDs::REWARD_TYPE_BOOSTERS, item->baseData().FirstRewardId(),
                           item->baseData().FirstRewardValue()};
}

void BoxChicken::OnUpdate() {
    mCountTime -= Time::Delta();
    isEndTime = mCountTime <= 0;
    ExpireHint();
    if (WasTapped())
        TapBox();
    Fly();
}

// A press on the interface does not count, so a button in front of the chicken does not tap it
// too. The area is laid around the visible middle, not around the object's position.
bool BoxChicken::WasTapped() const {
    Input& input = Input::Instance();
    if (!input.WasPointerPressed() || input.IsPointerOverUi())
        return false;
    const Vec3 point = GameplayController::Instance()->Camera().ScreenToWorld(input.PointerPosition());
    return Rect::Around((Position() + MIDDLE).XY(), TAP_AREA).Contains(point.XY());
}

// Turns the chicken at either side until its time is up, then lets it fly on out of sight. The
// heading is 1 to the right and -1 to the left, and the position times the heading tells how far
// it is past the middle on its way, so one test serves both sides.
void BoxChicken::Fly() {
    Object& object = Owner();
    const float heading = -object.Scale().x;
    Vec3 position = Position();
    const float ahead = position.x * heading;
    if (isEndTime && ahead >= OUT_OF_SIGHT_X) {
        Hide();
        return;
    }
    // At x = -4 flying left, the heading is -1 and the chicken is 4 ahead, past 3.9. It is put
    // back at -3.9 and its scale becomes -1, which sends it right. One that starts at -7 heading
    // right is -7 ahead, so it does not turn on entry.
    if (!isEndTime && ahead >= TURNING_X) {
        position.x = TURNING_X * heading;
        object.SetScale(WithX(object.Scale(), heading));
    }
    position.x -= object.Scale().x * SPEED * Time::Delta();
    SetPosition(position);
}

void BoxChicken::TapBox() {
    // The flag is set even when there is no gift.
    if (std::exchange(mTapped, true) || !mChickenRewardDefinition)
        return;
    if (mChickenRewardDefinition->watchAds)
        BattleScreens::Instance().ShowChickenRewardPopup(mRewardInfo);
    GoOutnAnim();
    GameData::Instance()->TutorialsGroup().DoneChicken();
    HideHint();
}

void BoxChicken::ComeInAnim() {
    ShowHintIfDue();
    mSkeletonAnimation->Play(ANIM_COME_IN).onComplete.Add(this, &BoxChicken::CompleteAnim);
}

void BoxChicken::IdleAnim() {
    mSkeletonAnimation->Play(ANIM_IDLE, true);
}

void BoxChicken::GoOutnAnim() {
    // The burst goes under the chicken's parent, since as a child it would vanish when Hide
    // destroys the chicken.
    Object& burst = Owner().Parent()->Spawn("ChickenBurst", &BoxChicken::BuildBurst);
    burst.SetPosition(Position() + MIDDLE);
    burst.Destroy(BURST_SECONDS);
    mSkeletonAnimation->Play(ANIM_GO_OUT).onComplete.Add(this, &BoxChicken::CompleteAnim);
}

// Serves both the entry and the way out, told apart by the animation's name. The idle loop does
// not report here, so it cannot end the chicken.
void BoxChicken::CompleteAnim() {
    if (mSkeletonAnimation->AnimationName() == ANIM_COME_IN)
        IdleAnim();
    else
        Hide();
}

void BoxChicken::CloseBox() {
    if (isEndTime)
        Hide();
}

// Every chicken that ends here unlocks the first one, whether it was tapped or not.
void BoxChicken::Hide() {
    GameData::Instance()->ChickenData().UnlockFirstChicken();
    HideHint();
    Owner().Destroy();
}
