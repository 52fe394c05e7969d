/*
 * Reads a day's record, finds its icons and grants its reward once. ClaimReward passes the
 * record's reward to LogicAPI, starts the matching coin effect in battle, and only then marks the
 * day as claimed.
 */
#include "game/state/daily/DailyRewardData.h"

#include "engine/json/JsonFields.h"
#include "game/content/registry/AssetsCollection.h"
#include "game/ports/BattlePort.h"
#include "game/state/constants/IDs.h"
#include "game/state/rewards/LogicAPI.h"

namespace Pellbolt {

void DailyRewardDefinition::Fields(Engine::JsonFields& field) {
    field("id", id)("idIcon", idIcon)("require", require)("rewardType", rewardType)("rewardId", rewardId);
    field("rewardValue", rewardValue)("rewardTypeLoop", rewardTypeLoop)("rewardIdLoop", rewardIdLoop);
    field("rewardValueLoop", rewardValueLoop);
}

const Engine::Sprite* DailyRewardData::GetIcon() const {
    return AssetsCollection::instance().GetIconDailyReward(mBaseData.idIcon);
}

const Engine::Sprite* DailyRewardData::GetBigIcon() const {
    return AssetsCollection::instance().GetIconBigDailyReward(mBaseData.idIcon);
}

std::optional<RewardInfo> DailyRewardData::ClaimReward() {
    if (Claimed() || !Unlocked())
        return std::nullopt;
    // The cast drops any fraction, so 2.9 is granted as 2. The result is kept because the code
    // below goes by what was granted, not by what the record asked for.
    const RewardInfo granted = LogicAPI::ClaimReward(
        RewardInfo(mBaseData.rewardType, mBaseData.rewardId, static_cast<int>(mBaseData.rewardValue)));
    // Other kinds of reward pass both tests and start no effect.
    if (granted.IsCurrency(IDs::CURRENCY_GOLD))
        BattlePort::Instance().DelaySpawnGoldNew();
    else if (granted.IsCurrency(IDs::CURRENCY_CASH))
        BattlePort::Instance().DelaySpawnCashNew();
    SetClaim(true);
    return granted;
}

} // namespace Pellbolt
