/*
 * Grants what a shop item holds and tells the rest of the game about it. ClaimReward is the way
 * in: Grant picks the path by shop type, to chests, to a booster's activation or to plain rewards,
 * and the granted list decides which fly-ins are queued. Boosters return an empty list, so none
 * are queued for them. A timed booster runs on mTimeCD until TimeOut clears its flag; a permanent
 * one sets the flag without a countdown.
 */
#include "core/hub/LmGame.h"
#include "core/hub/ThreadControl.h"
#include "game/ports/BattlePort.h"
#include "game/ports/ScreensPort.h"
#include "game/state/GameData.h"
#include "game/state/base/Lists.h"
#include "game/state/constants/IDs.h"
#include "game/state/events/GameEvents.h"
#include "game/state/rewards/LogicAPI.h"
#include "game/state/shop/ShopData.h"

#include <algorithm>

using namespace Lumafen;

namespace Pellbolt {
namespace {

void QueueFlyIns(const std::vector<RewardInfo>& granted) {
    for (const RewardInfo& reward : granted) {
        const bool byMinutes = reward.Type() == IDs::REWARD_TYPE_CASH_BY_MINUTES;
        if (reward.IsCurrency(IDs::CURRENCY_GOLD))
            ThreadControl::QueueOnMainThread([] { BattlePort::Instance().DelaySpawnGoldNew(); });
        else if (reward.IsCurrency(IDs::CURRENCY_CASH) || byMinutes)
            ThreadControl::QueueOnMainThread([] { BattlePort::Instance().DelaySpawnCashNew(); });
        // Cash by minutes ends the walk: with gold, cash by minutes and gold again, only the first
        // two are queued.
        if (byMinutes)
            return;
    }
}

bool BoostersLastDouble() {
    const ShopData& shop = GameData::Instance()->ShopGroup();
    const auto* upgrade = FindFirst(shop.GetListItemBoostersPermanent(), [&](const InfoItemShopData& item) {
        const BoosterDefinition* booster = shop.GetBooster(item.baseData().FirstRewardId());
        return booster && booster->type == IDs::BOOSTER_TYPE_BOOSTER_DURATION;
    });
    // False as well when no permanent item gives the duration booster.
    return upgrade && upgrade->Active();
}

} // namespace

void InfoItemShopData::ClaimReward(float value) {
    // The grant comes first, so listeners to the signal and the event find the item's state
    // already changed.
    const std::vector<RewardInfo> granted = Grant(value);
    OnBuyItem.Raise();
    LmGame::RaiseEvent(ActiveShopItemEvent(this));
    QueueFlyIns(granted);
}

std::vector<RewardInfo> InfoItemShopData::ClaimRewards() {
    return LogicAPI::ClaimRewards(
        LogicAPI::ZipRewards(mBaseData.rewardTypes, mBaseData.rewardIds, mBaseData.rewardValues));
}

std::vector<RewardInfo> InfoItemShopData::Grant(float value) {
    const int type = mBaseData.type;
    if (type == IDs::SHOP_TYPE_CHEST)
        return OpenChests();
    if (type == IDs::SHOP_TYPE_BOOSTERS || type == IDs::SHOP_TYPE_BOOSTERS_PERMANENT) {
        ActiveItemShop(value);
        return {};
    }

    std::vector<RewardInfo> granted = ClaimRewards();
    // A pack sells once: with this flag off, CheckPayItemShop and PayItemShop both refuse it.
    if (type == IDs::SHOP_TYPE_PACK)
        mActiveBuy->setValue(false);
    // The popups below take the front element, which an empty list does not have.
    if (granted.empty())
        return granted;
    if (type == IDs::SHOP_TYPE_UNLOCK_HERO || type == IDs::SHOP_TYPE_HERO_CHEST)
        ScreensPort::Instance().ShowRewardHeroPopup(granted.front(), type == IDs::SHOP_TYPE_HERO_CHEST, false);
    else if (type == IDs::SHOP_TYPE_BOOSTER_CHEST)
        ScreensPort::Instance().ShowRewardPopup(granted.front());
    return granted;
}

std::vector<RewardInfo> InfoItemShopData::OpenChests() {
    // For a chest item the first reward id is the chest's id.
    const LootBoxData* chest = GameData::Instance()->ShopGroup().GetLootBoxData(mBaseData.FirstRewardId());
    if (!chest)
        return {};
    std::vector<RewardInfo> granted = chest->ClaimRewards(mBaseData.FirstRewardValue());
    ScreensPort::Instance().ShowOpenChestPanel(mBaseData.FirstRewardId(), granted, *this);
    return granted;
}

void InfoItemShopData::ActiveItemShop(float value) {
    const auto& types = mBaseData.rewardTypes;
    const auto booster = std::ranges::find(types, IDs::REWARD_TYPE_BOOSTERS);
    if (booster == types.end())
        return;
    if (mBaseData.type == IDs::SHOP_TYPE_BOOSTERS_PERMANENT) {
        mActive->setValue(true);
        mActiveBuy->setValue(false);
        return;
    }
    // Zero asks for the item's own time, read at the place the booster has among the reward types.
    // A given 30 stays 30, and becomes 60 while the doubling upgrade is active.
    const std::int64_t seconds = value == 0
                                     ? ValueNear(mBaseData.rewardValues, static_cast<int>(booster - types.begin()))
                                     : static_cast<std::int64_t>(value);
    CheckActiveCountDown(BoostersLastDouble() ? 2 * seconds : seconds);
}

void InfoItemShopData::CheckActiveCountDown(std::int64_t seconds) {
    // A countdown of no length never ends, and would leave the booster on for good.
    if (seconds <= 0)
        return;
    mActive->setValue(true);
    StartOrExtend(*mTimeCD, seconds);
}

void InfoItemShopData::TimeOut() {
    // Cleared before the signal and the event, so that their listeners see the booster as off.
    mActive->setValue(false);
    OnTimeOutItem.Raise();
    LmGame::RaiseEvent(TimeOutShopItemEvent(this));
}

} // namespace Pellbolt
