/*
 * Tells the player when the save is in trouble. TellAboutTheSave runs from MainPanel::Init and,
 * unless the save was whole, joins what happened with where the files were kept into one message
 * box. OnSaveFailed answers an event during play and shows only a short warning.
 */
#include "engine/device/Device.h"
#include "game/content/texts/Localization.h"
#include "game/state/GameData.h"
#include "screens/main/hub/MainPanel.h"

#include <fmt/format.h>

#include <filesystem>

using namespace Engine;

namespace Pellbolt::UI {
namespace {

using EntryTrust = GameData::EntryTrust;

constexpr Vec2 NOTICE_SIZE{940, 640};

std::string WhatHappened(EntryTrust trust) {
    switch (trust) {
    case EntryTrust::Restored:
        return Localization::Get(Localization::SAVE_RESTORED);
    case EntryTrust::Partial:
        return Localization::Get(Localization::SAVE_PARTIAL);
    case EntryTrust::PartialWithoutCopy:
        return Localization::Get(Localization::SAVE_DAMAGED_ALONE);
    // Takes in every value not named above, so a new one added to the enum would be reported as a
    // lost save until it gets a case.
    default:
        return Localization::Get(Localization::SAVE_LOST);
    }
}

// The folder, and the names of the files in it.
std::string WhereTheyAreKept() {
    const std::vector<std::string> places = Device::GetSettings().KeptAside();
    // An empty result makes the caller leave out the second paragraph.
    if (places.empty())
        return {};
    std::vector<std::string> names;
    for (const std::string& place : places)
        names.push_back(std::filesystem::path(place).filename().string());
    // In full, since the player may have started the game from anywhere.
    const std::string folder = std::filesystem::absolute(places.front()).lexically_normal().parent_path().string();
    // The pattern is a localised text known only at run time, hence fmt::runtime; a malformed one
    // throws here and is not caught by the compiler. The folder is taken from the first path
    // alone, so the sentence holds only if all the files share it.
    return fmt::format(fmt::runtime(Localization::Get(Localization::SAVE_KEPT_IN)), folder, fmt::join(names, ", "));
}

} // namespace

void MainPanel::TellAboutTheSave() {
    const EntryTrust trust = GameData().TakeStartTrust();
    if (trust == EntryTrust::Whole)
        return;
    const std::string kept = WhereTheyAreKept();
    ShowMessagePopup(std::make_shared<MessagesPopup::Message>(MessagesPopup::Message{
        .title = Localization::Get(Localization::SAVE_NOTICE_TITLE),
        .content = kept.empty() ? WhatHappened(trust) : WhatHappened(trust) + "\n\n" + kept,
        .yesAction = [] {},
        .yesActionLabel = Localization::Get(Localization::SAVE_NOTICE_OK),
        .popupSize = NOTICE_SIZE,
        .allowIgnore = true,
    }));
}

void MainPanel::OnSaveFailed(const SaveFailedEvent& /*event*/) {
    ShowWarningTooltip(Owner(), {Localization::Get(Localization::SAVE_FAILED)});
}

} // namespace Pellbolt::UI
