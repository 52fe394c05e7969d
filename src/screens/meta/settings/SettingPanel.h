/*
 * Declares the settings popup, whose code is split in two: one part builds the widgets and fills
 * the pointers below, the other connects them to the game config. Build comes first, then Init for
 * the tabs and credits, and OnStart for the remaining handlers. OnEnabled refreshes the widgets on
 * each showing.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "screens/main/hub/PellboltBasePanel.h"

namespace Engine {
class InputField;
}

namespace Utilities {
class CustomToggleSlider;
class CustomToggleTab;
class SimpleTMPButton;
} // namespace Utilities

namespace Pellbolt::UI {

class CloudPanel;
class CreditPanel;
class GiftCodePanel;

// The player's settings and the credits. A change takes effect at once, and is stored with the next save.
class SettingPanel : public PellboltBasePanel {
public:
    enum class Tab { Options, Credits };

    // Given to the name field as its character limit in OnStart. OnDisplayName_Changed does not
    // check the length again.
    static constexpr std::size_t LONGEST_NAME = 20;

    static SettingPanel& Build(Engine::Object& object);

    // Uses mCreditPanel and both tabs, which are null until Build has run.
    void Init() override;
    void Refresh();
    void MoveToTop();

    void OnOptions_Changed(bool on);
    void OnCredits_Changed(bool on);
    void OnTogMusic_Changed(bool on);
    void OnTogSFX_Changed(bool on);
    void OnTogVibration_Changed(bool on);
    void OnTogHints_Changed(bool on);
    void OnTogNotification_Changed(bool on);
    void OnDisplayName_Changed(const std::string& name);

    void OnBtnLanguage_Pressed();
    void OnBtnLoginFB_Pressed();
    void OnBtnFeedback_Pressed();
    void OnBtnPolicy_Pressed();
    void OnBtnGiftCode_Pressed();
    void OnBtnCloudData_Pressed();
    // Empty, as is the next one. OnStart connects both and then disables their buttons.
    void OnBtnAchievement_Pressed() {}
    void OnBtnLeaderboard_Pressed() {}
    void OnBtnDebugPanel_Pressed();

private:
    void OnStart() override;
    void OnEnabled() override { Refresh(); }
    void OnDisabled() override;
    // Called by Build once mGroupOptions is set, as it adds its rows and buttons to that group.
    void BuildOptions();

    // The widget pointers from here on are filled by Build and BuildOptions. They point at objects
    // in this panel's own tree, which the panel does not delete itself.
    Utilities::CustomToggleTab* mTabOptions = nullptr;
    Utilities::CustomToggleTab* mTabCredits = nullptr;
    Engine::Object* mGroupOptions = nullptr;
    Engine::Object* mGroupCredits = nullptr;
    Engine::InputField* mInFiDisplayName = nullptr;
    Utilities::CustomToggleSlider* mTogMusic = nullptr;
    Utilities::CustomToggleSlider* mTogSFX = nullptr;
    Utilities::CustomToggleSlider* mTogVibration = nullptr;
    Utilities::CustomToggleSlider* mTogHints = nullptr;
    Utilities::CustomToggleSlider* mTogNotification = nullptr;
    Utilities::SimpleTMPButton* mBtnAchievement = nullptr;
    Utilities::SimpleTMPButton* mBtnLeaderboard = nullptr;
    Utilities::SimpleTMPButton* mBtnLoginFB = nullptr;
    Utilities::SimpleTMPButton* mBtnLanguage = nullptr;
    Utilities::SimpleTMPButton* mBtnFeedback = nullptr;
    Utilities::SimpleTMPButton* mBtnCloudCode = nullptr;
    Utilities::SimpleTMPButton* mBtnGiftCode = nullptr;
    Utilities::SimpleTMPButton* mBtnRestoreProgess = nullptr;
    Utilities::SimpleTMPButton* mBtnTerms = nullptr;
    Utilities::SimpleTMPButton* mBtnPolicy = nullptr;
    Utilities::JustButton* mBtnDebugPanel = nullptr;
    // Spawned as children of this panel and switched off until their buttons push them.
    GiftCodePanel* mGfitCodePanel = nullptr;
    CloudPanel* mCloudPanel = nullptr;
    // Sits inside mGroupCredits, so it is shown and hidden with that tab.
    CreditPanel* mCreditPanel = nullptr;
    Tab mCurrentTab = Tab::Options;
    // Holds the roll started by MoveToTop, so that OnDisabled can kill it.
    Engine::Tween mTweener;
};

} // namespace Pellbolt::UI
