#pragma once

#include "engine/tween/Tween.h"
#include "toolkit/align/HorizontalAlignment.h"

namespace Utilities {

// Aligns widgets in a row. Its move starts slowly and ends fast.
class HorizontalAlignmentUI : public HorizontalAlignment {
public:
    void Init() { Collect(); }
    void AlignByTweener(Engine::Action onFinish) override;

    float tweenTime = MOVE_SECONDS;
    bool autoWhenStart = false;

private:
    bool IsAnchored() const override { return true; }
    void OnStart() override;
    Engine::Routine IE_Tween(Engine::Action onFinish);

    Engine::Tween mTweener;
};

} // namespace Utilities
