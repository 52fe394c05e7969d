#pragma once

#include "engine/math/Rect.h"

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <vector>

// Reading SVG sources. Whatever is malformed throws.
namespace Bake::Svg {

pugi::xml_document Parse(const std::string& text);

// The top-level groups that have an id.
std::vector<pugi::xml_node> Groups(pugi::xml_node root);
// The rectangle that the file shows.
Engine::Rect Page(pugi::xml_node root);

std::vector<std::string> Words(pugi::xml_attribute attribute);
// The last `count` words, as numbers; `skipped` others come before them.
std::vector<float> Numbers(pugi::xml_attribute attribute, std::size_t count, std::size_t skipped = 0);
float Number(pugi::xml_attribute attribute, float absent);
std::optional<Engine::Vec2> Point(pugi::xml_attribute attribute);
// Reads "x y w h".
std::optional<Engine::Rect> Box(pugi::xml_attribute attribute, std::size_t skipped = 0);

} // namespace Bake::Svg
