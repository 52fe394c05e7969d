/*
 * Keeps one line of text that the player edits while the field has the focus. A press on it gives
 * the focus, key events then pass through OnKey into SetText, and EndEdit takes the focus away and
 * reports the text. Show brings the label and placeholder in line with both, and runs in each
 * focused frame so that the caret blinks.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"

namespace Engine {

void InputField::SetText(std::string text, bool notify) {
    if (text == mText)
        return;
    mText = std::move(text);
    Show();
    if (notify)
        onValueChanged.Raise(mText);
}

void InputField::OnPointerDown(const PointerEvent& /*event*/) {
    mFocused = IsInteractable();
}

void InputField::OnEnabled() {
    Input::Instance().onKey.Add(this, &InputField::OnKey);
    Show();
}

void InputField::OnDisabled() {
    EndEdit();
}

void InputField::OnUpdate() {
    if (!mFocused)
        return;
    Input& input = Input::Instance();
    // A press on the field's object or on anything beneath it keeps the focus.
    if (input.WasPointerPressed())
        if (const Object* pressed = input.WidgetAt(input.PointerPosition()); !pressed || !pressed->IsWithin(Owner()))
            EndEdit();
    Show();
}

void InputField::OnKey(const InputEvent& event) {
    if (!mFocused)
        return;
    if (event.kind == InputEvent::Kind::Enter) {
        EndEdit();
    } else if (event.kind == InputEvent::Kind::Erase) {
        // Shortened in a copy, because SetText compares with mText and would otherwise find no
        // change to show or report.
        std::string shorter = mText;
        Utf8::PopBack(shorter);
        SetText(std::move(shorter));
    } else {
        Type(event.text);
    }
}

void InputField::Type(std::string_view typed) {
    std::string text = mText;
    // The limit counts characters, not bytes, and is checked before each one, so a long paste is
    // cut: with 30 of 32 taken, two more go in.
    while (!typed.empty() && Utf8::Length(text) < characterLimit) {
        // Take moves `typed` past one character, so the difference in size is its length in bytes.
        const std::string_view before = typed;
        const char32_t character = Utf8::Take(typed);
        if (character == '?')
            text += '?';
        else if (character >= ' ')
            text += before.substr(0, before.size() - typed.size());
    }
    SetText(std::move(text));
}

void InputField::EndEdit() {
    // The focus is cleared before the signal is raised, so being disabled after an edit has ended
    // does not report it again.
    if (!std::exchange(mFocused, false))
        return;
    Show();
    onEndEdit.Raise(mText);
}

void InputField::Show() {
    // The caret blinks by turning clear, so that centred text stays put.
    const bool caretOn = std::fmod(Time::RealNow(), 1.0) < 0.5;
    if (label)
        label->text = mText + (!mFocused ? "" : caretOn ? "|" : "<#00000000>|");
    if (placeholder)
        placeholder->SetEnabled(mText.empty() && !mFocused);
}

} // namespace Engine
