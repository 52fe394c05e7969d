/*
 * Rewrites label texts in the letter case that formatType selects, for the first label found or
 * for all that the search returns.
 */
#include "toolkit/widgets/TextFormat.h"

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "toolkit/text/StringExtension.h"

using namespace Engine;

namespace Utilities {

void TextFormat::Format() {
    if (auto* label = Owner().Find<Label>(true))
        Apply(*label);
}

void TextFormat::FormatAllChilren() {
    for (Label* label : Owner().FindAll<Label>(true))
        Apply(*label);
}

void TextFormat::Apply(Label& label) const {
    // The result replaces the label's text, so the earlier case is lost, and a text set afterwards
    // keeps its own case until the next formatting.
    switch (formatType) {
    case FormatType::UPPERCASE:
        label.text = StringExtension::ToUpper(label.text);
        break;
    case FormatType::lowercase:
        label.text = StringExtension::ToLower(label.text);
        break;
    case FormatType::CapitalizeEachWord:
        label.text = StringExtension::ToCapitalizeEachWord(label.text);
        break;
    case FormatType::Sentence_case:
        label.text = StringExtension::ToSentenceCase(label.text);
        break;
    }
}

} // namespace Utilities
