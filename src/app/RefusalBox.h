#pragma once

#include <exception>
#include <filesystem>

namespace Pellbolt {

// A refused start also tells the player in a box, for a game started from the desktop's menu says nothing on a
// terminal. It is in the language of the save in that folder, where the text tables can be read. Other failures, which
// are the command line's, are left to stderr.
void ShowRefusal(const std::exception& failure, const std::filesystem::path& dataFolder);

// The language stored in the folder's save, read as loosely as a hand edit may need: a save that is no regular file,
// or is not valid JSON, is no reason to keep the player from their language.
std::string StoredLanguage(const std::filesystem::path& dataFolder);

} // namespace Pellbolt
