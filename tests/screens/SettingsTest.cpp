/*
 * Drives the settings screen, the debug panel and the system overlay inside a running game, and
 * judges each by the game data, the top panel, the shown text and the links opened. The tests
 * share the GameData singleton and change it directly before pressing buttons. Both restore tests
 * go through RestoreFrom(), which puts a fake cloud behind the online port and walks the whole
 * dialogue. Panels need time after a press, so Settle() stands between opening something and using
 * it.
 */
#include "battle/tap/TapMechanics.h"
#include "core/settings/DevSetting.h"
#include "engine/json/Json.h"
#include "engine/scene/Time.h"
#include "engine/ui/InputField.h"
#include "game/ports/OnlinePort.h"
#include "game/state/GameInitializer.h"
#include "game/state/GameState.h"
#include "screens/ScreensTest.h"
#include "screens/meta/settings/Links.h"
#include "screens/meta/settings/SettingPanel.h"
#include "screens/meta/system/SystemPanel.h"

using namespace Engine;
using namespace Pellbolt;
using namespace Pellbolt::UI;

namespace {

// A cloud that holds one record.
struct Cloud : OnlinePort {
    // The record is turned into text here, so later changes to the game cannot reach what the
    // cloud hands out.
    explicit Cloud(const StorageGameData& record) : text(Json::Write(record)) {}
    bool IsStorageReady() const override { return true; }
    void CheckConnection(Result onConnected) override { onConnected(true); }
    // Answers before returning and leaves the other two callbacks uncalled, so a restore gets its
    // text without waiting for a frame.
    void DownloadFile(const SavedFileDefinition&, FoundFile found, Action, Action) override { found(text); }

    std::string text;
};

class SettingsTest : public ScreensTest {
protected:
    static GameConfigGroup& Settings() { return GameData::Instance()->GameConfigGroup(); }

    void Settle() { Run(0.6); }
    void OpenSettings() {
        Hub().ShowSettingPanel();
        Settle();
    }

    // The cloud, the user id and the enabling flag must be in place before the screen opens. The
    // cloud page is opened before the login on purpose: it has to say "No Info" first, and only
    // OnLoggedGPGS() brings the record that mBtnRestore then offers. The longer run at the end
    // leaves time for the battle to start again.
    void RestoreFrom(const StorageGameData& record) {
        OnlinePort::Wire<Cloud>(record);
        Lumafen::DevSetting::instance().profile.testUserId = "ada";
        GameInitializer::Instance().cloudEnabled = true;
        OpenSettings();
        Hub().SettingPanel()->OnBtnCloudData_Pressed();
        Settle();
        EXPECT_TRUE(Says("No Info"));
        GameInitializer::Instance().OnLoggedGPGS();
        Click("mBtnRestore");
        Settle();
        Click("mBtnYes");
        Run(2);
    }
};

TEST_F(SettingsTest, ARestoreStartsTheBattleAgainFromTheCloudsSave) {
    GameData& data = *GameData::Instance();
    data.CurrenciesGroup().AddGold(77);
    data.SaveGame();
    const StorageGameData record = data.BuildStorageData();
    // Makes the live game differ from the record: 78 gold against 77. Without it the check below
    // would pass even if nothing were restored.
    data.CurrenciesGroup().AddGold(1);

    RestoreFrom(record);
    EXPECT_EQ(data.CurrenciesGroup().Gold(), 77);
    EXPECT_EQ(Settings().StorageUserId(), "ada");
    EXPECT_EQ(Top(), "GameplayPanel");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SettingsTest, ARestoreOfSomethingThatIsNoSaveChangesNothing) {
    GameData::Instance()->CurrenciesGroup().AddGold(77);
    RestoreFrom({});
    EXPECT_EQ(GameData::Instance()->CurrenciesGroup().Gold(), 77);
    EXPECT_EQ(Settings().StorageUserId(), "");
    // The refusal logs exactly one error. The fixture fails on logged errors, so the log is
    // cleared once this one has been counted.
    EXPECT_THAT(mErrors, testing::SizeIs(1));
    ClearLog();
}

TEST_F(SettingsTest, EverySwitchAndTheNameAreFoundAgainAfterARestart) {
    const std::pair<const char*, bool (GameConfigGroup::*)() const> switches[] = {
        {"mTogMusic", &GameConfigGroup::EnableMusic},
        {"mTogSFX", &GameConfigGroup::EnableSFX},
        {"mTogVibration", &GameConfigGroup::EnableVibration},
        {"mTogHints", &GameConfigGroup::EnableHint},
        {"mTogNotification", &GameConfigGroup::EnableNotification}};
    Settings().SetDisplayName("Ada");
    OpenSettings();
    for (const auto& [name, isOn] : switches) {
        EXPECT_TRUE((Settings().*isOn)()) << name;
        Click(name);
        EXPECT_FALSE((Settings().*isOn)()) << name;
    }

    Relaunch();
    OpenSettings();
    EXPECT_TRUE(Says("Ada"));
    for (const auto& [name, isOn] : switches) {
        // The click proves that "off" was stored. A switch that had come back on would be turned
        // off by it, and the check for "on" would fail.
        Click(name);
        EXPECT_TRUE((Settings().*isOn)()) << name;
    }
}

// Those that leave the screen for another do so also with the gift code open on it.
TEST_F(SettingsTest, AButtonThatLeavesClosesTheScreenWithWhatItHoldsOpen) {
    const std::pair<void (SettingPanel::*)(), const char*> leavings[] = {
        {&SettingPanel::OnBtnDebugPanel_Pressed, "DebugPanel"},
        {&SettingPanel::OnBtnLanguage_Pressed, "GameplayPanel"}};
    for (const auto& [leave, top] : leavings) {
        OpenSettings();
        SettingPanel& settings = *Hub().SettingPanel();
        settings.OnBtnGiftCode_Pressed();
        Settle();
        // Makes sure the gift code really is open; otherwise its absence after leaving would prove
        // nothing.
        ASSERT_TRUE(Says("No Connection"));
        (settings.*leave)();
        Settle();
        EXPECT_EQ(Top(), top);
        EXPECT_FALSE(settings.IsOnStack() || settings.IsActive());
        EXPECT_FALSE(Says("No Connection"));
        PressBack();
        Settle();
    }
}

TEST_F(SettingsTest, TheRatingIsAskedForOnceFromFloorSixAndAnEmptyLinkOpensNothing) {
    Hub().CheckToShowPopup(5);
    EXPECT_EQ(Top(), "GameplayPanel");
    OpenSettings();
    Click("mBtnPolicy");
    EXPECT_THAT(mDesktop->OpenedUrls(), testing::IsEmpty());
    PressBack();
    Settle();

    Links::Instance().applicationId = "org.example game";
    // Floor 5 asked for nothing and floor 6 asks. Once Rated() is set, floor 7 stays quiet. The
    // space in the id has to arrive in the link as %20.
    Hub().CheckToShowPopup(6);
    Settle();
    Click("mBtnRate");
    EXPECT_TRUE(Settings().Rated());
    EXPECT_THAT(mDesktop->OpenedUrls(), testing::ElementsAre("appstream://org.example%20game"));
    Hub().CheckToShowPopup(7);
    EXPECT_EQ(Top(), "GameplayPanel");
}

TEST_F(SettingsTest, TheDebugPanelAppliesItsTablesOnlyWhenAllOfThemAreNumbers) {
    Hub().ShowDebugPanel();
    Settle();
    // Shown() gives null for a field that is not on screen, so the debug panel must be open before
    // this is used.
    const auto enter = [](const char* field, const char* text) { Shown(field)->Get<InputField>()->SetText(text); };
    const float before = TapMechanics::SpeedBonus();
    enter("mLevelsSpeedPointInput0", "7.5");
    enter("mLevelsTapLimitInput1", "many");
    Click("mBtnApply");
    EXPECT_EQ(TapMechanics::SpeedBonus(), before);
    // Only the wrong field is corrected. The 7.5 typed earlier is still in its own field and takes
    // effect with this second press.
    enter("mLevelsTapLimitInput1", "20");
    Click("mBtnApply");
    EXPECT_EQ(TapMechanics::SpeedBonus(), 7.5f);
}

TEST_F(SettingsTest, TheSystemOverlayQueuesMessagesAndFollowsTheFrameRateSetting) {
    SystemPanel& system = *SystemPanel::Instance();
    const auto first =
        std::make_shared<MessagesPopup::Message>(MessagesPopup::Message{.content = "First", .yesAction = [] {}});
    system.ShowMessagePopup(first);
    // The same message object is queued twice but takes one answer: after a single mBtnYes the
    // fatal error is already showing. The warning adds no popup, as the report sent next contains
    // "boom".
    system.ShowMessagePopup(first);
    system.OnLogMessageReceived("nothing", "", SystemPanel::LogType::Warning);
    system.OnLogMessageReceived("boom", "here", SystemPanel::LogType::Exception);
    Settle();
    Click("mBtnYes", system.Owner());
    Settle();
    EXPECT_TRUE(Says("Fatal Error", system.Owner()));
    Click("mBtnAdditionalDo", system.Owner());
    EXPECT_THAT(mDesktop->OpenedUrls(), testing::ElementsAre(testing::HasSubstr("boom")));
    Click("mBtnYes", system.Owner());
    Settle();
    EXPECT_TRUE(World().IsQuitRequested());

    Lumafen::DevSetting::instance().setShowFPS(true);
    Run(1.1);
    EXPECT_TRUE(Says("FPS: 60", system.Owner()));
}

} // namespace
