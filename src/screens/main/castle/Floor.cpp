#include "screens/main/castle/Floor.h"

#include "core/hub/LmGame.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Label.h"
#include "game/state/GameData.h"
#include "game/state/castle/CastleGroup.h"
#include "game/state/events/GameEvents.h"
#include "game/state/wallet/CurrenciesGroup.h"
#include "screens/common/VideoOffer.h"
#include "services/ads/AdManager.h"
#include "toolkit/widgets/JustButton.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;

namespace Pellbolt::UI {

void Floor::OnStart() {
    btnUnlock->onClick.Add(this, &Floor::Unlock);
    btnSelect->onClick.Add(this, &Floor::OnSelected);
    btnUpgrade->onClick.Add(this, &Floor::Upgrade);
    btnFinish->onClick.Add(this, &Floor::Finish);
    Lumafen::LmGame::AddListener<UpgradeCompleteEvent>(this, &Floor::OnUpgradeComplete);
}

void Floor::Init(FloorData& floor, std::function<void(Floor&)> actResetFloor, Action info) {
    data = &floor;
    resetFloor = std::move(actResetFloor);
    showInfo = std::move(info);
    ShowEffect();
    CheckButton();

    textLock->text = fmt::format("UNLOCK AT LEVEL {}", floor.LevelRequired());
    textLock->SetActive(!floor.IsUnlocked());
    imgLock->SetActive(!floor.IsActive());
    btnUnlock->SetActive(!floor.IsActive() && floor.IsUnlocked());
    for (Skeleton* anim : listAnim)
        anim->SetActive(floor.IsActive());

    frame = 0;
    if (floor.IsUpgrading())
        TrackVideoShown(AdManager::FROM_FINISH_BUILD);
}

bool Floor::CanPayStep() const {
    return !data->IsMaxLevel() && GameData::Instance()->CurrenciesGroup().CanPayCash(BigNumberAlpha(data->Cost()));
}

// The castle has builders for one step at a time.
bool Floor::CanStartStep() const {
    return CanPayStep() &&
           std::ranges::none_of(GameData::Instance()->CastleGroup().ListFloor(), &FloorData::IsUpgrading);
}

void Floor::CheckButton() {
    // The timer stands in the button's place.
    btnUpgrade->SetActive(!data->IsUpgrading());
    btnUpgradeCost->text = data->IsMaxLevel() ? "MAX" : "UPGRADE\n$" + BigNumberAlpha(data->Cost()).GetKKKString();
    btnUpgrade->SetEnable(CanStartStep());
}

void Floor::OnSelected() {
    if (!data)
        return;
    resetFloor(*this);
    btnSelect->SetActive(false);
    imgSelected->SetActive(true);
    for (Skeleton* anim : listAnim)
        anim->SetActive(true);
    btnUpgrade->SetEnable(CanStartStep());
}

void Floor::OnNotSelected() {
    btnSelect->SetActive(true);
    imgSelected->SetActive(false);
    btnUpgrade->SetEnable(false);
}

void Floor::Upgrade() {
    if (!CanStartStep())
        return;
    GameData::Instance()->CurrenciesGroup().PayCash(BigNumberAlpha(data->Cost()));
    btnUpgrade->SetActive(false);
    data->Upgrade();
    TrackVideoShown(AdManager::FROM_FINISH_BUILD);
}

void Floor::Finish() {
    OfferTrackedVideo(*btnFinish, AdManager::FROM_FINISH_BUILD, [this] { data->Finish(); });
}

void Floor::OnUpdate() {
    if (frame == 0) {
        frame = 1;
    } else if (frame == 1) {
        SetSkin();
        frame = IDLE;
    }
    ShowTimer();
}

} // namespace Pellbolt::UI
