/*
 * Shows one card at a time over the paused game and tells its opener whether it was watched.
 * Open() starts a coroutine that waits for a free overlay, then builds the card, makes it the
 * overlay and pauses the game. OnUpdate() advances the time until an ending is set, and End() then
 * undoes this and reports.
 */
#include "services/standins/ads/AdCard.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/standins/StandIns.h"
#include "toolkit/scheduler/CoroutineUtil.h"

#include <fmt/format.h>

using namespace Engine;

namespace Pellbolt::StandIns {
namespace {

// How long a card that skips itself stays.
constexpr float SKIP_SECONDS = 0.25f;

} // namespace

void AdCard::Open(bool rewarded, OnEnd onEnd) {
    Utilities::CoroutineUtil::StartCoroutine(IEOpen(rewarded, std::move(onEnd)));
}

Routine AdCard::IEOpen(bool rewarded, OnEnd onEnd) {
    World& world = World::Current();
    co_await Until([&world] { return !world.Overlay(); });
    AdCard& card = world.Persistent().Spawn("AdCard", &Build);
    card.mRewarded = rewarded;
    card.mOnEnd = std::move(onEnd);
    card.Refresh();
    world.SetOverlay(&card.Owner());
    world.NotifyPause(true);
}

void AdCard::OnUpdate() {
    mElapsed = std::min(mElapsed + Time::RealDelta(), SECONDS);
    Refresh();
    // In each mode but Player the card ends by itself. Skip is tested first, so a long frame that
    // jumps past the full 2 seconds still counts as skipped.
    if (const AdMode mode = GetAdMode(); mEnding == Ending::None && mode != AdMode::Player) {
        if (mode == AdMode::Skip && mElapsed >= SKIP_SECONDS)
            mEnding = Ending::Skipped;
        else if (IsOver())
            mEnding = Ending::Closed;
    }
    if (mEnding != Ending::None)
        End();
}

void AdCard::Refresh() {
    mProgress->fillAmount = mElapsed / SECONDS;
    // Rounded up: after 0.5 of the 2 seconds 1.5 remain, and the label reads 2s.
    mTxtTime->text = IsOver() ? "" : fmt::format("{}s", std::ceil(SECONDS - mElapsed));
    if (mRewarded)
        mTxtHint->text = IsOver() ? "Close to collect your reward" : "Watch to the end for your reward";
    else
        mTxtHint->text = IsOver() ? "Back to the battle!" : "A short break";
    mBtnSkip->SetActive(!IsOver());
    mBtnClose->SetActive(IsOver());
}

void AdCard::End() {
    SetActive(false);
    Owner().Destroy();
    World::Current().SetOverlay(nullptr);
    World::Current().NotifyPause(false);
    // Called last, so the callback finds the overlay free and the pause lifted.
    mOnEnd(mEnding == Ending::Closed);
}

} // namespace Pellbolt::StandIns
