#pragma once

#include "engine/device/Clock.h"
#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class Label;
}

namespace Utilities {
class SimpleTMPButton;
}

namespace Pellbolt::UI {

// Tells of the save's copy in the cloud, and offers to replace either with the other.
class CloudPanel : public PellboltBasePanel {
public:
    static CloudPanel& Build(Engine::Object& object);

    void Refresh();
    // Whether the last restore is long enough ago for another.
    bool CheckLastTimeRestore();

    void OnBtnBackup_Pressed();
    void OnBtnRestore_Pressed();
    void OntBtnLogin_Pressed();
    void OnSignedIn() { Refresh(); }
    void OnDownloadedData() { Refresh(); }

private:
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Restore();

    Engine::Label* mTxtUserId = nullptr;
    Engine::Label* mTxtUserName = nullptr;
    Engine::Label* mTxtLastBackup = nullptr;
    Engine::Label* mTxtMissionCleared = nullptr;
    Engine::Label* mTxtTotalGold = nullptr;
    Utilities::SimpleTMPButton* mBtnBackup = nullptr;
    Utilities::SimpleTMPButton* mBtnRestore = nullptr;
    Utilities::SimpleTMPButton* mBtnLogin = nullptr;
    Engine::Object* mMessageBox = nullptr;
    Engine::Object* mFunctionButtons = nullptr;
    Engine::DateTime mLastTimeRestore;
};

} // namespace Pellbolt::UI
