/*
 * Shows SDL's own error box, whose one button answers both Enter and Escape.
 */
#include "engine/window/Alert.h"

#include "engine/window/Sdl.h"

namespace Engine {

void ShowAlert(const std::string& title, const std::string& text, const std::string& button) {
    const SDL_MessageBoxButtonData answer{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, button.c_str()};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_ERROR, nullptr, title.c_str(), text.c_str(), 1, &answer, nullptr};
    // SDL wants somewhere to put the answer, but one button leaves nothing to tell apart.
    int pressed = 0;
    SDL_ShowMessageBox(&box, &pressed);
}

} // namespace Engine
