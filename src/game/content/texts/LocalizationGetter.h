#pragma once

#include "game/content/texts/Localization.h"

#include <map>

namespace Pellbolt {

// One text of a table, whose key is searched for only once.
template <class Table>
class BasicLocalizationGetter {
public:
    BasicLocalizationGetter(std::string key, std::string fallback)
        : key(std::move(key)), defaultStr(std::move(fallback)) {}

    // A backslash and an n in the text become a line break.
    std::string Get() {
        if (!mCheckKey)
            Table::Get(key, mIndex);
        mCheckKey = true;
        std::string text = TextOr(mIndex, "");
        for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;)
            text.replace(at, 2, "\n");
        return text.empty() ? defaultStr : text;
    }

    // The key itself stands in for a text that is missing.
    static std::string GetCached(const std::string& key) {
        const auto [entry, isNew] = Engine::Shared<Cache>().cachedTexts.try_emplace(key, -1);
        if (isNew)
            Table::Get(key, entry->second);
        return TextOr(entry->second, key);
    }

    std::string key;
    std::string defaultStr;

private:
    struct Cache {
        std::map<std::string, int> cachedTexts;
    };

    static std::string TextOr(int index, const std::string& fallback) {
        const std::string text = index < 0 ? "" : Table::Get(index);
        return text.empty() ? fallback : text;
    }

    int mIndex = -1;
    bool mCheckKey = false;
};

using LocalizationGetter = BasicLocalizationGetter<Localization>;
using Common_LocalizationGetter = BasicLocalizationGetter<Common_Localization>;
using AttPerk_LocalizationGetter = BasicLocalizationGetter<AttPerk_Localization>;
using Shop_LocalizationGetter = BasicLocalizationGetter<Shop_Localization>;
using Perk_LocalizationGetter = BasicLocalizationGetter<Perk_Localization>;
using Hero_LocalizationGetter = BasicLocalizationGetter<Hero_Localization>;
using Credit_LocalizationGetter = BasicLocalizationGetter<Credit_Localization>;

} // namespace Pellbolt
