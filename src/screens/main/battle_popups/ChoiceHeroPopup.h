#pragma once

#include "screens/main/hub/PellboltBasePanel.h"

class HeroButton;

namespace Engine {
class Camera;
}

namespace Pellbolt {
class HeroData;
}

namespace Pellbolt::UI {

class HeroCard;

// Lets the player point at the hero on the field whom a newcomer is to replace.
class ChoiceHeroPopup : public PellboltBasePanel {
public:
    static ChoiceHeroPopup& Build(Engine::Object& object);
    // From the canvas's centre. Without a camera, as the main one sees it.
    static Engine::Vec2 WorldToCanvas(const Engine::Object& mainCanvas, Engine::Vec3 worldPosition,
                                      const Engine::Camera* worldCamera = nullptr);

    using PellboltBasePanel::Init;
    void Init(HeroData& newcomer);

    void BtnHero_Pressed(int position);
    void Cancel();

private:
    void OnStart() override;
    void OnEnabled() override;

    std::vector<Utilities::JustButton*> btnHeroes;
    HeroCard* mCard = nullptr;
    // The slot under each marker. The team may have gaps, so a marker's position is not its slot's.
    std::vector<HeroButton*> mMarkedSlots;
    HeroData* heroData = nullptr;
};

} // namespace Pellbolt::UI
