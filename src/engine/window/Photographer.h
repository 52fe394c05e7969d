#pragma once

#include "engine/graphics/Bitmap.h"

#include <filesystem>
#include <memory>

namespace Engine {

class Display;

// Draws the world as it stands without a window, at the screen size that it had when this was made.
class Photographer {
public:
    Photographer();
    ~Photographer();

    Bitmap Take();
    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file);
    // Of the last picture.
    int DrawCalls() const { return mDrawCalls; }

private:
    std::unique_ptr<Display> mDisplay;
    int mDrawCalls = 0;
};

} // namespace Engine
