/*
 * Parses a JSON source, which throws on bad syntax, and puts its text into the product unchanged.
 * Localization tables are also cut into consecutive sheets, so the order and counts of the sheet
 * list decide which text lands where.
 */
#include "bake/Tables.h"

#include "engine/skeleton/Animation.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Bake {
namespace {

struct TextSheet {
    std::string_view name;
    std::ptrdiff_t count;
};

// The main table is these, joined.
constexpr TextSheet TEXT_SHEETS[] = {{"Common", 40}, {"AttPerk", 30}, {"Shop", 43},
                                     {"Perk", 39},   {"Hero", 133},   {"Credit", 5}};

void AddTextSheets(const std::string& fileName, const std::vector<std::string>& texts, Product& product) {
    auto next = texts.begin();
    for (const auto& [name, count] : TEXT_SHEETS) {
        // Checked before the slice is taken. With 100 texts, Common and AttPerk take 70, and Shop
        // throws because 30 are left for its 43.
        if (texts.end() - next < count)
            throw std::runtime_error(fmt::format("the texts end within the sheet {}", name));
        product.files[fmt::format("Data/{}_{}", name, fileName)] =
            nlohmann::json(std::vector(next, next + count)).dump();
        next += count;
    }
}

} // namespace

Product BakeTable(const std::string& source, const std::string& text) {
    const auto json = nlohmann::json::parse(text);
    Product product{.files = {{source, text}}};
    // The result is dropped, as the call serves as a check.
    if (source.starts_with("skeletons/"))
        Engine::ReadAnimations(json);
    else if (source.starts_with("Data/Localization_"))
        AddTextSheets(Path(source).filename(), json.get<std::vector<std::string>>(), product);
    return product;
}

} // namespace Bake
