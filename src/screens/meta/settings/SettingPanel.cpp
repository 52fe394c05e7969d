/*
 * Connects the settings popup to the saved game config. Refresh copies the stored values into the
 * widgets each time the panel is enabled, and each widget's change handler writes its new value
 * straight back through Settings(). The two tabs switch the options and credits groups on and off,
 * and the other buttons open links, push a sub-panel or hand over to the hub. Init has to run
 * after Build has made the credit panel and the tabs.
 */
#include "screens/meta/settings/SettingPanel.h"

#include "game/content/texts/Localization.h"
#include "game/state/GameData.h"
#include "game/state/GameInitializer.h"
#include "game/state/player/GameConfigGroup.h"
#include "screens/main/hub/MainPanel.h"
#include "screens/meta/settings/CloudPanel.h"
#include "screens/meta/settings/CreditPanel.h"
#include "screens/meta/settings/GiftCodePanel.h"
#include "screens/meta/settings/Links.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

// Fetches the config group anew for each call, so no handler holds on to a reference. GameData
// must exist by then, since the instance is dereferenced unchecked.
GameConfigGroup& Settings() {
    return GameData::Instance()->GameConfigGroup();
}

} // namespace

void SettingPanel::Init() {
    // Passed on by hand so that the credits have their text and height before the tab is first
    // opened. Roll measures that height.
    mCreditPanel->Init();
    mTabOptions->onValueChanged.Add(this, &SettingPanel::OnOptions_Changed);
    mTabCredits->onValueChanged.Add(this, &SettingPanel::OnCredits_Changed);
}

void SettingPanel::OnStart() {
    // The debug button is built with the rest but hidden here, and no click handler is added to
    // it.
    mBtnDebugPanel->SetActive(false);
    mInFiDisplayName->onValueChanged.Add(this, &SettingPanel::OnDisplayName_Changed);
    mInFiDisplayName->characterLimit = LONGEST_NAME;

    mTogMusic->onValueChanged.Add(this, &SettingPanel::OnTogMusic_Changed);
    mTogSFX->onValueChanged.Add(this, &SettingPanel::OnTogSFX_Changed);
    mTogVibration->onValueChanged.Add(this, &SettingPanel::OnTogVibration_Changed);
    mTogHints->onValueChanged.Add(this, &SettingPanel::OnTogHints_Changed);
    mTogNotification->onValueChanged.Add(this, &SettingPanel::OnTogNotification_Changed);

    mBtnAchievement->onClick.Add(this, &SettingPanel::OnBtnAchievement_Pressed);
    mBtnLoginFB->onClick.Add(this, &SettingPanel::OnBtnLoginFB_Pressed);
    mBtnLanguage->onClick.Add(this, &SettingPanel::OnBtnLanguage_Pressed);
    mBtnLeaderboard->onClick.Add(this, &SettingPanel::OnBtnLeaderboard_Pressed);
    mBtnCloudCode->onClick.Add(this, &SettingPanel::OnBtnCloudData_Pressed);
    mBtnGiftCode->onClick.Add(this, &SettingPanel::OnBtnGiftCode_Pressed);
    mBtnFeedback->onClick.Add(this, &SettingPanel::OnBtnFeedback_Pressed);
    mBtnPolicy->onClick.Add(this, &SettingPanel::OnBtnPolicy_Pressed);

    // These stay visible but cannot be pressed. Restore and Terms get no handler above, and those
    // of Achievement and Leaderboard are empty.
    for (auto* unavailable : {mBtnAchievement, mBtnLanguage, mBtnLeaderboard, mBtnRestoreProgess, mBtnTerms})
        unavailable->SetEnable(false);
    mBtnCloudCode->SetEnable(GameInitializer::ENABLE_CLOUD);
}

void SettingPanel::OnDisabled() {
    PellboltBasePanel::OnDisabled();
    mTweener.Kill();
}

// Every opening starts on the options tab, whichever was shown last. The switches take their state
// from the config, so a value changed elsewhere while the panel was closed shows up here.
void SettingPanel::Refresh() {
    mTabOptions->SetOn(true);
    mTabOptions->Refresh();
    mTabCredits->Refresh();
    mCurrentTab = Tab::Options;

    const GameConfigGroup& settings = Settings();
    mTogMusic->SetOn(settings.EnableMusic());
    mTogNotification->SetOn(settings.EnableNotification());
    mTogSFX->SetOn(settings.EnableSFX());
    mTogVibration->SetOn(settings.EnableVibration());
    mTogHints->SetOn(settings.EnableHint());
    mInFiDisplayName->SetText(settings.DisplayName(), false);
}

void SettingPanel::MoveToTop() {
    // A roll already held by this panel is ended first, since assigning a new one would lose the
    // handle that OnDisabled needs to stop it.
    mTweener.Kill();
    mTweener = CreditPanel::Roll(*mCreditPanel->mContent).OnComplete([this] {
        mCreditPanel->mContent->SetOffset(WithY(mCreditPanel->mContent->Offset(), mCreditPanel->mStartY));
        MoveToTop();
    });
}

void SettingPanel::OnOptions_Changed(bool on) {
    mGroupOptions->SetActive(on);
}

// Showing or hiding the group also enables or disables the credit panel inside it, and that starts
// its roll from the top or kills it.
void SettingPanel::OnCredits_Changed(bool on) {
    mGroupCredits->SetActive(on);
}

void SettingPanel::OnTogMusic_Changed(bool on) {
    Settings().SetEnableMusic(on);
}

void SettingPanel::OnTogSFX_Changed(bool on) {
    Settings().SetEnableSFX(on);
}

void SettingPanel::OnTogVibration_Changed(bool on) {
    Settings().SetEnableVibration(on);
}

void SettingPanel::OnTogHints_Changed(bool on) {
    Settings().SetEnableHint(on);
}

void SettingPanel::OnTogNotification_Changed(bool on) {
    Settings().SetEnableNotification(on);
}

// Runs on each change of the text and not once at the end, so the config holds the name as far as
// it has been typed.
void SettingPanel::OnDisplayName_Changed(const std::string& name) {
    Settings().SetDisplayName(name);
}

void SettingPanel::OnBtnLanguage_Pressed() {
    // Switches between two languages. Any current language other than English leads back to
    // English.
    const bool isEnglish = Localization::currentLanguage() == TextTable::ENGLISH;
    Localization::setCurrentLanguage(isEnglish ? TextTable::VIETNAMESE : TextTable::ENGLISH);
    Close();
    // Labels look their texts up as they are enabled.
    MainPanel& hub = *MainPanel::instance();
    // The new language is already set at this point, so the labels enabled by the second call pick
    // up the new texts.
    hub.SetActive(false);
    hub.SetActive(true);
}

void SettingPanel::OnBtnLoginFB_Pressed() {
    Links::Instance().OpenSocialPage();
}

void SettingPanel::OnBtnFeedback_Pressed() {
    Links::Instance().OpenStorePage();
}

void SettingPanel::OnBtnPolicy_Pressed() {
    Links::Instance().OpenPrivacyPolicy();
}

// The gift code and cloud panels are built along with this one and start hidden, so a press pushes
// the ready-made panel.
void SettingPanel::OnBtnGiftCode_Pressed() {
    PushPanel<GiftCodePanel>(mGfitCodePanel, false);
}

void SettingPanel::OnBtnCloudData_Pressed() {
    PushPanel<CloudPanel>(mCloudPanel, false);
}

// This panel is closed before the hub is asked for the debug panel.
void SettingPanel::OnBtnDebugPanel_Pressed() {
    Close();
    MainPanel::instance()->ShowDebugPanel();
}

} // namespace Pellbolt::UI
