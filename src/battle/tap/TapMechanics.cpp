/*
 * Runs the tap meter: an update drains mTapPoint, lifts it to the booster's floor, derives the
 * level and redraws the gauge, then reads a new tap and the idle hint. ReCalculationPoint turns
 * points into a level and publishes it with its speed bonus in the shared Speed, which SpeedBonus
 * and IsMaxSpeed read. The level also picks the drain rate, the points per tap and the particle
 * pool. Init or Apply must fill the tables first, since OnUpdate returns while the limits are
 * empty.
 */
#include "battle/tap/TapMechanics.h"

#include "battle/GameplayConfig.h"
#include "battle/controller/GameplayController.h"
#include "battle/heroes/HeroControl.h"
#include "battle/ports/BattleScreens.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/state/GameState.h"
#include "game/state/constants/Constants.h"
#include "toolkit/pools/ComponentExtension.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Pellbolt;
using GameplayConfig::EasyRandom;
using GameplayConfig::isPlayingTutorial;

namespace {

constexpr float TUTORIAL_DRAIN_SHARE = 0.5f;
constexpr int LEVEL_THAT_ENDS_TUTORIAL = 3;
constexpr float HINT_SECONDS = 15;
constexpr Rect AUTO_TAP_AREA{{-2, -3}, {2, 1}};
constexpr float EFFECT_DEPTH = 110;

struct Speed {
    float mSpeedBonus = 1;
    int mLevelSpeedBonus = 0;
};

int& Level() {
    return Shared<Speed>().mLevelSpeedBonus;
}

GameplayController& Battle() {
    return *GameplayController::Instance();
}

const TutorialsGroup& Tutorials() {
    return GameData::Instance()->TutorialsGroup();
}

template <class T, std::size_t N>
std::vector<T> Table(const std::array<T, N>& levels) {
    return {levels.begin(), levels.end()};
}

} // namespace

float TapMechanics::SpeedBonus() {
    return Shared<Speed>().mSpeedBonus;
}

bool TapMechanics::IsMaxSpeed() {
    return Level() >= MAX_LEVEL;
}

void TapMechanics::Init() {
    for (const ListTapEffect& pool : mListTapEffectsPools)
        Utilities::ComponentExtension::Free(pool.list);
    mLevelsTapLimit = Table(Constants::LEVELS_TAP_LIMIT);
    mLevelsPointDown = Table(Constants::LEVELS_POINT_DOWN);
    mLevelsSpeedPoint = Table(Constants::LEVELS_SPEED_POINT);
    mPointsPerTap = Table(Constants::POINTS_PER_TAP);
    mMaxTapPoint = mLevelsTapLimit.back();
    mPointDownPerSecond = mLevelsPointDown.front();
    mCurrentPointPerTap = mPointsPerTap.front();
}

void TapMechanics::Apply(std::vector<float> levelsTapLimit, std::vector<float> levelsPointDown,
                         std::vector<float> levelsSpeedPoint, std::vector<int> pointsPerTap) {
    mLevelsTapLimit = std::move(levelsTapLimit);
    mLevelsPointDown = std::move(levelsPointDown);
    mLevelsSpeedPoint = std::move(levelsSpeedPoint);
    mPointsPerTap = std::move(pointsPerTap);
    // The entry at MAX_LEVEL is the meter's cap, not a step to a further level, so the table needs
    // MAX_LEVEL + 1 entries; at() throws if it is shorter.
    mMaxTapPoint = mLevelsTapLimit.at(MAX_LEVEL);
    // Points earned under the old tables are dropped, and the recalculation replaces the drain
    // rate, tap value and speed that came from them.
    mTapPoint = 0;
    ReCalculationPoint();
    ShowImgTapPoint();
}

void TapMechanics::ResetSpeed() {
    mTapPoint = 0;
    Shared<Speed>() = {};
}

void TapMechanics::OnUpdate() {
    if (mLevelsTapLimit.empty() || !GameplayController::Instance() || !Battle().HasHud())
        return;
    // The drain comes before the booster's floor, so a boosted meter never ends the update below
    // that floor. The level is worked out after both.
    Drain();
    KeepBoosterFloor();
    ReCalculationPoint();
    ShowImgTapPoint();

    // A mouse that merely rests on a widget is no finger on it.
    Input& input = Input::Instance();
    // Returning here also stops the idle hint's clock for as long as the pointer is held on a
    // widget.
    if (input.IsPointerHeld() && input.IsPointerOverUi())
        return;
    if (input.WasPointerPressed())
        ReadTap();
    if (Tutorials().IsDoneTutorials())
        UpdateIdleHint();
}

// Uses the rate that the last ReCalculationPoint chose for the level. The two tap steps of the
// tutorial drain at half of it, so a rate of 10 costs 5 points a second there; the rest of the
// tutorial does not drain at all.
void TapMechanics::Drain() {
    if (Tutorials().IsInTap() || Tutorials().IsInTap314())
        mTapPoint -= mPointDownPerSecond * TUTORIAL_DRAIN_SHARE * Time::Delta();
    else if (!isPlayingTutorial())
        mTapPoint -= mPointDownPerSecond * Time::Delta();
    mTapPoint = std::max(mTapPoint, 0.0f);
}

// A speed booster holds the meter up and taps by itself, though for no points.
void TapMechanics::KeepBoosterFloor() {
    const int boosterLevel = GameplayController::BoostAtkSpeedLevel();
    if (boosterLevel == 0)
        return;
    // Entry n - 1 is where level n begins, so a booster of level 2 keeps the meter at entry 1 or
    // above.
    mTapPoint = std::max(mTapPoint, mLevelsTapLimit.at(boosterLevel - 1));
    mTimeAutoTap += Time::Delta();
    // The timer runs on while there are no enemies, so the first one to appear can be tapped at
    // once. Restarting it from zero allows one automatic tap an update at most.
    if (mTimeAutoTap >= MAX_TIME_AUTO_TAP && !Battle().GetEnemiesForFatalityAll().empty()) {
        mTimeAutoTap = 0;
        TapAtk();
        EffectTap(AUTO_TAP_AREA.At({EasyRandom(0.0f, 1.0f), EasyRandom(0.0f, 1.0f)}));
        EffectShake();
    }
}

void TapMechanics::ReadTap() {
    // The meter lies on the HUD, which is seen at rest however the battle's camera zooms.
    const Vec2 point = Camera::ViewOf(nullptr).Inverse().Point(Input::Instance().PointerPosition());
    if (!mObjectTap->WorldRect().Contains(point))
        return;
    // A tap is worth what the level before it grants. The recalculation below comes before the
    // effects, so that they show the level just reached.
    mTapPoint = std::min(mTapPoint + static_cast<float>(mCurrentPointPerTap), mMaxTapPoint);
    TapAtk();
    ReCalculationPoint();
    ShowImgTapPoint();
    EffectTap(point);
    EffectShake();
}

void TapMechanics::UpdateIdleHint() {
    mTimeTap += Time::Delta();
    // TapAtk zeroes mTimeTap, so the wait counts from the last tap. Without one, the hint can show
    // from 180 seconds, is taken down at 195, and the count starts over.
    if (mTimeTap < MAX_TIME_SHOW_TUT || Battle().PlayingNextLevel())
        return;
    if (!showedTutTap && !(mHand && mHand->IsActiveInHierarchy())) {
        Battle().Hud().ShowTutorialTapTapTap();
        showedTutTap = true;
    }
    if (mTimeTap >= MAX_TIME_SHOW_TUT + HINT_SECONDS) {
        if (!isPlayingTutorial())
            Battle().Hud().HideTutorial();
        showedTutTap = false;
        mTimeTap = 0;
    }
}

void TapMechanics::ReCalculationPoint() {
    // The booster's level is the least it can be, and points can only raise it. With limits 10,
    // 20, 30, 40 and 50, a meter at 25 passes two of them and gives level 2, while a booster of
    // level 3 would still give 3.
    int level = GameplayController::BoostAtkSpeedLevel();
    while (level < MAX_LEVEL && mTapPoint >= mLevelsTapLimit.at(level))
        ++level;
    mPointDownPerSecond = mLevelsPointDown.at(level);
    mCurrentPointPerTap = mPointsPerTap.at(level);
    Shared<Speed>() = {mLevelsSpeedPoint.at(level), level};

    if (IsMaxSpeed())
        Battle().ShowEffectBoostAtkSpeed();
    else
        Battle().HideEffectBoostAtkSpeed();
    AdvanceTapTutorial();
}

void TapMechanics::AdvanceTapTutorial() const {
    // This runs with every recalculation, so it tests the current state of the tutorial and not a
    // single tap.
    if (Tutorials().IsInTap() && isPlayingTutorial() && mTapPoint > 0) {
        Battle().Hud().HideTutorialTap();
        Battle().Hud().ShowTutorialTap314();
    }
    if (Tutorials().IsInTap314() && isPlayingTutorial() && Level() >= LEVEL_THAT_ENDS_TUTORIAL)
        Battle().Hud().HideTutorialTap314();
}

void TapMechanics::ShowImgTapPoint() {
    // A cap of 0 counts as full, which keeps the division below from dividing by zero.
    const bool full = mTapPoint >= mMaxTapPoint;
    isMaxFill = isMaxFill || full;
    mImgTapPoint->fillAmount = full ? 1 : mTapPoint / mMaxTapPoint;
    // The exchange stores the new speed and returns the old one, so the text is formatted again
    // only when the speed has changed.
    if (std::exchange(mShownSpeed, SpeedBonus()) != SpeedBonus())
        mTxtSpeed->text = fmt::format("x{}", mShownSpeed);
}

void TapMechanics::EffectTap(Vec2 point) {
    // The pools are indexed by level, so there must be one for each level from 0 to MAX_LEVEL.
    ParticleEmitter& effect = Utilities::ComponentExtension::Obtain(mListTapEffectsPools.at(Level()).list, Owner());
    effect.SetPosition(WithZ(point, EFFECT_DEPTH));
    effect.SetActive(true);
    effect.Play();

    float cashChance = 0;
    // The heroes' ratios add up to one chance: 0.1 and 0.15 pay when the draw is below 0.25.
    // Without heroes the sum stays 0 and nothing is paid.
    for (const HeroControl* hero : GameplayController::Heroes())
        cashChance += hero->TapCashRatio();
    if (cashChance > EasyRandom(0.0f, 1.0f)) {
        GameData::Instance()->CurrenciesGroup().Add(IDs::CURRENCY_CASH, LogicAPI::GetOnlineCashPerSecond());
        BattleScreens::Instance().PlayPayByCashFX(effect.Owner());
    }
}

void TapMechanics::EffectShake() const {
    // A booster alone can reach the top level, so the bar must also have been full at some time
    // before taps shake the camera.
    if (IsMaxSpeed() && isMaxFill)
        Battle().ShakeCameraForTap();
}
