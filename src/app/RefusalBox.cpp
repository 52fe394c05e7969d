#include "app/RefusalBox.h"

#include "engine/assets/Resources.h"
#include "engine/base/Refusal.h"
#include "engine/device/system/SettingsText.h"
#include "engine/scene/World.h"
#include "engine/window/Alert.h"
#include "game/content/texts/Localization.h"
#include "game/content/texts/RefusalNotice.h"

using namespace Engine;

namespace Pellbolt {

void ShowRefusal(const std::exception& failure, const std::filesystem::path& dataFolder) {
    const auto* refusal = dynamic_cast<const Refusal*>(&failure);
    if (!refusal)
        return;
    std::optional<RefusalNotice> notice;
    try {
        // The refused game's world is gone; this one only reads the tables, with settings of its own in memory.
        World world;
        Localization::setCurrentLanguage(StoredLanguage(dataFolder));
        Localization::Init();
        notice = RefusalNotice::Of(*refusal);
    } catch (const std::exception&) {
        // Without assets there are no tables.
    }
    if (!notice)
        notice = RefusalNotice{"Pellbolt cannot start", refusal->what(), "Close"};
    ShowAlert(notice->title, notice->text, notice->button);
}

std::string StoredLanguage(const std::filesystem::path& dataFolder) {
    for (const char* name : {"settings.json", "settings.json.bak"}) {
        if (dataFolder.empty())
            break;
        const std::filesystem::path file = dataFolder / name;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error))
            continue;
        const StoredSettings::Entries entries = ReadSettingsText(Resources::ReadFile(file).value_or("")).entries;
        if (const auto found = entries.find(TextTable::LANGUAGE_SETTING);
            found != entries.end() && !found->second.empty())
            return found->second;
    }
    return TextTable::ENGLISH;
}

} // namespace Pellbolt
