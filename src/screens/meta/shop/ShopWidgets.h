#pragma once

#include "theme/Theme.h"

// The pieces that the shelves of both shops are laid out with.
namespace Pellbolt::UI {

inline constexpr float SHELF_WIDTH = 696;

struct Shelf {
    Engine::Label& title;
    Engine::Object& content; // the parent of the cards
};

// Makes `root` a title over rows of that many cards. It grows with them.
Shelf AddShelf(Engine::Object& root, std::string title, int columns);
// Brings the heights of a filled shelf up to date, so that it does not settle before the player's eyes.
void FitShelf(Engine::Object& content);

// A price button along the foot of a card.
Utilities::PriceTMPButton& AddBuyButton(Engine::Object& card, std::string name, float width, float x = 0);
// The hue holds while the button is enabled; a disabled one is grey.
void SetButtonLook(Utilities::JustButton& button, bool enabled, Theme::Hue hue);
// A price that has been struck through.
Engine::Label& AddOldPrice(Engine::Object& parent, const Theme::Spot& spot);

} // namespace Pellbolt::UI
