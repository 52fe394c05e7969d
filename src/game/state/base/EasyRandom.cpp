/*
 * Draws battle numbers from a shared source of their own, seeded by one draw from the default
 * source, so that other draws from the default source do not shift the battle's sequence.
 */
#include "game/state/base/EasyRandom.h"

#include "engine/base/Shared.h"
#include "engine/math/Random.h"

namespace Pellbolt {
namespace {

struct BattleRandom {
    Engine::Random source{Engine::Random::Default().Next()};
};

} // namespace

int EasyRandom(int min, int max) {
    return Engine::Shared<BattleRandom>().source.Range(min, max);
}

} // namespace Pellbolt
