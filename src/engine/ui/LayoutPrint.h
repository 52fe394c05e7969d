#pragma once

#include "engine/math/Affine.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace Engine {

class Object;

// The bits of all that a layout reads and writes. While they stay the same, laying out again would change nothing,
// so a layout can skip the frames in which nothing it depends on has moved.
class LayoutPrint {
public:
    // Starts afresh, keeping the memory.
    void Clear() { mWords.clear(); }

    LayoutPrint& operator<<(float value) { return Add(std::bit_cast<std::uint32_t>(value)); }
    LayoutPrint& operator<<(int value) { return Add(static_cast<std::uint32_t>(value)); }
    LayoutPrint& operator<<(bool value) { return Add(value); }
    LayoutPrint& operator<<(const void* address) { return Add(std::bit_cast<std::uintptr_t>(address)); }
    LayoutPrint& operator<<(std::uint64_t value) { return Add(value); }
    LayoutPrint& operator<<(Vec2 v) { return *this << v.x << v.y; }
    LayoutPrint& operator<<(Vec3 v) { return *this << v.x << v.y << v.z; }
    LayoutPrint& operator<<(const Rect& rect) { return *this << rect.min << rect.max; }
    LayoutPrint& operator<<(const Affine& affine) { return *this << affine.xAxis << affine.yAxis << affine.origin; }
    // What a layout may write to a child, and what that depends on of the child: its placement, by its stamp.
    LayoutPrint& operator<<(const Object& object);

    bool operator==(const LayoutPrint&) const = default;

private:
    LayoutPrint& Add(std::uint64_t word) {
        mWords.push_back(word);
        return *this;
    }

    std::vector<std::uint64_t> mWords;
};

} // namespace Engine
