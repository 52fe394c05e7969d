#pragma once

#include "game/state/heroes/InfoPerk.h"
#include "screens/main/hub/PellboltBasePanel.h"

namespace Pellbolt {
class HeroData;
}

namespace Pellbolt::UI {

class PerkFuseInfoUi;

// Where three copies of a perk become one of the next rarity, for gold or a video.
class FusePanel : public PellboltBasePanel {
public:
    static FusePanel& Build(Engine::Object& object);

    using PellboltBasePanel::Init;
    void Init(HeroData& pHeroData);
    // Also empties the slots.
    void RefreshPanel();
    // Puts the cell's perk into the next slot, if it goes with those already there.
    void SelectPerk(PerkFuseInfoUi& cell);
    // Takes the slot's perk out again.
    void OnTouch_SlotFuse(PerkFuseInfoUi& slot);
    void OnBtnFuse_Click();
    void OnBtnAds_Click();

private:
    void OnStart() override;
    void RefreshListPerks();
    void RefreshButtons();
    PerkList PerksInSlots() const;
    bool IsFull() const { return PerksInSlots().size() == mListPerkFuse.size(); }
    void Fuse(HeroData& hero, const PerkList& perks);

    std::vector<PerkFuseInfoUi*> mListPerkFuse; // the slots
    Engine::Object* mRectPerkContainer = nullptr;
    std::vector<PerkFuseInfoUi*> mListPerks;
    Utilities::JustButton* mBtnFuseAds = nullptr;
    Utilities::JustButton* mBtnFuse = nullptr;
    Engine::Object* mBurst = nullptr;

    HeroData* mHeroData = nullptr;
};

} // namespace Pellbolt::UI
