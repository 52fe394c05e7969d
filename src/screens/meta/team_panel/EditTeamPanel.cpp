/*
 * Runs the team panel: a carousel of all heroes, details of the chosen one, and the buttons to
 * unlock it or put it into a HUD slot. Init ties the panel to a slot and fills the carousel. Every
 * selection, by press, scroll or arrow, goes through Choice, which moves the mark, shows the hero
 * and refreshes the buttons. mEditTeamHeroButton holds the chosen cell, and the button handlers
 * read the hero from it afresh.
 */
#include "screens/meta/team_panel/EditTeamPanel.h"

#include "battle/heroes/HeroButton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/content/texts/Localization.h"
#include "game/state/GameState.h"
#include "screens/common/HeroModel.h"
#include "screens/common/Toast.h"
#include "screens/common/VideoOffer.h"
#include "screens/main/effects/UIFXManager.h"
#include "screens/meta/hero_widgets/FatalityInfo.h"
#include "screens/meta/hero_widgets/HeroPage.h"
#include "screens/meta/hero_widgets/HeroPoser.h"
#include "screens/meta/team_panel/EditTeamHeroButton.h"
#include "services/ads/AdManager.h"
#include "toolkit/widgets/SimpleTMPButton.h"

#include <algorithm>

using namespace Engine;

namespace Pellbolt::UI {
namespace {

// Slightly below 1, so that a scroll which stops a hair short of the end still hides the next
// button.
constexpr float AT_THE_END = 0.99f;
constexpr float HINT_PADDING = 100;
constexpr float WIDEST_HINT = 680;

// Accepts null, so it can be asked when no cell is chosen.
bool CanJoin(const HeroData* hero) {
    return hero && hero->Unlocked() && !hero->IsEquiped();
}

// The heroes whom no floor brings have no hint of their own.
std::string UnlockHint(const HeroData& hero) {
    const bool hasHint = std::ranges::count(Localization::idString(), "UNLOCK_REQUEST_" + std::to_string(hero.getId()));
    return hasHint ? hero.GetUnlockDescription() : "Find this hero in a chest";
}

} // namespace

void EditTeamPanel::OnStart() {
    mBtnSwitch->onClick.Add(this, &EditTeamPanel::BtnSwitch_Pressed);
    mCarousel->mBtnPre->onClick.Add(this, &EditTeamPanel::BtnPre_Pressed);
    mCarousel->mBtnNext->onClick.Add(this, &EditTeamPanel::BtnNext_Pressed);
    mBtnGold->onClick.Add(this, &EditTeamPanel::BtnGold_Pressed);
    mBtnFree->onClick.Add(this, &EditTeamPanel::BtnFree_Pressed);
}

void EditTeamPanel::OnUpdate() {
    mCarousel->mBtnNext->SetActive(mCarousel->mScrollRect->NormalizedPosition().x < AT_THE_END);
}

void EditTeamPanel::Init(HeroButton& pHeroButton) {
    mHeroButton = &pHeroButton;
    // The cells are about to be reused for other heroes, so the old choice and any running focus
    // are dropped before the pool is freed.
    mEditTeamHeroButton = nullptr;
    mFocus.Stop();
    mCarousel->Reset();
    Utilities::ComponentExtension::Free(mEditTeamHeroButtons);

    const HeroData* inSlot = pHeroButton.HeroData();
    EditTeamHeroButton* first = nullptr;
    for (HeroData* hero : GameData::Instance()->HeroesGroup().GetHeroesData()) {
        EditTeamHeroButton& cell = AppendFromPool(mEditTeamHeroButtons, mCarousel->Content());
        cell.Refresh();
        cell.Init(*this, *hero);
        // A filled slot waits for its own hero, even if others could join. An empty slot takes the
        // first hero who is unlocked and not yet in the team.
        if (!first && (inSlot ? hero == inSlot : CanJoin(hero)))
            first = &cell;
    }
    mCarousel->Arrange();
    // Needed for the case where no cell qualifies: Choice is then never called, and the buttons
    // must still hide.
    RefreshButtons();
    // Choice comes after Arrange, because it starts to scroll to the cell and needs the finished
    // row.
    if (first)
        Choice(*first);
}

bool EditTeamPanel::ScrollMoving() const {
    return mCarousel->ScrollMoving();
}

HeroData* EditTeamPanel::ChosenHero() const {
    return mEditTeamHeroButton ? mEditTeamHeroButton->HeroData() : nullptr;
}

void EditTeamPanel::Choice(EditTeamHeroButton& cell) {
    // Choosing the same cell again only shows the carousel's selection and doesn't restart the
    // model or the focus.
    if (mEditTeamHeroButton == &cell)
        return mCarousel->SetShown(true);
    if (mEditTeamHeroButton)
        mEditTeamHeroButton->HideCheckMask();
    // Stored before RefreshButtons, which finds the hero through this field. The cell must already
    // have its hero, as the next lines use it unchecked.
    mEditTeamHeroButton = &cell;
    cell.ShowCheckMask();
    ShowInfoHero(*cell.HeroData());
    RefreshButtons();
}

void EditTeamPanel::ShowInfoHero(HeroData& hero) {
    mTxtGoldCost->text = std::to_string(GOLD_UNLOCK);
    mTxtName->text = hero.GetName();
    if (Dress(*mModel, hero, HeroModel::BEST_SKIN))
        mModel->Play(HeroModel::FLOURISH, true);
    // The entry at 0 is taken without a check, so every hero needs at least one.
    mFatalityInfo->SetInfo(*hero.GetFatalitys().at(0));

    const auto& cells = mEditTeamHeroButtons;
    const auto found = std::ranges::find(cells, &hero, &EditTeamHeroButton::HeroData);
    if (found == cells.end())
        return;
    // Stops the previous focus first, or two routines would pull the carousel towards different
    // cells.
    mFocus.Stop();
    mFocus = StartRoutine(mCarousel->IEFocus(static_cast<int>(found - cells.begin()), static_cast<int>(cells.size())));
}

// Picks one of four states. A locked hero gets both unlock buttons and the hint, a free one the
// switch button, one in the team the "Fighting" sign, and no hero leaves them all hidden.
void EditTeamPanel::RefreshButtons() {
    const HeroData* hero = ChosenHero();
    const bool locked = hero && !hero->Unlocked();
    mBtnSwitch->labelTMP()->text = mHeroButton->HeroData() ? "Switch" : "Add";
    mBtnSwitch->SetActive(CanJoin(hero));
    mBtnFighting->SetActive(hero && !locked && hero->IsEquiped());
    mBtnGold->SetActive(locked);
    mBtnFree->SetActive(locked);
    mImgUnlockDescription->SetActive(locked);
    if (locked)
        ShowUnlockHint(*hero);
}

void EditTeamPanel::ShowUnlockHint(const HeroData& hero) {
    mTxtUnlockDescription->text = UnlockHint(hero);
    // Measured after the text is set, since the width follows from it. A text 300 wide gives a
    // pill of 400; one of 600 would give 700 and is held at 680.
    mImgUnlockDescription->SetSizeDelta(
        WithX(mImgUnlockDescription->SizeDelta(),
              std::min(mTxtUnlockDescription->PreferredSize().x + HINT_PADDING, WIDEST_HINT)));
}

void EditTeamPanel::Step(int by) {
    if (ScrollMoving() || !mEditTeamHeroButton)
        return;
    const auto& cells = mEditTeamHeroButtons;
    // The result is signed, so a step back from the first cell gives -1 and is refused below, as
    // is a step past the last.
    const auto index = std::ranges::find(cells, mEditTeamHeroButton) - cells.begin() + by;
    if (index >= 0 && index < std::ssize(cells) && cells[index]->HeroData())
        Choice(*cells[index]);
}

void EditTeamPanel::BtnSwitch_Pressed() {
    HeroData* hero = ChosenHero();
    // Asks again at the press, so the slot's present hero is never sent away for one who can't
    // join.
    if (!CanJoin(hero))
        return;
    mHeroButton->LeaveHero();
    mHeroButton->AddHero(*hero);
    // The hero was fetched above, because ChosenHero returns null from here on.
    mEditTeamHeroButton = nullptr;
    Close();
}

void EditTeamPanel::BtnRemove_Pressed() {
    mHeroButton->LeaveHero();
    Close();
}

void EditTeamPanel::BtnGold_Pressed() {
    HeroData* hero = ChosenHero();
    // Keeps a second press from taking gold for a hero who is already unlocked.
    if (!hero || hero->Unlocked())
        return;
    // Payment comes first; if it fails, the toast is shown and the hero stays locked.
    if (!GameData::Instance()->CurrenciesGroup().PayGold(GOLD_UNLOCK))
        return ShowToast(*mBtnGold, NOT_ENOUGH_GOLD);
    UIFXManager::instance()->PlayPayByGoldFX(mBtnGold->Owner());
    Unlock(*hero);
}

void EditTeamPanel::BtnFree_Pressed() {
    // The hero is captured at the press, so the reward goes to that one even if another cell is
    // chosen before the video ends.
    if (HeroData* hero = ChosenHero(); hero && !hero->Unlocked())
        OfferVideo(*mBtnFree, AdManager::FROM_CLAIM_HERO, [this, hero] { Unlock(*hero); });
}

void EditTeamPanel::Unlock(HeroData& hero) {
    hero.Unlock();
    // Must follow the unlocking, as it reads the hero's new state and swaps the unlock buttons for
    // the switch button.
    RefreshButtons();
}

} // namespace Pellbolt::UI
