#pragma once

#include "engine/graphics/Sprite.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>
#include <vector>

// The baked sprites by name. They last for the process, and looking one up loads no pixels.
namespace Engine::Sprites {

// Null when there is none.
const Sprite* Find(std::string_view name);
// As Find, but a missing sprite is logged as an error.
const Sprite* Get(std::string_view name);

std::vector<const Sprite*> All();

// The sprite that an entry of a baked index describes.
Sprite Read(std::string name, const nlohmann::json& entry);

} // namespace Engine::Sprites
