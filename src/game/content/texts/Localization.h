#pragma once

#include "engine/base/Shared.h"
#include "game/content/texts/TextKeys.h"
#include "game/content/texts/TextTable.h"

namespace Pellbolt {

// The world's one table for a set of keys: `Localization::Get(Localization::CASH)` or `Localization::Get("CASH")`.
// A miss is logged and gives the empty text.
template <class Keys>
class BasicLocalization : public Keys {
public:
    using ID = typename Keys::ID;

    static constexpr const char* defaultLanguage = TextTable::ENGLISH;

    static void Init() { Table().Init(); }
    static std::string currentLanguage() { return TextTable::CurrentLanguage(); }
    // Reloads this table; the others follow at their next Init.
    static void setCurrentLanguage(std::string_view language) { Table().SetCurrentLanguage(language); }

    static const std::vector<std::string>& idString() { return Table().Keys(); }
    static const std::vector<std::string>& GetTexts() { return Table().Texts(); }
    static std::vector<std::string> GetJsonList(std::string_view json) { return TextTable::GetJsonList(json); }

    static std::string Get(int id) { return Table().Get(id); }
    static std::string Get(std::string_view key) {
        int index = -1;
        return Get(key, index);
    }
    // The key of a numbered family, such as "PERK_NAME_" and 101.
    static std::string GetNumbered(std::string_view family, int number) {
        return Get(std::string(family) + std::to_string(number));
    }
    // These two also tell the key's id, for the caller to keep. A miss makes the index -1 and leaves the ID alone.
    static std::string Get(std::string_view key, int& index) {
        index = Table().Find(key);
        return index < 0 ? std::string() : Get(index);
    }
    static std::string Get(std::string_view key, ID& id) {
        int index = -1;
        std::string text = Get(key, index);
        if (index >= 0)
            id = static_cast<ID>(index);
        return text;
    }

private:
    struct Instance : TextTable {
        Instance() : TextTable(Keys::TABLE_NAME, Keys::KEY_LIST) {}
    };

    static TextTable& Table() { return Engine::Shared<Instance>(); }
};

using Localization = BasicLocalization<LocalizationKeys>;

// The main table is these six sheets, joined.
using Common_Localization = BasicLocalization<Common_LocalizationKeys>;
using AttPerk_Localization = BasicLocalization<AttPerk_LocalizationKeys>;
using Shop_Localization = BasicLocalization<Shop_LocalizationKeys>;
using Perk_Localization = BasicLocalization<Perk_LocalizationKeys>;
using Hero_Localization = BasicLocalization<Hero_LocalizationKeys>;
using Credit_Localization = BasicLocalization<Credit_LocalizationKeys>;

} // namespace Pellbolt
