/*
 * Builds the effect looks shown where moves strike or linger, each as a list of layers returned by
 * value. A HeroSkill's Build passes such a look to a HeroEffects spawner once, and the move then
 * shows the spawned effect again and again. Colours come from Palette. Heights are split between
 * the layers here and the offset constants in the moves, so a change to one should be checked
 * against the other.
 */
#include "battle/heroes/looks/MoveLooks.h"
#include "battle/heroes/looks/Palette.h"

using namespace Palette;

namespace MoveLooks {

Look SpiritArrowHit() {
    // These layers set the height of 1.1 themselves, because the HIT_OFFSET that HeroSkill_3 adds
    // leaves y at 0.
    return {Layer::Pop("spell_ring", LEAF, 2.8f, 0.4f).At(0, 1.1f),
            Layer::Pop("spell_burst", CREAM, 2, 0.25f).At(0, 1.1f),
            Layer::Spray("spell_leaf", LEAF, 14, 0.5f, 8, 0.8f).To(GOLD).At(0, 1.1f).Tumble()};
}

Look GreatBlast() {
    // The ring and the rocks have no At, so they stay at the point the caller gives, while the
    // fire, flash and streaks sit 1.3 to 1.4 higher.
    return {Layer::Pop("spell_ring", GOLD, 7, 0.6f).Flat(),
            Layer::Spray("spell_puff", SOOT, 12, 2, 6, 1.1f).At(0, 1.4f).Tumble(),
            Layer::Spray("spell_puff", FIRE, 14, 1.7f, 6, 0.7f).To(GOLD).At(0, 1.3f).Tumble(),
            Layer::Pop("spell_burst", GOLD, 5, 0.35f).At(0, 1.3f),
            Layer::Pop("spell_burst", PLAIN, 3, 0.25f).At(0, 1.3f).Turn(20),
            Layer::Spray("spell_streak", GOLD, 22, 1.1f, 16, 0.6f).At(0, 1.3f).Streak(),
            Layer::Spray("shot_rock", PLAIN, 10, 0.4f, 10, 0.9f).Aim(90, 140).Fall(18).Tumble()};
}

Look RocketDebris() {
    // HeroSkill_10 can show this once per living enemy in a single salvo, so it is kept lighter
    // than GreatBlast: the first numbers of its sprays add up to 17 (12 + 5), against 58 there (12
    // + 14 + 22 + 10).
    return {Layer::Pop("spell_ring", FIRE, 3.6f, 0.45f).Flat(),
            Layer::Spray("spell_streak", GOLD, 12, 0.7f, 11, 0.45f).At(0, 0.8f).Aim(90, 200).Streak(),
            Layer::Spray("shot_rock", PLAIN, 5, 0.3f, 8, 0.7f).Aim(90, 110).Fall(18).Tumble()};
}

Look Hex() {
    // HeroSkill_4 already adds 0.4 to the height through SPELL_OFFSET, so raising that constant
    // lifts these layers too.
    return {Layer::Pop("spell_pillar", VIOLET, 2.4f, 0.7f).Tall(8).At(0, 3.3f).Glow(),
            Layer::Spray("spell_puff", PINK, 14, 1.3f, 4, 0.6f).To(VIOLET).At(0, 0.4f).Tumble(),
            Layer::Spray("spell_star", GOLD, 16, 0.45f, 9, 0.9f).At(0, 0.5f).Tumble()};
}

Look HexEnd() {
    // HeroSkill_4 shows this 0.1 seconds before it calls RemovePig, so the puffs must cover the
    // figure almost at once.
    return {Layer::Spray("spell_puff", PINK, 10, 1.2f, 3, 0.5f).To(PLAIN).At(0, 0.3f).Tumble()};
}

Look Blizzard() {
    // The streams share the angle of -30 so that they blow the same way; turn them together. Only
    // the second Aim number differs, from 4 for the streaks to 25 for the flakes. No stream has a
    // For, so nothing in this look ends it.
    return {
        Layer::Stream("spell_puff", ICE, 22, 3.4f, 9, 1.1f).Faint(0.22f).At(-3, 1).Within(9, 11).Aim(-30, 10).Tumble(),
        Layer::Stream("spell_streak", ICE, 70, 1.5f, 16, 0.6f)
            .Faint(0.7f)
            .At(-2, 1)
            .Within(12, 13)
            .Aim(-30, 4)
            .Streak(),
        Layer::Stream("spell_flake", ICE, 110, 0.55f, 9, 1.1f)
            .To(PLAIN)
            .At(-2, 1)
            .Within(12, 13)
            .Aim(-30, 25)
            .Tumble()};
}

Look IceFall() {
    // The second spray starts lower, at -1.1 instead of 1.2, and waits 0.15, so that it follows
    // the first.
    return {Layer::Pop("spell_flake", SKY, 1.7f, 0.4f).At(0, -0.6f).Spin(90).Faint(0.7f),
            Layer::Spray("shot_icicle", PLAIN, 5, 1, 12, 0.3f)
                .At(-0.4f, 1.2f)
                .Within(1.2f, 1)
                .Aim(-75, 10)
                .Fall(20)
                .Streak(),
            Layer::Spray("shot_icicle", PLAIN, 5, 0.4f, 6, 0.6f).At(0, -1.1f).After(0.15f).Fall(8).Streak()};
}

Look Chill() {
    return {
        Layer::Body("glow", SKY, 2.4f).Glow().Faint(0.3f),
        Layer::Body("shot_ice", PLAIN, 1.5f).At(0, -0.55f).Faint(0.9f),
        Layer::Stream("spell_flake", ICE, 5, 0.3f, 0.6f, 1.2f).At(0, 0.9f).Within(1.4f, 0.8f).Aim(-90, 30).Tumble()};
}

Look PoisonCloud() {
    // The For lengths of 1.8 and 2 go with POISON_SECONDS in HeroSkill_13, which spreads the doses
    // over 2 seconds. If that time changes, these should follow.
    return {Layer::Pop("spell_ring", TOXIC, 6.5f, 0.6f).At(0, -0.3f).Flat(),
            Layer::Stream("spell_puff", TOXIC, 12, 2, 0.8f, 1.1f)
                .To(VIOLET)
                .Faint(0.4f)
                .At(0, 0.4f)
                .Within(3, 2.8f)
                .Tumble()
                .For(1.8f),
            Layer::Spray("spell_puff", TOXIC, 14, 1.7f, 7, 0.7f).To(LEAF).Faint(0.85f).At(0, 0.6f).Tumble(),
            Layer::Stream("spell_bubble", TOXIC, 22, 0.5f, 2, 0.9f).Within(3.2f, 2.6f).For(2),
            Layer::Pop("shot_skull", PLAIN, 2.2f, 1).At(0, 2.4f)};
}

Look PoisonDose() {
    // No layer has an At, since the DOSE_OFFSET of HeroSkill_13 already lifts the whole effect by
    // 1.5.
    return {Layer::Spray("spell_bubble", TOXIC, 6, 0.4f, 3, 0.45f).To(VIOLET),
            Layer::Spray("shot_skull", PLAIN, 1, 0.6f, 3, 0.5f).Aim(90, 30)};
}

Look Tempo() {
    return {Layer::Pop("spell_ring", PINK, 2.1f, 0.5f).Flat().Every(0.4f),
            Layer::Stream("spell_note", PINK, 5, 0.5f, 1.4f, 1.2f).To(SKY).At(0, 1.2f).Within(1.7f, 1).Turn({-20, 20})};
}

Look Valour() {
    return {Layer::Body("spell_rune", GOLD, 2).At(0, -0.5f).Spin(60).Flat(),
            Layer::Pop("spell_pillar", GOLD, 1.8f, 0.8f).Tall(5).At(0, 1.8f).Behind().Glow().Faint(0.4f),
            Layer::Stream("icon_sword", PLAIN, 2.5f, 0.55f, 1.3f, 1.1f).At(0, 0.6f).Within(1.7f, 0.6f),
            Layer::Stream("spell_streak", GOLD, 10, 0.6f, 3, 0.6f).To(FIRE).Within(1.6f, 0.6f).Streak()};
}

} // namespace MoveLooks
