/*
 * Holds the running tweens, feeds them frame time and lets go of those that are over or belong to
 * a sequence.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/scene/Time.h"

namespace Engine {

std::shared_ptr<TweenState> TweenPlayer::Add(const Tracked& target, float duration) {
    const auto& tween = mTweens.emplace_back(std::make_shared<TweenState>());
    tween->target = target.Life();
    tween->duration = std::max(duration, 0.0f);
    return tween;
}

// By index, since callbacks start new tweens.
void TweenPlayer::Advance() {
    // The count is taken beforehand, so tweens started by callbacks wait for the next call.
    for (std::size_t i = 0, count = mTweens.size(); i < count; ++i) {
        TweenState& tween = *mTweens[i];
        const float delta = tween.realTime ? Time::RealDelta() : Time::Delta();
        // While time stands still nothing moves, except that tweens of no length still complete.
        if (!tween.nested && !tween.paused && (delta > 0 || tween.Length() <= 0))
            tween.Seek(tween.elapsed += delta);
    }
    // Erasing waits until the loop is over, so that indices stay valid.
    std::erase_if(mTweens, [](const auto& tween) { return tween->nested || !tween->IsActive(); });
}

void TweenPlayer::Kill(const std::function<bool(const TweenState&)>& matches, bool complete) {
    for (std::size_t i = 0, count = mTweens.size(); i < count; ++i) {
        if (mTweens[i]->nested || !matches(*mTweens[i]))
            continue;
        const Tween tween(mTweens[i]);
        complete ? tween.Complete() : tween.Kill();
    }
}

} // namespace Engine
