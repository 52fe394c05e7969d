#pragma once

#include "engine/scene/Object.h"

#include <vector>

namespace Engine {
class Image;
class Label;
class ParticleEmitter;
} // namespace Engine

// The tap particles of one level of the meter.
struct ListTapEffect {
    std::vector<Engine::ParticleEmitter*> list;
};

// The meter that taps on the battlefield fill and time drains. Its level speeds up every hero.
class TapMechanics : public Engine::Component {
public:
    static constexpr float MAX_TIME_SHOW_TUT = 180;
    static constexpr float MAX_TIME_AUTO_TAP = 0.2f;
    static constexpr int MAX_LEVEL = 4;

    // For a child of the HUD, which it covers. It stays active; only its gauge comes and goes, and starts hidden.
    static TapMechanics& Build(Engine::Object& object);

    // What the heroes divide their attack interval by.
    static float SpeedBonus();
    static bool IsMaxSpeed();

    void Init();
    // Other tables, each with an entry for every level.
    void Apply(std::vector<float> levelsTapLimit, std::vector<float> levelsPointDown,
               std::vector<float> levelsSpeedPoint, std::vector<int> pointsPerTap);
    void ResetSpeed();
    void TapAtk() { mTimeTap = 0; }

    void ShowGauge(bool shown) { mGauge->SetActive(shown); }
    // The HUD's pointing hand. The idle hint waits while it is shown.
    void SetHand(Engine::Object& hand) { mHand = &hand; }
    float TapPoint() const { return mTapPoint; }

private:
    void OnUpdate() override;

    void Drain();
    void KeepBoosterFloor();
    void ReadTap();
    void UpdateIdleHint();
    void ReCalculationPoint();
    void AdvanceTapTutorial() const;
    void ShowImgTapPoint();
    void EffectTap(Engine::Vec2 point);
    void EffectShake() const;

    Engine::Object* mGauge = nullptr;
    Engine::Image* mImgTapPoint = nullptr;
    Engine::Label* mTxtSpeed = nullptr;
    Engine::Object* mObjectTap = nullptr;
    std::vector<ListTapEffect> mListTapEffectsPools;
    Engine::Handle<Engine::Object> mHand;

    std::vector<float> mLevelsTapLimit;
    std::vector<float> mLevelsPointDown;
    std::vector<float> mLevelsSpeedPoint;
    std::vector<int> mPointsPerTap;
    float mPointDownPerSecond = 0;
    int mCurrentPointPerTap = 0;
    float mMaxTapPoint = 0;

    float mTapPoint = 0;
    float mShownSpeed = 0;
    bool isMaxFill = false; // has ever been full
    float mTimeTap = 0;
    bool showedTutTap = false;
    float mTimeAutoTap = 0;
};
