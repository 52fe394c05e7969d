#pragma once

#include "battle/controller/GameplayController.h"
#include "screens/ScreensTest.h"
#include "screens/main/hub/MainPanel.h"
#include "services/standins/StandIns.h"

// A test of popups over a battle with three heroes, in which every video plays to its end.
class PopupTest : public ScreensTest {
protected:
    static constexpr int BRAM = 2;
    static constexpr int WREN = 3;
    static constexpr int MABEL = 4;
    static constexpr int BASIL = 5;

    void Arrange() override {
        FinishTutorials();
        Hero(WREN).Unlock();
        Hero(BASIL).Unlock();
        MoveToFloor(mFloor);
        Pellbolt::StandIns::SetAdMode(Pellbolt::StandIns::AdMode::Ready);
    }

    void StartOnFloor(int floor) {
        mFloor = floor;
        Relaunch();
    }

    void Wait(double seconds) { Step(static_cast<int>(seconds * 60)); }

    // Returns as the video ends, a few frames before it pays.
    void WatchVideo(std::string_view button) {
        Click(button);
        ASSERT_TRUE(RunUntil([this] { return World().Overlay() != nullptr; }, 1)) << "no video plays";
        for (int frame = 0; frame < 60 * 60 && World().Overlay(); ++frame)
            Step();
    }

    int mFloor = 6;
};
