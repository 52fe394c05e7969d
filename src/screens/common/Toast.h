#pragma once

#include <string>

namespace Engine {
class Component;
}

namespace Pellbolt::UI {

inline constexpr const char* NO_ADS = "Ads is not available yet!";
inline constexpr const char* NOT_ENOUGH_GOLD = "Not enough gold";
inline constexpr const char* NOT_ENOUGH_GEM = "Not enough gem";

// Tells the player, in a few words that fade by themselves, why that control did nothing.
void ShowToast(const Engine::Component& control, std::string text);

} // namespace Pellbolt::UI
