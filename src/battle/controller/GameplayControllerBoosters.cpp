/*
 * Turns the shop's boosters into the values the battle reads. When a shop item starts or times
 * out, LoadBooster resets the shared values and builds them up again from the active items, so
 * nothing has to be undone for a booster that has ended. Permanent items only change the values,
 * while the others are also added to the HUD and may start an effect. In a world boss fight no
 * item is applied, so the values stay as the reset left them. The damage effect also darkens the
 * background, and a flag records that for the other code that switches the light.
 */
#include "battle/controller/GameplayController.h"
#include "battle/effects/ParticleMan.h"
#include "battle/scenery/Background.h"
#include "engine/base/Shared.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/state/GameData.h"
#include "game/state/constants/Constants.h"
#include "game/state/shop/ShopData.h"

using namespace Pellbolt;

namespace {

// Null unless the item is active.
const BoosterDefinition* RunningBooster(const InfoItemShopData& item) {
    return item.Active() ? GameData::Instance()->ShopGroup().GetBooster(item.baseData().FirstRewardId()) : nullptr;
}

// The highest level of the tap meter that is no faster than that.
int SpeedLevelOf(float factor) {
    // The factors must be in ascending order. If they were 1, 1.5 and 2, a factor of 1.7 would
    // find index 2 as the first greater one and give level 1. A factor below the first one gives 0
    // instead of -1.
    const auto& factors = Constants::LEVELS_SPEED_POINT;
    return std::max(static_cast<int>(std::ranges::upper_bound(factors, factor) - factors.begin()) - 1, 0);
}

} // namespace

GameplayController::BoosterValues& GameplayController::Boosts() {
    return Engine::Shared<BoosterValues>();
}

void GameplayController::OnActiveShopItemEvent(const ActiveShopItemEvent& /*event*/) {
    LoadBooster();
}

void GameplayController::OnTimeOutShopItemEvent(const TimeOutShopItemEvent& /*event*/) {
    LoadBooster();
}

void GameplayController::LoadBooster() {
    if (!HasHud())
        return;
    // Taken before the reset, since the limit depends on the boost ratio. With a limit of 30
    // seconds, 12 left and a new booster that doubles the limit, the countdown goes to 12 + 60 -
    // 30 = 42. Without a boss definition both limits are 0 and the countdown keeps its value.
    const float limitBefore = BossTimeLimit(mBossDefinition);
    Boosts() = {};
    Hud().ClearBooster();
    if (!inWorldBoss) {
        const ShopData& shop = GameData::Instance()->ShopGroup();
        for (const InfoItemShopData* item : shop.GetListItemBoostersPermanent())
            ActiveBoosterPermanent(*item);
        for (InfoItemShopData* item : shop.GetListItemBoosters())
            ActiveBooster(*item);
        // A running countdown gains or loses what the boosters have changed of its whole.
        mTimeBoss = std::max(mTimeBoss + BossTimeLimit(mBossDefinition) - limitBefore, 0.0f);
    }
    // Decided only after the items have been applied, so an effect that is still wanted is not
    // stopped by a reload.
    if (!IsBoostingAtk())
        HideEffectBoostDmg();
    if (!AutoFatality())
        HideEffectBoostBonusCooldownFatality();
}

void GameplayController::ActiveBoosterPermanent(const InfoItemShopData& item) {
    if (const BoosterDefinition* booster = RunningBooster(item))
        ApplyBooster(*booster);
}

void GameplayController::ActiveBooster(InfoItemShopData& item) {
    const BoosterDefinition* booster = RunningBooster(item);
    if (!booster)
        return;
    ApplyBooster(*booster);
    if (booster->type == IDs::BOOSTER_TYPE_DMG) {
        Boosts().mIsBoostingAtk = true;
        ShowEffectBoostDmg();
    } else if (booster->type == IDs::BOOSTER_TYPE_AUTO_FATALITY) {
        Boosts().mAutoFatality = true;
        ShowEffectBoostBonusCooldownFatality();
    }
    Hud().AddBooster(item);
}

void GameplayController::ApplyBooster(const BoosterDefinition& booster) {
    BoosterValues& boosts = Boosts();
    const auto value = static_cast<float>(booster.value);
    switch (booster.type) {
    case IDs::BOOSTER_TYPE_DMG:
        // Ratios multiply, so two boosters of 2 give 4 times the base.
        boosts.mBoostAtkRatio *= value;
        break;
    case IDs::BOOSTER_TYPE_ATK_SPEED:
        if (boosts.mBoostAtkSpeedLevel == 0)
            boosts.mBoostAtkSpeedLevel = SpeedLevelOf(value);
        // Speeds do not add up: of 2 and 3 only the 3 counts.
        boosts.mBoostAtkSpeed = std::max(boosts.mBoostAtkSpeed, booster.value);
        break;
    case IDs::BOOSTER_TYPE_EARNED_CASH:
        boosts.mBoostEarnCashRatio *= value;
        break;
    case IDs::BOOSTER_TYPE_BONUS_COOLDOWN_FATALITY:
        // The value is a percentage here: 20 multiplies the ratio by 1.2.
        boosts.mBoostCooldownFatalityRatio *= 1 + value / 100;
        break;
    case IDs::BOOSTER_TYPE_BOSS_TIME:
        boosts.mBoostBossTimeRatio *= value;
        break;
    default:
        break;
    }
}

// The emitters are started directly, since one that has been stopped counts as playing until its last spark is out.
void GameplayController::ShowEffectBoostDmg() {
    mEffectBoostDmg->ParticleSystem().Play();
    mBackground->TurnOffLight();
    mShadownByBoostDmg = true;
}

void GameplayController::HideEffectBoostDmg() {
    mEffectBoostDmg->Stop();
    // LoadBooster comes here on each reload without a damage booster, so without this check the
    // light could come back in the middle of a fatality or a tutorial.
    if (!mShadownByFatality && !mShadownByTutorial)
        mBackground->TurnOnLight();
    mShadownByBoostDmg = false;
}

void GameplayController::ShowEffectBoostBonusCooldownFatality() {
    mEffectBoostBonusCooldownFatality->ParticleSystem().Play();
    Hud().ShowEffectBoostBonusCooldownFatality();
}

void GameplayController::HideEffectBoostBonusCooldownFatality() {
    mEffectBoostBonusCooldownFatality->Stop();
    Hud().HideEffectBoostBonusCooldownFatality();
}
