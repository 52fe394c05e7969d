#pragma once

#include "engine/graphics/Sprite.h"

#include <vector>

// The variants of one background set; null where a variant has no picture.
struct ListSprites {
    std::vector<const Engine::Sprite*> list;
};
