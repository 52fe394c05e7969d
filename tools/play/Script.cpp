/*
 * Reads commands one line at a time, plays them on a game session and writes the answers as JSON.
 * Run cuts off comments and hands each line to Execute, which finds the handler in a table. The
 * handler takes its arguments off the Words it is given, and whatever it leaves over fails the
 * line. Checks go through the report and clicks through Sight, while input and time go straight to
 * the session. The flags set by the quit and kill commands end the loop and decide how the session
 * closes.
 */
#include "play/Script.h"

#include "app/ClosingSave.h"
#include "engine/graphics/Screen.h"
#include "play/Arrange.h"
#include "play/Bot.h"
#include "play/Game.h"
#include "play/Monkey.h"
#include "play/ScreenList.h"
#include "play/Sight.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <iostream>
#include <map>

using namespace Engine;
using Kind = InputEvent::Kind;

namespace Play {
namespace {

// Both limits are in seconds of game time, counted in frames run, so they don't depend on how fast
// the machine is.
constexpr double UNTIL_PATIENCE = 60;
constexpr double BOT_PATIENCE = 6 * 3600;

// Scripts count y from the top of the screen and the engine from the bottom. On a screen 1560
// high, "100 200" becomes (100, 1360).
Vec2 PointOf(Words& words) {
    const auto x = static_cast<float>(words.Number());
    return {x, Screen::Size().y - static_cast<float>(words.Number())};
}

} // namespace

Script::Script(const Session::Options& options, std::ostream& answers)
    : mAnswers(answers), mSession(options), mReport(mSession), mRandom(options.seed) {}

// Input that ends without a quit or kill still quits the session. A failing command throws out of
// here instead, so neither the quit nor the check of the closing save takes place.
void Script::Run(std::istream& lines) {
    std::string line;
    for (int number = 1; !mEnded && std::getline(lines, line); ++number) {
        try {
            // Without a '#', find gives npos and substr keeps the whole line. The Words only view
            // into the line, so it must stay unchanged until Execute returns.
            if (const Words words(std::string_view(line).substr(0, line.find('#'))); !words.IsEmpty())
                Execute(words);
        } catch (const std::exception& failure) {
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, line, failure.what()));
        }
    }
    if (!mEnded)
        mSession.Quit();
    // A kill saves nothing, so it fails at nothing.
    if (!mKilled)
        Pellbolt::CheckTheClosingSave();
}

void Script::Execute(Words words) {
    static const std::map<std::string, void (Script::*)(Words&)> COMMANDS{
        {"wait", &Script::Wait},           {"until", &Script::Until},   {"expect", &Script::Expect},
        {"click", &Script::Click},         {"tap", &Script::Tap},       {"press", &Script::Press},
        {"release", &Script::Release},     {"back", &Script::Back},     {"type", &Script::Type},
        {"pause", &Script::Pause},         {"resume", &Script::Resume}, {"away", &Script::Away},
        {"clock", &Script::MoveClock},     {"ads", &Script::Ads},       {"set", &Script::Set},
        {"screens", &Script::ListScreens}, {"open", &Script::Open},     {"bot", &Script::RunBot},
        {"monkey", &Script::RunMonkey},    {"state", &Script::State},   {"shot", &Script::Shot},
        {"quit", &Script::Quit},           {"kill", &Script::Kill}};
    const auto command = COMMANDS.find(words.Next());
    if (command == COMMANDS.end())
        throw std::runtime_error("there is no such command");
    (this->*command->second)(words);
    // This runs after the handler, so a line with a word too many has already had its effect when
    // it fails.
    words.ExpectEnd();
}

void Script::Answer(const nlohmann::ordered_json& answer) {
    // Text that is not valid UTF-8 gets replacement characters instead of making dump throw. The
    // flush lets a program reading through a pipe have each answer at once.
    mAnswers << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}

void Script::Wait(Words& words) {
    mSession.RunSeconds(words.Number());
}

// A text that ends in a number needs quotes here, or that number is read as the time limit.
void Script::Until(Words& words) {
    // The order matters: the key comes off the front, then the limit off the back, and the value
    // is what remains. A single remaining word is the value even if it is a number, so "until KEY
    // 5" waits the default time for 5. In "Wave 3" with quotes the last word ends in a quote, so
    // it is no number.
    const std::string key = words.Next();
    const double seconds = words.TrailingNumber().value_or(UNTIL_PATIENCE);
    const std::string value = words.Rest();
    if (!mSession.RunUntil([&] { return mReport.Holds(key, value); }, seconds))
        throw std::runtime_error(fmt::format("after {} s it is {}", seconds, mReport.Describe(key)));
}

void Script::Expect(Words& words) {
    // Tests the present state once and runs no frame, unlike Until.
    const std::string key = words.Next();
    if (!mReport.Holds(key, words.Rest()))
        throw std::runtime_error("it is " + mReport.Describe(key));
}

void Script::Click(Words& words) {
    const auto button = Sight().Find(words.Rest());
    if (!button || !button->point)
        throw std::runtime_error(fmt::format("{}; a click would reach {}",
                                             button ? "it is covered" : "there is no such button",
                                             mReport.Describe("buttons")));
    // The point is one where a hit test found this button, so the tap lands on it even if its
    // middle is covered.
    mSession.Tap(*button->point);
}

void Script::Tap(Words& words) {
    mSession.Tap(PointOf(words));
}

// A press while the pointer is down drags it there.
void Script::Press(Words& words) {
    mSession.Send({Input::Instance().IsPointerHeld() ? Kind::Move : Kind::Press, PointOf(words)});
}

void Script::Release(Words& /*words*/) {
    mSession.Send({Kind::Release, Input::Instance().PointerPosition()});
}

void Script::Back(Words& /*words*/) {
    mSession.Send({Kind::Back});
}

void Script::Type(Words& words) {
    mSession.Send({.kind = Kind::Text, .text = words.Rest()});
}

void Script::Pause(Words& /*words*/) {
    mSession.SetPaused(true);
}

void Script::Resume(Words& /*words*/) {
    mSession.SetPaused(false);
}

void Script::Away(Words& words) {
    mSession.GoAway(words.Number());
}

void Script::MoveClock(Words& words) {
    mSession.Clock().MoveWallClock(words.Number());
}

void Script::Ads(Words& words) {
    ArrangeAds(words.Next());
}

void Script::Set(Words& words) {
    // Taken in a statement of its own, because C++ does not fix the order in which a call's
    // arguments are evaluated.
    const std::string what = words.Next();
    ArrangeSave(mSession, what, words.Next());
}

void Script::ListScreens(Words& /*words*/) {
    Answer({{"screens", ScreenNames()}});
}

void Script::Open(Words& words) {
    OpenScreen(mSession, words.Next());
}

// "+2" is two floors on from the present one.
void Script::RunBot(Words& words) {
    const std::string goal = words.Next();
    const bool isRelative = goal.starts_with('+');
    // The flag doubles as the number of characters to skip. On floor 5, "+2" gives 2 + 5 = 7,
    // while "2" means floor 2.
    const int floor = Words(goal.substr(isRelative)).Integer() + (isRelative ? Game::Floor() : 0);
    Bot(mSession).PlayTo(floor, words.IsEmpty() ? BOT_PATIENCE : words.Number());
}

void Script::RunMonkey(Words& words) {
    Monkey(mSession, mRandom).Play(words.Number());
}

void Script::State(Words& /*words*/) {
    Answer(mReport.Take());
}

void Script::Shot(Words& words) {
    mSession.Shoot(words.Rest());
}

void Script::Quit(Words& /*words*/) {
    mSession.Quit();
    mEnded = true;
}

// Leaves mSession.Quit() uncalled, and mKilled makes Run skip the check of the closing save.
void Script::Kill(Words& /*words*/) {
    mEnded = true;
    mKilled = true;
}

} // namespace Play
