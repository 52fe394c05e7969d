#pragma once

#include "engine/device/StoredSettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What could be read of a settings file, key by key. A slip in one value, or in the text between them, costs only
// what it touches: the keys before and after it are read all the same.
struct SettingsText {
    StoredSettings::Entries entries;
    // One line for each thing that could not be read; none when every key was. A comma too many is no loss.
    std::vector<std::string> problems;
};

SettingsText ReadSettingsText(std::string_view text);

} // namespace Engine
