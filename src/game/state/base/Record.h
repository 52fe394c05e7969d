#pragma once

#include <string>
#include <vector>

// What the header of a table record needs.
namespace Engine {
class JsonFields;
struct SkeletonData;
struct Sprite;
} // namespace Engine

namespace Pellbolt {

// -1, 0 or 1.
inline int Compare(int a, int b) {
    return (a > b) - (a < b);
}

} // namespace Pellbolt
