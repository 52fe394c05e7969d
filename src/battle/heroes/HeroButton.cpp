/*
 * Fills and empties one hero slot and keeps its portrait, level and upgrade button in step with
 * the hero in it. AddHero stores the hero, subscribes to its level-ups and to currency changes,
 * and then hands it to the battle; LeaveHero undoes this. Level-ups and cash changes both end in
 * RefreshBadge, which picks the button's look and may start the upgrade hint. Init has to run
 * before the slot is enabled, since IEFill uses the panel two frames later.
 */
#include "battle/heroes/HeroButton.h"

#include "battle/controller/GameplayController.h"
#include "battle/heroes/HeroButtonGraphic.h"
#include "battle/ports/BattleHud.h"
#include "battle/ports/BattleScreens.h"
#include "core/hub/LmGame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/content/registry/AssetsCollection.h"
#include "game/state/GameState.h"
#include "game/state/events/GameEvents.h"
#include "toolkit/widgets/SimpleTMPButton.h"

#include <fmt/format.h>

using namespace Engine;
using namespace Pellbolt;
using Lumafen::BigNumberAlpha;
using Lumafen::LmGame;

namespace {

bool CanPay(const BigNumberAlpha& cost) {
    return GameData::Instance()->CurrenciesGroup().CanPayCash(cost);
}

bool IsFree(const BigNumberAlpha& cost) {
    return cost.CompareTo(BigNumberAlpha()) <= 0;
}

} // namespace

TutorialsGroup& HeroButton::Tutorials() {
    return GameData::Instance()->TutorialsGroup();
}

void HeroButton::Init(BattleHud& gameplayPanel, int index) {
    mGameplayPanel = &gameplayPanel;
    mIndex = index;
}

void HeroButton::OnStart() {
    mBtnSkill->onClick.Add(this, &HeroButton::BtnSkill_Pressed);
    mBtnUpgrade->onClick.Add(this, &HeroButton::BtnUpgrade_Pressed);
}

void HeroButton::OnEnabled() {
    // Holds the special move back in this tutorial step until ShowTutorialFatality clears the
    // flag; MayCast reads it.
    if (Tutorials().IsInFatality())
        lockForTutorial = true;
    if (!mHeroData)
        StartRoutine(IEFill());
}

Routine HeroButton::IEFill() {
    co_await NextFrame();
    co_await NextFrame();
    mGameplayPanel->HideTutorial();
    if (Tutorials().IsInAddHero())
        Tutorials().DoneAddHero();
    // Asked again, since a hero may have been placed during the two frames of waiting.
    if (!mHeroData)
        mGameplayPanel->AddHero(*this);
}

void HeroButton::AddHero(Pellbolt::HeroData& heroData) {
    GameplayController& battle = *GameplayController::Instance();
    // Has to come before mHeroData changes, because the listener is removed from the hero stored
    // there; the old hero would otherwise go on reporting its level-ups to this slot.
    UnregisteredEvents();
    mHeroData = &heroData;
    if (!battle.inWorldBoss)
        heroData.Equip(mIndex);
    RegisteredEvents();
    ShowOccupied(true);

    // OnLevelUp refreshes the badge too, and with the flag down it can't point at the upgrade
    // while the hero is still being placed.
    mMayPointAtUpgrade = false;
    OnLevelUp();
    mMayPointAtUpgrade = true;

    mHeroButtonGraphic->SetImg(AssetsCollection::instance().GetFatalityIcon(heroData.GetFatalitys().at(0)->id));
    battle.AddHero(heroData, *this, mIndex);
}

void HeroButton::LeaveHero() {
    if (!mHeroData)
        return;
    GameplayController& battle = *GameplayController::Instance();
    UnregisteredEvents();
    battle.LeaveHero(*mHeroData);
    // The slot is already empty when UnEquip runs.
    if (!battle.inWorldBoss)
        std::exchange(mHeroData, nullptr)->UnEquip();
    ShowOccupied(false);
}

void HeroButton::ShowOccupied(bool occupied) {
    mImgAddHero->SetActive(!occupied);
    mBtnSkill->SetActive(occupied);
    mBtnUpgrade->SetActive(occupied);
    mImgKnockOut->SetActive(false);
}

void HeroButton::RegisteredEvents() {
    // The flag keeps adding and removing in pairs, so a second call in a row does nothing.
    if (std::exchange(mRegisteredEvents, true))
        return;
    LmGame::AddListener<CurrencyChangedEvent>(this, &HeroButton::OnCurrencyChanged);
    mHeroData->onLevelUp.Add(this, &HeroButton::OnLevelUp);
}

void HeroButton::UnregisteredEvents() {
    if (!std::exchange(mRegisteredEvents, false))
        return;
    LmGame::RemoveListener<CurrencyChangedEvent>(this, &HeroButton::OnCurrencyChanged);
    mHeroData->onLevelUp.Remove(this, &HeroButton::OnLevelUp);
}

// A rank-up raises it too, and may have changed the hero's looks.
void HeroButton::OnLevelUp() {
    mTxtLevel->text = fmt::format("Lv.{}", mHeroData->Level());
    mImgPortrait->sprite = mHeroData->GetIcon();
    RefreshBadge();
}

void HeroButton::OnCurrencyChanged(const CurrencyChangedEvent& event) {
    if (event.id == IDs::CURRENCY_CASH)
        RefreshBadge();
}

void HeroButton::RefreshBadge() {
    if (!mHeroData->Unlocked())
        return SetBadge(mImgGrey, "Upgrade");
    if (mHeroData->IsMaxLevel())
        return SetBadge(mImgPrestige, "Evolve");
    const BigNumberAlpha cost = mHeroData->GetCostUpgrade();
    if (IsFree(cost))
        return;
    SetBadge(CanPay(cost) ? mImgUpgrade : mImgGrey, "Upgrade");
    // The exchange stands last, so the one hint per hero is used up only when the cost can be paid
    // and the tutorial is at this step.
    if (CanPay(cost) && Tutorials().IsInUpgrade() && std::exchange(mMayPointAtUpgrade, false))
        mGameplayPanel->ShowTutorialUpgrade(mBtnUpgrade->Owner());
}

void HeroButton::SetBadge(const Sprite* sprite, const char* text) {
    mBtnUpgrade->img()->sprite = sprite;
    mBtnUpgrade->labelTMP()->text = text;
}

void HeroButton::BtnUpgrade_Pressed() {
    if (!mHeroData || !mHeroData->Unlocked())
        return;
    // Up to the upgrade step of the tutorial, a press is ignored while the cost can't be paid;
    // later the panel opens even when the badge is grey.
    if (Tutorials().TutIndex() <= TutorialsGroup::UPGRADE && !CanPay(mHeroData->GetCostUpgrade()))
        return;
    mGameplayPanel->HideTutorial();
    BattleScreens::Instance().ShowHeroPanel(mHeroData->baseData().id);
}
