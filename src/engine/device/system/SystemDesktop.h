#pragma once

#include "engine/device/Desktop.h"

namespace Engine {

// The user's real clipboard, browser and mail program. The clipboard needs an open window.
class SystemDesktop : public Desktop {
public:
    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    bool OpenUrl(const std::string& url) override;
};

} // namespace Engine
