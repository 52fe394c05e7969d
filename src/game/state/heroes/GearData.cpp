#include "game/state/heroes/GearData.h"

#include "engine/assets/Sprites.h"
#include "game/content/texts/Localization.h"

#include <algorithm>

namespace Pellbolt {

std::string GearData::GetName() const {
    // The text table ends before the gear of the last two heroes.
    const std::string key = "PERK_NAME_" + std::to_string(getId());
    return std::ranges::count(Localization::idString(), key) > 0 ? Localization::Get(key) : "Hero Gear";
}

std::string GearData::GetDescription() const {
    return mBaseData.GetDescription();
}

const Engine::Sprite* GearData::GetIcon() const {
    return Engine::Sprites::Get("gear_" + std::to_string(getId()));
}

} // namespace Pellbolt
