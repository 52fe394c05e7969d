/*
 * Shows an animated badge on the castle tab while some floor can be built or upgraded. Each
 * refresh works the state out afresh from the floors and the cash balance, so it has to be called
 * again after either changes.
 */
#include "screens/common/CastleBadge.h"

#include "game/state/GameData.h"
#include "game/state/castle/CastleGroup.h"
#include "game/state/wallet/CurrenciesGroup.h"
#include "screens/common/HudTab.h"
#include "theme/Pictures.h"

#include <algorithm>

using namespace Engine;

namespace Pellbolt::UI {
namespace {

bool CanBeBuilt(const FloorData* floor) {
    return floor->IsUnlocked() && !floor->IsActive();
}

bool CanBeUpgraded(const FloorData* floor) {
    // The cash test comes last, so a cost is compared only for floors that are otherwise ready.
    return floor->IsActive() && !floor->IsUpgrading() && !floor->IsMaxLevel() &&
           GameData::Instance()->CurrenciesGroup().CanPayCash(BigNumberAlpha(floor->Cost()));
}

} // namespace

Skeleton& AddCastleBadge(HudTab& tab) {
    Skeleton& badge = Theme::AddFigure(tab.Owner(), "notice", HudTab::BADGE_SPOT, HudTab::BADGE_SCALE);
    badge.SetActive(false);
    return badge;
}

void RefreshCastleBadge(Skeleton& badge, const HudTab& tab) {
    const std::vector<FloorData*> floors = GameData::Instance()->CastleGroup().ListFloor();
    const bool buildable = std::ranges::any_of(floors, CanBeBuilt);
    badge.SetActive(tab.IsOpen() && (buildable || std::ranges::any_of(floors, CanBeUpgraded)));
    // Playing the same animation again would restart its loop on every refresh, so only a change
    // is played.
    if (const char* animation = buildable ? "notif_1" : "notif_2"; badge.AnimationName() != animation)
        badge.Play(animation, true);
}

} // namespace Pellbolt::UI
