#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Pellbolt {

// Where a file lies in the cloud, and what is noted beside it.
struct SavedFileDefinition {
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    SavedFileDefinition(std::string folder, std::string name, const Pairs& notes = {});

    std::string GetStorageLocation(const std::string& storageBucket) const;

    std::string rootFolder;
    std::string fileName;
    std::string metaData;
};

} // namespace Pellbolt
