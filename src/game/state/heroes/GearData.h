#pragma once

#include "game/state/base/Saved.h"
#include "game/state/heroes/PerkDefinition.h"

namespace Engine {
struct Sprite;
}

namespace Pellbolt {

// Whether one piece of a hero's gear has been found.
class GearData : public DataGroup {
public:
    GearData(int id, PerkDefinition definition) : DataGroup(id), mBaseData(std::move(definition)) {}

    const PerkDefinition& baseData() const { return mBaseData; }
    bool Unlocked() const { return mUnlocked->getValue(); }
    void Unlock() { mUnlocked->setValue(true); }

    std::string GetName() const;
    std::string GetDescription() const;
    // Every piece has a picture of its own, named after its id.
    const Engine::Sprite* GetIcon() const;
    const std::string& GetSkinPerk() const { return mBaseData.skinName; }

private:
    BoolData* mUnlocked = addData(BoolData::create(0));
    PerkDefinition mBaseData;
};

} // namespace Pellbolt
