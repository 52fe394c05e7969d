/*
 * Builds the looks of things in flight, each a list of layers for the projectile's body and the
 * trail behind it. HeroSkill_3, 7, 10 and 13 hand theirs to HeroProjectile::Spawn in Build, and
 * the same projectile is then launched again for later uses of the move.
 */
#include "battle/heroes/looks/MoveLooks.h"
#include "battle/heroes/looks/Palette.h"

using namespace Palette;

namespace MoveLooks {

ProjectileLook SpiritArrow() {
    // The inner braces hold the layers. A look may give one more value after them, as GreatShot
    // does with 7; this one leaves it at its default.
    return {{Layer::Stream("glow", LEAF, 60, 0.6f, 0.1f, 0.45f).Trail().Glow(),
             Layer::Stream("spell_leaf", LEAF, 30, 0.35f, 1, 0.6f).To(GOLD).Trail().Tumble(),
             Layer::Body("glow", LEAF, 2).Glow(), Layer::Body("shot_arrow", PLAIN, 1.5f)}};
}

ProjectileLook GreatShot() {
    return {{Layer::Stream("spell_puff", FIRE, 70, 1.3f, 1, 0.45f).To(GOLD).Trail().Tumble(),
             Layer::Body("glow", FIRE, 3.6f).Glow(), Layer::Body("spell_flame", GOLD, 1.6f).At(-0.5f, 0).Turn(90),
             Layer::Body("shot_ball", PLAIN, 1.25f).Spin(-500)},
            7};
}

ProjectileLook Rocket() {
    return {{Layer::Stream("spell_puff", SMOKE, 60, 0.55f, 0.5f, 0.5f).Faint(0.8f).Trail().Tumble(),
             Layer::Body("spell_flame", GOLD, 0.5f).At(-0.7f, 0).Turn(90), Layer::Body("shot_rocket", PLAIN, 1.05f)}};
}

ProjectileLook PoisonBomb() {
    // Like GreatShot, this passes 7 after the layers, so the two heavy shots should be compared
    // when either is tuned.
    return {{Layer::Stream("spell_bubble", TOXIC, 50, 0.4f, 1, 0.5f).To(VIOLET).Trail(),
             Layer::Body("glow", TOXIC, 2.2f).Glow(), Layer::Body("shot_flask", PLAIN, 1).Spin(-600)},
            7};
}

ProjectileLook Sausage() {
    return {{Layer::Stream("spell_heart", ROSE, 30, 0.35f, 0.8f, 0.6f).Trail(),
             Layer::Body("glow", GOLD, 1.4f).Faint(0.6f), Layer::Body("shot_sausage", PLAIN, 1.1f).Spin(540)}};
}

ProjectileLook Blessing() {
    return {{Layer::Stream("sparkle", GOLD, 45, 0.5f, 0.8f, 0.6f).Trail(), Layer::Body("glow", GOLD, 1.4f).Faint(0.6f),
             Layer::Body("spell_plus", PLAIN, 0.5f).Spin(300)}};
}

} // namespace MoveLooks
