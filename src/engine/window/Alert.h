#pragma once

#include <string>

namespace Engine {

// A box with one button, which needs no window of the game's and is answered with Enter, Escape or a click. Returns
// once it is answered, or at once where no display can be opened.
void ShowAlert(const std::string& title, const std::string& text, const std::string& button);

} // namespace Engine
