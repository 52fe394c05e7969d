#pragma once

#include "battle/effects/FloatingText.h"

// The label that floats up from a stat which has just grown, on a screen.
class TextShowCSAdd : public FloatingText {
public:
    // Inactive. Once shown, it hides itself again.
    static TextShowCSAdd& Build(Engine::Object& object);

    void SetInfo(std::string content, float timeWait);

    Engine::Color mStartColor;

private:
    void Show() override;

    Engine::Label* txt = nullptr;
    float mTimeWait = 0;
};
