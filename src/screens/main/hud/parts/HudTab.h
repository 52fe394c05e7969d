#pragma once

#include "theme/Spot.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Utilities {
class JustButton;
}

namespace Pellbolt::UI {

// One of the buttons along the bottom of the HUD. It wears a lock until the player has reached its floor.
class HudTab : public Engine::Component {
public:
    struct Look {
        const char* name; // of its button
        const char* title;
        const char* icon;
        int floor;
    };

    // Locked.
    static HudTab& Add(Engine::Object& parent, const Look& look, const Theme::Spot& spot);

    Utilities::JustButton& Button() const { return *mButton; }
    bool IsOpen() const;
    void OpenFor(int floor);
    void Close() { Show(false, false); }

private:
    void Show(bool open, bool withHint);

    Utilities::JustButton* mButton = nullptr;
    Engine::Image* mIcon = nullptr;
    Engine::Image* mLock = nullptr;
    Engine::Label* mTitle = nullptr;
    Engine::Label* mHint = nullptr;
    int mFloor = 0;
};

} // namespace Pellbolt::UI
