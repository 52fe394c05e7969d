#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Writes `text` as the file `name` in the open folder, as a new file of its own: under the name `scratch` beside it,
// which is synced and only then renamed over the name. Until that rename, whatever lay at the name is as it was; then
// it is replaced, never written into, a link least of all. What lay at the scratch name, such as a write that was cut
// short, is removed first. Nothing when the file is all on the disk; else the line that says which step failed, with
// the file's path under `shown`, the folder's own.
std::optional<std::string> WriteNewFile(int folder, const std::filesystem::path& shown, const std::string& name,
                                        const std::string& scratch, std::string_view text);

// Writes all of `text` into the open file and syncs it: 0, or why it is not all on the disk.
int WriteAndSync(int file, std::string_view text);

} // namespace Engine
