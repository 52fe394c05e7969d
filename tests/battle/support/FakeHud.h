/*
 * Answers the battle's calls to its HUD. Calls worth counting go to the log as text, values that
 * change often or last for a while are kept in public fields, and questions get fixed points, null
 * or the real slots. Tests read the log through Count and Saw and the fields directly. Build must
 * come first, and Init after a GameplayController exists.
 */
#pragma once

#include "battle/ports/BattleHud.h"
#include "battle/support/CallLog.h"
#include "engine/scene/Object.h"

// Declared only, because this header holds no more than a pointer to it; users of the meter
// include its own header.
class TapMechanics;

// A HUD of real hero slots and a real tap meter, which only notes whatever else it is told.
class FakeHud : public Engine::Component, public BattleHud, public CallLog {
public:
    // Fixed points of the world, so that whatever flies to the HUD has the same goal in each test.
    static constexpr Engine::Vec3 CASH_TARGET{-2, 7.2f, 0};
    static constexpr Engine::Vec3 GOLD_TARGET{1, 7.2f, 0};

    // Creates the meter and the slots, but starts nothing and leaves the slots without heroes.
    static FakeHud& Build(Engine::Object& object);
    // Starts the battle and puts the equipped heroes on the field.
    void Init();

    // These two come every step, so they keep the last value in place of a note.
    void UpdateHpWave(float percent) override { waveBar = percent; }
    void UpdateInfoBoss(float percent) override { bossBar = percent; }

    // Arguments become part of the note: floor 7, wave 1 of 5 reads "UpdateInfoFloor(7, 1, 5)".
    // Count takes that text, or the bare name for any arguments.
    void UpdateInfoFloor(int floor, int wave, int count) override { Note("UpdateInfoFloor", floor, wave, count); }
    void WarningBoss(int floor) override { Note("WarningBoss", floor); }
    void OnInfoBoss(int floor) override { Note("OnInfoBoss", floor); }
    void OffInfoBoss(bool bossDied) override { Note("OffInfoBoss", bossDied); }
    void TurnOffGroupButtonsWhenFatality() override { Note("TurnOffGroupButtonsWhenFatality"); }
    void TurnOnGroupButtonsWhenFatality() override { Note("TurnOnGroupButtonsWhenFatality"); }
    void ShowVictory() override { Note("ShowVictory"); }
    void HideVictory() override { Note("HideVictory"); }

    void OnLoadingWorldBoss() override { Note("OnLoadingWorldBoss"); }
    void WarningWorldBoss() override { Note("WarningWorldBoss"); }
    // Does more than note the call: it also shows the meter's gauge and fills the slots again, and
    // its counterpart below hides the gauge and resets the speed.
    void OnInfoWorldBoss() override;
    void OffInfoWorldBoss() override;

    const std::vector<HeroButton*>& HeroButtons() const override { return mButtons; }
    // Gives null for an index outside the row, negative ones included.
    Engine::Object* GetHeroButton(int index) const override;
    // Only a note. The hero gets into a slot through AddTeam, or through the button itself.
    void AddHero(HeroButton& /*heroButton*/) override { Note("AddHero"); }

    void ClearBooster() override { boosters.clear(); }
    // Appends without looking for duplicates, so a booster added twice is listed twice until
    // ClearBooster.
    void AddBooster(Pellbolt::InfoItemShopData& item) override { boosters.push_back(&item); }
    // There is no view of boosters here, so callers have to cope with null.
    Engine::Component* GetBoosterView(int /*boosterId*/) const override { return nullptr; }
    // Kept as a flag, so a test sees whether the glow is on now, not how often it was asked for.
    void ShowEffectBoostBonusCooldownFatality() override { slotsGlow = true; }
    void HideEffectBoostBonusCooldownFatality() override { slotsGlow = false; }

    Engine::Vec3 GoldTarget() const override { return GOLD_TARGET; }
    Engine::Vec3 CashTarget() const override { return CASH_TARGET; }
    Engine::Vec3 GetCashIconPos() const override { return CASH_TARGET; }

    // The target is left out of the note, which keeps the flags: "ShowTutorial(true, false)" is
    // forced and not flipped.
    void ShowTutorial(Engine::Object& /*target*/, bool force, bool flip) override { Note("ShowTutorial", force, flip); }
    void HideTutorial() override { Note("HideTutorial"); }
    void ShowTutorialTap() override { Note("ShowTutorialTap"); }
    // These two hide calls also finish their tutorial in the saved game, which a mere note would
    // not do.
    void HideTutorialTap() override;
    void ShowTutorialTap314() override { Note("ShowTutorialTap314"); }
    void HideTutorialTap314() override;
    void ShowTutorialTapTapTap() override { Note("ShowTutorialTapTapTap"); }
    void ShowTutorialUpgrade(Engine::Object& /*btnUpgrade*/) override { Note("ShowTutorialUpgrade"); }
    void ShowTutorialFatality(Engine::Object& /*btnSkill*/) override { Note("ShowTutorialFatality"); }
    void ShowTutorialCallBoss() override { Note("ShowTutorialCallBoss"); }
    void ShowTutorialChicken() override { Note("ShowTutorialChicken"); }

    void CheckDailyRewardPopup() override { Note("CheckDailyRewardPopup"); }
    void CheckOpenPopupDailyReward() override { Note("CheckOpenPopupDailyReward"); }
    void ShowBloodInCamera(bool top) override { Note("ShowBloodInCamera", top); }
    void ShowHeadInCamera(Engine::Vec2 /*position*/, const Engine::Sprite* /*head*/) override {
        Note("ShowHeadInCamera");
    }
    void UpdateTopUser(int rank, int beatPercentage) override { Note("UpdateTopUser", rank, beatPercentage); }
    void HideBannerView() override { Note("HideBannerView"); }

    // Null until Build has run.
    TapMechanics* tapMeter = nullptr;
    // Pointers to items that this class doesn't own, in the order they were added.
    std::vector<Pellbolt::InfoItemShopData*> boosters;
    float waveBar = 0;
    float bossBar = 0;
    bool slotsGlow = false;

private:
    void AddTeam();

    // Filled by Build in slot order, so the index is the slot. The buttons belong to the HUD's
    // object, not to this list.
    std::vector<HeroButton*> mButtons;
};
