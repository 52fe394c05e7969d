#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Pellbolt {

// The texts of one table in one language, by id or by the name of their key. Localization.h has the game's tables.
class TextTable {
public:
    static constexpr const char* ENGLISH = "english";
    static constexpr const char* VIETNAMESE = "vietnamease";
    // The stored setting that names the language.
    static constexpr const char* LANGUAGE_SETTING = "currentLanguage";

    // The keys are separated by commas, in id order.
    TextTable(std::string name, std::string_view keyList);

    // The stored choice, which all tables share; English unless it names a language we have.
    static std::string CurrentLanguage();
    void SetCurrentLanguage(std::string_view language);
    // Loads the current language, unless that is the one loaded.
    void Init();

    const std::vector<std::string>& Keys() const { return idString; }
    const std::vector<std::string>& Texts();
    // Both log a miss, and answer -1 or the empty text.
    int Find(std::string_view key) const;
    const std::string& Get(int id);

    static std::vector<std::string> GetJsonList(std::string_view json);

private:
    std::vector<std::string> Load(std::string_view language) const;

    std::string mName;
    std::vector<std::string> idString;
    std::vector<std::string> mTexts;
    std::string mLanguageTemp;
};

} // namespace Pellbolt
