#pragma once

#include "engine/scene/Component.h"
#include "game/content/texts/Localization.h"

namespace Engine {
class Label;
}

namespace Pellbolt {

// Shows a text by its key, in the language that is current whenever it is enabled.
class LocalizedLabel : public Engine::Component {
public:
    enum class Style { None, UpperCase, LowerCase };

    explicit LocalizedLabel(std::string key = {}, Style pStyle = Style::None)
        : idString(std::move(key)), style(pStyle) {}

    // A missing text leaves the labels as they are.
    void SetText();

    std::string idString;
    Style style;
    // Every label reads rich text, so either serves. The label of the same object stands in for one that is not set.
    Engine::Label* text = nullptr;
    Engine::Label* textPro = nullptr;

private:
    void OnEnabled() override { SetText(); }

    Localization::ID mId = Localization::NONE;
};

} // namespace Pellbolt
