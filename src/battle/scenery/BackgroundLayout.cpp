/*
 * Builds the two picture layers and fills the tables in which NextLevel looks up a background id.
 * Both tables have the same shape, so one id works for either.
 */
#include "battle/SortingOrders.h"
#include "battle/scenery/Background.h"
#include "engine/assets/Sprites.h"
#include "engine/scene/Object.h"
#include "game/state/constants/Constants.h"

#include <fmt/format.h>

using namespace Engine;

namespace {

constexpr int VARIANTS = 3;
// Nearer than every fighter, and behind the effects.
constexpr Vec3 FOREGROUND_POSITION{0, -4.7f, 500};
// So that a shake never shows what lies beyond the picture's edge.
constexpr float OVERSCAN = 1.04f;

} // namespace

Background& Background::Build(Object& object) {
    auto& background = object.Add<Background>();
    object.SetScale(OVERSCAN);
    background.imgBG = &object.AddChild("imgBG").Add<WorldSprite>();
    background.imgBG->sortingOrder = SortingOrders::BACKDROP;
    background.imgFG = &object.AddChild("imgFG").Add<WorldSprite>();
    background.imgFG->SetPosition(FOREGROUND_POSITION);

    // Names count from 1 and the lists from 0, so background_2_3 is stored at set index 1, variant
    // index 2, where id 23 finds it.
    for (int set = 1; set <= Pellbolt::Constants::BACKGROUND_TOTAL; ++set) {
        // This reference holds for the whole pass, because spritesBG does not grow again until the
        // next one.
        ListSprites& variants = background.spritesBG.emplace_back();
        for (int variant = 1; variant <= VARIANTS; ++variant)
            variants.list.push_back(Sprites::Get(fmt::format("background_{}_{}", set, variant)));
        // A set has one foreground for all its variants, repeated so that the variant index is
        // valid here too.
        background.spritesFG.emplace_back().list.assign(VARIANTS, Sprites::Get(fmt::format("foreground_{}", set)));
    }
    // These two stay outside the tables, since ShowEliteBossBG shows them without an id.
    background.spriteEliteBossBG = Sprites::Get("background_world_boss");
    background.spriteEliteBossFG = Sprites::Get("foreground_world_boss");
    return background;
}
