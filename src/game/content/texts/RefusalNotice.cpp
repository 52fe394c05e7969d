#include "game/content/texts/RefusalNotice.h"

#include "engine/base/Refusal.h"
#include "game/content/texts/Localization.h"

namespace Pellbolt {

static_assert(Localization::REFUSED_NO_OPENGL - Localization::REFUSED_ANOTHER_GAME + 1 == Engine::Refusal::KIND_COUNT,
              "a reason for each kind of refusal, in their order");

std::optional<RefusalNotice> RefusalNotice::Of(const Engine::Refusal& refusal) {
    const int reason = Localization::REFUSED_ANOTHER_GAME + static_cast<int>(refusal.GetKind());
    RefusalNotice notice{Localization::Get(Localization::REFUSED_TITLE),
                         Engine::FormatRefusal(Localization::Get(reason), refusal.Arguments()),
                         Localization::Get(Localization::REFUSED_CLOSE)};
    if (notice.title.empty() || notice.text.empty() || notice.button.empty())
        return std::nullopt;
    return notice;
}

} // namespace Pellbolt
