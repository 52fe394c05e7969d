#pragma once

#include <exception>
#include <filesystem>

namespace Engine {
class Refusal;
}

namespace Pellbolt {

struct RefusalNotice;

// A refused start, or a close whose save failed, also tells the player in a box, for a game started from the desktop's
// menu says nothing on a terminal. Other failures, which are the command line's, are left to stderr.
void ShowRefusal(const std::exception& failure, const std::filesystem::path& dataFolder);
// What the box says: in the language of the save in that folder, where the text tables can be read, and else in
// English.
RefusalNotice NoticeOf(const Engine::Refusal& refusal, const std::filesystem::path& dataFolder);

// Gives the world at hand the settings of that folder, to be read alone, as a start there would find them: those of
// the copy that the save goes on from. Nothing in the folder changes, and another game may hold it. Where they cannot
// be read, the world keeps settings of its own.
void ReadSettingsOf(const std::filesystem::path& dataFolder);

} // namespace Pellbolt
