/*
 * Holds one table of texts, read from a JSON list whose positions are the ids. The constructor
 * only stores the keys; the texts are loaded by Init, or by the first call of Texts or Get, and
 * replaced when the language changes. Find turns a key into an id, and Get an id into a text.
 */
#include "game/content/texts/TextTable.h"

#include "core/debug/Debug.h"
#include "core/numbers/NumberText.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/device/Device.h"

#include <fmt/format.h>

#include <algorithm>

using namespace Engine;
using namespace Lumafen;

namespace Pellbolt {
TextTable::TextTable(std::string name, std::string_view keyList) : mName(std::move(name)) {
    // The position of a key becomes its id: "A, B" gives A the id 0 and B the id 1.
    for (const std::string_view key : NumberText::Split(keyList, ','))
        std::erase(idString.emplace_back(key), ' ');
}

std::string TextTable::CurrentLanguage() {
    return Device::GetSettings().GetString(LANGUAGE_SETTING) == VIETNAMESE ? VIETNAMESE : ENGLISH;
}

void TextTable::SetCurrentLanguage(std::string_view language) {
    if (language == CurrentLanguage())
        return;
    // Stored first, because Init reads the language back from the settings. Only this table is
    // reloaded.
    Device::GetSettings().SetString(LANGUAGE_SETTING, language);
    Init();
}

void TextTable::Init() {
    const std::string language = CurrentLanguage();
    if (language == mLanguageTemp)
        return;
    mLanguageTemp = language;
    mTexts = Load(language);
    // mLanguageTemp keeps the language asked for, so a table that failed is not tried again until
    // the language changes.
    if (mTexts.empty() && language != ENGLISH)
        mTexts = Load(ENGLISH);
    // A table shorter than its keys stands in for what is missing, but without any text there is no game to show.
    if (mTexts.empty())
        ReportBadAsset({fmt::format("Data/{}_{}.json", mName, ENGLISH), "is missing, empty or unreadable"});
}

std::vector<std::string> TextTable::Load(std::string_view language) const {
    const std::string path = fmt::format("Data/{}_{}", mName, language);
    std::vector<std::string> texts = GetJsonList(Resources::LoadText(path).value_or(""));
    if (texts.empty())
        Debug::LogError("Not Found file " + path);
    return texts;
}

const std::vector<std::string>& TextTable::Texts() {
    if (mLanguageTemp.empty())
        Init();
    return mTexts;
}

int TextTable::Find(std::string_view key) const {
    const auto found = std::ranges::find(idString, key);
    if (found != idString.end())
        return static_cast<int>(found - idString.begin());
    Debug::LogError(fmt::format("Not found idString {}", key));
    return -1;
}

const std::string& TextTable::Get(int id) {
    static const std::string NO_TEXT;
    // Texts() loads the table on first use, so it has to run before mTexts is indexed. A reference
    // into mTexts is good only until the next load.
    if (id >= 0 && id < std::ssize(Texts()))
        return mTexts[id];
    Debug::LogError(fmt::format("Not found id {}", id));
    return NO_TEXT;
}

std::vector<std::string> TextTable::GetJsonList(std::string_view json) {
    return Json::Read<std::vector<std::string>>(json).value_or(std::vector<std::string>{});
}

} // namespace Pellbolt
