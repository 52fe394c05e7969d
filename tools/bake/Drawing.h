#pragma once

#include "bake/Image.h"

#include <pugixml.hpp>

#include <optional>
#include <set>

namespace Bake {

// The style rules and the definitions that are added to every SVG source.
struct CommonArt {
    std::string rules;
    std::string definitions;
};

// A picture, and the rectangle of its file that it shows.
struct Cutout {
    Image image;
    Engine::Rect area;
};

// An SVG source in one skin, of which any element can be drawn alone.
class Drawing {
public:
    // The id that stands for the whole file.
    static constexpr const char* EVERYTHING = "whole-drawing";

    Drawing(pugi::xml_node root, const CommonArt& common, const std::string& skin = {});

    Cutout Draw(const std::string& id, const Engine::Rect& area, float resolution) const;
    // An SVG file of its own that shows the element in that rectangle, for programs that draw SVG themselves.
    std::string Standalone(const std::string& id, const Engine::Rect& area) const;
    // Trimmed to what the element covers; nothing when it draws nothing.
    std::optional<Cutout> DrawTrimmed(const std::string& id, float resolution) const;

private:
    std::string Document(const std::string& id, const Engine::Rect& area, std::string_view size) const;

    Engine::Rect mPage;
    std::string mRootAttributes;
    std::string mDefinitions;
    std::multiset<std::string> mIds;
    std::set<std::string> mEmptyGroups;
};

} // namespace Bake
