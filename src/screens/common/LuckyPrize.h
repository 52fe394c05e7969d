#pragma once

#include "core/numbers/BigNumberAlpha.h"
#include "game/state/rewards/RewardInfo.h"

// The wheel and the mystery chest pay half as much again for cash by floor.
namespace Pellbolt::UI {

Lumafen::BigNumberAlpha LuckyCash(const RewardInfo& reward);
// Answers what was really granted.
RewardInfo GrantLuckyPrize(const RewardInfo& reward);

} // namespace Pellbolt::UI
