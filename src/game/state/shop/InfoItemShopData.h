#pragma once

#include "engine/base/Signal.h"
#include "game/state/base/Saved.h"
#include "game/state/rewards/RewardInfo.h"
#include "game/state/shop/ShopItemDefinition.h"

namespace Pellbolt {

// The state of one shop item: how it has been paid for, and how long its booster still runs.
class InfoItemShopData : public DataGroup {
public:
    InfoItemShopData(int id, ShopItemDefinition definition);

    // The shop screen writes the hero on sale into the definition.
    ShopItemDefinition& baseData() { return mBaseData; }
    const ShopItemDefinition& baseData() const { return mBaseData; }
    std::string GetDescription() const;
    void Unlock(bool unlocked) { mUnlocked->setValue(unlocked); }

    bool ActiveBuy() const { return mActiveBuy->getValue(); }
    bool CheckPayItemShop() const;
    // Takes a free claim or the gold, after which the caller grants the item; or offers a video, which grants it
    // itself.
    bool PayItemShop();
    int CountBuy() const { return mCountBuy->getValue(); }
    void ResetCountBuy() { mCountBuy->setValue(0); }
    int CountFreeClaim() const { return mCountFreeClaim->getValue(); }
    void ClaimFree(int count) { mCountFreeClaim->addValue(count); }

    int CountWatch() const { return mCountWatch->getValue(); }
    void ResetVideo() { mCountWatch->setValue(0); }
    void ActiveWatchVideo();
    std::int64_t TimeDelay() const { return mTimeDelay->getRemainSeconds(); }
    void ActiveDelayClaim(std::int64_t seconds) { StartOrExtend(*mTimeDelay, seconds); }

    // Grants the item and shows it. A booster runs for `value` seconds, or for its own time when that is 0.
    void ClaimReward(float value);
    std::vector<RewardInfo> ClaimRewards();

    void ActiveItemShop(float value);
    bool Active() const { return mActive->getValue(); }
    std::int64_t TimeCD() const { return mTimeCD->getRemainSeconds(); }
    void CheckActiveCountDown(std::int64_t seconds);

    Engine::Signal<> OnBuyItem;
    Engine::Signal<> OnTimeOutItem;
    Engine::Signal<> OnVideoActive;
    Engine::Signal<> OnEndDelay;

private:
    bool HasVideosLeft() const;
    std::string Placement() const { return "shop_" + mBaseData.name; }
    std::vector<RewardInfo> Grant(float value);
    std::vector<RewardInfo> OpenChests();
    void TimeOut();

    BoolData* mUnlocked = addData(BoolData::create(0));
    IntegerData* mCountBuy = addData(IntegerData::create(1));
    BoolData* mActive = addData(BoolData::create(3));
    IntegerData* mCountWatch = addData(IntegerData::create(5));
    BoolData* mActiveBuy = addData(BoolData::create(6, true));
    IntegerData* mCountFreeClaim = addData(IntegerData::create(7));
    TimerTask* mTimeCD = addData(MakeTimer(100, [this] { TimeOut(); }));
    TimerTask* mTimeDelay = addData(MakeTimer(101, [this] { OnEndDelay.Raise(); }));
    ShopItemDefinition mBaseData;
};

} // namespace Pellbolt
