/*
 * Plays a chest's opening, shows the prize and pays it out once the offered video calls back. Init
 * puts the reward, with a drawn hero's id where needed, into rewardInfo; Claim takes it from
 * there, grants it and moves on to the hero popup or the victory popup. Back is the other way out:
 * it withdraws the offer and leads to the victory popup. Both leave through Close, whose answer
 * decides whether a next popup may be shown.
 */
#include "screens/main/floor_end/MysteryPopup.h"

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/content/registry/AssetsCollection.h"
#include "game/state/GameState.h"
#include "screens/common/Celebration.h"
#include "screens/common/HeroCard.h"
#include "screens/common/LuckyPrize.h"
#include "screens/common/RewardWidgets.h"
#include "screens/common/VideoOffer.h"
#include "screens/main/hub/MainPanel.h"
#include "services/ads/AdManager.h"
#include "toolkit/text/StringExtension.h"
#include "toolkit/widgets/JustButton.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

constexpr int GOLD_FLIGHT = 1500;
constexpr float AMOUNT_Y = -103;
constexpr float DESCRIPTION_Y = -129.5f;

// Answers what was really granted.
RewardInfo Grant(const RewardInfo& reward, Vec3 flightStart) {
    const RewardInfo granted = GrantLuckyPrize(reward);
    if (granted.Type() == IDs::REWARD_TYPE_CASH_BY_FLOOR)
        FlyCash(flightStart, LuckyCash(granted).ToInt());
    else if (granted.Type() == IDs::REWARD_TYPE_CURRENCY)
        FlyGold(flightStart, GOLD_FLIGHT);
    return granted;
}

} // namespace

void MysteryPopup::OnStart() {
    btnClaimX->onClick.Add(this, &MysteryPopup::BtnClaimX_Pressed);
    btnNoThank->onClick.Add(this, &MysteryPopup::BtnNoThank_Pressed);
}

void MysteryPopup::Init(const RewardInfo& reward) {
    ShowOpened(false);
    // Init goes on without waiting for the chest: the widgets below are filled while body is still
    // hidden, and this callback merely reveals them.
    modelChest->Play("openStart").onComplete.Add(this, [this] {
        ShowOpened(true);
        Bubble(iconReward->Owner());
        Bubble(mCard->Owner());
    });

    // A copy, because a hero reward gets its id replaced by the drawn hero's, and the offer must
    // carry that id to the grant.
    RewardInfo offered = reward;
    iconReward->sprite = reward.GetRewardIcon();
    iconReward->SetActive(!reward.IsHero());
    iconInfoGroup->SetActive(!reward.IsHero());
    nHero->SetActive(reward.IsHero());
    if (reward.IsHero())
        offered.SetId(DrawHero());
    else
        ShowAmount(reward);
    rewardInfo.Offer(offered);
    sType = reward.IsHero() ? "hero" : TrackedKindOf(reward);
    TrackVideoShown(AdManager::FROM_MYSTERY_CHEST, sType);
}

void MysteryPopup::ShowOpened(bool opened) {
    nTitle->SetActive(!opened);
    modelChest->SetActive(!opened);
    body->SetActive(opened);
}

void MysteryPopup::ShowAmount(const RewardInfo& reward) {
    const bool isCash = reward.Type() == IDs::REWARD_TYPE_CASH_BY_FLOOR;
    const bool isMoney = isCash || reward.Type() == IDs::REWARD_TYPE_CURRENCY;
    iconInfo->SetActive(isMoney);
    iconInfoGroup->SetOffset(WithY(iconInfoGroup->Offset(), isMoney ? AMOUNT_Y : DESCRIPTION_Y));
    if (isMoney) {
        iconInfo->sprite = AssetsCollection::instance().GetCurrencyIcon(isCash ? IDs::CURRENCY_CASH : reward.Id());
        txtInfo->text = isCash ? "x" + LuckyCash(reward).GetKKKString() : reward.GetValueDescription();
    } else {
        txtInfo->text = Utilities::StringExtension::ToUpper(reward.GetDescription());
    }
}

// Drawn now rather than at the grant, so that the player gets the hero they were shown.
int MysteryPopup::DrawHero() {
    const GameData& game = *GameData::Instance();
    const HeroData& hero = *game.HeroesGroup().GetRandomHeroUnlocked(game.EnemiesGroup().RandomRarity());
    txtName->text = hero.GetName();
    txtRarity->text = "RARITY: " + hero.baseData().GetRarity();
    mCard->Show(hero, true);
    return hero.getId();
}

void MysteryPopup::BtnClaimX_Pressed() {
    OfferTrackedVideo(
        *btnClaimX, AdManager::FROM_MYSTERY_CHEST, [this] { Claim(); }, sType);
}

void MysteryPopup::Claim() {
    // Take yields nothing when no offer is left to pay, which keeps a repeated call from granting
    // twice.
    const auto due = rewardInfo.Take();
    if (!due)
        return;
    const RewardInfo granted = Grant(*due, WithZ(iconReward->Position().XY()));
    // The grant above stands even if the close is refused; only the next popup is skipped then.
    if (!Close())
        return;
    if (granted.IsHero())
        MainPanel::instance()->ShowRewardHeroPopup(granted, false, true);
    else
        MainPanel::instance()->ShowVictoryPopup();
}

bool MysteryPopup::Back() {
    if (!Close())
        return false;
    // Withdrawn only after a successful close, so a refused Back leaves the prize on offer.
    rewardInfo.Withdraw();
    MainPanel::instance()->ShowVictoryPopup();
    return true;
}

} // namespace Pellbolt::UI
