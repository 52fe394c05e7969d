#pragma once

namespace Engine {
class Skeleton;
}

namespace Pellbolt::UI {

class HudTab;

// The badge on a castle tab, hidden to begin with.
Engine::Skeleton& AddCastleBadge(HudTab& tab);
// Tells of a floor that waits to be built, or else of an upgrade that the player can pay. A locked tab has no badge.
void RefreshCastleBadge(Engine::Skeleton& badge, const HudTab& tab);

} // namespace Pellbolt::UI
