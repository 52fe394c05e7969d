/*
 * Decides whether a shop item can be paid for and takes the payment, by free claim, gold or
 * rewarded video. CheckPayItemShop only asks; PayItemShop changes the counts. A free claim comes
 * before the price in both, and a watched video returns through ActiveWatchVideo, which grants the
 * item.
 */
#include "game/state/shop/InfoItemShopData.h"

#include "game/content/texts/Localization.h"
#include "game/ports/AdsPort.h"
#include "game/state/GameData.h"
#include "game/state/constants/IDs.h"
#include "game/state/wallet/CurrenciesGroup.h"

namespace Pellbolt {

InfoItemShopData::InfoItemShopData(int id, ShopItemDefinition definition)
    : DataGroup(id), mBaseData(std::move(definition)) {
    // A booster is spent only while the battle runs.
    mTimeCD->checkTimeScale = true;
}

std::string InfoItemShopData::GetDescription() const {
    return Localization::GetNumbered("SHOP_ITEM_DESCRIPTION_", mBaseData.id);
}

bool InfoItemShopData::HasVideosLeft() const {
    // With a price of 3, counts 0 to 2 leave a video to watch and 3 leaves none.
    return mBaseData.IsPricedInVideos() && mBaseData.price > static_cast<float>(CountWatch());
}

bool InfoItemShopData::CheckPayItemShop() const {
    if (!ActiveBuy() || mTimeDelay->isRunning())
        return false;
    if (CountFreeClaim() > 0)
        return true;
    if (mBaseData.typePrice == IDs::PRICE_TYPE_GOLD)
        return GameData::Instance()->CurrenciesGroup().CanPay(IDs::CURRENCY_GOLD, BigNumberAlpha(mBaseData.price));
    return HasVideosLeft() && AdsPort::Instance().hasRewardVideo(Placement());
}

bool InfoItemShopData::PayItemShop() {
    if (!ActiveBuy())
        return false;
    if (CountFreeClaim() > 0) {
        // A free claim is not added to the count of purchases.
        mCountFreeClaim->addValue(-1);
        return true;
    }
    if (mBaseData.typePrice == IDs::PRICE_TYPE_GOLD) {
        if (!GameData::Instance()->CurrenciesGroup().Pay(IDs::CURRENCY_GOLD, BigNumberAlpha(mBaseData.price)))
            return false;
        mCountBuy->addValue(1);
        return true;
    }
    if (!HasVideosLeft())
        return false;
    const auto onWatched = [this] {
        mCountBuy->addValue(1);
        ActiveWatchVideo();
    };
    AdsPort::Instance().offerRewardVideo(Engine::Guarded(this, onWatched), Placement());
    // True means only that the video was offered; the grant waits for the callback.
    return true;
}

void InfoItemShopData::ActiveWatchVideo() {
    if (!mBaseData.IsPricedInVideos())
        return;
    if (HasVideosLeft()) {
        mCountWatch->addValue(1);
        ClaimReward(0);
        // Asked again after the count went up, so the last video starts no delay.
        if (HasVideosLeft())
            ActiveDelayClaim(mBaseData.timeDelay);
    }
    OnVideoActive.Raise();
}

} // namespace Pellbolt
