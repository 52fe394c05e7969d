/*
 * Lets the player gather copies of one perk in the slots and pay to have the hero fuse them. A
 * touch in the list goes to SelectPerk, one on a slot to OnTouch_SlotFuse; the slots alone hold
 * the choice, and the buttons read it back through PerksInSlots. Both ways of paying end in Fuse,
 * and the hero's signals lead to RefreshPanel, which clears the slots. Init must have set the hero
 * before any of this.
 */
#include "screens/meta/perks/FusePanel.h"

#include "engine/ui/Image.h"
#include "game/content/sound/SoundManager.h"
#include "game/state/GameState.h"
#include "game/state/constants/Constants.h"
#include "screens/common/Toast.h"
#include "screens/common/VideoOffer.h"
#include "screens/main/effects/UIFXManager.h"
#include "screens/meta/hero_panel/HeroPanel.h"
#include "screens/meta/hero_widgets/HeroPage.h"
#include "screens/meta/perks/PerkFuseInfoUi.h"
#include "services/Config.h"
#include "services/ads/AdManager.h"
#include "toolkit/widgets/JustButton.h"

#include <algorithm>

using namespace Engine;

namespace Pellbolt::UI {

void FusePanel::OnStart() {
    mBtnFuseAds->onClick.Add(this, &FusePanel::OnBtnAds_Click);
    mBtnFuse->onClick.Add(this, &FusePanel::OnBtnFuse_Click);
    for (PerkFuseInfoUi* slot : mListPerkFuse)
        slot->OnTouch = [this](PerkFuseInfoUi& touched) { OnTouch_SlotFuse(touched); };
}

void FusePanel::Init(HeroData& pHeroData) {
    // Unsubscribing before subscribing matters even for the same hero, which would otherwise call
    // RefreshPanel twice per signal.
    if (HeroData* old = std::exchange(mHeroData, &pHeroData)) {
        old->onFusePerk.RemoveAll(this);
        old->onEquipPerk.RemoveAll(this);
    }
    pHeroData.onFusePerk.Add(this, &FusePanel::RefreshPanel);
    // When the equipped perk is fused, the new one is put on only after the fuse has been announced.
    pHeroData.onEquipPerk.Add(this, &FusePanel::RefreshPanel);
    mBurst->SetActive(false);
    RefreshPanel();
}

void FusePanel::RefreshPanel() {
    RefreshListPerks();
    for (PerkFuseInfoUi* slot : mListPerkFuse)
        slot->SetEmpty();
    RefreshButtons();
}

void FusePanel::RefreshListPerks() {
    const PerkList fusable = Config::GetListPerkRaceCanFuse(mHeroData->ListPerksData(), Config::SL_FUSE);
    Utilities::ComponentExtension::Free(mListPerks);
    for (const PerkPtr& perk : Config::SortPerkByRaceAndFuse(mHeroData->ListPerksData())) {
        PerkFuseInfoUi& cell = AppendFromPool(mListPerks, *mRectPerkContainer);
        const bool enoughCopies = std::ranges::count(fusable, perk->id, &InfoPerk::id) > 0;
        cell.SetInfo(perk, perk == mHeroData->PerkUse(), enoughCopies, false);
        // SetInfo clears the lock, so this has to follow it. A perk without a definition or with a
        // fuseId of 0 can't be picked.
        cell.SetLock(!perk->baseData() || perk->baseData()->fuseId == 0);
        cell.OnTouch = [this](PerkFuseInfoUi& touched) { SelectPerk(touched); };
    }
}

void FusePanel::RefreshButtons() {
    const HeroPanel& looks = TheHeroPanel();
    mBtnFuse->img()->sprite = IsFull() ? looks.SpriteBtnBlue() : looks.SpriteBtnGray();
    mBtnFuseAds->img()->sprite = IsFull() ? looks.SpriteBtnOrange() : looks.SpriteBtnGray();
}

PerkList FusePanel::PerksInSlots() const {
    PerkList perks;
    for (const PerkFuseInfoUi* slot : mListPerkFuse)
        if (!slot->CheckSlotEmpty())
            perks.push_back(slot->Perk());
    return perks;
}

void FusePanel::SelectPerk(PerkFuseInfoUi& cell) {
    const PerkPtr& perk = cell.Perk();
    const auto slot = std::ranges::find_if(mListPerkFuse, &PerkFuseInfoUi::CheckSlotEmpty);
    // Copies share an id but are separate objects, so a perk already in a slot is turned down when
    // touched again. With no perk placed, all_of is true and the first one is taken.
    const auto goesWith = [&perk](const PerkPtr& placed) { return placed != perk && placed->id == perk->id; };
    if (slot == mListPerkFuse.end() || !std::ranges::all_of(PerksInSlots(), goesWith))
        return;
    (*slot)->SetInfo(perk, false, false, true);
    cell.SetLockWhenSelectFuse();
    for (PerkFuseInfoUi* other : mListPerks)
        other->SetLock(other->Perk()->id != perk->id);
    RefreshButtons();
}

void FusePanel::OnTouch_SlotFuse(PerkFuseInfoUi& slot) {
    if (slot.CheckSlotEmpty())
        return;
    // The tick is removed while the slot still holds its perk; after SetEmpty there would be
    // nothing to compare with.
    for (PerkFuseInfoUi* cell : mListPerks)
        if (cell->Perk() == slot.Perk())
            cell->UnLockSelectFuse();
    slot.SetEmpty();
    // With the last perk out, the locks that SelectPerk put on other ids are undone by building
    // the list anew.
    if (PerksInSlots().empty())
        RefreshListPerks();
    RefreshButtons();
}

void FusePanel::OnBtnFuse_Click() {
    if (!IsFull())
        return;
    // Gold is paid only once the slots are known to be full, and a failed payment ends here with
    // the slots untouched.
    if (!GameData::Instance()->CurrenciesGroup().PayGold(Constants::COST_FUSE_GEAR))
        return ShowToast(*mBtnFuse, NOT_ENOUGH_GOLD);
    UIFXManager::instance()->PlayPayByGoldFX(mBtnFuse->Owner());
    Fuse(*mHeroData, PerksInSlots());
}

void FusePanel::OnBtnAds_Click() {
    // The callback takes its own hero and perk list at the click, so what is fused doesn't depend
    // on the slots at the time it runs.
    if (IsFull())
        OfferVideo(*mBtnFuseAds, AdManager::FROM_FUSE,
                   [this, hero = mHeroData, perks = PerksInSlots()] { Fuse(*hero, perks); });
}

void FusePanel::Fuse(HeroData& hero, const PerkList& perks) {
    hero.FusePerk(perks);
    SoundManager::Instance().PlaySFX(IDs::SOUND_UI_FUSE_SUCCESS, true);
    // Off and on again, so that a burst still showing from the last fuse starts over.
    mBurst->SetActive(false);
    mBurst->SetActive(true);
}

} // namespace Pellbolt::UI
