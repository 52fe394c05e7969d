/*
 * Shows what is known of the cloud copy of the save and runs backup, restore and sign-in. Refresh
 * redraws everything from GameInitializer's present state, and it runs when the panel is enabled,
 * when a sign-in or download is announced, and after a successful backup. A restore goes from the
 * button through a yes/no popup to Restore, which imports the copy and reloads the Home scene. The
 * time of the last restore is kept in the game config, so the wait between restores is judged from
 * there and not from this panel.
 */
#include "screens/meta/settings/CloudPanel.h"

#include "engine/device/Device.h"
#include "engine/ui/CanvasGroup.h"
#include "game/state/GameData.h"
#include "game/state/GameInitializer.h"
#include "game/state/player/GameConfigGroup.h"
#include "screens/main/hub/MainPanel.h"
#include "services/social/GameServices.h"
#include "theme/Theme.h"
#include "toolkit/scenes/SceneLoader.h"

using namespace Engine;

namespace Pellbolt::UI {
namespace {

constexpr std::chrono::seconds BETWEEN_RESTORES{240};

std::string OrNoInfo(const std::string& text) {
    return text.empty() ? "No Info" : text;
}

} // namespace

void CloudPanel::OnStart() {
    mBtnBackup->onClick.Add(this, &CloudPanel::OnBtnBackup_Pressed);
    mBtnRestore->onClick.Add(this, &CloudPanel::OnBtnRestore_Pressed);
    mBtnLogin->onClick.Add(this, &CloudPanel::OntBtnLogin_Pressed);
}

// Subscriptions last only while the panel is enabled: OnDisabled takes both back, so each opening
// adds them once. The button handlers are added in OnStart instead and stay.
void CloudPanel::OnEnabled() {
    Refresh();
    GameInitializer::onDownloadedData().Add(this, &CloudPanel::OnDownloadedData);
    GameInitializer::onSignedIn().Add(this, &CloudPanel::OnSignedIn);
}

void CloudPanel::OnDisabled() {
    PellboltBasePanel::OnDisabled();
    GameInitializer::onDownloadedData().RemoveAll(this);
    GameInitializer::onSignedIn().RemoveAll(this);
}

void CloudPanel::Refresh() {
    const GameInitializer& game = GameInitializer::Instance();
    // An empty user id stands for signed out. It decides which of the two groups sharing the foot
    // of the popup is shown.
    const bool signedIn = !game.LoggedUserId().empty();
    mFunctionButtons->SetActive(signedIn);
    mMessageBox->SetActive(!signedIn);
    mBtnBackup->SetEnable(game.CanBackup());
    mBtnRestore->SetEnable(game.CanRestore() && CheckLastTimeRestore());

    // There may be no downloaded copy yet, so copy is tested for each field, and a missing one
    // reads "No Info". An empty string inside an existing copy reads the same.
    const StorageGameData* copy = game.DownloadedData();
    mTxtLastBackup->text = OrNoInfo(copy ? copy->updatedDate : "");
    mTxtUserId->text = OrNoInfo(copy ? copy->userId : "");
    mTxtUserName->text = OrNoInfo(copy ? copy->userName : "");
    mTxtMissionCleared->text = OrNoInfo(copy ? std::to_string(copy->comparisonData.totalMissionCompleted) : "");
    mTxtTotalGold->text = OrNoInfo(copy ? std::to_string(copy->comparisonData.gold) : "");
}

// Also reloads mLastTimeRestore from the config. The comparison is strict: after a restore at
// 12:00:00, one at 12:04:00 is still refused, and one at 12:04:01 is allowed.
bool CloudPanel::CheckLastTimeRestore() {
    mLastTimeRestore = GameData::Instance()->GameConfigGroup().LastTimeRestore();
    return Device::GetClock().Local() - mLastTimeRestore > BETWEEN_RESTORES;
}

void CloudPanel::OnBtnBackup_Pressed() {
    // Input is blocked until the answer comes, so a second backup cannot be started from here
    // meanwhile. It is given back on failure too, but the texts are redrawn only on success.
    CanvasGroup().interactable = false;
    GameInitializer::Instance().BackupGameData(Guarded(this, [this](bool succeeded) {
        CanvasGroup().interactable = true;
        if (succeeded)
            Refresh();
    }));
}

void CloudPanel::OnBtnRestore_Pressed() {
    MainPanel::instance()->ShowMessagePopup(std::make_shared<MessagesPopup::Message>(MessagesPopup::Message{
        .title = "RESTORE DATA",
        .content = "Your current data will be overwritten by Cloud Data, Do you want to do it?",
        .yesAction = Guarded(this, [this] { Restore(); }),
        .noAction = [] {},
        .yesActionLabel = "RESTORE",
        .noActionLabel = "CANCEL",
        .popupSize = {900, 500},
    }));
}

void CloudPanel::Restore() {
    const GameInitializer& game = GameInitializer::Instance();
    GameData& data = *GameData::Instance();
    // The copy is looked up again here because the question may have stood open for a while. If
    // there is none, or the import is refused, neither the account nor the restore time is written
    // and the scene stays.
    if (!game.DownloadedData() || !data.ImportData(game.DownloadedData()->gameData))
        return;
    data.GameConfigGroup().SetStorageAccount(game.LoggedUserId(), game.LoggedUserName());
    mLastTimeRestore = Device::GetClock().Local();
    data.GameConfigGroup().SetLastTimeRestore(mLastTimeRestore);
    // The old battle must not go on with the new save, so nothing here can be closed before the scene goes.
    Lock(true);
    Utilities::SceneLoader::ReloadScene("Home", LoadMode::Single, true, {}, {});
}

void CloudPanel::OntBtnLogin_Pressed() {
    Utilities::Services::GPGS::GameServices::Init();
}

} // namespace Pellbolt::UI
