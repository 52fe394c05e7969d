#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <optional>

namespace Utilities {

// A bar that shows a value against its maximum, with an optional text and rank.
class ProgressBar : public Engine::Component {
public:
    float Value() const { return mValue; }
    // Capped at the maximum, so set that first.
    void SetValue(float value);
    float Max() const { return mMax; }
    void SetMax(float max);
    float FillAmount() const { return mValue / mMax; }
    void SetFillAmount(float share);
    int Rank() const { return mRank; }
    // A negative rank is hidden.
    void SetRank(int rank);
    void Active(bool value);

    Engine::Image* imgBackground = nullptr;
    Engine::Image* imgProgressValue = nullptr;
    Engine::Label* txtProgessValue = nullptr;
    Engine::Label* txtRank = nullptr;
    bool fillByBarWidth = false; // resizes the image instead of filling it
    float minFill = 0;           // the least that any progress shows
    float maxFill = 1;
    bool isTimeCountdown = false; // the text is the seconds that remain

private:
    void Refresh();

    float mValue = -1;
    float mMax = -1;
    int mRank = -1;
    std::optional<Engine::Vec2> mBackgroundSize;
};

} // namespace Utilities
