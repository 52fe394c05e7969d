#pragma once

#include "engine/graphics/Stage.h"
#include "engine/ui/Control.h"

#include <optional>
#include <string>

namespace Play {

// What a player would see on screen at the moment this is made: the texts and the buttons. It must not be used once
// another frame has run.
class Sight {
public:
    struct Button {
        Engine::Control* control = nullptr;
        // Where a click reaches it; nothing when it is covered.
        std::optional<Engine::Vec2> point;

        const std::string& Name() const;
        bool IsUsable() const { return point && control->IsInteractable(); }
    };

    Sight();

    std::vector<std::string> Texts() const;
    // Front-most first.
    std::vector<Button> Buttons() const;
    // By object name, by label, or as ANCESTOR/NAME. One that is not covered comes before one that is.
    std::optional<Button> Find(std::string_view name, const Engine::Object* scope = nullptr) const;

private:
    std::vector<Button> ButtonsWhere(const std::function<bool(const Engine::Control&)>& wanted) const;
    std::optional<Engine::Vec2> Reach(const Engine::Control& control, const Engine::Rect& area) const;

    const Engine::Stage& mStage;
};

} // namespace Play
