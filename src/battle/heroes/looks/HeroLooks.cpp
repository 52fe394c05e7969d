/*
 * Composes the boost and revival effects from layers. The two boosts repeat until they are hidden,
 * while Revive comes to an end.
 */
#include "battle/heroes/looks/HeroLooks.h"

#include "battle/heroes/looks/Palette.h"

using namespace Palette;

namespace HeroLooks {

Look SpeedBoost() {
    // The ring lives 0.4 s and comes every 0.3 s, so a new one starts before the last has faded.
    return {Layer::Stream("spell_streak", SKY, 16, 0.9f, 4, 0.3f)
                .To(PLAIN)
                .At(0.1f, 1)
                .Within(0.8f, 1.9f)
                .Aim(180, 0)
                .Streak(),
            Layer::Pop("spell_ring", SKY, 1.9f, 0.4f).Flat().Every(0.3f)};
}

Look DamageBoost() {
    return {Layer::Body("glow", FIRE, 2.8f).At(0, 1).Behind().Glow().Faint(0.6f),
            Layer::Stream("spell_flame", FIRE, 18, 0.6f, 2.4f, 0.7f).To(GOLD).At(0, 0.5f).Within(1.5f, 0.6f).Behind()};
}

Look Revive() {
    // The sparkles decide the length: 0.5 s of emission and up to 0.7 s of life make 1.2 s.
    return {Layer::Pop("spell_ring", GOLD, 3.4f, 0.6f).Flat(),
            Layer::Pop("spell_pillar", CREAM, 2, 0.8f).Tall(6).At(0, 2.8f).Behind().Glow().Faint(0.7f),
            Layer::Spray("shot_rock", PLAIN, 9, 0.36f, 7, 0.8f).At(0, 0.6f).Aim(90, 130).Fall(16).Tumble(),
            Layer::Stream("sparkle", CREAM, 30, 0.5f, 3, 0.7f).At(0, 0.5f).Within(1.5f, 1).For(0.5f)};
}

} // namespace HeroLooks
