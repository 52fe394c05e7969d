/*
 * Turns the floor's background id into a back and a front picture, and dims or restores both
 * layers together.
 */
#include "battle/scenery/Background.h"

#include "game/state/GameData.h"
#include "game/state/floors/EnemiesGroup.h"

using namespace Engine;

namespace {

constexpr Color DIMMED{0.5f, 0.5f, 0.5f, 1};

// The tens of the id name the set and the units the variant, both from 1: id 23 reads index 1,
// then index 2.
const Sprite* SpriteOf(const std::vector<ListSprites>& sets, int idBackground) {
    // An id below 10 gives -1 here, which the cast makes huge, so the range test fails and the
    // result is null. A units digit of 0 does the same for the variant.
    const auto set = static_cast<std::size_t>(idBackground / 10 - 1);
    const auto variant = static_cast<std::size_t>(idBackground % 10 - 1);
    return set < sets.size() && variant < sets[set].list.size() ? sets[set].list[variant] : nullptr;
}

} // namespace

void Background::NextLevel() {
    const int id = Pellbolt::GameData::Instance()->EnemiesGroup().IdBackground();
    Show(SpriteOf(spritesBG, id), SpriteOf(spritesFG, id));
}

void Background::Show(const Sprite* back, const Sprite* front) {
    imgBG->sprite = back;
    imgFG->sprite = front;
    imgFG->SetActive(front != nullptr);
}

void Background::TurnOffLight() {
    imgBG->color = imgFG->color = DIMMED;
}

void Background::TurnOnLight() {
    imgBG->color = imgFG->color = WHITE;
}
