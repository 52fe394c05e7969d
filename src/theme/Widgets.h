#pragma once

#include "engine/ui/GridLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "theme/Labels.h"

namespace Pellbolt::Theme {

// A title on a ribbon, which is drawn 104 tall and at least 280 wide. Gives the title.
Engine::Label& AddRibbon(Engine::Object& parent, std::string title, const Spot& spot,
                         std::string_view sprite = "ribbon");

// A few words on a red tag, such as "NEW" or "x3". Gives the words; their parent is the tag.
Engine::Label& AddTag(Engine::Object& parent, std::string text, const Spot& spot);

struct Bar {
    Engine::Object& root;
    Engine::Image& fill; // set its fillAmount
    Engine::Label& label;
};

// A progress bar, full to begin with, in any hue but grey.
Bar AddBar(Engine::Object& parent, const Spot& spot, Hue hue = Hue::Green);

struct List {
    Engine::ScrollView& view;
    Engine::Object& content; // the parent of the items, which keep their own sizes
    Engine::GridLayout& grid;
};

// Scrolls up and down through rows of that many items, or sideways with GridLayout::ROW.
List AddList(Engine::Object& parent, const Spot& spot, int columns = Engine::GridLayout::COLUMN, float spacing = 16);

// A group that keeps its active children centred, in rows of that many, without scrolling.
Engine::Object& AddGrid(Engine::Object& parent, const Spot& spot, int columns = Engine::GridLayout::ROW,
                        float spacing = 16);

Engine::InputField& AddInputField(Engine::Object& parent, std::string name, std::string placeholder, const Spot& spot);

} // namespace Pellbolt::Theme
