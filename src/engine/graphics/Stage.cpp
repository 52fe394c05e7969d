/*
 * Flattens the object tree into drawables with their placements and sorts them, for Draw to walk
 * from the back and HitTest from the front. OfThisFrame gathers again when the world's change
 * count differs from the one last seen. mSorted points into mItems, so it is filled only once the
 * walk has stopped growing that vector.
 */
#include "engine/graphics/Stage.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Painter.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <tuple>

namespace Engine {

void Stage::Gather() {
    mItems.clear();
    Visit(World::Current().Root(), {.view = Camera::ViewOf(Camera::Main()), .clip = {{}, Screen::Size()}});

    mSorted.clear();
    for (const Item& item : mItems)
        mSorted.push_back(&item);
    // The address is the tree order, which settles ties.
    std::ranges::sort(mSorted, {}, [](const Item* item) {
        // Smaller tuples are drawn first. Depth is negated, so at equal order a depth of 5 (-5)
        // lies behind a depth of 2 (-2).
        const Placement& at = item->placement;
        return at.onCanvas ? std::tuple(at.canvasOrder, -at.canvasDepth, item)
                           : std::tuple(item->drawable->sortingOrder, -at.depth, item);
    });
}

const Stage& Stage::OfThisFrame() {
    Stage& stage = Shared<Stage>();
    if (const std::uint64_t changes = World::Current().Changes(); stage.mGatheredAt != changes) {
        stage.Gather();
        stage.mGatheredAt = changes;
    }
    return stage;
}

// The placement is a copy, so adjustments made here reach the children but not the siblings.
void Stage::Visit(const Object& object, Placement placement) {
    const Object::Placed& placed = object.Located();
    placement.toWorld = placed.toWorld;
    placement.rect = placed.rect;
    placement.depth = placed.depth;
    // A separate pass, so that a drawable also gets the adjustments of components listed after it.
    for (const auto& component : object.mComponents)
        if (component->IsRunning())
            component->Adjust(placement);
    for (const auto& component : object.mComponents)
        if (Drawable* drawable = component->IsRunning() ? component->AsDrawable() : nullptr)
            mItems.push_back({drawable, placement});
    for (const auto& child : object.mChildren)
        if (child->IsActiveInHierarchy())
            Visit(*child, placement);
}

void Stage::Draw(DrawList& list) const {
    list.clear();
    for (const Item* item : mSorted) {
        Painter painter(list, item->placement, item->drawable->color, item->drawable->material);
        item->drawable->Draw(painter);
    }
}

const Stage::Item* Stage::HitTest(Vec2 point) const {
    const auto found = std::find_if(mSorted.rbegin(), mSorted.rend(), [point](const Item* item) {
        const Placement& at = item->placement;
        if (!item->drawable->catchesPointer || !at.onCanvas || !at.blocksPointer || !at.clip.Contains(point))
            return false;
        // The point is taken back into the object's own space, so a rotated rectangle is hit by
        // its true outline. A scale of zero has no inverse and is ruled out first.
        const Affine toScreen = at.ToScreen();
        return toScreen.Determinant() != 0 && !at.rect.IsEmpty() && at.rect.Contains(toScreen.Inverse().Point(point));
    });
    return found == mSorted.rend() ? nullptr : *found;
}

} // namespace Engine
