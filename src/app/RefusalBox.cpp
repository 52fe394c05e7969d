#include "app/RefusalBox.h"

#include "core/save/OneKeyDataSaver.h"
#include "core/save/PrefFileData.h"
#include "engine/base/Refusal.h"
#include "engine/device/Device.h"
#include "engine/device/MemorySettings.h"
#include "engine/device/system/FileSettings.h"
#include "engine/scene/World.h"
#include "engine/window/Alert.h"
#include "game/content/texts/Localization.h"
#include "game/content/texts/RefusalNotice.h"
#include "game/state/GameData.h"

using namespace Engine;

namespace Pellbolt {

void ShowRefusal(const std::exception& failure, const std::filesystem::path& dataFolder) {
    if (const auto* refusal = dynamic_cast<const Refusal*>(&failure)) {
        const RefusalNotice notice = NoticeOf(*refusal, dataFolder);
        ShowAlert(notice.title, notice.text, notice.button);
    }
}

RefusalNotice NoticeOf(const Refusal& refusal, const std::filesystem::path& dataFolder) {
    std::optional<RefusalNotice> notice;
    try {
        // The game's world is gone; this one only reads the tables and the folder's settings.
        World world;
        ReadSettingsOf(dataFolder);
        Localization::Init();
        notice = RefusalNotice::Of(refusal);
    } catch (const std::exception&) {
        // Without assets there are no tables.
    }
    return notice ? *notice : RefusalNotice{std::string(refusal.Title()), refusal.what(), "Close"};
}

void ReadSettingsOf(const std::filesystem::path& dataFolder) {
    if (dataFolder.empty())
        return;
    try {
        Device::Install(std::shared_ptr<StoredSettings>(FileSettings::ToRead(dataFolder)));
        // The copy that the save goes on from is the one whose settings count, as at a start.
        Lumafen::OneKeyDataSaver saver(GameData::SAVE_KEY, Lumafen::PrefFileData::create());
        GameData::OpenSave(saver);
    } catch (const std::exception&) {
        // A save that cannot be read, which may be why the start was refused, leaves the settings that a fresh world
        // has, and so the texts in English.
        Device::Install(std::make_shared<MemorySettings>());
    }
}

} // namespace Pellbolt
