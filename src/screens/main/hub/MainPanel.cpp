/*
 * Keeps the stack of screens running: it initialises the screens, opens the HUD on the stack and
 * holds one shared back layer just beneath whichever panel lies on top of the HUD. A child that
 * shows or hides leads to PlaceBackLayer, and only then is the hub's own signal raised, so
 * listeners find the layer already settled. The back key and a press on the layer both end in
 * BtnBackLayer_Pressed.
 */
#include "screens/main/hub/MainPanel.h"

#include "core/hub/LmGame.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/state/GameData.h"
#include "game/state/GameInitializer.h"
#include "game/state/events/GameEvents.h"
#include "game/state/events/SaveFailedEvent.h"
#include "game/state/player/TutorialsGroup.h"
#include "screens/main/hud/GameplayPanel.h"
#include "screens/meta/hero_panel/HeroPanel.h"

#include <algorithm>

using namespace Engine;

namespace Pellbolt::UI {

MainPanel* MainPanel::instance() {
    auto& known = Shared<Handle<MainPanel>>();
    // The search runs only while the shared handle tests false. A search that finds nothing leaves
    // it so, and the next call looks again.
    if (!known)
        known = World::Current().Find<MainPanel>();
    return known;
}

GameData& MainPanel::GameData() {
    return *Pellbolt::GameData::Instance();
}

void MainPanel::Init() {
    for (Object* child : Owner().Children())
        if (auto* screen = child->Get<PellboltBasePanel>()) {
            child->SetActive(false);
            screen->Init();
        }
    // Has to follow the loop, which deactivates the HUD along with the other screens.
    ShowGameplayPanel();
    Lumafen::LmGame::AddListener<ShowRewardsEvent>(this, &MainPanel::OnShowRewardsEvent);
    Lumafen::LmGame::AddListener<SaveFailedEvent>(this, &MainPanel::OnSaveFailed);
    // Comes after the HUD is pushed, so that a notice about the save opens above it.
    TellAboutTheSave();
    mInitialized = true;
}

void MainPanel::OnStart() {
    mBtnBackLayer->onClick.Add(this, &MainPanel::BtnBackLayer_Pressed);
    StartRoutine(IESendLoadingTime());
}

Routine MainPanel::IESendLoadingTime() {
    co_await NextFrame();
    GameInitializer::Instance().SendLoadingTime();
}

void MainPanel::OnUpdate() {
    if (!Input::Instance().WasBackPressed() || !TopPanel())
        return;
    // The back key cannot close the hero panel while the tutorial index is below ADD_HERO; from
    // ADD_HERO on it can.
    const bool heldByTutorial =
        TopPanel() == mHeroPanel && GameData().TutorialsGroup().TutIndex() < TutorialsGroup::ADD_HERO;
    if (!heldByTutorial)
        BtnBackLayer_Pressed();
}

bool MainPanel::IsBusy() const {
    return std::ranges::any_of(Panels(), &PanelController::CanPop);
}

bool MainPanel::IsHudOnTop() const {
    return TopPanel() == mGameplayPanel;
}

void MainPanel::BtnBackLayer_Pressed() {
    if (TopPanel() && !IsHudOnTop())
        TopPanel()->Back();
}

void MainPanel::OnAnyChildShow(PanelController& panel) {
    PellboltBasePanel::OnAnyChildShow(panel);
    PlaceBackLayer();
    onAnyChildShow.Raise(dynamic_cast<PellboltBasePanel*>(TopPanel()));
}

void MainPanel::OnAnyChildHide(PanelController& lastTop) {
    PellboltBasePanel::OnAnyChildHide(lastTop);
    PlaceBackLayer();
    onAnyChildHide.Raise(dynamic_cast<PellboltBasePanel*>(&lastTop));
}

void MainPanel::PlaceBackLayer() {
    Object& layer = mBtnBackLayer->Owner();
    layer.SetActive(TopPanel() && !IsHudOnTop());
    if (!layer.IsActive())
        return;
    // From the front, so that leaving its old place does not shift the panel's.
    layer.MoveToFront();
    // With the layer at 2 and the panel at 5, the move to the front brings the panel to 4. The
    // layer then takes 4 and pushes the panel back to 5, directly above it.
    layer.SetSiblingIndex(TopPanel()->Owner().SiblingIndex());
}

void MainPanel::ShowGameplayPanel() {
    PushPanelToTop(mGameplayPanel);
    mAdsLoading->MoveToFront();
}

void MainPanel::ShowMessagePopup(std::shared_ptr<MessagesPopup::Message> message) {
    mMessageQueue.Show(*this, *mMessagePopup, std::move(message));
}

void MainPanel::ShowWarningTooltip(Object& target, const UI::UITooltips::Message& message) {
    mUIWidgets->SetActive(true);
    mUIWidgets->ShowWarning(target, message);
    mUIWidgets->Owner().MoveToFront();
}

void MainPanel::ShowAdsLoading() {
    mAdsLoading->SetActive(true);
    mAdsLoading->MoveToFront();
}

void MainPanel::HideAdsLoading() {
    mAdsLoading->SetActive(false);
}

} // namespace Pellbolt::UI
