/*
 * Puts together the particle looks of enemy attacks. Hits and tremors pair puffs in the element's
 * cloud colour with flying pieces in its piece colour, while the other looks are a single layer.
 */
#include "battle/enemies/EnemyLooks.h"

#include "battle/heroes/looks/Palette.h"

using namespace Palette;

namespace EnemyLooks {
namespace {

constexpr float CHEST_HEIGHT = 0.95f;

// Hits, tremors and spilt coins share this aim, fall and tumble, so a change here shows in all
// three.
Layer Chunks(const char* sprite, Rgb color, int count, float size, float speed) {
    return Layer::Spray(sprite, color, count, size, speed, 0.6f).Aim(105, 130).Fall(16).Tumble();
}

} // namespace

Look Hit(const Element& element) {
    // Both layers are raised to the chest because the burst is played at the target's feet.
    return {Layer::Spray("spell_puff", element.cloud, 4, 0.6f, 2.5f, 0.4f).At(0, CHEST_HEIGHT).Tumble(),
            Chunks(element.piece, element.pieceColor, 6, 0.32f, 6).At(0, CHEST_HEIGHT)};
}

Look Tremor(const Element& element) {
    return {Layer::Pop("spell_ring", element.cloud, 4, 0.4f).Flat(),
            Layer::Spray("spell_puff", element.cloud, 12, 1, 3, 0.5f).Within(1.8f, 0.3f).Aim(90, 200).Tumble(),
            Chunks(element.piece, element.pieceColor, 10, 0.45f, 9)};
}

Look Trail(const Element& element) {
    return {Layer::Stream("spell_puff", element.cloud, 55, 0.34f, 0.3f, 0.22f).Trail().Tumble()};
}

Look CashSpill() {
    return {Chunks("i_coin_1", PLAIN, 4, 0.38f, 6)};
}

Look Oinks() {
    return {Layer::Stream("foe_snout", PLAIN, 16, 0.7f, 4.5f, 0.9f).Aim(165, 70).Turn({-25, 25}).For(0.7f)};
}

} // namespace EnemyLooks
