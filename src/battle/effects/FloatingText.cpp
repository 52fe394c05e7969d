/*
 * Gives floating texts their common animation. Write fills the label and keeps the pace of its
 * style, and Float turns that pace into one sequence of pop, settle, rise and fade. The first
 * showing reaches Show through OnStart and later ones through OnEnabled, so a text must be written
 * and placed before either.
 */
#include "battle/effects/FloatingText.h"

#include "battle/SortingOrders.h"
#include "battle/effects/Scatter.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "theme/Labels.h"

using namespace Engine;

namespace {

constexpr float PIXELS_PER_FONT_SIZE = 8;
constexpr float SMALLEST = 2.0f / 3;
constexpr float LARGEST = 4.0f / 3;
// In frames.
constexpr float POP = 3;
constexpr float SETTLE = 2;
constexpr float RISE = 10;
constexpr float FADE = 5;
// 15 frames, which is 0.5 seconds at NORMAL's pace and 0.75 at STRONG's.
constexpr float WHOLE = POP + SETTLE + RISE;
// An older text sinks behind the newer ones.
constexpr float SINKING = 0.1f;

} // namespace

Label& FloatingText::AddLettering(Object& object) {
    Label& label = Pellbolt::Theme::HEADING.ApplyTo(object.Add<Label>());
    label.sortingOrder = SortingOrders::BATTLE_TEXTS;
    object.SetScale(SMALLEST);
    return label;
}

void FloatingText::Write(Label& label, std::string text, Color color, Style style) {
    label.text = std::move(text);
    label.color = color;
    label.fontSize = style.fontSize * PIXELS_PER_FONT_SIZE;
    mFPS = style.fps;
}

Tween FloatingText::Float(Label& label, Color color, float wait) {
    Object& text = label.Owner();
    const Vec3 start = text.Position() + Scatter(mRadiusRandomX, mRadiusRandomY);
    // Only the sign of the x scale is kept, so a mirrored label stays mirrored: -0.67 gives -1.
    const Vec2 fullSize{text.Scale().x > 0 ? 1.0f : -1.0f, 1};
    const float frame = 1 / mFPS;
    const float depth = text.Offset().z;
    text.SetPosition(start);
    text.SetScale(fullSize * SMALLEST);
    // With a wait the label starts out transparent, and the callback below gives it its color when
    // the wait is over.
    label.color = color.WithAlpha(wait > 0 ? 0 : color.a);

    // Two sequences at once would both drive the position, scale and color of the label.
    mySequence.Kill();
    mySequence = Tweens::Sequence(*this);
    // At NORMAL without a wait, the pop ends at 0.1 seconds, the settling at 0.17 and the rise at
    // 0.5, half a unit up. The fade covers the last five frames, from 0.33 on.
    return mySequence.AppendInterval(wait)
        .AppendCallback([&label, color] { label.color = color; })
        .Append(Tweens::Scale(text, fullSize * LARGEST, POP * frame).SetEase(Ease::InOutQuad))
        .Append(Tweens::Scale(text, fullSize, SETTLE * frame).SetEase(Ease::InOutQuad))
        .Append(Tweens::MoveY(text, start.y + WHOLE * frame, RISE * frame).SetEase(Ease::OutQuad))
        .Insert(wait + (WHOLE - FADE) * frame, Tweens::Fade(label, 0, FADE * frame).SetEase(Ease::OutQuad))
        .Insert(wait, Tweens::Value(text, depth, depth + SINKING, WHOLE * frame,
                                    [&text](float z) { text.SetOffset(WithZ(text.Offset().XY(), z)); }));
}

// A new member of a pool is shown before its owner has set and placed it.
void FloatingText::OnStart() {
    mInitialized = true;
    Show();
}

// Does nothing until OnStart has run, which makes the first showing itself.
void FloatingText::OnEnabled() {
    if (mInitialized)
        Show();
}
