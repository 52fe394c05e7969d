/*
 * Builds two looks of the delayed number: green with plus signs for hit points, gold with coins
 * for cash.
 */
#include "battle/effects/HealingEffect.h"

#include "engine/scene/Object.h"
#include "theme/Colors.h"

using namespace Engine;
using namespace Pellbolt;

HealingEffect& HealingEffect::Build(Object& object) {
    auto& number = object.Add<HealingEffect>();
    number.Furnish(Theme::GREEN, "icon_plus", Theme::GREEN);
    return number;
}

HealingEffect& HealingEffect::BuildCash(Object& object) {
    auto& number = object.Add<HealingEffect>();
    // The white tint leaves the coin its own colors.
    number.Furnish(Theme::GOLD, "i_coin_1", WHITE);
    return number;
}
