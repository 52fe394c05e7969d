#pragma once

#include "engine/skeleton/Skeleton.h"

// Puts any picture into one slot of a figure.
class HeadEffect : public Engine::Component {
public:
    HeadEffect(Engine::Skeleton* figure, std::string slot) : skeletonGraphic(figure), weaponSlot(std::move(slot)) {}

    void SetWeapon(const Engine::Sprite* sprite) {
        if (skeletonGraphic)
            skeletonGraphic->SetSlotSprite(weaponSlot, sprite);
    }

private:
    Engine::Skeleton* skeletonGraphic;
    std::string weaponSlot;
};
