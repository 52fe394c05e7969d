#pragma once

// What is drawn over what. Within one order of the world, smaller z is nearer.
namespace SortingOrders {

inline constexpr int BACKDROP = -10;
// Heroes, enemies, their effects and the foreground, all by z.
inline constexpr int BATTLEFIELD = 0;
// Damage numbers and speech, which no fighter may hide.
inline constexpr int BATTLE_TEXTS = 1;
// The hub's canvas, with the HUD and every screen.
inline constexpr int HUB = 10;
// Coins and drops, which fly over the popup that pays them.
inline constexpr int REWARDS = 20;
// The heroes among which a popup lets the player choose.
inline constexpr int CHOSEN_HERO = 999;
// The system overlay, which covers everything.
inline constexpr int SYSTEM = 1000;

} // namespace SortingOrders
