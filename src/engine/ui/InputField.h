#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Control.h"

#include <string>

namespace Engine {

class Label;
struct InputEvent;

// One line that the player types or pastes into, after clicking it.
class InputField : public Control {
public:
    const std::string& Text() const { return mText; }
    void SetText(std::string text, bool notify = true);
    bool IsFocused() const { return mFocused; }

    void OnPointerDown(const PointerEvent& event) override;

    Label* label = nullptr;
    // Shown while there is no text.
    Label* placeholder = nullptr;
    // In characters, for what the player enters.
    std::size_t characterLimit = 32;
    Signal<const std::string&> onValueChanged;
    // On enter, on a press elsewhere, and when the field is hidden in mid-edit.
    Signal<const std::string&> onEndEdit;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;
    void OnKey(const InputEvent& event);
    void Type(std::string_view typed);
    void EndEdit();
    void Show();

    std::string mText;
    bool mFocused = false;
};

} // namespace Engine
