/*
 * Shows what the castle's mine holds and pays it out. OnUpdate refreshes the cash and playtime
 * each frame, but restyles the buttons only when the mine's state differs from lastCanClaim. Both
 * claims go through EmptyMine, and the popup closes only if that has paid.
 */
#include "screens/main/gifts/TimeRewardPopup.h"

#include "battle/controller/GameplayController.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Label.h"
#include "game/state/GameState.h"
#include "screens/common/VideoOffer.h"
#include "services/ads/AdManager.h"
#include "toolkit/widgets/JustButton.h"

#include <fmt/format.h>

using namespace Engine;

namespace Pellbolt::UI {
namespace {

constexpr Color CLAIMABLE_TEXT = Color::Rgb(0x0d93b7);
constexpr Color WAITING_TEXT = Color::Rgb(0x738c8a);
constexpr float VIDEO_FACTOR = 3;
constexpr int CASH_FLIGHT = 2000;

CastleGroup& TheCastle() {
    return GameData::Instance()->CastleGroup();
}

// False when the mine has been emptied too recently.
bool EmptyMine(float factor) {
    // Asked again at the moment of payment, because a video lies between the click and the triple
    // claim.
    if (!TheCastle().CanClaimMine())
        return false;
    // The amount is read and credited before ClaimMine, which must not come first or the sum would
    // be read from a mine already claimed. A mine holding 40 pays 120 at factor 3.
    GameData::Instance()->CurrenciesGroup().AddCash(TheCastle().GetCashMine() * factor);
    TheCastle().ClaimMine();
    return true;
}

} // namespace

void TimeRewardPopup::OnStart() {
    btnClaim->onClick.Add(this, &TimeRewardPopup::BtnClaim_Pressed);
    btnClaimX->onClick.Add(this, &TimeRewardPopup::BtnClaimX_Pressed);
}

void TimeRewardPopup::Init() {
    // The hub's call at start-up is no offer.
    if (!IsOnStack())
        return;
    const FloorData* mine = TheCastle().GetMineFloor();
    // Without a mine floor there is no rate to read, so it shows zero.
    txtCashPerMin->text = fmt::format("+{}/MIN", mine ? mine->EffectValue() : 0);
    ShowCash();
    ShowClaimable(TheCastle().CanClaimMine());
    // ShowClaimable has just set this flag. A mine that cannot be claimed yet has its video button
    // disabled, so it does not count as an offer.
    if (lastCanClaim)
        TrackVideoShown(AdManager::FROM_TIME_REWARD);
}

void TimeRewardPopup::OnUpdate() {
    ShowCash();
    if (TheCastle().CanClaimMine() != lastCanClaim)
        ShowClaimable(!lastCanClaim);
}

void TimeRewardPopup::ShowCash() {
    txtCurrentCash->text = "x" + TheCastle().GetCashMine().GetKKKString();
    txtTotalTime->text = "TOTAL PLAYTIME: " + TheCastle().GetTimePlay();
}

void TimeRewardPopup::ShowClaimable(bool claimable) {
    lastCanClaim = claimable;
    modelBtnClaim->Play(claimable ? "high_light" : "disable", true);
    btnClaim->SetEnable(claimable);
    btnClaimX->SetEnable(claimable);
    txtClaim->color = claimable ? CLAIMABLE_TEXT : WAITING_TEXT;
}

void TimeRewardPopup::BtnClaim_Pressed() {
    if (EmptyMine(1))
        Close();
}

void TimeRewardPopup::BtnClaimX_Pressed() {
    OfferTrackedVideo(*btnClaimX, AdManager::FROM_TIME_REWARD, [this] { ClaimX3(); });
}

void TimeRewardPopup::ClaimX3() {
    if (!EmptyMine(VIDEO_FACTOR))
        return;
    GameplayController& battle = *GameplayController::Instance();
    // Only the triple claim sends cash flying. The plain one just closes.
    battle.SpawnCashNew(WithZ(battle.ModelVictory().Position().XY()), CASH_FLIGHT);
    Close();
}

} // namespace Pellbolt::UI
