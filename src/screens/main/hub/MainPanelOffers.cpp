/*
 * Opens the video offers. The general one passes on whatever its caller supplies; the others start
 * from a shop item, and OfferItem derives the reward, the price and the claim from it. The random
 * booster has a special first case, a reduced reward that is claimed directly and not through an
 * item.
 */
#include "engine/math/Random.h"
#include "game/state/GameState.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/main/offers/PopupAskVideo.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

constexpr int FIRST_BOOSTER_ITEM = 6;
constexpr int BOSS_TIME_ITEM = 14;
constexpr int BOOSTER_DURATION_ITEM = 18;

InfoItemShopData& Item(int id) {
    // The result is dereferenced at once, so the id must be one that the shop knows.
    return *GameData::Instance()->ShopGroup().GetItemShopData(id);
}

RewardInfo RewardOf(const InfoItemShopData& item) {
    const ShopItemDefinition& base = item.baseData();
    // Describes the first reward only. An item without reward types makes at() throw.
    return {base.rewardTypes.at(0), base.FirstRewardId(), base.FirstRewardValue()};
}

int PriceOf(const InfoItemShopData& item) {
    return static_cast<int>(item.baseData().price);
}

void OfferItem(PopupAskVideo& popup, InfoItemShopData& item, int layout, const std::string& title, int tracking) {
    // The claim holds a reference to the item, not a copy, and is left with the popup to call. The
    // empty braces stand for the exit callback, which these offers do not use.
    popup.Init(layout, RewardOf(item), Guarded(&item, [&item] { item.ClaimReward(0); }), {}, PriceOf(item), title,
               tracking, "");
}

} // namespace

void MainPanel::ShowPopupAskVideo(int type, const RewardInfo& reward, Action callBack, Action callBackExitBox, int gold,
                                  const std::string& title, int indexTracking, const std::string& nameTracking) {
    PushPanelToTop(mPopupAskVideo);
    mPopupAskVideo->Init(type, reward, std::move(callBack), std::move(callBackExitBox), gold, title, indexTracking,
                         nameTracking);
}

void MainPanel::ShowPopupAskRdBooster() {
    constexpr auto TITLE = "Get a Booster!";
    PushPanelToTop(mPopupAskVideo);
    const ShopData& shop = GameData().ShopGroup();
    if (shop.UnlockedFirstRandomBoost()) {
        const auto& boosters = shop.dicTypeShopDisplay().at(IDs::SHOP_TYPE_BOOSTERS);
        // With 3 boosters this asks for Range(0, 3), while at() accepts only 0 to 2, so it counts
        // on Range leaving out its upper bound.
        InfoItemShopData& item = *boosters.at(Random::Default().Range(0, static_cast<int>(boosters.size())));
        OfferItem(*mPopupAskVideo, item, PopupAskVideo::ROULETTE, TITLE, PopupAskVideo::RANDOM_BOOSTER);
        return;
    }
    // The free first one is a shorter taste of the damage booster.
    const RewardInfo full = RewardOf(Item(FIRST_BOOSTER_ITEM));
    // Two thirds of the full value, multiplied first: 30 gives 60 / 3 = 20, whereas 2 / 3 on its
    // own would be 0 in whole numbers.
    const RewardInfo taste(full.Type(), full.Id(), 2 * full.Value() / 3);
    // The callback captures its own copy of the reward, as the local one is gone once this method
    // returns. The price is still that of the full item.
    mPopupAskVideo->Init(
        PopupAskVideo::ROULETTE, taste, [taste] { LogicAPI::ClaimReward(taste); }, {},
        PriceOf(Item(FIRST_BOOSTER_ITEM)), TITLE, PopupAskVideo::RANDOM_BOOSTER, "");
}

void MainPanel::ShowPopupAskVideoTimeBoss() {
    PushPanelToTop(mPopupAskVideoTimeBoss);
    OfferItem(*mPopupAskVideoTimeBoss, Item(BOSS_TIME_ITEM), PopupAskVideo::GOLD_ONLY, "Boss Time",
              PopupAskVideo::BOSS_TIME);
}

void MainPanel::ShowPopupAskVideoBooster() {
    PushPanelToTop(mPopupAskVideoBoosterDuration);
    OfferItem(*mPopupAskVideoBoosterDuration, Item(BOOSTER_DURATION_ITEM), PopupAskVideo::GOLD_ONLY, "Booster Duration",
              PopupAskVideo::BOOSTER_DURATION);
}

} // namespace Pellbolt::UI
