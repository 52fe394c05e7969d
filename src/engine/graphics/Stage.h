#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Placement.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Engine {

class Drawable;
class Object;

// What the world shows at this moment, from back to front. Drawing, the pointer and the play driver all go by the
// world's one stage, so that a frame walks the tree once however many of them look.
class Stage {
public:
    struct Item {
        Drawable* drawable = nullptr;
        Placement placement;
    };

    // The world's one stage, gathered again only when the world has changed since (see World::Changes). Within a
    // frame, a placement or an order that changes without a change in the tree is seen from the next frame on. Any
    // change to the tree gathers it again at the next call, so what it gave before is not to be kept.
    static const Stage& OfThisFrame();

    const std::vector<const Item*>& Items() const { return mSorted; }
    void Draw(DrawList& list) const;
    // The front-most widget that takes the pointer at that screen point.
    const Item* HitTest(Vec2 point) const;

private:
    // Takes a new look at the world, reusing the memory of the last one.
    void Gather();
    // The placement inherits what the components above adjusted; where the object lies is the one it keeps.
    void Visit(const Object& object, Placement placement);

    std::vector<Item> mItems;
    std::vector<const Item*> mSorted;
    std::uint64_t mGatheredAt = NEVER;
    static constexpr std::uint64_t NEVER = std::numeric_limits<std::uint64_t>::max();
};

} // namespace Engine
