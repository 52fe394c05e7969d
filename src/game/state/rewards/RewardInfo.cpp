/*
 * Answers questions about a reward by handing its type, id and value to the LogicAPI functions, so
 * the wording and the icons are decided there and not stored in the record.
 */
#include "game/state/rewards/RewardInfo.h"

#include "game/state/constants/IDs.h"
#include "game/state/rewards/LogicAPI.h"

namespace Pellbolt {

bool RewardInfo::IsCurrency(int currency) const {
    return mType == IDs::REWARD_TYPE_CURRENCY && mId == currency;
}

bool RewardInfo::IsHero() const {
    return mType == IDs::REWARD_TYPE_UNLOCK_HERO;
}

const Engine::Sprite* RewardInfo::GetIcon() const {
    return LogicAPI::GetRewardIcon(mType, mId);
}

// The names cross here: this one takes the border icon, while GetIcon above calls the LogicAPI
// function named GetRewardIcon.
const Engine::Sprite* RewardInfo::GetRewardIcon() const {
    return LogicAPI::GetRewardIconBorder(mType, mId);
}

std::string RewardInfo::GetName() const {
    return LogicAPI::GetRewardName(mType, mId);
}

std::string RewardInfo::GetDescription() const {
    return LogicAPI::GetDescription(mType, mId, mValue);
}

std::string RewardInfo::GetShortDescription() const {
    return LogicAPI::GetShortDescription(mType, mId, mValue);
}

std::string RewardInfo::GetValueDescription() const {
    return LogicAPI::GetValueDescription(mType, mId, mValue);
}

} // namespace Pellbolt
