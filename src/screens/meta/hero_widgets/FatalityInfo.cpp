/*
 * Lays out a card for one special move, which SetInfo can fill again for another.
 */
#include "screens/meta/hero_widgets/FatalityInfo.h"

#include "game/state/heroes/FatalityDefinition.h"
#include "theme/Theme.h"

using namespace Engine;

namespace Pellbolt::UI {
using namespace Theme;

FatalityInfo& FatalityInfo::Build(Object& object) {
    auto& card = object.Add<FatalityInfo>();
    object.SetSize({640, 104});
    AddPanel(object, "well", Fill());
    // The icon ends 98 from the left, so the texts start at 110. Of the height of 104, the name
    // gets 32 and the description 60.
    card.mImgIcon = &AddIcon(object, {}, At(Anchor::LEFT, 54, 0, 88, 88));
    card.mTxtName = &AddLabel(object, "", Fill(110, 6, 16, 66), HEADING.Sized(26).Tinted(GOLD).Left());
    card.mTxtDescription = &AddLabel(object, "", Fill(110, 38, 16, 6), BODY.Sized(22).Left());
    return card;
}

void FatalityInfo::SetInfo(const FatalityDefinition& move) {
    mImgIcon->sprite = move.GetIcon();
    mTxtName->text = move.GetName();
    mTxtDescription->text = move.GetDescription();
}

} // namespace Pellbolt::UI
