/*
 * Fills an icon and a text label for a reward, with a long or a short wording that LogicAPI
 * supplies. Its static function writes a quantity alone, by rules that differ from the LogicAPI
 * function of the same name.
 */
#include "game/state/rewards/RewardViewer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/state/GameData.h"
#include "game/state/constants/IDs.h"
#include "game/state/rewards/LogicAPI.h"
#include "game/state/shop/ShopData.h"
#include "toolkit/text/TimeHelper.h"

namespace Pellbolt {

void RewardViewer::Init(const RewardInfo& reward) {
    mImgIcon->sprite = reward.GetIcon();
    mTxtQuantity->text = LogicAPI::GetContentValueReward(reward);
}

void RewardViewer::InitShort(const RewardInfo& reward) {
    mImgIcon->sprite = reward.GetIcon();
    mTxtQuantity->text = LogicAPI::GetContentValueRewardShort(reward);
}

std::string RewardViewer::GetValueDescription(int type, int id, int value) {
    switch (type) {
    case IDs::REWARD_TYPE_CURRENCY:
        if (id == IDs::CURRENCY_CASH)
            return LogicAPI::GetValueDescription(type, id, value);
        // Gold comes out in full here, and 0 as "x0".
        return LogicAPI::GetShortDescription(type, id, value);
    case IDs::REWARD_TYPE_UNLOCK_HERO:
    case IDs::REWARD_TYPE_PERK:
    case IDs::REWARD_TYPE_CHEST:
    case IDs::REWARD_TYPE_PERK_RACE:
    case IDs::REWARD_TYPE_UNLOCK_HOSTAGE:
        return "x" + std::to_string(value);
    case IDs::REWARD_TYPE_CASH_BY_MINUTES:
        return LogicAPI::GetCashFromFloor(id, static_cast<float>(value)).GetKKKString();
    case IDs::REWARD_TYPE_BOOSTERS: {
        // The time shown is that of the item on the shelf, not `value`. Negative ids stop here
        // because FindDisplayedBooster would pick an item at random for them.
        const auto* item = id < 0 ? nullptr : GameData::Instance()->ShopGroup().FindDisplayedBooster(id);
        return item ? Utilities::TimeHelper::FormatHHMMss(item->baseData().FirstRewardValue(), false) : "";
    }
    default:
        return {};
    }
}

} // namespace Pellbolt
