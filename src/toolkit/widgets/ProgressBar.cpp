/*
 * Turns a value and its maximum into a fill and a text. The setters redraw only when the stored
 * number changes, and the fill goes either to the image's fill amount or to its width.
 */
#include "toolkit/widgets/ProgressBar.h"

#include "engine/scene/Object.h"
#include "toolkit/text/TimeHelper.h"

#include <fmt/format.h>

using namespace Engine;

namespace Utilities {

void ProgressBar::SetValue(float value) {
    // With a maximum of 10, 15 is stored as 10 and stays 10 if the maximum later rises.
    value = std::min(value, mMax);
    if (std::exchange(mValue, value) != value)
        Refresh();
}

void ProgressBar::SetMax(float max) {
    if (std::exchange(mMax, max) != max)
        Refresh();
}

void ProgressBar::SetFillAmount(float share) {
    const float scaled = maxFill * share;
    // With minFill at 0.1 and maxFill at 1, a share of 0.02 shows as 0.1, but 0 stays empty.
    const float shown = Clamp01(scaled > 0 ? std::max(scaled, minFill) : 0);
    if (!fillByBarWidth) {
        imgProgressValue->fillAmount = shown;
        return;
    }
    if (!mBackgroundSize)
        mBackgroundSize = imgBackground->Owner().Size();
    Object& bar = imgProgressValue->Owner();
    bar.SetSize({shown * mBackgroundSize->x, bar.Size().y});
}

void ProgressBar::Refresh() {
    // Keeps FillAmount from dividing by zero; the fill stays as it was.
    if (mMax > 0)
        SetFillAmount(FillAmount());
    if (!txtProgessValue)
        return;
    if (isTimeCountdown) {
        txtProgessValue->text = TimeHelper::FormatHHMMss(mMax - mValue, false);
        return;
    }
    txtProgessValue->SetEnabled(mMax >= 0);
    if (mMax > 0)
        txtProgessValue->text = fmt::format("{}/{}", mValue, mMax);
}

void ProgressBar::SetRank(int rank) {
    if (std::exchange(mRank, rank) == rank || !txtRank)
        return;
    txtRank->text = std::to_string(rank);
    txtRank->SetEnabled(rank >= 0);
}

void ProgressBar::Active(bool value) {
    for (Drawable* part : std::initializer_list<Drawable*>{imgBackground, imgProgressValue, txtProgessValue, txtRank})
        if (part)
            part->SetEnabled(value);
}

} // namespace Utilities
