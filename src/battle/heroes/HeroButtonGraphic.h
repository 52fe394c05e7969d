#pragma once

#include "engine/skeleton/Skeleton.h"

// Puts a special move's icon into the figure of a hero slot.
class HeroButtonGraphic : public Engine::Component {
public:
    HeroButtonGraphic(Engine::Skeleton& figure, std::string slot)
        : skeletonGraphic(figure), weaponSlot(std::move(slot)) {}

    void SetImg(const Engine::Sprite* weaponSprite) { skeletonGraphic.SetSlotSprite(weaponSlot, weaponSprite); }

private:
    Engine::Skeleton& skeletonGraphic;
    std::string weaponSlot;
};
