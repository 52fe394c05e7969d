/*
 * Turns a refusal into the three texts the player reads: a title, a reason and a button label. Of
 * picks the title by whether the refusal came at a close, gets the reason's template from ReasonOf
 * by kind, and has FormatRefusal fill in the refusal's own arguments. A notice that cannot be told
 * in full is not told at all.
 */
#include "game/content/texts/RefusalNotice.h"

#include "engine/base/Refusal.h"
#include "game/content/texts/Localization.h"

namespace Pellbolt {

namespace {

// By a switch without a default, so that a kind without a reason fails the build.
Localization::ID ReasonOf(Engine::Refusal::Kind kind) {
    using enum Engine::Refusal::Kind;
    switch (kind) {
    case AnotherGame:
        return Localization::REFUSED_ANOTHER_GAME;
    case FolderNotWritable:
        return Localization::REFUSED_FOLDER_NOT_WRITABLE;
    case SaveUnreadable:
        return Localization::REFUSED_SAVE_UNREADABLE;
    case SaveNotRegular:
        return Localization::REFUSED_SAVE_NOT_REGULAR;
    case BadAsset:
        return Localization::REFUSED_BAD_ASSET;
    case NoAssets:
        return Localization::REFUSED_NO_ASSETS;
    case NoDataFolder:
        return Localization::REFUSED_NO_DATA_FOLDER;
    case NoDisplay:
        return Localization::REFUSED_NO_DISPLAY;
    case NoOpenGL:
        return Localization::REFUSED_NO_OPENGL;
    case Unexpected:
        return Localization::REFUSED_UNEXPECTED;
    // The title is not chosen here: Of asks AtClose() for it, so a new kind has to suit both
    // choices.
    case SaveFailed:
        return Localization::UNSAVED_CLOSE;
    case SaveUnfinished:
        return Localization::UNFINISHED_CLOSE;
    }
    return Localization::NONE;
}

} // namespace

std::optional<RefusalNotice> RefusalNotice::Of(const Engine::Refusal& refusal) {
    RefusalNotice notice{
        Localization::Get(refusal.AtClose() ? Localization::UNSAVED_CLOSE_TITLE : Localization::REFUSED_TITLE),
        Engine::FormatRefusal(Localization::Get(ReasonOf(refusal.GetKind())), refusal.Arguments()),
        Localization::Get(Localization::REFUSED_CLOSE)};
    // One empty text is enough to drop the whole notice.
    if (notice.title.empty() || notice.text.empty() || notice.button.empty())
        return std::nullopt;
    return notice;
}

} // namespace Pellbolt
