#pragma once

#include "engine/device/StoredSettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What could be read of a settings file, key by key. After a slip, reading goes on from the next comma that a key in
// quotes follows: a value that is no text, number or truth value costs only its key; a text without its closing quote
// costs the key after it too, as stray text between keys does unless a comma follows it; a list or record left open
// costs all the rest.
struct SettingsText {
    StoredSettings::Entries entries;
    // One line for each thing that could not be read; none when every key was. A comma too many is no loss.
    std::vector<std::string> problems;
};

SettingsText ReadSettingsText(std::string_view text);

} // namespace Engine
