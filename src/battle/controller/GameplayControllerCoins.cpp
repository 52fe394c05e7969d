/*
 * Shows rewards as coins that fly to the HUD or as effects dropped on the field. SpawnGoldNew and
 * SpawnCashNew play one sound and start a routine that sends out one pooled coin per frame, each
 * moved by Fly. The delayed versions wait three frames first and then read where and how much from
 * a shared record, which callers fill through the reference getters. Drops skip the flight and
 * just play a pooled effect at a position.
 */
#include "battle/GameplayConfig.h"
#include "battle/controller/GameplayController.h"
#include "battle/effects/ParticleMan.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "game/content/sound/SoundManager.h"
#include "toolkit/pools/ComponentExtension.h"

using namespace Engine;
using GameplayConfig::EasyRandom;
using Utilities::ComponentExtension::Obtain;

namespace {

constexpr float VALUE_PER_COIN = 100;
constexpr float MAX_COINS = 20;
constexpr float MIN_SPREAD = 0.25f;
constexpr float SPREAD_PER_COIN = 0.01f;
constexpr float TARGET_SPREAD = 0.1f;
constexpr float SMALL_SCALE = 0.8f;
constexpr float BURST_SECONDS = 0.2f;
constexpr float MIN_HOVER_SECONDS = 0.25f;
constexpr float MAX_HOVER_SECONDS = 1;
constexpr float SECONDS_PER_SQUARE_UNIT = 0.6f / 250;
constexpr float MAX_EARLY_HIDE_SECONDS = 0.1f;
constexpr int DELAY_FRAMES = 3;

struct NextFlights {
    Vec3 goldFrom;
    int goldValue = 0;
    Vec3 cashFrom;
    int cashValue = 0;
};

void PlayRewardSound() {
    Pellbolt::SoundManager::Instance().PlaySFX(Pellbolt::SoundIDs::SOUND_UI_REWARD_RECEIVED, true);
}

Vec3 Scatter(float radius) {
    return {EasyRandom(-radius, radius), EasyRandom(-radius, radius)};
}

// The coin bursts out, hovers and flies off. All on real time, since a popup may have paused the battle.
void Fly(Object& coin, Vec3 from, float spread, Vec3 target) {
    const Vec3 scatter = Scatter(spread);
    // Depth is left out, so a coin's place in the stack does not change its flight time.
    const Vec3 way = WithZ(target.XY() - from.XY());
    const float hover = EasyRandom(MIN_HOVER_SECONDS, MAX_HOVER_SECONDS);
    // Grows with the square of the distance: 10 units take 0.24 seconds and 20 take 0.96.
    const float flight = Dot(way, way) * SECONDS_PER_SQUARE_UNIT;
    const float total = BURST_SECONDS + hover + flight;

    // It is free for another flight a little before its last one has ended.
    Tweens::Kill(coin);
    coin.SetActive(true);
    coin.SetPosition(from + scatter);
    coin.SetScale(SMALL_SCALE);
    // Both sequences use the same three durations, so the coin swells during the burst and shrinks
    // again during the flight.
    Tweens::Sequence(coin)
        .Append(Tweens::Scale(coin, 1, BURST_SECONDS))
        .AppendInterval(hover)
        .Append(Tweens::Scale(coin, SMALL_SCALE, flight))
        .RealTime();
    // The burst carries the coin outwards from one to three times its scatter, along the same
    // direction.
    Tweens::Sequence(coin)
        .Append(Tweens::Move(coin, from + scatter * 3, BURST_SECONDS))
        .AppendInterval(hover)
        .Append(Tweens::Move(coin, target + Scatter(TARGET_SPREAD), flight).SetEase(Ease::InSine))
        .SetEase(Ease::OutSine)
        .RealTime();
    const auto hide = [&coin] { coin.SetActive(false); };
    // Each coin vanishes at a random moment in the last 0.1 seconds, so those that arrive together
    // do not all go out at once. The coin is captured by reference and has to outlive the call.
    Tweens::DelayedCall(coin, EasyRandom(total - MAX_EARLY_HIDE_SECONDS, total), hide).RealTime();
}

} // namespace

Vec3& GameplayController::gPos() {
    return Shared<NextFlights>().goldFrom;
}

int& GameplayController::valueGpos() {
    return Shared<NextFlights>().goldValue;
}

Vec3& GameplayController::cPos() {
    return Shared<NextFlights>().cashFrom;
}

int& GameplayController::valueCpos() {
    return Shared<NextFlights>().cashValue;
}

void GameplayController::SpawnGoldNew(Vec3 from, int value) {
    PlayRewardSound();
    StartRoutine(IEFlyCoins(true, from, value));
}

void GameplayController::SpawnCashNew(Vec3 from, int value) {
    PlayRewardSound();
    StartRoutine(IEFlyCoins(false, from, value));
}

Routine GameplayController::IEFlyCoins(bool gold, Vec3 from, int value) {
    // The count stays a fraction, and the loop rounds it up: a value of 250 gives 2.5 and so 3
    // coins, 50 gives one and 0 gives none. From 2000 on it stays at 20 coins.
    const float count = std::min(static_cast<float>(value) / VALUE_PER_COIN, MAX_COINS);
    const float spread = count * SPREAD_PER_COIN + MIN_SPREAD;
    // The HUD is checked again for each coin, as it may have gone while the routine waited for the
    // next frame.
    for (int i = 0; static_cast<float>(i) < count && HasHud(); ++i) {
        const Skeleton& coin = Obtain(gold ? mGoldFlyingPool : mCashFlyingPool, *mTransformPool);
        // Gives each coin of the flight a depth of its own.
        from.z = static_cast<float>(i);
        Fly(coin.Owner(), from, spread, gold ? Hud().GoldTarget() : Hud().CashTarget());
        co_await NextFrame();
    }
}

Routine GameplayController::IEAfterDelay(Action action) {
    for (int frame = 0; frame < DELAY_FRAMES; ++frame)
        co_await NextFrame();
    action();
}

void GameplayController::DelaySpawnGoldNew() {
    // The record is read when the delay is over, not when it starts. Two calls within three frames
    // therefore both fly the values written last.
    StartRoutine(IEAfterDelay([this] { SpawnGoldNew(gPos(), valueGpos()); }));
}

void GameplayController::DelaySpawnCashNew() {
    StartRoutine(IEAfterDelay([this] { SpawnCashNew(cPos(), valueCpos()); }));
}

void GameplayController::DelaySpawnGold() {
    StartRoutine(IEAfterDelay([this] { SpawnGold(); }));
}

void GameplayController::DelaySpawnCash(bool /*isX*/) {
    StartRoutine(IEAfterDelay([this] { SpawnCash(); }));
}

void GameplayController::SpawnCash(Vec3 pos, bool isX) {
    SpawnDrop(isX ? mCashEffectsPool : mMiniCashEffectsPool, pos);
}

void GameplayController::SpawnGold(Vec3 pos) {
    SpawnDrop(mGoldEffectsPool, pos);
}

void GameplayController::SpawnBooster(Vec3 pos) {
    SpawnDrop(mBoosterEffectsPool, pos);
}

void GameplayController::SpawnDrop(std::vector<ParticleMan*>& pool, Vec3 pos) {
    Obtain(pool, *mTransformPool).PlayAt(pos);
    PlayRewardSound();
}
