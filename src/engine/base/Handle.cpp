#include "engine/base/Handle.h"

#include <vector>

namespace Engine {
namespace {

// A slot's generation moves on whenever its holder dies. Slot 0 has no holder, and no lifetime matches it.
struct Slots {
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> free;
};

Slots& TheSlots() {
    // Never destroyed, since tracked statics may outlive any other static.
    static Slots& slots = *new Slots;
    return slots;
}

} // namespace

bool Lifetime::IsAlive() const {
    return TheSlots().generations[mSlot] == mGeneration;
}

Tracked::Tracked() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
    }
    mLife.mSlot = slots.free.back();
    mLife.mGeneration = slots.generations[mLife.mSlot];
    slots.free.pop_back();
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    if (!mLife.IsAlive())
        return;
    ++TheSlots().generations[mLife.mSlot];
    TheSlots().free.push_back(mLife.mSlot);
}

} // namespace Engine
