#pragma once

#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {

// One tween's settings and progress. A sequence is a tween whose change is to play its parts.
class TweenState {
public:
    struct Part {
        float start = 0;
        std::shared_ptr<TweenState> tween;
    };

    bool IsActive() const { return !killed && target.IsAlive(); }
    // With its delay and its loops; an endless one counts as one loop.
    float Length() const;
    void Insert(float seconds, const std::shared_ptr<TweenState>& part);
    // Shows the state that many seconds after the tween was started.
    void Seek(float seconds);
    void Begin();

    Lifetime target;
    std::string tag;
    Action capture; // reads the starting value, at the moment the tween begins
    std::function<void(float)> apply;
    Action onStart;
    Action onUpdate;
    Action onComplete;
    std::vector<Part> parts;
    Curve curve;
    Ease ease = Ease::OutQuad;
    Loop loop = Loop::Restart;
    int loops = 1;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    float lastAppended = 0;
    bool realTime = false;
    bool backwards = false;
    bool paused = false;
    bool nested = false;
    bool killed = false;

private:
    void Show(float share);
    void Rewind();

    int mRound = 0;
    bool mBegun = false;
    bool mStarted = false;
    bool mAtEnd = false;
};

} // namespace Engine
