#pragma once

#include "core/hub/LmGame.h"
#include "engine/assets/Resources.h"
#include "game/state/GameInitializer.h"
#include "game/state/GameState.h"
#include "support/WorldTest.h"

#include <map>

// A test of a running game: a fresh install on the shipped tables, with no scene and no port wired.
class GameTest : public WorldTest {
protected:
    // Runs in every new world before the game starts: the place to wire ports.
    virtual void BeforeGameStarts() {}

    void OnWorldStarted() override {
        for (const auto& [path, text] : mReplacedTexts)
            Engine::Resources::ReplaceText(path, text);
        BeforeGameStarts();
        Pellbolt::GameInitializer::Instance().Init();
    }

    static Pellbolt::GameData& Game() { return *Pellbolt::GameData::Instance(); }
    static Pellbolt::CurrenciesGroup& Wallet() { return Game().CurrenciesGroup(); }
    static Pellbolt::HeroData& Hero(int id) { return *Game().HeroesGroup().GetHeroData(id); }
    static float Cash() { return Wallet().Cash().ToFloat(); }
    static void GiveCash(float cash) { Wallet().AddCash(Lumafen::BigNumberAlpha(cash)); }
    static void MoveToFloor(int floor) { Game().EnemiesGroup().MoveToFloor(floor); }

    // That many seconds go by in the running game, within one frame of a second, in which the timers catch up.
    void Pass(double seconds) {
        mClock->Advance(seconds - 1);
        Step(1, 1);
    }

    // The app is paused for that long. Timers catch up within the next second of frames.
    void Away(double seconds) {
        World().NotifyPause(true);
        mClock->Advance(seconds);
        World().NotifyPause(false);
    }

    // Quits as a player would, and starts again that much later. Restart alone is a crash.
    void Relaunch(double secondsAway = 0) {
        World().NotifyQuit();
        Restart([&] { mClock->Advance(secondsAway); });
    }

    // Starts over as a fresh install in which that table, such as "Data/Hero", has another text, or is missing.
    void ReinstallWith(const std::string& path, std::optional<std::string> text) {
        mReplacedTexts[path] = std::move(text);
        Restart([this] { mSettings->Forget("gH"); });
    }

private:
    std::map<std::string, std::optional<std::string>> mReplacedTexts;
};

// Keeps the hub's events of one class for as long as it lives.
template <class Event>
class HeardEvents : public Engine::Tracked {
public:
    HeardEvents() { Lumafen::LmGame::AddListener<Event>(this, &HeardEvents::Hear); }

    int Count() const { return static_cast<int>(events.size()); }

    std::vector<Event> events;

private:
    void Hear(const Event& event) { events.push_back(event); }
};
