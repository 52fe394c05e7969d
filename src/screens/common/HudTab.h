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

// One of the buttons along the bottom of the HUD and of its pages. It wears a lock until the player has reached its
// floor.
class HudTab : public Engine::Component {
public:
    struct Look {
        const char* name; // of its button
        const char* title;
        const char* icon;
        int floor;
        int column;
        const char* face;
    };

    static constexpr Look HEROES{"mBtnHero", "HEROES", "icon_team", 3, 0, "button_purple"};
    static constexpr Look CASTLE{"mBtnCastle", "CASTLE", "icon_castle", 6, 1, "button_purple"};
    static constexpr Look SHOP{"mBtnShop", "SHOP", "icon_shop", 11, 2, "button_purple"};
    static constexpr float ROW_HEIGHT = 108;
    static constexpr Theme::Spot BADGE_SPOT = Theme::At(Engine::Anchor::TOP_RIGHT, -18, -12, 0, 0);
    static constexpr float BADGE_SCALE = 0.75f;

    // The sill that holds three tabs. It stands on that edge of the parent.
    static Engine::Object& AddRow(Engine::Object& parent, Engine::Vec2 edge);
    // Locked.
    static HudTab& Add(Engine::Object& row, const Look& look);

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
