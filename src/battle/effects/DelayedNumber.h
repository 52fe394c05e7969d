#pragma once

#include "battle/effects/FloatingText.h"

#include <string_view>

class ParticleMan;

// A number that follows its own puff of particles after a wait, on real time.
class DelayedNumber : public FloatingText {
public:
    Engine::Color mColor;

protected:
    // Leaves the object inactive. Once shown, it hides itself again.
    void Furnish(Engine::Color color, std::string_view particle, Engine::Color tint);
    void Set(std::string text, float timeWait);

private:
    void Show() override;

    ParticleMan* mFX = nullptr;
    Engine::Label* mTxtHp = nullptr;
    float mTimeWait = 0;
};
