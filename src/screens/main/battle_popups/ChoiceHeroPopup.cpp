/*
 * Puts a marker on each hero in the field and gives the slot of the one pressed to the newcomer.
 * OnEnabled sets up markers and mMarkedSlots in the same order, so a marker's position finds its
 * slot. Init supplies the newcomer, without whom a press does nothing. Both ways out pass through
 * Cancel, which undoes the lock and the heroes' highlight.
 */
#include "screens/main/battle_popups/ChoiceHeroPopup.h"

#include "battle/controller/GameplayController.h"
#include "battle/heroes/HeroButton.h"
#include "battle/heroes/HeroControl.h"
#include "engine/graphics/Camera.h"
#include "screens/common/HeroCard.h"
#include "toolkit/widgets/JustButton.h"

#include <algorithm>

using namespace Engine;

namespace Pellbolt::UI {
namespace {

constexpr Vec3 MARKER_OFFSET{0, 0.9f, 0};

} // namespace

Vec2 ChoiceHeroPopup::WorldToCanvas(const Object& mainCanvas, Vec3 worldPosition, const Camera* worldCamera) {
    const Camera& camera = worldCamera ? *worldCamera : *Camera::Main();
    // Viewport positions run from 0 to 1, so a point at 0.75 on a canvas 800 wide lands at 0.25 *
    // 800 = 200 from the centre.
    return (camera.WorldToViewport(worldPosition) - Anchor::CENTER) * mainCanvas.Size();
}

void ChoiceHeroPopup::OnStart() {
    for (int position = 0; position < std::ssize(btnHeroes); ++position)
        btnHeroes[position]->onClick.Add(this, [this, position] { BtnHero_Pressed(position); });
    btnBack->onClick.Add(this, &ChoiceHeroPopup::Cancel);
}

void ChoiceHeroPopup::OnEnabled() {
    Lock(true);
    for (Utilities::JustButton* marker : btnHeroes)
        marker->SetActive(false);
    mMarkedSlots.clear();

    const GameplayController& battle = *GameplayController::Instance();
    const std::vector<HeroButton*>& slots = battle.Hud().HeroButtons();
    for (HeroControl* hero : battle.GetHeroesOder()) {
        // The number of slots marked so far is the next free marker, so markers are used from 0
        // without gaps.
        Object& marker = btnHeroes.at(mMarkedSlots.size())->Owner();
        marker.SetLocalPosition(WithZ(WorldToCanvas(*Owner().Parent(), hero->Position() + MARKER_OFFSET)));
        marker.SetActive(true);
        // Each hero here must have its button in the HUD, since the search result is used
        // directly.
        mMarkedSlots.push_back(*std::ranges::find(slots, hero->HeroData(), &HeroButton::HeroData));
        hero->ShowChoiceOn();
    }
}

void ChoiceHeroPopup::Init(HeroData& newcomer) {
    heroData = &newcomer;
    mCard->Show(newcomer, true);
}

void ChoiceHeroPopup::BtnHero_Pressed(int position) {
    if (!heroData)
        return;
    // Lowered first, since the one who leaves is no longer among the heroes afterwards.
    HeroData& newcomer = *heroData;
    // This clears heroData, so the newcomer is held by reference beforehand. mMarkedSlots stays
    // filled until the next OnEnabled.
    Cancel();
    HeroButton& slot = *mMarkedSlots.at(position);
    if (slot.HeroData())
        slot.LeaveHero();
    slot.AddHero(newcomer);
}

void ChoiceHeroPopup::Cancel() {
    heroData = nullptr;
    for (HeroControl* hero : GameplayController::Heroes())
        hero->ShowChoiceOff();
    Lock(false);
    Close();
}

} // namespace Pellbolt::UI
