#include "screens/meta/system/SystemPanel.h"

#include "battle/SortingOrders.h"
#include "core/settings/DevSetting.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "screens/main/developer/DisplayFPS.h"
#include "theme/Theme.h"
#include "toolkit/net/EmailHelper.h"

#include <fmt/format.h>

using namespace Engine;
using Lumafen::DevSetting;

namespace Pellbolt::UI {

SystemPanel& SystemPanel::Build(Object& object) {
    auto& panel = object.Add<SystemPanel>();
    object.Add<Engine::Canvas>(SortingOrders::SYSTEM);
    panel.mDisplayFPS = &object.Spawn("DisplayFPS", &DisplayFPS::Build);
    panel.mMessagePopup = &object.Spawn("MessagesPopup", &MessagesPopup::Build);
    panel.mMessagePopup->SetActive(false);
    // There is no dim layer here for the box to stand on.
    Theme::AddShade(panel.mMessagePopup->Owner()).Owner().SetSiblingIndex(0);
    return panel;
}

SystemPanel* SystemPanel::Instance() {
    return Shared<Handle<SystemPanel>>();
}

void SystemPanel::OnCreated() {
    PanelController::OnCreated();
    if (Instance())
        Owner().Destroy();
    else
        Shared<Handle<SystemPanel>>() = this;
}

void SystemPanel::OnStart() {
    DevSetting::onShowFPS().Add(this, &SystemPanel::OnShowFPS);
    mDisplayFPS->SetActive(DevSetting::instance().profile.showFPS);
}

void SystemPanel::OnUpdate() {
    if (!mDisplayFPS->IsActive())
        SetEnabled(false);
}

void SystemPanel::OnShowFPS(bool show) {
    mDisplayFPS->SetActive(show);
    SetEnabled(true);
}

void SystemPanel::ShowMessagePopup(std::shared_ptr<MessagesPopup::Message> message) {
    mMessageQueue.Show(*this, *mMessagePopup, std::move(message));
}

void SystemPanel::OnLogMessageReceived(const std::string& condition, const std::string& stackTrace, LogType type) {
    if (type != LogType::Exception)
        return;
    const auto mailReport = [report = fmt::format("LOG ENTRY: {}\n{}", condition, stackTrace)] {
        using namespace Utilities::EmailHelper;
        SendEmailByDefaultApp(CreateEmailReportSubject(), report, DevSetting::instance().profile.crashEmail);
    };
    ShowMessagePopup(std::make_shared<MessagesPopup::Message>(MessagesPopup::Message{
        .title = "Fatal Error",
        .content = "Please contact support.",
        .yesAction = [] { World::Current().RequestQuit(); },
        .additionalAction = mailReport,
        .yesActionLabel = "Quit",
        .noActionLabel = "Ignore",
        .additionalActionLabel = "Email Us",
        .popupSize = {650, 500},
        .allowIgnore = false,
        .lockPopup = true,
    }));
}

} // namespace Pellbolt::UI
