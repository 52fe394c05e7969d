#pragma once

#include "game/state/heroes/InfoPerk.h"
#include "screens/main/hub/PellboltBasePanel.h"
#include "screens/meta/hero_widgets/EvolveStars.h"
#include "screens/meta/hero_widgets/StatList.h"

namespace Utilities {
class HoledLayerMask;
}

namespace Pellbolt {
class HeroData;
}

namespace Pellbolt::UI {

class HeroPoser;
class PerkInfoUi;

// The hero panel's second tab: the perks that a hero owns, of which it wears one.
class PerkPanel : public PellboltBasePanel {
public:
    // Inactive.
    static PerkPanel& Build(Engine::Object& object);

    using PellboltBasePanel::Init;
    void Init(HeroData& pHeroData);
    void RefreshPanel();
    void SelectPerk(PerkPtr perk);
    void ShowInfoPerk(const PerkPtr& perk);
    // The model changes into the equipped perk's skin.
    void SwitchGear();
    void OnBtnEquip_Click();
    void OnBtnFuse_Click();

    Utilities::HoledLayerMask* mInputMasker = nullptr;

private:
    void OnStart() override;
    void ListenTo(HeroData& hero);
    void RefreshListPerks();
    void RefreshButtons();
    std::string SkinName() const;

    HeroPoser* mPoser = nullptr;
    EvolveStars mStars;
    Engine::Label* mTxtName = nullptr; // of the perk that is shown
    Engine::Label* mTxtRace = nullptr;
    StatList mStats;
    Engine::Object* mRectPerkContainer = nullptr;
    std::vector<PerkInfoUi*> mListPerks;
    Utilities::JustButton* mBtnEquip = nullptr;
    Engine::Label* mTxtBtnEquip = nullptr;
    Utilities::JustButton* mBtnFuse = nullptr;
    Engine::Object* mObjCyFuse = nullptr;

    HeroData* mHeroData = nullptr;
    PerkPtr mPerkSelect;
    PerkPtr mPerkUse;
};

} // namespace Pellbolt::UI
