#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Utilities {

// Changes the letter case of a label whenever it is shown.
class TextFormat : public Engine::Component {
public:
    enum class FormatType { UPPERCASE, lowercase, CapitalizeEachWord, Sentence_case };

    // The first label here or beneath, or all of them.
    void Format();
    void FormatAllChilren();

    FormatType formatType = FormatType::UPPERCASE;

private:
    void OnEnabled() override { Format(); }
    void Apply(Engine::Label& label) const;
};

} // namespace Utilities
