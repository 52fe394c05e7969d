#pragma once

#include "game/state/rewards/RewardView.h"
#include "game/state/rewards/RewardViewer.h"
#include "theme/Spot.h"

namespace Pellbolt::UI {

// An icon that fills the square spot, with the quantity across its foot and the glitter of its kind behind it.
RewardView& AddRewardView(Engine::Object& parent, const Theme::Spot& spot);
// An icon that fills the square spot, with a line of that width beneath it.
RewardViewer& AddRewardViewer(Engine::Object& parent, const Theme::Spot& spot, float lineWidth);

// Cash as an amount or as minutes of income.
bool IsCash(const RewardInfo& reward);
// Cash as an amount or as a multiple of what a floor pays.
bool IsPlainCash(const RewardInfo& reward);
// "coin", "gem" or "booster", as analytics know a reward; its type's number for any other.
std::string TrackedKindOf(const RewardInfo& reward);

// The burst of coins, gems or light with which a reward leaves its popup. It grants nothing.
void ShowRewardBurst(const RewardInfo& reward, Engine::Vec3 position, bool big);
// Coins or gems that fly to their counter, the more the larger the amount. They grant nothing either.
void FlyCash(Engine::Vec3 start, int amount);
void FlyGold(Engine::Vec3 start, int amount);

} // namespace Pellbolt::UI
