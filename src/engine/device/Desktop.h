#pragma once

#include <string>

namespace Engine {

// What the game shares with the user's other programs.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    // Hands a web, mail or software-centre link to the program for it. False when that could not be started.
    virtual bool OpenUrl(const std::string& url) = 0;
};

} // namespace Engine
