#include "game/state/heroes/GearData.h"

#include "game/content/texts/Localization.h"

namespace Pellbolt {

std::string GearData::GetName() const {
    return Localization::GetNumbered("PERK_NAME_", getId());
}

std::string GearData::GetDescription() const {
    return mBaseData.GetDescription();
}

} // namespace Pellbolt
