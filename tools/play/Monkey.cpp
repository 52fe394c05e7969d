/*
 * Tests the game with random input. Play repeats an action, a random gap and a check until the
 * time is up. Actions go through the session as clicks, drags, the Back key or absences, and now
 * and then switch the ad mode. Check throws when the battle hangs, the panels are out of order or
 * a currency is negative.
 */
#include "play/Monkey.h"

#include "engine/graphics/Screen.h"
#include "engine/scene/Time.h"
#include "game/state/wallet/CurrenciesGroup.h"
#include "play/Game.h"
#include "play/Sight.h"
#include "services/standins/StandIns.h"

using namespace Engine;
using Kind = InputEvent::Kind;
using Pellbolt::StandIns::AdMode;

namespace Play {
namespace {

// Longer than the overlay that comes before an interstitial.
constexpr double LONGEST_STANDSTILL = 3;
// Gaps are drawn from minus half of this upwards, and negative draws become 0: a draw of -5 is no
// gap, one of 7 is seven frames.
constexpr int LONGEST_GAP_FRAMES = 24;
// Raised to a random power, so that short absences are as likely as long ones: 0 gives 1 second,
// 0.5 about 416 and 1 two days.
constexpr float LONGEST_ABSENCE = 2 * 86400;

} // namespace

void Monkey::Play(double seconds) {
    const AdMode ads = Pellbolt::StandIns::GetAdMode();
    // Starts afresh, or time passed since an earlier run would count as a standstill.
    mLastRunning = mSession.Seconds();
    for (const double end = mSession.Seconds() + seconds; mSession.Seconds() < end;) {
        Act();
        // Often no gap at all, since it is the quick second click that finds faults.
        mSession.RunFrames(std::max(mRandom.Range(-LONGEST_GAP_FRAMES / 2, LONGEST_GAP_FRAMES), 0));
        Check();
    }
    Pellbolt::StandIns::SetAdMode(ads);
}

void Monkey::Act() {
    constexpr AdMode AD_MODES[] = {AdMode::Ready, AdMode::Ready, AdMode::None, AdMode::Skip};
    // The thresholds add up: half are clicks, 32 in 100 taps anywhere, 4 drags, 10 Back, and 2
    // each ad modes and absences.
    const int percent = mRandom.Range(0, 100);
    if (percent < 50)
        ClickSomething();
    else if (percent < 82)
        mSession.Tap(Anywhere());
    else if (percent < 86)
        Drag();
    else if (percent < 96)
        mSession.Send({Kind::Back});
    else if (percent < 98)
        Pellbolt::StandIns::SetAdMode(AD_MODES[mRandom.Range(0, std::ssize(AD_MODES))]);
    else
        mSession.GoAway(std::pow(LONGEST_ABSENCE, mRandom.Value()));
}

void Monkey::ClickSomething() {
    const Sight sight;
    std::vector<Vec2> points;
    // Buttons that are not usable are clicked as well, as a player might.
    for (const Sight::Button& button : sight.Buttons())
        if (button.point)
            points.push_back(*button.point);
    mSession.Tap(points.empty() ? Anywhere() : points[mRandom.Range(0, static_cast<int>(points.size()))]);
}

void Monkey::Drag() {
    mSession.Send({Kind::Press, Anywhere()});
    mSession.Send({Kind::Move, Anywhere()});
    // Releases where the move has left the pointer.
    mSession.Send({Kind::Release, Input::Instance().PointerPosition()});
}

Vec2 Monkey::Anywhere() {
    return Vec2{mRandom.Value(), mRandom.Value()} * Screen::Size();
}

void Monkey::Check() {
    const std::vector<std::string> panels = Game::Panels();
    // Any of these excuses a halted battle and restarts the count.
    if (!Game::IsHudOnTop() || Time::Scale() > 0 || World::Current().Overlay())
        mLastRunning = mSession.Seconds();
    if (mSession.Seconds() - mLastRunning > LONGEST_STANDSTILL)
        throw std::runtime_error("the battle stands still under the HUD");
    if (!Game::Hub())
        return;
    if (panels.empty() || panels.front() != "GameplayPanel")
        throw std::runtime_error("the HUD is not the bottom panel");
    const Pellbolt::CurrenciesGroup& wallet = Game::Data().CurrenciesGroup();
    if (wallet.Gold() < 0 || wallet.Cash().ToFloat() < 0)
        throw std::runtime_error("a currency is negative");
}

} // namespace Play
