#include "game/content/texts/RefusalNotice.h"

#include "engine/base/Refusal.h"
#include "game/content/texts/Localization.h"

#include <array>

namespace Pellbolt {

namespace {

struct Told {
    Localization::ID title;
    Localization::ID reason;
};

// In the order of the kinds.
constexpr auto TOLD = std::to_array<Told>({
    {Localization::REFUSED_TITLE, Localization::REFUSED_ANOTHER_GAME},
    {Localization::REFUSED_TITLE, Localization::REFUSED_FOLDER_NOT_WRITABLE},
    {Localization::REFUSED_TITLE, Localization::REFUSED_SAVE_UNREADABLE},
    {Localization::REFUSED_TITLE, Localization::REFUSED_SAVE_NOT_REGULAR},
    {Localization::REFUSED_TITLE, Localization::REFUSED_BAD_ASSET},
    {Localization::REFUSED_TITLE, Localization::REFUSED_NO_ASSETS},
    {Localization::REFUSED_TITLE, Localization::REFUSED_NO_DATA_FOLDER},
    {Localization::REFUSED_TITLE, Localization::REFUSED_NO_DISPLAY},
    {Localization::REFUSED_TITLE, Localization::REFUSED_NO_OPENGL},
    {Localization::REFUSED_TITLE, Localization::REFUSED_UNEXPECTED},
    {Localization::UNSAVED_CLOSE_TITLE, Localization::UNSAVED_CLOSE},
});
static_assert(TOLD.size() == Engine::Refusal::KIND_COUNT, "one title and reason a kind");

} // namespace

std::optional<RefusalNotice> RefusalNotice::Of(const Engine::Refusal& refusal) {
    const Told& told = TOLD.at(static_cast<int>(refusal.GetKind()));
    RefusalNotice notice{Localization::Get(told.title),
                         Engine::FormatRefusal(Localization::Get(told.reason), refusal.Arguments()),
                         Localization::Get(Localization::REFUSED_CLOSE)};
    if (notice.title.empty() || notice.text.empty() || notice.button.empty())
        return std::nullopt;
    return notice;
}

} // namespace Pellbolt
