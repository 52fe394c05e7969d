/*
 * Sets out event types in the shapes used by GameEvents.h: some are bare signals, some carry an id
 * or a hero, and some have fields of their own. Listeners go by the exact class, so types with the
 * same content still stay apart, and hearing a base class isn't enough.
 */
#pragma once

#include "game/state/events/GameEvents.h"

// Events that nothing raises or hears yet.
namespace Pellbolt {

// clang-format off
struct BattleLoadEvent : Lumafen::GameEvent {};
struct BuySpecialPackEvent : Lumafen::GameEvent {};
struct DailyGiftReadyEvent : Lumafen::GameEvent {};
struct LevelPlayerChangedEvent : Lumafen::GameEvent {};
// The daily reward announces its new day through its own onNewDay signal, not through this type.
struct NewDayEvent : Lumafen::GameEvent {};
struct RefreshAvailableFlashDealEvent : Lumafen::GameEvent {};
struct ResetTimeBossEvent : Lumafen::GameEvent {};
struct ResetTimeShowSpecialEvent : Lumafen::GameEvent {};
struct StarsNumberChangedEvent : Lumafen::GameEvent {};

// The inherited constructor is explicit, so an int never turns into one of these events unasked.
struct AreaUnlockedEvent : IdEvent { using IdEvent::IdEvent; };
struct FeatureUnlockedEvent : IdEvent { using IdEvent::IdEvent; };
struct MissionUnlockedEvent : IdEvent { using IdEvent::IdEvent; };
struct PowerUpItemCraftedEvent : IdEvent { using IdEvent::IdEvent; };
struct RankUpCharacterEvent : IdEvent { using IdEvent::IdEvent; };
struct RecievedSupplyKitEvent : IdEvent { using IdEvent::IdEvent; };
struct StockPowerUpItemChangedEvent : IdEvent { using IdEvent::IdEvent; };
struct StockUpgradeUnitItemChangedEvent : IdEvent { using IdEvent::IdEvent; };
struct SupplyKitOpenedEvent : IdEvent { using IdEvent::IdEvent; };
struct TeamChangedEvent : IdEvent { using IdEvent::IdEvent; };
struct UnitHiredEvent : IdEvent { using IdEvent::IdEvent; };
struct UnlockedVehicleEquipmentEvent : IdEvent { using IdEvent::IdEvent; };
// A different type from HeroUnlockEvent, in spite of the name: a listener for one doesn't hear the
// other.
struct UnlockHero : HeroEvent { using HeroEvent::HeroEvent; };
// clang-format on

struct EnemyKilledEvent : Lumafen::GameEvent {
    // The id comes first here and the flag second, the reverse of the unit events below.
    EnemyKilledEvent(int id, bool isBoss) : id(id), isBoss(isBoss) {}
    int id;
    bool isBoss;
};

struct PlayerExpChangedEvent : Lumafen::GameEvent {
    explicit PlayerExpChangedEvent(int additionalValue) : additionalValue(additionalValue) {}
    int additionalValue;
};

struct TutorialFinishedEvent : Lumafen::GameEvent {
    explicit TutorialFinishedEvent(int tutorial) : tutorial(tutorial) {}
    int tutorial;
};

struct TutorialTriggeredEvent : Lumafen::GameEvent {
    explicit TutorialTriggeredEvent(int tutorial) : tutorial(tutorial) {}
    int tutorial;
};

struct UnitUnlockedEvent : Lumafen::GameEvent {
    // Flag first, then id. Swapped arguments still compile: (7, true) would give isSkill true and
    // id 1.
    UnitUnlockedEvent(bool isSkill, int id) : isSkill(isSkill), id(id) {}
    bool isSkill;
    int id;
};

struct UnitUpgradeEvent : Lumafen::GameEvent {
    UnitUpgradeEvent(bool isSkill, int id) : isSkill(isSkill), id(id) {}
    bool isSkill;
    int id;
};

} // namespace Pellbolt
