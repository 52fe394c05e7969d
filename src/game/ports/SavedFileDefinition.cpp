/*
 * Builds a file's place in the cloud and the single line of notes kept with it.
 */
#include "game/ports/SavedFileDefinition.h"

#include <fmt/format.h>

namespace Pellbolt {

SavedFileDefinition::SavedFileDefinition(std::string folder, std::string name, const Pairs& notes)
    : rootFolder(std::move(folder)), fileName(std::move(name)) {
    // Pairs with an empty half are skipped: (a, 1), (b, nothing), (c, 3) give a=1\c=3.
    for (const auto& [key, value] : notes)
        if (!key.empty() && !value.empty())
            metaData += fmt::format("{}{}={}", metaData.empty() ? "" : "\\", key, value);
}

std::string SavedFileDefinition::GetStorageLocation(const std::string& storageBucket) const {
    return fmt::format("{}/{}/{}", storageBucket, rootFolder, fileName);
}

} // namespace Pellbolt
