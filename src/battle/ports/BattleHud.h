#pragma once

#include "engine/base/Handle.h"
#include "engine/math/Vec.h"

#include <vector>

namespace Engine {
class Component;
class Object;
struct Sprite;
} // namespace Engine

namespace Pellbolt {
class InfoItemShopData;
}

class HeroButton;

// What the battle and its heroes ask of the HUD.
class BattleHud {
public:
    // The battle outlives a scene load, and its HUD does not.
    Engine::Lifetime HudLife() const { return mPresence.Life(); }

    // ---- Floors and bosses

    virtual void UpdateInfoFloor(int floor, int wave, int waveCount) = 0;
    virtual void UpdateHpWave(float percent) = 0;
    virtual void WarningBoss(int floor) = 0;
    virtual void OnInfoBoss(int floor) = 0;
    virtual void UpdateInfoBoss(float percent) = 0;
    virtual void OffInfoBoss(bool bossDied) = 0;
    virtual void TurnOffGroupButtonsWhenFatality() = 0;
    virtual void TurnOnGroupButtonsWhenFatality() = 0;
    virtual void ShowVictory() = 0;
    virtual void HideVictory() = 0;

    // ---- The world boss

    virtual void OnLoadingWorldBoss() = 0;
    virtual void WarningWorldBoss() = 0;
    // Both put the equipped team back on the field.
    virtual void OnInfoWorldBoss() = 0;
    virtual void OffInfoWorldBoss() = 0;

    // ---- Hero slots

    virtual const std::vector<HeroButton*>& HeroButtons() const = 0;
    // Null outside the slots.
    virtual Engine::Object* GetHeroButton(int index) const = 0;
    // Fills the slot with the first hero that has none.
    virtual void AddHero(HeroButton& heroButton) = 0;

    // ---- Boosters

    virtual void ClearBooster() = 0;
    virtual void AddBooster(Pellbolt::InfoItemShopData& item) = 0;
    // Null unless that booster is shown.
    virtual Engine::Component* GetBoosterView(int boosterId) const = 0;
    virtual void ShowEffectBoostBonusCooldownFatality() = 0;
    virtual void HideEffectBoostBonusCooldownFatality() = 0;

    // ---- Where coins fly to

    virtual Engine::Vec3 GoldTarget() const = 0;
    virtual Engine::Vec3 CashTarget() const = 0;
    virtual Engine::Vec3 GetCashIconPos() const = 0;

    // ---- Tutorial pointers

    virtual void ShowTutorial(Engine::Object& target, bool force, bool flipHand) = 0;
    virtual void HideTutorial() = 0;
    virtual void ShowTutorialTap() = 0;
    virtual void HideTutorialTap() = 0;
    virtual void ShowTutorialTap314() = 0;
    virtual void HideTutorialTap314() = 0;
    virtual void ShowTutorialTapTapTap() = 0;
    virtual void ShowTutorialUpgrade(Engine::Object& btnUpgrade) = 0;
    virtual void ShowTutorialFatality(Engine::Object& btnSkill) = 0;
    virtual void ShowTutorialCallBoss() = 0;
    virtual void ShowTutorialChicken() = 0;

    // ---- The rest

    virtual void CheckDailyRewardPopup() = 0;
    virtual void CheckOpenPopupDailyReward() = 0;
    virtual void ShowBloodInCamera(bool top) = 0;
    virtual void ShowHeadInCamera(Engine::Vec2 position, const Engine::Sprite* head) = 0;
    virtual void UpdateTopUser(int rank, int beatPercentage) = 0;
    virtual void HideBannerView() = 0;

protected:
    ~BattleHud() = default;

private:
    Engine::Tracked mPresence;
};
