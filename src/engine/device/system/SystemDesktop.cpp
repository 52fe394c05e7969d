/*
 * Reaches the clipboard through SDL and opens links by starting a separate program. Failures to
 * copy or to start are logged and not thrown. A detached thread waits for the program, so that it
 * leaves no zombie behind and the caller is not held up.
 */
#include "engine/device/system/SystemDesktop.h"

#include "engine/base/Log.h"
#include "engine/device/system/Why.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>
#include <thread>

namespace Engine {

std::string SystemDesktop::Clipboard() const {
    // SDL hands over memory that must go back through SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SystemDesktop::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning(std::string("could not copy to the clipboard: ") + SDL_GetError());
}

bool SystemDesktop::OpenUrl(const std::string& url) {
    // The opener would take anything else for a file or an option.
    constexpr std::array SCHEMES{"https://", "http://", "mailto:", "appstream://"};
    if (std::ranges::none_of(SCHEMES, [&url](const char* scheme) { return url.starts_with(scheme); })) {
        Log::Warning("not a web, mail or store link: " + url);
        return false;
    }
    std::string opener = "xdg-open";
    // Copies, as the argument list wants writable characters. No shell is involved, so the link
    // stays one argument.
    std::string link = url;
    const std::array<char*, 3> arguments{opener.data(), link.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Log::Warning("could not start " + opener + ": " + Why(error));
        return false;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { TEMP_FAILURE_RETRY(waitpid(child, nullptr, 0)); }).detach();
    // True says that the opener was started, not that it could open the link.
    return true;
}

} // namespace Engine
