#pragma once

#include "screens/main/hub/MainPanel.h"
#include "support/GameTest.h"

// A test of the whole game, from the splash scene to the open HUD. It fails if anything logs an error.
class ScreensTest : public GameTest {
protected:
    // Runs in every new world once the save is loaded, before the battle: the place to arrange it.
    virtual void Arrange() { FinishTutorials(); }

    void OnWorldStarted() override;
    void TearDown() override;

    static void FinishTutorials();
    static Pellbolt::UI::MainPanel& Hub() { return *Pellbolt::UI::MainPanel::instance(); }
    static Pellbolt::UI::GameplayPanel& Hud() { return *Hub().GameplayPanel(); }
    // The class of the hub's top panel.
    static std::string Top();
    // The front-most object of that name that is shown; null when there is none.
    static Engine::Object* Shown(std::string_view name, const Engine::Object& within = Hub().Owner());
    // Whether a label that is shown contains that text.
    static bool Says(std::string_view text, const Engine::Object& within = Hub().Owner());

    // These go through the real hit test, and take a frame for each press and release.
    void Tap(Engine::Vec3 worldPoint);
    void Click(std::string_view name, const Engine::Object& within = Hub().Owner());
    void PressBack();
};
