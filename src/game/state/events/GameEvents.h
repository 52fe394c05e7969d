#pragma once

#include "core/hub/GameEvent.h"

namespace Pellbolt {

class HeroData;
class InfoItemShopData;

// A balance changed.
struct CurrencyChangedEvent : Lumafen::GameEvent {
    CurrencyChangedEvent(int id, int additionalValue) : id(id), additionalValue(additionalValue) {}
    int id;
    int additionalValue;
};

// The shapes that most events have. Listeners go by the exact class, so nobody hears these themselves.
struct IdEvent : Lumafen::GameEvent {
    explicit IdEvent(int id) : id(id) {}
    int id;
};

struct HeroEvent : Lumafen::GameEvent {
    explicit HeroEvent(HeroData* heroData) : heroData(heroData) {}
    HeroData* heroData;
};

struct ShopItemEvent : Lumafen::GameEvent {
    explicit ShopItemEvent(InfoItemShopData* item) : infoItemShopData(item) {}
    InfoItemShopData* infoItemShopData;
};

struct HeroUnlockEvent : HeroEvent {
    using HeroEvent::HeroEvent;
};

// A hostage joins the team before it is owned.
struct HeroPreUnlockOnEvent : HeroEvent {
    using HeroEvent::HeroEvent;
};

struct HeroPreUnlockOffEvent : HeroEvent {
    using HeroEvent::HeroEvent;
};

struct AddPerkEvent : Lumafen::GameEvent {
    explicit AddPerkEvent(int heroId) : heroId(heroId) {}
    int heroId;
};

// A shop item was granted.
struct ActiveShopItemEvent : ShopItemEvent {
    using ShopItemEvent::ShopItemEvent;
};

// A booster ran out.
struct TimeOutShopItemEvent : ShopItemEvent {
    using ShopItemEvent::ShopItemEvent;
};

// The castle floor with this id finished a step.
struct UpgradeCompleteEvent : IdEvent {
    using IdEvent::IdEvent;
};

// Other heroes are on sale now.
struct RefreshShopItem : Lumafen::GameEvent {};

struct UnlockedNoAds : Lumafen::GameEvent {};

struct ShowRewardsEvent : Lumafen::GameEvent {};

} // namespace Pellbolt
