/*
 * Plays the game by looking at the screen and tapping it. PlayTo and PlayFor alternate one Act
 * with a few frames of the session. Act notes which panel is on top and since when, takes one
 * Sight of the screen, and hands it to Fight, Upgrade or AnswerPopup. Fight remembers the hero
 * whose upgrade it clicked, and Upgrade relies on that once the panel is open. The times come from
 * the session's clock.
 */
#include "play/Bot.h"

#include "battle/controller/GameplayController.h"
#include "battle/heroes/HeroButton.h"
#include "engine/graphics/Screen.h"
#include "game/state/heroes/HeroData.h"
#include "game/state/heroes/HeroesGroup.h"
#include "game/state/player/TutorialsGroup.h"
#include "game/state/wallet/CurrenciesGroup.h"
#include "play/Game.h"
#include "services/standins/StandIns.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;
using namespace Pellbolt;

namespace Play {
namespace {

// With the two frames of a tap, five actions a second.
constexpr int FRAMES_BETWEEN_ACTIONS = 10;
// Counted from the last call that was clicked. As that starts at 0, the first call waits for
// second 60 of the session.
constexpr double BETWEEN_BOSS_CALLS = 60;
constexpr int FLOORS_BETWEEN_CHALLENGES = 2;
// Longer than any popup takes to show its buttons.
constexpr double POPUP_PATIENCE = 8;
// Shares of the screen's width and height: on 1000 by 2000 the tap lands at 660, 660.
constexpr Vec2 BATTLEFIELD{0.66f, 0.33f};

bool HasVideos() {
    return StandIns::GetAdMode() == StandIns::AdMode::Ready;
}

bool CanAffordLevel(const HeroData& hero) {
    return !hero.IsMaxLevel() && Game::Data().CurrenciesGroup().CanPayCash(hero.GetCostUpgrade());
}

// The hero of the team whose next level gives the most attack for its price.
const HeroData* BestBuy() {
    // The list is a copy, so erasing from it leaves the game's own list as it is.
    std::vector<HeroData*> team = Game::Data().HeroesGroup().GetListHeroesOwned();
    std::erase_if(team, [](const HeroData* hero) { return !hero->IsEquiped() || hero->IsMaxLevel(); });
    // An attack of 100 with a GetAtkSpeed() of 2 and a cost of 50 is worth 1. At a cost of 25 it
    // would be worth 2 and win.
    const auto value = [](const HeroData* hero) {
        return hero->baseData().atk / hero->GetAtkSpeed() / hero->GetCostUpgrade().ToFloat();
    };
    return team.empty() ? nullptr : std::ranges::max(team, {}, value);
}

} // namespace

void Bot::PlayTo(int floor, double seconds) {
    const double limit = mSession.Seconds() + seconds;
    // Reaching the floor is not enough: popups over the HUD are answered first. If both hold at
    // the start, nothing is done.
    while (Game::Floor() < floor || !Game::IsHudOnTop()) {
        if (mSession.Seconds() >= limit)
            throw std::runtime_error(
                fmt::format("after {} s it is on floor {}, under {}", seconds, Game::Floor(), mTop));
        Act();
        mSession.RunFrames(FRAMES_BETWEEN_ACTIONS);
    }
}

void Bot::PlayFor(double seconds) {
    for (const double end = mSession.Seconds() + seconds; mSession.Seconds() < end;) {
        Act();
        mSession.RunFrames(FRAMES_BETWEEN_ACTIONS);
    }
}

void Bot::Act() {
    // The exchange stores the new name and yields the old one, so the time restarts only when the
    // top panel changes. The patience with popups is measured from it.
    if (const std::string top = Game::TopPanel(); std::exchange(mTop, top) != top)
        mTopSince = mSession.Seconds();
    if (mTop.empty() || World::Current().Overlay())
        return;
    const Sight sight;
    if (mTop == "GameplayPanel")
        Fight(sight);
    else if (mTop == "UpgradeHero")
        Upgrade(sight);
    else
        AnswerPopup(sight, mTop);
}

bool Bot::WantsUpgrade(const HeroData& hero) const {
    // The tutorial comes before the setting, because even a player without upgrades has to get
    // through it.
    if (Game::Data().TutorialsGroup().IsInUpgrade())
        return CanAffordLevel(hero);
    if (!upgrades || !hero.Unlocked())
        return false;
    // A hero at the maximum level is of interest only while videos can be watched. Otherwise it
    // must be the very hero that BestBuy picks, and affordable now.
    return hero.IsMaxLevel() ? HasVideos() : &hero == BestBuy() && CanAffordLevel(hero);
}

bool Bot::WantsWorldBoss() const {
    return upgrades && Game::Floor() >= mNextWorldBossFloor && GameplayController::Instance()->CanPlayWorldBoss();
}

void Bot::Fight(const Sight& sight) {
    // Slots are tried in order and the first success ends the action, so within a slot an upgrade
    // goes before a move. Boss calls get their turn only when no slot had anything to click.
    for (HeroButton* slot : GameplayController::Instance()->Hud().HeroButtons()) {
        const HeroData* hero = slot->HeroData();
        if (!hero)
            continue;
        if (WantsUpgrade(*hero) && Click(sight, {"mBtnUpgrade"}, &slot->Owner())) {
            mUpgrading = hero;
            return;
        }
        const bool moveIsReady = hero->CurrentCooldownSkillTime() <= 0 && hero->CurrentRetrieveTime() <= 0;
        if (moveIsReady && !GameplayController::InTimeFalality() && Click(sight, {"mBtnSkill"}, &slot->Owner()))
            return TapField();
    }
    // The next floor is set only after a click: a challenge on floor 26 leads to the next on 28.
    // An unusable button is tried again at the next action.
    if (WantsWorldBoss() && Click(sight, {"mBtnWorldBoss"}))
        mNextWorldBossFloor = Game::Floor() + FLOORS_BETWEEN_CHALLENGES;
    else if (mSession.Seconds() - mLastBossCall >= BETWEEN_BOSS_CALLS && Click(sight, {"mBtnCallBoss"}))
        mLastBossCall = mSession.Seconds();
    else
        TapField();
}

void Bot::TapField() {
    // Asks the game afresh, as the tap on a move just before may have changed the panels.
    if (Game::IsHudOnTop())
        mSession.Tap(BATTLEFIELD * Screen::Size());
}

void Bot::Upgrade(const Sight& sight) {
    // Without a hero chosen by Fight, nothing is wanted and the panel is closed at once.
    const bool wanted = mUpgrading && WantsUpgrade(*mUpgrading);
    if (wanted && Click(sight, {"btnUpgrade", "btnEvolve"}))
        return;
    // A wanted upgrade whose buttons stay unusable is given up after the patience runs out, which
    // keeps the bot from hanging here.
    if (!wanted || mSession.Seconds() - mTopSince > POPUP_PATIENCE)
        mSession.Send({InputEvent::Kind::Back});
}

void Bot::AnswerPopup(const Sight& sight, const std::string& popup) {
    // What a keen player takes on each popup, and what is left without videos.
    bool clicked = Click(sight, {"btnContinue", "mBtnContinue", "btnFight", "mBtnOpen", "mBtnGoHome"});
    // Only names ending in "Popup", other than RatePopup, get time to show their buttons. Other
    // panels get a Back as soon as nothing on them can be clicked, and a popup gets it after 8
    // seconds.
    const bool waits =
        popup.ends_with("Popup") && popup != "RatePopup" && mSession.Seconds() - mTopSince < POPUP_PATIENCE;
    if (!clicked && waits && HasVideos())
        clicked = Click(sight, {"mBtnClaimX5", "mBtnWatch", "btnRescue", "btnClaimX"});
    if (!clicked && !HasVideos())
        clicked = Click(sight, {"mBtnClaim", "mBtnNothanks", "btnNoThanks", "btnNoThank"});
    if (!clicked && popup == "SecondChancePanel" && HasVideos())
        clicked = Click(sight, {"mBtnFree"});
    if (!clicked && popup == "DailyReward")
        clicked = Click(sight, {"btnClaim"});
    if (!clicked && !waits)
        mSession.Send({InputEvent::Kind::Back});
}

bool Bot::Click(const Sight& sight, std::initializer_list<std::string_view> names, const Object* scope) {
    // The order of the names is their priority. A button that has no point to tap or is not usable
    // is passed over for the next name.
    for (const std::string_view name : names)
        if (const auto button = sight.Find(name, scope); button && button->point && button->IsUsable()) {
            mSession.Tap(*button->point);
            return true;
        }
    return false;
}

} // namespace Play
