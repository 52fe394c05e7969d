#pragma once

#include "engine/device/Desktop.h"

#include <vector>

namespace Engine {

// A desktop with a clipboard of its own, which notes links instead of opening them.
class MemoryDesktop : public Desktop {
public:
    std::string Clipboard() const override { return mClipboard; }
    void SetClipboard(const std::string& text) override { mClipboard = text; }
    bool OpenUrl(const std::string& url) override {
        mOpenedUrls.push_back(url);
        return true;
    }

    const std::vector<std::string>& OpenedUrls() const { return mOpenedUrls; }

private:
    std::string mClipboard;
    std::vector<std::string> mOpenedUrls;
};

} // namespace Engine
