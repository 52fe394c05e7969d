#include "game/content/texts/RefusalNotice.h"

#include "engine/base/Refusal.h"
#include "game/content/texts/Localization.h"

#include <array>

namespace Pellbolt {

namespace {

// In the order of the kinds.
constexpr auto REASONS = std::to_array<Localization::ID>({
    Localization::REFUSED_ANOTHER_GAME,
    Localization::REFUSED_FOLDER_NOT_WRITABLE,
    Localization::REFUSED_SAVE_UNREADABLE,
    Localization::REFUSED_SAVE_NOT_REGULAR,
    Localization::REFUSED_BAD_ASSET,
    Localization::REFUSED_NO_ASSETS,
    Localization::REFUSED_NO_DATA_FOLDER,
    Localization::REFUSED_NO_DISPLAY,
    Localization::REFUSED_NO_OPENGL,
    Localization::REFUSED_UNEXPECTED,
});
static_assert(REASONS.size() == Engine::Refusal::KIND_COUNT, "one reason a kind");

} // namespace

std::optional<RefusalNotice> RefusalNotice::Of(const Engine::Refusal& refusal) {
    const Localization::ID reason = REASONS.at(static_cast<int>(refusal.GetKind()));
    RefusalNotice notice{Localization::Get(Localization::REFUSED_TITLE),
                         Engine::FormatRefusal(Localization::Get(reason), refusal.Arguments()),
                         Localization::Get(Localization::REFUSED_CLOSE)};
    if (notice.title.empty() || notice.text.empty() || notice.button.empty())
        return std::nullopt;
    return notice;
}

} // namespace Pellbolt
