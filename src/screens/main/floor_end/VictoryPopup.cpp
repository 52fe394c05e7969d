/*
 * Works out the prize of a won floor, shows it and pays it out. Init puts cash and gold on offer
 * in two PayOnce members, and the claim handlers take them out again and credit the player.
 * Enabling the popup starts a routine that brings the buttons in step by step. Both ways of
 * claiming end in Back, which closes the popup and resumes the victory animation.
 */
#include "screens/main/floor_end/VictoryPopup.h"

#include "battle/controller/GameplayController.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "game/state/GameState.h"
#include "screens/common/VideoOffer.h"
#include "screens/main/floor_end/FloorStrip.h"
#include "services/ads/AdManager.h"
#include "services/ads/pacing/FullscreenController.h"
#include "toolkit/widgets/JustButton.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

// Of every ten floors, one pays half as much again and one adds gold.
constexpr int BONUS_CYCLE = 10;
// Compared with the remainder of floor by BONUS_CYCLE, so it matches floors 3, 13, 23 and so on.
constexpr int CASH_BONUS_FLOOR = 3;
constexpr float CASH_BONUS = 1.5f;
constexpr int GOLD_BONUS_FLOOR = 8;
constexpr int GOLD_BONUS = 10;
constexpr float VIDEO_FACTOR = 3;
constexpr int CASH_FLIGHT = 2000;
constexpr int GOLD_FLIGHT = 1000;

constexpr float BEAT = 0.5f;
constexpr float PLAIN_CLAIM_DELAY = 2;
constexpr Vec2 PUNCH{0.35f, 0.35f};
constexpr float PUNCH_SECONDS = 0.4f;
constexpr int PUNCH_SWINGS = 5;

// The first floor teaches the triple claim by giving it away.
bool IsTripleFree() {
    return GameplayController::Floor() == 1;
}

// Cash and gold set off from the same point. Only x and y of the victory model are used, its own
// depth is dropped.
Vec3 FlightStart() {
    return WithZ(GameplayController::Instance()->ModelVictory().Position().XY());
}

} // namespace

void VictoryPopup::OnStart() {
    mBtnClaim->onClick.Add(this, &VictoryPopup::BtnClaim_Pressed);
    mBtnClaimX5->onClick.Add(this, &VictoryPopup::BtnClaimX5_Pressed);
}

void VictoryPopup::Init() {
    const int floor = GameplayController::Floor();
    // On floor 1 the triple claim opens no video, so no video offer is reported.
    if (!IsTripleFree())
        TrackVideoShown(AdManager::FROM_WIN_X3);
    // Floor 13 leaves 3, so a base of 200 becomes 300. Floor 14 leaves 4 and keeps the 200.
    const Lumafen::BigNumberAlpha cash =
        LogicAPI::GetCashWinFloor() * (floor % BONUS_CYCLE == CASH_BONUS_FLOOR ? CASH_BONUS : 1);
    const int gold = floor % BONUS_CYCLE == GOLD_BONUS_FLOOR ? GOLD_BONUS : 0;
    mCash.Offer(cash);
    // Gold is offered only when there is some, so an offer left from an earlier floor has to be
    // cleared here or it could be paid on this one.
    mGold.Withdraw();
    if (gold > 0)
        mGold.Offer(gold);
    mTxtFloor->text = "Floor " + std::to_string(floor);
    mTxtInfo->text = "x" + cash.GetKKKString();
    mTxtGemInfo->text = "x" + std::to_string(gold);
    mGoldGroup->SetActive(gold > 0);
    mStrip->Show(floor);
}

void VictoryPopup::OnEnabled() {
    StartRoutine(IEShowBtn());
}

// The triple claim appears after two beats, 1 second in, and the plain one 2 seconds later, at 3
// seconds. The waits and the punch run on real time, not on the game's clock.
Routine VictoryPopup::IEShowBtn() {
    mBtnClaim->SetActive(false);
    mBtnClaimX5->SetActive(false);
    mImgAds->SetActive(false);
    co_await RealSeconds(BEAT);
    Tweens::PunchScale(*mCashGroup, PUNCH, PUNCH_SECONDS, PUNCH_SWINGS).RealTime();
    co_await RealSeconds(BEAT);
    mBtnClaimX5->SetActive(true);
    // Ending here leaves the plain claim and the video icon hidden, so floor 1 offers the triple
    // claim alone.
    if (IsTripleFree())
        co_return;
    mImgAds->SetActive(true);
    co_await RealSeconds(PLAIN_CLAIM_DELAY);
    mBtnClaim->SetActive(true);
}

void VictoryPopup::BtnClaim_Pressed() {
    if (const auto cash = mCash.Take())
        GameData::Instance()->CurrenciesGroup().Add(IDs::CURRENCY_CASH, *cash);
    PayGold();
    // The fullscreen ad comes only after the popup has really closed, and is skipped when there is
    // no controller.
    if (Back() && FullscreenController::instance())
        FullscreenController::instance()->ShowFullscreen();
}

void VictoryPopup::BtnClaimX5_Pressed() {
    if (IsTripleFree())
        ClaimTriple();
    else
        OfferTrackedVideo(*mBtnClaimX5, AdManager::FROM_WIN_X3, [this] { ClaimTriple(); });
}

void VictoryPopup::ClaimTriple() {
    // With no cash left to take, or an amount of zero, the credit and the flight are skipped, but
    // gold and closing still follow. An offer of 300 pays 900.
    if (const auto cash = mCash.Take(); cash && cash->CompareTo(0.0f) > 0) {
        GameData::Instance()->CurrenciesGroup().Add(IDs::CURRENCY_CASH, *cash * VIDEO_FACTOR);
        GameplayController::Instance()->SpawnCashNew(FlightStart(), CASH_FLIGHT);
    }
    PayGold();
    Back();
}

// Shared by both claims, so gold is not tripled: floor 8 pays 10 either way.
void VictoryPopup::PayGold() {
    const auto gold = mGold.Take();
    if (!gold)
        return;
    GameData::Instance()->CurrenciesGroup().AddGold(*gold);
    GameplayController::Instance()->SpawnGoldNew(FlightStart(), GOLD_FLIGHT);
}

bool VictoryPopup::Back() {
    // The victory animation must not resume while the popup is still up, so a refused close stops
    // here and tells the caller.
    if (!Close())
        return false;
    GameplayController::Instance()->ResumeVictoryAnim();
    return true;
}

} // namespace Pellbolt::UI
