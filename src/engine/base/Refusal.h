#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Why the game will not start, or could not keep the player's game as it closed. Its kind and arguments let the player
// be told in their own language; what() is the line for stderr.
class Refusal : public std::runtime_error {
public:
    enum class Kind {
        AnotherGame,       // the data folder
        FolderNotWritable, // the data folder, why
        SaveUnreadable,    // the file, why
        SaveNotRegular,    // the file
        BadAsset,          // the file as it lies among the assets, what is wrong with it
        NoAssets,          // where they were looked for
        NoDataFolder,
        NoDisplay,      // why
        NoOpenGL,       // why
        Unexpected,     // the failure's own line
        SaveFailed,     // why the save as the game closed did not reach the disk
        SaveUnfinished, // why it did, but was left with a sync or a rename due
    };
    // Every kind, in their order.
    static std::vector<Kind> Kinds();

    Refusal(Kind kind, std::vector<std::string> arguments);

    Kind GetKind() const { return mKind; }
    const std::vector<std::string>& Arguments() const { return mArguments; }
    // Whether it tells of a close whose save failed rather than of a start: the two have titles of their own.
    bool AtClose() const;
    // The box's title, in English, for where the player's language cannot be read.
    std::string_view Title() const;

private:
    Kind mKind;
    std::vector<std::string> mArguments;
};

// Runs the game, so that whatever stops it is a refusal: any other failure becomes one of the kind Unexpected.
int RefuseAnyFailure(const std::function<int()>& run);

// The arguments in place of {0}, {1} and so on; a format that does not fit them gives nothing.
std::string FormatRefusal(std::string_view format, const std::vector<std::string>& arguments);

} // namespace Engine
