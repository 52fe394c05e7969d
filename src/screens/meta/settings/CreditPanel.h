#pragma once

#include "engine/tween/Tween.h"
#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Label;
}

namespace Pellbolt::UI {

// The credits, which roll for as long as they are shown.
class CreditPanel : public PellboltBasePanel {
public:
    // How far the roll runs on past its last line: half the height of the window it is seen through.
    static constexpr float RUN_OUT = 400;

    static CreditPanel& Build(Engine::Object& object);
    // Rolls any content up and out of sight.
    static Engine::Tween Roll(Engine::Object& content);

    void Init() override;
    void MoveToTop();

    float mStartY = 0;
    Engine::Object* mViewPort = nullptr;
    Engine::Object* mContent = nullptr;
    Engine::Label* mTxtDescripton = nullptr;

private:
    void OnStart() override { StartRoutine(IEStart()); }
    void OnEnabled() override;
    void OnDisabled() override;
    Engine::Routine IEStart();

    Engine::Tween mTweener;
    bool mJustStart = true;
};

} // namespace Pellbolt::UI
