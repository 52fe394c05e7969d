/*
 * Builds the settings popup from the outside in: frame, two tabs, one page, and in that page an
 * options group and a credits group on the same area. BuildOptions fills the first with a name
 * field, five switches and a grid of ten buttons. The gift code and cloud popups are spawned here
 * as well, hidden, so that opening them later needs no building. No handler is connected here.
 */
#include "screens/meta/settings/CloudPanel.h"
#include "screens/meta/settings/CreditPanel.h"
#include "screens/meta/settings/GiftCodePanel.h"
#include "screens/meta/settings/SettingPanel.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {

using namespace Theme;

namespace {

constexpr float ROW_HEIGHT = 84;

// Rows are stacked downwards from the top of the page: index 0 sits at -60, index 1 at -144 and
// index 5 at -480. The caption also names the row, so it is moved into the label only after
// AddGroup has used it.
Object& AddRow(Object& page, int index, std::string_view icon, std::string caption) {
    Object& row = AddGroup(page, caption, Across(Anchor::TOP, -60 - ROW_HEIGHT * index, ROW_HEIGHT, 28));
    AddIcon(row, icon, At(Anchor::LEFT, 26, 0, 52, 52));
    // The icon is 52 wide around 26 and so ends at 52. The text starts at 72, and 150 is left free
    // on the right for a switch.
    AddLabel(row, std::move(caption), Fill(72, 0, 150, 0), HEADING.Sized(32).Left());
    return row;
}

} // namespace

SettingPanel& SettingPanel::Build(Object& object) {
    auto& panel = object.Add<SettingPanel>();
    const Frame frame = AddPopup(object, {.size = {660, 1260}, .title = "SETTINGS", .closeButton = "btnBack"});
    panel.btnBack = frame.close;

    // Both tabs join this one group, which ties them together as alternatives.
    auto& tabs = frame.body.Add<ToggleGroup>();
    panel.mTabOptions = &AddTab(frame.body, "mTabOptions", "Options", At(Anchor::TOP, -135, -126, 260, 88), tabs);
    panel.mTabCredits = &AddTab(frame.body, "mTabCredits", "Credits", At(Anchor::TOP, 135, -126, 260, 88), tabs);
    Object& page = AddPanel(frame.body, "well", Fill(32, 164, 32, 36));
    panel.mGroupOptions = &AddGroup(page, "mGroupOptions");
    panel.BuildOptions();

    panel.mGroupCredits = &AddGroup(page, "mGroupCredits");
    // Hidden before the credit panel is spawned inside it, so the page opens with the options
    // alone on show.
    panel.mGroupCredits->SetActive(false);
    AddFigure(*panel.mGroupCredits, "bard", At(Anchor::BOTTOM, 0, 28, 0, 0), 0.9f, "idle");
    // The 230 left free at the bottom keeps the rolling text clear of the figure standing there.
    panel.mCreditPanel =
        &AddGroup(*panel.mGroupCredits, "roll", Fill(0, 0, 0, 230)).Spawn("CreditPanel", &CreditPanel::Build);

    panel.mBtnDebugPanel =
        &AddRoundButton(frame.body, "mBtnDebugPanel", "icon_gear", At(Anchor::TOP_LEFT, 30, -20, 88, 88));
    panel.mGfitCodePanel = &object.Spawn("GiftCodePanel", &GiftCodePanel::Build);
    panel.mGfitCodePanel->SetActive(false);
    panel.mCloudPanel = &object.Spawn("CloudPanel", &CloudPanel::Build);
    panel.mCloudPanel->SetActive(false);
    return panel;
}

void SettingPanel::BuildOptions() {
    Object& page = *mGroupOptions;
    // Shared by the name field and addSwitch, so rows appear in the order of the calls: the name
    // takes 0 and the switches 1 to 5. Moving a call moves its row.
    int rows = 0;
    mInFiDisplayName = &AddInputField(AddRow(page, rows++, "icon_crown", "Name"), "mInFiDisplayName", "Your name",
                                      At(Anchor::RIGHT, -170, 0, 340, 80));
    // Captures rows by reference, as each call has to advance the same counter.
    const auto addSwitch = [&](std::string name, std::string_view icon, std::string caption) {
        return &AddSwitch(AddRow(page, rows++, icon, std::move(caption)), std::move(name),
                          At(Anchor::RIGHT, -68, 0, 0, 0));
    };
    mTogMusic = addSwitch("mTogMusic", "icon_music", "Music");
    mTogSFX = addSwitch("mTogSFX", "icon_sound", "Sound");
    mTogVibration = addSwitch("mTogVibration", "icon_vibration", "Vibration");
    mTogHints = addSwitch("mTogHints", "icon_help", "Hints");
    mTogNotification = addSwitch("mTogNotification", "icon_bell", "Notifications");

    // Ten buttons in two columns make five rows, and 5 * 88 plus 4 gaps of 10 is the height of
    // 480. One more row would need 98 more.
    Object& grid = AddGrid(page, Across(Anchor::BOTTOM, 264, 480), 2, 10);
    // The position is left at 0, 0 because the grid places its children. They appear in the order
    // in which they are added.
    const auto addButton = [&grid](std::string name, std::string text, std::string_view icon) {
        return &AddButton(grid, std::move(name), std::move(text), At(0, 0, 272, 88), Hue::Purple, icon);
    };
    mBtnGiftCode = addButton("mBtnGiftCode", "Gift code", "icon_gift");
    mBtnFeedback = addButton("mBtnFeedback", "Feedback", "icon_mail");
    mBtnLoginFB = addButton("mBtnLoginFB", "Community", "icon_team");
    mBtnPolicy = addButton("mBtnPolicy", "Privacy", "icon_document");
    mBtnLanguage = addButton("mBtnLanguage", "Language", "icon_language");
    mBtnCloudCode = addButton("mBtnCloudCode", "Cloud", "icon_cloud");
    mBtnAchievement = addButton("mBtnAchievement", "Trophies", "icon_trophy");
    mBtnLeaderboard = addButton("mBtnLeaderboard", "Ranking", "icon_crown");
    mBtnRestoreProgess = addButton("mBtnRestoreProgess", "Restore", "icon_swap");
    mBtnTerms = addButton("mBtnTerms", "Terms", "icon_info");
}

} // namespace Pellbolt::UI
