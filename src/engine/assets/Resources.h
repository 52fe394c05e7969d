#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The baked assets as files.
namespace Engine::Resources {

// The folder of the baked assets, found from the program's own place. Throws when there is none.
const std::filesystem::path& Root();

// The text asset at a path without its extension, such as "Data/Hero".
std::optional<std::string> LoadText(std::string_view path);

// Makes LoadText answer this for as long as the world lives; nothing stands for a missing asset.
void ReplaceText(std::string_view path, std::optional<std::string> text);

// The whole of any file.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

} // namespace Engine::Resources
