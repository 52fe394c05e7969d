#pragma once

#include "game/state/base/Record.h"
#include "game/state/constants/IDs.h"

namespace Pellbolt {

// A record of "Data/Shop" or "Data/ShopNew".
struct ShopItemDefinition {
    int id = 0;
    bool display = false;
    std::string name;
    std::vector<int> idIconShop;
    int type = 0;
    int typePrice = 0;
    int linkId = 0; // the item of the first shop that the chest screen offers next
    float oldPrice = 0;
    float price = 0;   // gold, or the videos allowed in a day
    int timeDelay = 0; // seconds between two videos
    std::vector<int> rewardTypes;
    std::vector<int> rewardIds;
    std::vector<int> rewardValues;
    int stock = 0;
    int typeGroup = 0;

    void Fields(Engine::JsonFields& field);
    int CompareTo(const ShopItemDefinition& other) const { return Compare(id, other.id); }
    bool IsPricedInVideos() const { return typePrice == IDs::PRICE_TYPE_VIDEO; }
    int FirstRewardId() const { return rewardIds.empty() ? 0 : rewardIds.front(); }
    int FirstRewardValue() const { return rewardValues.empty() ? 0 : rewardValues.front(); }
};

} // namespace Pellbolt
