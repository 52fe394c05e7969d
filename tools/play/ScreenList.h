#pragma once

#include "play/Session.h"

namespace Play {

// The class names of all screens and popups.
std::vector<std::string> ScreenNames();

// Opens one with sensible arguments, once the battle is running.
void OpenScreen(Session& session, const std::string& name);

} // namespace Play
