/*
 * Shows an income with a briefcase and sends cash flying on the way out. Init writes the amount
 * and restarts the delay, and OnUpdate shows the plain button once that has run out. Both buttons
 * end in Leave and differ only in the size of the burst.
 */
#include "screens/main/gifts/EconomyPanel.h"

#include "battle/controller/GameplayController.h"
#include "core/numbers/BigNumberAlpha.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Label.h"
#include "screens/common/VideoOffer.h"
#include "services/ads/AdManager.h"
#include "toolkit/widgets/JustButton.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

constexpr Vec3 BURST_OFFSET{0, 0.8f, 0};

} // namespace

void EconomyPanel::OnStart() {
    mBtnClaim->onClick.Add(this, &EconomyPanel::BtnClaim_Pressed);
    mBtnClaimXn->onClick.Add(this, &EconomyPanel::BtnClaimXn_Pressed);
}

void EconomyPanel::Init(const Lumafen::BigNumberAlpha& pCash) {
    mTxtClaimCash->text = "<color=#3BC823>" + pCash.GetKKKString() + "</color>\nCollect Your Income Now!";
    mDelay.Restart();
    mBtnClaim->SetActive(false);
    mBriefcaseAnimation->Play("come_in");
    mBriefcaseAnimation->Queue("idle", true);
}

void EconomyPanel::OnUpdate() {
    // IsOver adds the frame's time whenever it is asked, so a second call per frame would halve
    // the wait.
    mBtnClaim->SetActive(mDelay.IsOver());
}

void EconomyPanel::BtnClaimXn_Pressed() {
    OfferVideo(*mBtnClaimXn, AdManager::FROM_OFFLINE, [this] { Leave(true); });
}

void EconomyPanel::Leave(bool bigBurst) {
    mBriefcaseAnimation->Play("open");
    GameplayController::Instance()->SpawnCash(mBriefcaseAnimation->Position() + BURST_OFFSET, bigBurst);
    Close();
}

} // namespace Pellbolt::UI
