#pragma once

#include "engine/math/Curve.h"
#include "game/state/rewards/RewardInfo.h"
#include "screens/common/PayOnce.h"
#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Image;
class Label;
class Skeleton;
} // namespace Engine

namespace Pellbolt {
class WheelData;
struct PlayerLeavingEvent;
} // namespace Pellbolt

namespace Pellbolt::UI {

// The lucky wheel. The prize is drawn first, and the disc then turns to its sector.
class SpinningWheel : public PellboltBasePanel {
public:
    static constexpr int SECTORS = 6;
    static constexpr float SECTOR_DEGREES = 360.0f / SECTORS;
    static constexpr float TOTAL_ROLL = 35;
    static constexpr float TOTAL_TIME = 10;
    static constexpr float DISTANCE_VIBRATION = 5;

    static SpinningWheel& Build(Engine::Object& object);
    static WheelData& wheelData();

    void Init() override;
    void BtnSpin_Pressed();
    // Uses the free spin if there is one.
    void Spin();
    // Leaves alone a free spin that came back during the video.
    void OnRewardedAdCompleted();
    // Lights the sector under the pointer.
    void CheckLight();

    bool initialized = false;

private:
    static constexpr float IDLE = -1;

    void BuildDisc();
    void BuildResult();
    void OnEnabled() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPlayerLeaving(const PlayerLeavingEvent& /*event*/) { Grant(); }

    void StartTurn(bool free);
    void Turn(float progress);
    void Stop();
    void ShowResult();
    void FinishResult();
    // At most once a turn.
    void Grant();
    void SetBusy(bool busy);
    Engine::Object& ResultDisplay() const;

    Utilities::JustButton* mBtnSpin = nullptr;
    Engine::Skeleton* mAnimWheel = nullptr;
    Engine::Object* mContent = nullptr; // the disc
    Engine::Object* mPointer = nullptr;
    Engine::Object* mSpiningWheel = nullptr;
    Engine::Curve mAnimWheelCurve;
    std::vector<Engine::Label*> mListTxtValue;
    std::vector<Engine::Image*> mListImgIcon;
    std::vector<Engine::Image*> mListImgLight;
    Engine::Object* imgAds = nullptr;
    Engine::Image* mImgIconReward = nullptr;
    Engine::Image* mImgIcon = nullptr;
    Engine::Label* txtValue = nullptr;
    const Engine::Sprite* sprCoin = nullptr;
    const Engine::Sprite* sprGem = nullptr;

    float mTimer = IDLE; // seconds into the turn
    float lastRotate = 0;
    float rotateTo = 0;
    int rewardChoice = 0;
    RewardInfo rewardInfo; // as drawn, then as granted
    PayOnce<> mPrizeOwed;
    float offReward = IDLE; // seconds for which the result has shown
};

} // namespace Pellbolt::UI
