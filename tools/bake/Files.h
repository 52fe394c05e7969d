#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Bake {

using Path = std::filesystem::path;

// Both throw when they fail. A file is replaced in one step, so a game that is running never reads half of it.
std::string ReadFile(const Path& file);
void WriteFile(const Path& file, std::string_view content);

// Every file in or beneath a folder, sorted, without hidden ones; nothing when there is no such folder.
std::vector<Path> FilesUnder(const Path& folder);

// Sixteen hexadecimal digits that stand for the content.
std::string Digest(std::string_view content);

} // namespace Bake
