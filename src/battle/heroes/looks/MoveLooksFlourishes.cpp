/*
 * Composes the charge, release and strike of each special move. Charge, Shockwave, MuzzleFlash and
 * Cut give the moves a common frame, and each move adds layers of its own. Positions are relative
 * to someone's feet, with direction 0 to the right and 90 upwards. Layers later in a list lie
 * nearer unless they are set Behind, and the longest layer decides when a burst hides. Moves that
 * name no strike leave it empty.
 */
#include "battle/heroes/looks/MoveLooks.h"
#include "battle/heroes/looks/Palette.h"

using namespace Palette;

namespace MoveLooks {
namespace {

// A circle under the hero, rays behind, and the move's own motes drawn in from all sides.
Look Charge(Rgb color, std::string_view motes, Rgb moteColor) {
    // The streams are given speed 0 because Gather sets it: the motes cross a radius of 2 in 0.5
    // s, at 4 units a second. They are gone by 1.1 s, while circle and rays last 1.7 s.
    return {Layer::Pop("spell_rune", color, 3.4f, 1.7f).Spin(120).Flat(),
            Layer::Pop("sunburst", color, 6, 1.7f).At(0, 1.1f).Spin(-45).Behind().Glow().Faint(0.8f),
            Layer::Stream("spell_streak", color, 30, 0.8f, 0, 0.35f).At(0, 1.1f).Gather(5).Streak().Glow().For(0.7f),
            Layer::Stream(motes, moteColor, 16, 0.5f, 0, 0.5f).At(0, 1.1f).Gather(4).Turn({-25, 25}).For(0.6f)};
}

Look Shockwave(Rgb color) {
    // The glow is over after 0.4 s, so the ring spreads on alone until 0.7 s.
    return {Layer::Pop("spell_ring", color, 8, 0.7f).Flat(),
            Layer::Pop("glow", color, 5, 0.4f).At(0, 1.1f).Behind().Glow().Faint(0.5f)};
}

Look MuzzleFlash(Rgb color, float x, float y, float direction) {
    // The point is that of the muzzle, and the direction steers the smoke alone. The PLAIN flash
    // is smaller and shorter than the coloured one, which shows as a rim around it.
    return {Layer::Spray("spell_puff", SMOKE, 8, 0.9f, 5, 0.6f).At(x, y).Aim(direction, 110).Tumble(),
            Layer::Pop("spell_burst", color, 2.4f, 0.25f).At(x, y),
            Layer::Pop("spell_burst", PLAIN, 1.3f, 0.2f).At(x, y)};
}

// A single number fixes the angle, while a pair gives a random one within that range.
Layer Cut(Rgb color, float size, Engine::Between degrees) {
    return Layer::Pop("spell_slash", color, size, 0.35f).At(0, 1.1f).Turn(degrees);
}

} // namespace

FlourishLook Riff() {
    // Three rings follow each other 0.12 s apart, each wider and fainter than the one before, like
    // an echo. The last is gone at 0.34 + 0.6 = 0.94 s, so the notes with their 1.2 s end the
    // burst.
    return {Charge(PINK, "spell_note", PLAIN),
            Shockwave(PINK) +
                Look{Layer::Pop("spell_ring", SKY, 7, 0.6f).At(0, 1.1f).After(0.1f).Faint(0.6f),
                     Layer::Pop("spell_ring", GOLD, 9, 0.6f).At(0, 1.1f).After(0.22f).Faint(0.45f),
                     Layer::Pop("spell_ring", PINK, 11, 0.6f).At(0, 1.1f).After(0.34f).Faint(0.3f),
                     Layer::Spray("spell_bolt", GOLD, 9, 1.8f, 12, 0.45f).At(0, 1.1f).Streak(),
                     Layer::Spray("spell_note", PINK, 26, 0.8f, 13, 1.2f).To(SKY).At(0, 1.1f).Turn({-30, 30})}};
}

FlourishLook Combo() {
    // The two cuts draw their angles from ranges that do not meet, -60 to -20 and 15 to 55, so
    // they cross by at least 35 degrees however the draw falls.
    return {Charge(SKY, "sparkle", PLAIN),
            {Layer::Spray("spell_streak", ICE, 10, 1.8f, 16, 0.3f).At(0.3f, 1).Within(1, 1.8f).Aim(0, 0).Streak()},
            {Layer::Pop("glow", SKY, 4, 0.3f).At(0, 1.1f).Glow(), Cut(SKY, 4.6f, {-60, -20}),
             Cut(PLAIN, 3.8f, {15, 55}),
             Layer::Spray("spell_streak", GOLD, 14, 0.8f, 12, 0.4f).To(PLAIN).At(0, 1.1f).Streak()}};
}

FlourishLook Volley() {
    // Leaves leave from a point ahead of the hero, aimed a little upwards but spread widely.
    return {Charge(LEAF, "spell_leaf", LEAF),
            Shockwave(LEAF) +
                Look{Layer::Spray("spell_leaf", LEAF, 16, 0.5f, 9, 0.9f).To(GOLD).At(1, 1).Aim(20, 120).Tumble()}};
}

FlourishLook Curse() {
    // The bolt is a picture 6 long and 0.8 high, turned by 90 degrees to stand upright. Centred at
    // 3.8, it reaches from about 0.8 to 6.8 above the target's feet.
    return {Charge(VIOLET, "spell_star", GOLD),
            Shockwave(VIOLET),
            {Layer::Pop("spell_bolt", PINK, 6, 0.2f).Tall(0.8f).At(0, 3.8f).Turn(90).Glow()}};
}

FlourishLook Snack() {
    // The sausages fall while flames and hearts do not, so Fall also takes most of the drag off
    // them and they fly in an arc.
    return {
        Charge(FIRE, "shot_sausage", PLAIN),
        Shockwave(GOLD) +
            Look{Layer::Spray("spell_flame", FIRE, 12, 0.9f, 8, 0.6f).To(GOLD).At(0.7f, 1.4f).Aim(90, 50),
                 Layer::Spray("spell_heart", ROSE, 12, 0.55f, 8, 1.1f).At(0, 1.4f).Turn({-20, 20}),
                 Layer::Spray("shot_sausage", PLAIN, 7, 0.7f, 10, 1.1f).At(0.5f, 1.5f).Aim(90, 70).Fall(15).Tumble()}};
}

FlourishLook Roar() {
    // The plus signs last longest, 0.7 s of emission and up to 0.8 s of life, so the release takes
    // 1.5 s. The waves run straight to the right, about six of them in 0.55 s.
    return {Charge(BLOOD, "spell_flame", FIRE),
            Shockwave(BLOOD) +
                Look{Layer::Stream("spell_flame", BLOOD, 45, 1.2f, 5, 0.6f)
                         .To(GOLD)
                         .At(0, 0.6f)
                         .Within(2, 0.6f)
                         .Behind()
                         .For(0.7f),
                     Layer::Stream("spell_wave", CREAM, 12, 1.2f, 8, 0.5f).At(0.8f, 1.2f).Aim(0, 0).For(0.55f),
                     Layer::Spray("shot_rock", PLAIN, 10, 0.35f, 8, 0.9f).Within(2, 0.3f).Aim(90, 90).Fall(16).Tumble(),
                     Layer::Stream("spell_plus", LEAF, 14, 0.45f, 2.5f, 0.8f).At(0, 1).Within(2, 1.4f).For(0.7f)}};
}

FlourishLook Broadside() {
    // The smoke is blown straight ahead; Salvo uses the same flash with its smoke going up.
    return {Charge(FIRE, "spell_flame", GOLD), Shockwave(FIRE) + MuzzleFlash(FIRE, 1.2f, 1.2f, 0)};
}

FlourishLook Rally() {
    // Rays, crown and stars share the point (0.4, 3.8) above the hero, so they must be moved
    // together. Rays and crown also share their 1.1 s.
    return {Charge(GOLD, "spell_star", CREAM),
            Shockwave(GOLD) +
                Look{Layer::Pop("sunburst", GOLD, 9, 1.1f).At(0.4f, 3.8f).Spin(60).Behind().Glow().Faint(0.6f),
                     Layer::Pop("icon_crown", PLAIN, 2, 1.1f).At(0.4f, 3.8f),
                     Layer::Spray("spell_star", GOLD, 24, 0.45f, 9, 1.2f).To(BLOOD).At(0.4f, 3.8f).Fall(7).Tumble()}};
}

FlourishLook Winter() {
    // The great flake is set Behind, so that it does not cover the hero.
    return {Charge(SKY, "spell_flake", PLAIN),
            Shockwave(ICE) + Look{Layer::Pop("spell_flake", ICE, 4.5f, 0.8f).At(0, 1.3f).Spin(-90).Behind()}};
}

FlourishLook Salvo() {
    // The muzzle lies behind the hero at shoulder height or above, and fires upwards. The sight
    // stays on the target for 1.6 s, well after the release has gone at 0.7 s.
    return {Charge(TEAL, "spell_bolt", GOLD),
            Shockwave(TEAL) + MuzzleFlash(GOLD, -0.6f, 1.9f, 90),
            {Layer::Pop("spell_sight", BLOOD, 2, 1.6f).At(0, 1).Spin(70)}};
}

FlourishLook Ambush() {
    // Two cuts at 40 and -40 degrees form a cross, the second 0.08 s late. The smaller PLAIN cuts
    // repeat these angles and delays to lie inside the violet ones, so a change to one pair must
    // be made to the other.
    return {Charge(VIOLET, "spell_flame", SKY),
            {Layer::Spray("spell_puff", SOOT, 10, 1.2f, 4, 0.5f).To(VIOLET).At(0, 0.6f).Behind().Tumble()},
            {Layer::Pop("spell_ring", VIOLET, 4.2f, 0.5f).At(0, 1.1f), Cut(VIOLET, 5, 40),
             Cut(VIOLET, 5, -40).After(0.08f), Cut(PLAIN, 3.8f, 40), Cut(PLAIN, 3.8f, -40).After(0.08f),
             Layer::Spray("spell_leaf", ROSE, 22, 0.4f, 9, 1.1f).To(PLAIN).At(0, 1.1f).Tumble()}};
}

FlourishLook Plunder() {
    // The coins rain from a height of 4.5 after the flash: 0.3 s of delay, 0.7 s of emission and
    // 0.7 s of life make 1.7 s. Those struck from the target are aimed at 112 degrees, upwards and
    // leaning back to the left.
    return {Charge(GOLD, "i_coin_1", PLAIN),
            MuzzleFlash(GOLD, 1.1f, 1.3f, 30) + Look{Layer::Stream("i_coin_1", PLAIN, 26, 0.5f, 5, 0.7f)
                                                         .At(0, 4.5f)
                                                         .Within(2, 0.5f)
                                                         .Aim(-90, 10)
                                                         .Fall(6)
                                                         .Tumble()
                                                         .After(0.3f)
                                                         .For(0.7f)},
            {Layer::Pop("sunburst", GOLD, 5, 0.8f).At(0, 1.1f).Spin(80).Glow().Faint(0.45f),
             Layer::Spray("i_coin_1", PLAIN, 30, 0.55f, 13, 1.1f).At(0, 1.1f).Aim(112, 55).Fall(15).Tumble(),
             Layer::Spray("sparkle", CREAM, 14, 0.7f, 8, 0.8f).At(0, 1.1f)}};
}

FlourishLook Brew() {
    return {Charge(TOXIC, "spell_bubble", TOXIC), Shockwave(TOXIC)};
}

FlourishLook Bulwark() {
    // Bubble, shield and rocks all end by 0.8 s. The shield stands 1.7 to the right of the hero,
    // in front of the body rather than over it.
    return {
        Charge(TEAL, "icon_shield", PLAIN),
        Shockwave(TEAL) +
            Look{Layer::Pop("spell_bubble", TEAL, 8, 0.8f).At(0, 1).Glow().Faint(0.5f),
                 Layer::Pop("icon_shield", PLAIN, 2, 0.8f).At(1.7f, 1.3f),
                 Layer::Spray("shot_rock", PLAIN, 12, 0.35f, 8, 0.8f).Within(3, 0.4f).Aim(90, 100).Fall(16).Tumble()}};
}

FlourishLook Dawn() {
    // The pillar is 11 high and centred at 5, so it starts just below the feet, at -0.5. The
    // petals drift down from around height 4 and outlast it: 0.7 s of emission and up to 1.5 s of
    // life make 2.2 s, against 1.3 s for the pillar.
    return {Charge(CREAM, "sparkle", GOLD),
            Shockwave(CREAM) +
                Look{Layer::Pop("spell_pillar", GOLD, 4.4f, 1.3f).Tall(11).At(0, 5).Behind().Glow().Faint(0.5f),
                     Layer::Pop("spell_wings", CREAM, 5.6f, 1.2f).At(0, 1.9f).Behind(),
                     Layer::Stream("spell_leaf", PLAIN, 26, 0.45f, 2.4f, 1.5f)
                         .To(CREAM)
                         .At(0, 4)
                         .Within(5, 3)
                         .Aim(-90, 50)
                         .Tumble()
                         .For(0.7f)}};
}

} // namespace MoveLooks
