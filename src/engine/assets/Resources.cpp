/*
 * Finds the asset folder from the running program's path and reads files whole. LoadText asks the
 * replacements before the disk, so a replaced text hides the file of the same path.
 */
#include "engine/assets/Resources.h"

#include "engine/base/Refusal.h"
#include "engine/base/Shared.h"

#include <fstream>
#include <map>
#include <sstream>

namespace Engine::Resources {
namespace {

struct Replacements {
    std::map<std::string, std::optional<std::string>, std::less<>> texts;
};

std::filesystem::path FindRoot() {
    // For /opt/game/bin/play this is /opt/game, where share/pellbolt is tried before assets.
    const std::filesystem::path above = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    for (const char* place : {"share/pellbolt", "assets"})
        if (std::filesystem::is_directory(above / place))
            return above / place;
    throw Refusal(Refusal::Kind::NoAssets, {above.string()});
}

} // namespace

const std::filesystem::path& Root() {
    static const std::filesystem::path root = FindRoot();
    return root;
}

std::optional<std::string> LoadText(std::string_view path) {
    const auto& replaced = Shared<Replacements>().texts;
    if (const auto found = replaced.find(path); found != replaced.end())
        return found->second;
    return ReadFile(Root() / (std::string(path) + ".json"));
}

void ReplaceText(std::string_view path, std::optional<std::string> text) {
    Shared<Replacements>().texts[std::string(path)] = std::move(text);
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    // An empty file gives an empty string, while one that cannot be opened gives nothing, so
    // callers may have to check both.
    return std::move(text).str();
}

} // namespace Engine::Resources
