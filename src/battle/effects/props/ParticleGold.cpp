/*
 * Lets a burst of coins fly freely, then draws the coins to the cash icon on each fixed step. Play
 * starts both phases over. As long as there is no battle or HUD, the coins just fly on.
 */
#include "battle/effects/props/ParticleGold.h"

#include "battle/GameplayConfig.h"
#include "battle/controller/GameplayController.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Time.h"

#include <ranges>

using namespace Engine;
using GameplayConfig::EasyRandom;

namespace {

constexpr int MOST_COINS = 1000;
constexpr float PULL_PER_STEP = 0.45f;

} // namespace

void ParticleGold::Play() {
    system->Stop();
    delayTime = FLIGHT_SECONDS;
    // The delay counts against the flight: a burst that waits 0.5 seconds has 1.63 left before the
    // pull begins.
    system->settings.delay = EasyRandom(0.0f, 0.5f);
    system->settings.gravity = EasyRandom(6.0f, 8.0f);
    system->settings.speed = EasyRandom(5.0f, 8.0f);
    system->Play();
}

void ParticleGold::OnFixedStep() {
    delayTime -= Time::Delta();
    const GameplayController* battle = GameplayController::Instance();
    if (delayTime > 0 || !battle || !battle->HasHud())
        return;
    // Read on every step, so the coins follow the icon if it moves.
    const Vec2 target = battle->Hud().GetCashIconPos().XY();
    system->Stop();
    system->settings.gravity = 0;
    system->settings.speed = 10;
    for (Particle& coin : system->Particles() | std::views::take(MOST_COINS)) {
        // By now it may be falling faster than it can be pulled.
        coin.velocity = {};
        const Vec2 way = target - system->WorldPositionOf(coin);
        // A coin 2 units away ends up 1.55 from the icon. One only 0.3 away lands right on it, as
        // the distance left can't go below 0.
        system->MoveToWorld(coin, target - way.Normalized() * std::max(0.0f, way.Length() - PULL_PER_STEP));
    }
}
