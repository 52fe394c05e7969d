/*
 * Puts sprites into the slots of a skeleton by pairing the two lists index by index. The three
 * components share FillSlots and differ in what they demand first: HeroWeapon checks the whole set
 * before it touches a slot, while the other two fill whatever pairs up.
 */
#include "screens/meta/evolve/SlotPictures.h"

#include "engine/skeleton/Skeleton.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

void FillSlots(Skeleton* figure, const WeaponSprites& sprites, const SlotNames& slots) {
    if (!figure || !figure->Data())
        return;
    // Stops at the shorter list: with two slots and three sprites, the third sprite is ignored.
    for (std::size_t index = 0; index < std::min(slots.size(), sprites.size()); ++index)
        figure->SetSlotSprite(slots[index], sprites[index]);
}

} // namespace

// All checks come before the first change, so a hero never ends up with half a weapon.
// skeletonAnimation must be set by then.
void HeroWeapon::SetWeapon(const WeaponSprites& weaponSprites, const SlotNames& weaponSlots,
                           const SlotNames& /*weaponKeys*/) {
    for (std::size_t index = 0; index < weaponSlots.size(); ++index)
        if (index >= weaponSprites.size() || !weaponSprites[index] || !skeletonAnimation->HasBone(weaponSlots[index]))
            return;
    FillSlots(skeletonAnimation, weaponSprites, weaponSlots);
}

void HeroWeaponGraphic::SetWeapon(const WeaponSprites& weaponSprites, const SlotNames& weaponSlots,
                                  const SlotNames& /*weaponKeys*/) {
    FillSlots(skeletonGraphic, weaponSprites, weaponSlots);
}

void GearOpenBoxGraphic::SetGear(const Sprite* gearIconSprite, const Sprite* gearRaceSprite,
                                 const std::string& slotIcon, const std::string& /*keyIcon*/,
                                 const std::string& slotRace, const std::string& /*keyRace*/) {
    FillSlots(skeletonGraphic, {gearIconSprite, gearRaceSprite}, {slotIcon, slotRace});
}

} // namespace Pellbolt::UI
