#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// What a new file may take the place of at its name.
enum class Replacing { Anything, Nothing };

// Why a new file is not at its name: the error, and the line that says which step met it.
struct NewFileFailure {
    int error;
    std::string line;
};

// Writes `text` as the file `name` in the open folder, as a new file of its own: under the name `scratch` beside it,
// which is synced and only then renamed to the name. Until that rename, whatever lay at the name is as it was; then
// it is replaced, never written into, a link least of all, or where `replacing` is `Nothing`, the rename fails with
// EEXIST. So no name ever shows the file before it is whole. What lay at the scratch name, such as a write that was
// cut short, is removed first, and so is what it wrote there when a step fails. Nothing when the file is all on the
// disk; else the failure, whose line has the file's path under `shown`, the folder's own.
std::optional<NewFileFailure> WriteNewFile(int folder, const std::filesystem::path& shown, const std::string& name,
                                           const std::string& scratch, std::string_view text,
                                           Replacing replacing = Replacing::Anything);

// Renames within the open folder where nothing lies at the new name: false, with EEXIST, when something does.
bool RenameWithoutReplacing(int folder, const char* from, const char* to);

// Whether anything at all lies at the name in the open folder, a link to nowhere or to itself too. A name that cannot
// be looked at counts as taken.
bool Taken(int folder, const char* name);

} // namespace Engine
