#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/content/registry/AssetsCollection.h"
#include "game/state/castle/FloorData.h"
#include "game/state/events/GameEvents.h"
#include "screens/main/castle/Floor.h"
#include "toolkit/widgets/JustButton.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

constexpr float DISSOLVE_SECONDS = 1;
// The share of the dissolve in which the cover only brightens.
constexpr float DISSOLVE_GLARE = 0.5f;
constexpr float FLASH_SECONDS = 1;

} // namespace

void Floor::ShowEffect() {
    txtName->text = data->Effect();
    txtValue->text = data->Value();
}

void Floor::ShowTimer() {
    nTime->SetActive(data && data->IsUpgrading());
    if (!nTime->IsActive())
        return;
    txtTimeUpgrade->text = data->GetTime();
    imgTimeUpgrade->fillAmount = data->GetTimePercent();
}

void Floor::Unlock() {
    btnUnlock->SetActive(false);
    imgTheLock->SetActive(false);
    data->OnActive();
    OnSelected();
    const auto dissolve = [this](float share) {
        imgLock->material.brightness = highlightFXAnim.Evaluate(share);
        if (share >= DISSOLVE_GLARE)
            imgLock->color = WHITE.WithAlpha(highlightFXAnim.Evaluate(share));
    };
    Tweens::Value(*this, 0, 1, DISSOLVE_SECONDS, dissolve).RealTime().OnComplete([this] {
        imgLock->material = {};
        imgLock->SetActive(false);
    });
}

void Floor::SetSkin() {
    ShowEffect();
    const std::string skin = std::to_string(data->TotalExp() + 1);
    const Skeleton& main = *listAnim.front();
    if (!main.IsActive() || !main.Data()->FindSkin(skin))
        return;
    for (Skeleton* anim : listAnim)
        anim->SetSkin(skin);
}

void Floor::OnUpgradeComplete(const UpgradeCompleteEvent& event) {
    if (!data || event.id != data->baseData().id)
        return;
    showInfo();
    SetSkin();
    PlayFX(*listAnim[std::clamp(data->HighLight(), 0, static_cast<int>(listAnim.size()) - 1)], FLASH_SECONDS);
}

void Floor::PlayFX(Skeleton& anim, float duration) {
    const auto flash = [this, &anim](float share) { anim.material.fill = highlightFXAnim.Evaluate(share); };
    Tweens::Value(*this, 0, 1, duration, flash).RealTime().OnComplete([this, &anim] {
        anim.material = AssetsCollection::matDefaultSekelton;
        CheckButton();
    });
}

} // namespace Pellbolt::UI
