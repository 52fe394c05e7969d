#pragma once

#include "engine/tween/TweenState.h"

namespace Engine {

// Owns the world's tweens and moves them on.
class TweenPlayer {
public:
    std::shared_ptr<TweenState> Add(const Tracked& target, float duration);
    void Advance();
    void Kill(const std::function<bool(const TweenState&)>& matches, bool complete);

private:
    std::vector<std::shared_ptr<TweenState>> mTweens;
};

} // namespace Engine
