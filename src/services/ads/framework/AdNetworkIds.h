#pragma once

#include <algorithm>
#include <span>

namespace Lumafen {

// The numbers by which units tell their network.
struct AdNetworkIds {
    static constexpr int AD_ADMOB = 0;
    static constexpr int AD_FB_AUDIENCE = 1;
    static constexpr int AD_UNITY = 2;
    static constexpr int AD_TAPJOY = 3;
    static constexpr int AD_IRON_SOURCE = 4;
};

// Networks to leave out.
using ExcludeIds = std::span<const int>;

inline bool IsExcluded(int networkId, ExcludeIds excludeIds) {
    return std::ranges::find(excludeIds, networkId) != excludeIds.end();
}

} // namespace Lumafen
