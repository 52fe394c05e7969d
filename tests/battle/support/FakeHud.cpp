/*
 * Builds the hero slots and the tap meter under one canvas and ties them to the running battle.
 * Build only creates them; Init then starts the meter, the controller and the buttons, and puts
 * the equipped heroes in their slots. The world boss calls put the team in place again on entry
 * and on exit.
 */
#include "battle/support/FakeHud.h"

#include "battle/SortingOrders.h"
#include "battle/controller/GameplayController.h"
#include "battle/heroes/HeroButton.h"
#include "battle/tap/TapMechanics.h"
#include "engine/scene/Anchor.h"
#include "engine/ui/Canvas.h"
#include "game/state/GameState.h"

using namespace Engine;
using namespace Pellbolt;

FakeHud& FakeHud::Build(Object& object) {
    object.Add<Canvas>(SortingOrders::HUB);
    auto& hud = object.Add<FakeHud>();
    hud.tapMeter = &object.Spawn("TapMeter", &TapMechanics::Build);
    for (int slot = 0; slot < GameplayController::SLOT_COUNT; ++slot) {
        HeroButton& button = object.Spawn("HeroButton", &HeroButton::Build);
        // Slots are 140 apart and centred on the third: slot 0 sits at -280, slot 2 at 0.
        button.Owner().Place(Anchor::BOTTOM, {static_cast<float>(slot - 2) * 140, 110}, HeroButton::SIZE);
        hud.mButtons.push_back(&button);
    }
    return hud;
}

void FakeHud::Init() {
    tapMeter->Init();
    // The controller gets its HUD before the buttons start and before AddTeam hands them heroes.
    GameplayController::Instance()->Init(*this);
    for (int slot = 0; slot < GameplayController::SLOT_COUNT; ++slot)
        mButtons[slot]->Init(*this, slot);
    AddTeam();
}

void FakeHud::AddTeam() {
    for (HeroData* hero : GameData::Instance()->HeroesGroup().GetHeroesData()) {
        if (hero->IsEquiped()) {
            // A slot index outside the row throws here.
            HeroButton& button = *mButtons.at(hero->EquipedIndex());
            button.AddHero(*hero);
            button.SetActive(true);
        }
    }
}

void FakeHud::OnInfoWorldBoss() {
    Note("OnInfoWorldBoss");
    tapMeter->ShowGauge(true);
    AddTeam();
}

void FakeHud::OffInfoWorldBoss() {
    Note("OffInfoWorldBoss");
    tapMeter->ShowGauge(false);
    tapMeter->ResetSpeed();
    AddTeam();
}

Object* FakeHud::GetHeroButton(int index) const {
    return index >= 0 && index < std::ssize(mButtons) ? &mButtons[index]->Owner() : nullptr;
}

// Marks the tutorial as done besides noting the call, so the game's state moves on as well.
void FakeHud::HideTutorialTap() {
    Note("HideTutorialTap");
    GameData::Instance()->TutorialsGroup().DoneTap();
}

void FakeHud::HideTutorialTap314() {
    Note("HideTutorialTap314");
    GameData::Instance()->TutorialsGroup().DoneTap314();
}
