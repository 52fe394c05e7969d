/*
 * Holds one shared screen size, the reference size until SetSize replaces it, and derives the
 * aspect from it.
 */
#include "engine/graphics/Screen.h"

#include "engine/base/Shared.h"

namespace Engine::Screen {
namespace {

struct Chosen {
    Vec2 size = REFERENCE_SIZE;
};

} // namespace

Vec2 Size() {
    return Shared<Chosen>().size;
}

void SetSize(Vec2 size) {
    Shared<Chosen>().size = size;
}

float Aspect() {
    return Size().x / Size().y;
}

} // namespace Engine::Screen
