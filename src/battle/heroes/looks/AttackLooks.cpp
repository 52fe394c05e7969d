/*
 * Describes the basic attacks as data: a sound, the layers of the hit, an optional mark, and what
 * travels to the target. The helpers build the shared parts, and each weapon picks colours and
 * pictures for them. Values are given by position in AttackLook and ProjectileLook, so an empty {}
 * holds the place of a missing mark, and the numbers after the travelling layers are speed and
 * then rotation. Melee weapons leave the travel part empty.
 */
#include "battle/heroes/looks/AttackLooks.h"

#include "battle/heroes/looks/Palette.h"

using namespace Palette;

namespace AttackLooks {
namespace {

// The PLAIN burst is smaller, shorter and later in the list, so it lies over the coloured one as a
// bright core. Both take a random turn, so that repeated hits do not look alike.
Look Sparks(Rgb color) {
    return {Layer::Pop("spell_burst", color, 1.1f, 0.2f).Turn({0, 360}),
            Layer::Pop("spell_burst", PLAIN, 0.6f, 0.15f).Turn({0, 360}),
            Layer::Spray("spell_streak", color, 6, 0.45f, 7, 0.25f).To(PLAIN).Streak()};
}

Look Splash(std::string_view bits, Rgb color) {
    return {Layer::Pop("spell_ring", color, 1.3f, 0.28f), Layer::Pop("glow", PLAIN, 1.1f, 0.18f).Glow(),
            Layer::Spray(bits, color, 7, 0.34f, 5, 0.45f).To(PLAIN).Tumble()};
}

// Built to a length of one unit: beam and ray have size 1, and the bits are strewn over an area 1
// wide and 0.2 high.
Look Line(std::string_view ray, std::string_view bits, Rgb color) {
    return {Layer::Pop("spell_beam", color, 1, 0.3f).Tall(0.6f).Faint(0.8f), Layer::Pop(ray, PLAIN, 1, 0.2f).Tall(0.4f),
            Layer::Spray(bits, color, 10, 0.28f, 1, 0.5f).To(PLAIN).Within(1, 0.2f).Tumble()};
}

Layer Smoke(float size) {
    // Trail leaves the puffs where they were emitted and also replaces the upward aim that Stream
    // sets.
    return Layer::Stream("spell_puff", SMOKE, 45, size, 0.4f, 0.3f).Faint(0.7f).Trail().Tumble();
}

} // namespace

// What travels here has no Body: waves run straight to the right for 0.2 s at 16 a second, about
// three of them, with a few notes.
AttackLook Guitar() {
    return {"atk_guitar",
            Splash("spell_note", PINK),
            {},
            {{Layer::Stream("spell_wave", PINK, 16, 0.55f, 9, 0.4f).To(GOLD).Aim(0, 0).For(0.2f),
              Layer::Spray("spell_note", PINK, 3, 0.4f, 6, 0.6f).To(SKY).Aim(25, 50)}}};
}

AttackLook Sword() {
    return {"atk_sword", Sparks(SKY), "slash"};
}

AttackLook Pan() {
    return {"atk_blunt", Splash("spell_star", GOLD), "bash"};
}

AttackLook Axe() {
    return {"atk_blunt", Sparks(FIRE), "slash"};
}

AttackLook Banner() {
    return {"atk_sword", Sparks(GOLD), "slash"};
}

AttackLook Claws() {
    return {"atk_claw", Sparks(VIOLET), "claw"};
}

AttackLook Mace() {
    return {"atk_blunt", Sparks(TEAL), "bash"};
}

AttackLook Wand() {
    return {"atk_magic", Splash("spell_star", VIOLET), {}, {Line("spell_bolt", "spell_star", VIOLET)}};
}

AttackLook FrostStaff() {
    return {"atk_magic", Splash("spell_flake", SKY), {}, {Line("spell_beam", "spell_flake", SKY)}};
}

AttackLook SunStaff() {
    return {"atk_magic", Splash("sparkle", GOLD), {}, {Line("spell_beam", "sparkle", GOLD)}};
}

AttackLook Bow() {
    return {
        "atk_bow",
        Sparks(LEAF),
        {},
        {{Layer::Body("spell_streak", PLAIN, 1.3f).At(-0.6f, 0).Faint(0.6f), Layer::Body("shot_arrow", PLAIN, 0.95f)},
         13,
         15}};
}

AttackLook Cannon() {
    // The puffs are wrapped in a Look so that operator+ can join them, and they come first so that
    // the sparks lie in front.
    return {"atk_cannon",
            Look{Layer::Spray("spell_puff", SMOKE, 6, 0.7f, 3, 0.45f).Tumble()} + Sparks(FIRE),
            "bash",
            {{Smoke(0.45f), Layer::Body("shot_ball", PLAIN, 0.5f)}, 10, 25}};
}

AttackLook Blaster() {
    return {
        "atk_gun",
        Splash("spell_star", TEAL),
        {},
        {{Layer::Body("spell_streak", TEAL, 1.4f).Tall(0.45f), Layer::Body("spell_streak", PLAIN, 0.9f).At(0.15f, 0)},
         15}};
}

AttackLook Pistol() {
    return {"atk_gun",
            Sparks(GOLD),
            {},
            {{Smoke(0.25f), Layer::Body("spell_streak", GOLD, 1).At(-0.4f, 0), Layer::Body("shot_ball", PLAIN, 0.24f)},
             16}};
}

AttackLook Flask() {
    // The flask turns twice a second. Its bubbles live 0.35 s at most and come at 30 a second, so
    // about ten trail behind it at a time.
    return {"atk_throw",
            Splash("spell_bubble", TOXIC),
            {},
            {{Layer::Stream("spell_bubble", TOXIC, 30, 0.22f, 0.5f, 0.35f).Trail(),
              Layer::Body("shot_flask", PLAIN, 0.45f).Spin(-720)},
             8,
             50}};
}

} // namespace AttackLooks
