/*
 * Puts a localized text into the object's label, in the letter case the style asks for.
 */
#include "game/content/texts/LocalizedLabel.h"

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "toolkit/text/StringExtension.h"

using namespace Engine;
using namespace Utilities;

namespace Pellbolt {

void LocalizedLabel::SetText() {
    for (Label** label : {&text, &textPro})
        if (!*label)
            *label = Owner().Get<Label>();

    // The lookup by name also writes the id it finds into mId, so later calls skip the search.
    std::string shown = mId == Localization::NONE ? Localization::Get(idString, mId) : Localization::Get(mId);
    if (style != Style::None)
        shown = style == Style::UpperCase ? StringExtension::ToUpper(shown) : StringExtension::ToLower(shown);
    // An empty text, as after a miss, leaves the label as it was.
    for (Label* label : {text, textPro})
        if (label && !shown.empty())
            label->text = shown;
}

} // namespace Pellbolt
