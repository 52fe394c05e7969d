#pragma once

#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Label;
class Skeleton;
} // namespace Engine

namespace Pellbolt::UI {

// Says how long the slot machine stays closed, and invites the player in once it has opened.
class SlotMessagePopup : public PellboltBasePanel {
public:
    enum PopupType { PROMPT, TIMER };

    static SlotMessagePopup& Build(Engine::Object& object);

    void promptPlay();
    void showTimer();
    void BtnPlayOrOk_Pressed();

private:
    void OnStart() override;
    void OnUpdate() override;
    void SetType(PopupType type);

    Engine::Label* mTxtMessage = nullptr;
    Engine::Label* mTxtTimer = nullptr;
    Engine::Label* mTxtBtnCaptain = nullptr;
    Utilities::JustButton* mBtnPlayOrOk = nullptr;
    Engine::Skeleton* mSlotAnimation = nullptr;
    Engine::Object* mFxIdle = nullptr;

    PopupType mPopupType = PROMPT;
    std::int64_t mShownSeconds = 0;
};

} // namespace Pellbolt::UI
