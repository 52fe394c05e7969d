#pragma once

#include "engine/ui/Control.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Play {

// What a player would see on screen: the texts and the buttons. Each call looks at the world's stage as it stands
// then, so a change to the tree between two calls shows in the second; a control that a call gave may be gone once a
// frame has run.
class Sight {
public:
    struct Button {
        Engine::Control* control = nullptr;
        // Where a click reaches it; nothing when it is covered.
        std::optional<Engine::Vec2> point;

        const std::string& Name() const;
        bool IsUsable() const { return point && control->IsInteractable(); }
    };

    std::vector<std::string> Texts() const;
    // Whether some text on screen holds this one.
    bool Shows(std::string_view text) const;
    // Front-most first.
    std::vector<Button> Buttons() const;
    // By object name, by label, or as ANCESTOR/NAME. One that is not covered comes before one that is.
    std::optional<Button> Find(std::string_view name, const Engine::Object* scope = nullptr) const;

private:
    static std::vector<Button> ButtonsWhere(const std::function<bool(const Engine::Control&)>& wanted);
};

} // namespace Play
