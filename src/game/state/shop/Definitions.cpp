/*
 * Binds the fields of shop items and boosters to their JSON names and fetches booster pictures
 * from the asset collection.
 */
#include "engine/json/JsonFields.h"
#include "game/content/registry/AssetsCollection.h"
#include "game/state/shop/BoosterDefinition.h"
#include "game/state/shop/ShopItemDefinition.h"

namespace Pellbolt {

// A field takes part only if its key and member are paired here.
void ShopItemDefinition::Fields(Engine::JsonFields& field) {
    field("id", id)("display", display)("name", name)("idIconShop", idIconShop)("type", type)("typePrice", typePrice);
    field("linkId", linkId)("oldPrice", oldPrice)("price", price)("timeDelay", timeDelay)("rewardTypes", rewardTypes);
    field("rewardIds", rewardIds)("rewardValues", rewardValues)("stock", stock)("typeGroup", typeGroup);
}

void BoosterDefinition::Fields(Engine::JsonFields& field) {
    field("id", id)("type", type)("value", value);
}

// The type picks the picture, so boosters that share a type look alike.
const Engine::Sprite* BoosterDefinition::GetIcon() const {
    return AssetsCollection::instance().GetIconBoosterSprite(type);
}

const Engine::Sprite* BoosterDefinition::GetSprite() const {
    return AssetsCollection::instance().GetBoosterSprite(type);
}

} // namespace Pellbolt
