#pragma once

#include "game/ports/AdsPort.h"
#include "game/ports/AnalyticsPort.h"
#include "game/ports/BattlePort.h"
#include "game/ports/ScreensPort.h"
#include "support/GameTest.h"

#include <fmt/format.h>

// A running game that notes what it asks of the layers around it.
class WiredGameTest : public GameTest {
protected:
    // A fixture that overrides this has to call it as well, as DailyRewardTest does, or none of
    // the fakes get wired.
    void BeforeGameStarts() override {
        Battle::Wire<Battle>(*this);
        Screens::Wire<Screens>(*this);
        Ads::Wire<Ads>(*this);
        Analytics::Wire<Analytics>(*this);
    }

    std::vector<std::string> TakeCalls() { return std::exchange(mCalls, {}); }

    bool mInWorldBoss = false;
    bool mVideoReady = true;
    // Offering a video only stores its action here; nothing runs until a test calls it, and a
    // later offer replaces it.
    Engine::Action mOnVideoWatched;

private:
    // Being nested, a fake may reach the fixture's private list; it holds a plain reference, so
    // the fixture has to outlive it.
    template <class Port>
    struct Fake : Port {
        explicit Fake(WiredGameTest& owner) : test(owner) {}
        void Note(std::string call) { test.mCalls.push_back(std::move(call)); }
        WiredGameTest& test;
    };

    struct Battle : Fake<Pellbolt::BattlePort> {
        using Fake::Fake;
        bool InWorldBoss() const override { return test.mInWorldBoss; }
        void DelaySpawnGoldNew() override { Note("gold flies"); }
        void DelaySpawnCashNew() override { Note("cash flies"); }
    };

    struct Screens : Fake<Pellbolt::ScreensPort> {
        using Fake::Fake;
        void ShowShopPanel() override { Note("shop"); }
        void ShowOpenChestPanel(int chest, const std::vector<Pellbolt::RewardInfo>& rewards,
                                Pellbolt::InfoItemShopData& item) override {
            Note(fmt::format("chest {} of item {} with {}", chest, item.getId(), rewards.size()));
        }
        void ShowRewardHeroPopup(const Pellbolt::RewardInfo& reward, bool showChest, bool /*victory*/) override {
            Note(fmt::format("hero {}{}", reward.Id(), showChest ? " from a chest" : ""));
        }
        void ShowRewardPopup(const Pellbolt::RewardInfo& reward) override {
            Note(fmt::format("reward of type {}", reward.Type()));
        }
    };

    struct Ads : Fake<Pellbolt::AdsPort> {
        using Fake::Fake;
        void onNewDay() override { Note("new day"); }
        bool hasRewardVideo(const std::string& /*source*/) override { return test.mVideoReady; }
        void offerRewardVideo(Engine::Action action, const std::string& source) override {
            test.mOnVideoWatched = std::move(action);
            Note("video " + source);
        }
    };

    struct Analytics : Fake<Pellbolt::AnalyticsPort> {
        using Fake::Fake;
        void LogEvent(const std::string& name, const std::string& param, const std::string& value) override {
            Note(fmt::format("{} {}={}", name, param, value));
        }
    };

    std::vector<std::string> mCalls;
};
