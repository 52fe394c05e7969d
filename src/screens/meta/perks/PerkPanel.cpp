/*
 * Lists a hero's perks, shows the details of the selected one and lets the hero wear it. Init
 * subscribes to the hero; from then on equipping, unequipping and fusing come back as signals that
 * rebuild the panel, so the button handlers only ask for the change. mPerkUse mirrors what the
 * hero wears and mPerkSelect what the player has picked, and both must be set before the list,
 * buttons and details are refreshed.
 */
#include "screens/meta/perks/PerkPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/content/texts/Localization.h"
#include "game/state/heroes/HeroData.h"
#include "screens/common/Toast.h"
#include "screens/meta/hero_panel/HeroPanel.h"
#include "screens/meta/hero_widgets/HeroPage.h"
#include "screens/meta/hero_widgets/HeroPoser.h"
#include "screens/meta/perks/PerkInfoUi.h"
#include "services/Config.h"
#include "toolkit/tutorial/HoledLayerMask.h"
#include "toolkit/widgets/JustButton.h"

#include <algorithm>

using namespace Engine;

namespace Pellbolt::UI {
namespace {

constexpr std::size_t FEWEST_CELLS = 8;
constexpr auto PLAIN_SKIN = "1";

} // namespace

void PerkPanel::OnStart() {
    mBtnEquip->onClick.Add(this, &PerkPanel::OnBtnEquip_Click);
    mBtnFuse->onClick.Add(this, &PerkPanel::OnBtnFuse_Click);
}

void PerkPanel::Init(HeroData& pHeroData) {
    ListenTo(pHeroData);
    // A selection made for the former hero must not carry over.
    mPerkSelect = mPerkUse = nullptr;
    RefreshPanel();
    mPoser->Show(pHeroData, SkinName());
}

void PerkPanel::ListenTo(HeroData& hero) {
    // The old hero is let go first, so that a second Init with the same one doesn't double the
    // calls.
    if (HeroData* old = std::exchange(mHeroData, &hero))
        for (Signal<>* signal : {&old->onEquipPerk, &old->onUnequipPerk, &old->onFusePerk})
            signal->RemoveAll(this);
    // Equipping and unequipping also change the model's skin; a fuse by itself only refreshes the
    // panel.
    for (Signal<>* signal : {&hero.onEquipPerk, &hero.onUnequipPerk}) {
        signal->Add(this, &PerkPanel::RefreshPanel);
        signal->Add(this, &PerkPanel::SwitchGear);
    }
    hero.onFusePerk.Add(this, &PerkPanel::RefreshPanel);
}

// With a perk in use the selection returns to it; with none, a selection that the hero still owns
// stays.
void PerkPanel::RefreshPanel() {
    mPerkUse = mHeroData->PerkUse();
    // A selection that was fused away is dropped.
    if (mPerkUse || std::ranges::count(mHeroData->ListPerksData(), mPerkSelect) == 0)
        mPerkSelect = mPerkUse;
    RefreshListPerks();
    mStars.Show(mHeroData->Evolve() + 1, mHeroData->GetStarRace());
    RefreshButtons();
    ShowInfoPerk(mPerkSelect);
}

void PerkPanel::RefreshListPerks() {
    PerkList perks = Config::GetListPerkByRace(mHeroData->ListPerksData());
    // The worn perk moves to the front and the others keep their order.
    std::ranges::stable_partition(perks, [this](const PerkPtr& perk) { return perk == mPerkUse; });
    // Pads with null perks: 3 perks get 5 empty cells, 9 get none.
    perks.resize(std::max(perks.size(), FEWEST_CELLS));

    Utilities::ComponentExtension::Free(mListPerks);
    for (const PerkPtr& perk : perks) {
        PerkInfoUi& cell = AppendFromPool(mListPerks, *mRectPerkContainer);
        // Without the null test, the padding would count as worn whenever mPerkUse is null too.
        cell.SetInfo(perk, perk && perk == mPerkUse, false);
        cell.OnTouch = [this](PerkPtr touched) { SelectPerk(std::move(touched)); };
        if (perk && perk == mPerkSelect)
            cell.SelectGear();
    }
}

void PerkPanel::RefreshButtons() {
    const HeroPanel& looks = TheHeroPanel();
    // When this is false the button turns grey but still takes clicks; OnBtnEquip_Click repeats
    // the test and answers with a toast.
    const bool canEquip = mPerkSelect && mPerkSelect != mPerkUse;
    if (canEquip)
        mTxtBtnEquip->text = "Equip";
    else
        mTxtBtnEquip->text = mPerkUse ? "Equipped" : "Need Select";
    mBtnEquip->img()->sprite = canEquip ? looks.SpriteBtnOrange() : looks.SpriteBtnGray();
    mBtnFuse->img()->sprite = looks.SpriteBtnBlue();
    mObjCyFuse->SetActive(!Config::GetListPerkRaceCanFuse(mHeroData->ListPerksData(), Config::SL_FUSE).empty());
}

// The touched cell has framed itself already, so just the others are cleared. Null empties the
// details but leaves the selection as it is.
void PerkPanel::SelectPerk(PerkPtr perk) {
    if (!perk)
        return ShowInfoPerk(nullptr);
    for (PerkInfoUi* cell : mListPerks)
        if (cell->Perk() != perk)
            cell->UnSelectGear();
    mPerkSelect = std::move(perk);
    ShowInfoPerk(mPerkSelect);
    RefreshButtons();
}

void PerkPanel::ShowInfoPerk(const PerkPtr& perk) {
    const PerkDefinition* definition = perk ? perk->baseData() : nullptr;
    mTxtName->SetActive(definition);
    mTxtName->text = definition ? definition->GetName() : "";
    mTxtRace->text = definition ? Localization::Get("RARITY") + ": " + definition->GetRarity() : "";
    mStats.Show(definition ? StatList::StatsOf(*definition, false) : std::vector<StatList::Stat>());
}

// Falls back to the plain skin when no perk is worn or the worn one has no definition.
std::string PerkPanel::SkinName() const {
    const PerkPtr& worn = mHeroData->PerkUse();
    return worn && worn->baseData() ? worn->baseData()->skinName : PLAIN_SKIN;
}

void PerkPanel::SwitchGear() {
    mPoser->Switch(*mHeroData, SkinName());
}

void PerkPanel::OnBtnEquip_Click() {
    if (mPerkSelect && mPerkSelect != mPerkUse)
        mHeroData->EquipPerk(mPerkSelect);
    else
        ShowToast(*mBtnEquip, mPerkUse ? "Equipped" : "Need Select Perk");
}

void PerkPanel::OnBtnFuse_Click() {
    TheHeroPanel().ShowFusePanel(*mHeroData);
    mInputMasker->Active(false);
}

} // namespace Pellbolt::UI
