#pragma once

#include <string>

namespace Engine {
struct Sprite;
}

namespace Pellbolt {
class InfoItemShopData;
struct ShopItemDefinition;
} // namespace Pellbolt

// What the shops and the chest screen have in common.
namespace Pellbolt::UI {

inline constexpr const char* SOLD_OUT = "SOLD OUT";
// How often a countdown on a button is written anew.
inline constexpr double WAIT_REFRESH_SECONDS = 0.5;

enum class Purchase { Refused, VideoOffered, Granted };

// Checks, pays and grants an item, once. One that is paid with a video is granted by its record when the video pays.
Purchase Buy(InfoItemShopData& item);

// An amount in that item's kind of price: "50", or "$0.99".
std::string PriceText(const ShopItemDefinition& item, float amount);
// The gem or the film that stands beside the price; null for a price in money.
const Engine::Sprite* PriceIcon(const ShopItemDefinition& item);
// The shop's picture of one of the item's rewards.
const Engine::Sprite* ShopIcon(const ShopItemDefinition& item, int reward = 0);
const Engine::Sprite* KeyIcon(int idChest);

int VideosLeft(const InfoItemShopData& item);
// "Free", or how long the next video is away.
std::string FreeOrWait(const InfoItemShopData& item);

} // namespace Pellbolt::UI
