#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Skeleton;
struct Sprite;
} // namespace Engine

// Components that put pictures into the slots of a figure, over whatever skin it wears. A slot has one picture at a
// time, so the keys that tell a slot's pictures apart are not needed.
namespace Pellbolt::UI {

using WeaponSprites = std::vector<const Engine::Sprite*>;
using SlotNames = std::vector<std::string>;

// Arms a hero in the world.
class HeroWeapon : public Engine::Component {
public:
    // Changes nothing unless every slot exists and has a sprite.
    void SetWeapon(const WeaponSprites& weaponSprites, const SlotNames& weaponSlots, const SlotNames& weaponKeys);

    Engine::Skeleton* skeletonAnimation = nullptr;
};

// Arms a hero on a screen.
class HeroWeaponGraphic : public Engine::Component {
public:
    // Does nothing before the model has a figure.
    void SetWeapon(const WeaponSprites& weaponSprites, const SlotNames& weaponSlots, const SlotNames& weaponKeys);

    Engine::Skeleton* skeletonGraphic = nullptr;
};

// Shows a piece of gear and its rarity in the figure of its box.
class GearOpenBoxGraphic : public Engine::Component {
public:
    void SetGear(const Engine::Sprite* gearIconSprite, const Engine::Sprite* gearRaceSprite,
                 const std::string& slotIcon, const std::string& keyIcon, const std::string& slotRace,
                 const std::string& keyRace);

    Engine::Skeleton* skeletonGraphic = nullptr;
};

} // namespace Pellbolt::UI
