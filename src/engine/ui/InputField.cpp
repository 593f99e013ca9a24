/*
 * Edits a line of text between OnSelect and OnDeselect. Keys and typing each work out a whole new
 * string and hand it to SetText, which stores it, shows it and raises onValueChanged if it
 * differs. Outside an edit, both are ignored.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// In UTF-8 the later bytes of a character have the top bits 10; any other byte starts one.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

void DropLastCharacter(std::string& text) {
    while (!text.empty()) {
        const bool done = StartsCharacter(text.back());
        text.pop_back();
        if (done) return;
    }
}

}  // namespace

void InputField::SetText(std::string text) {
    if (text == mText) return;
    mText = text;
    ShowValue();
    // Raised with the local copy, so a listener that sets the text again does not alter the string
    // it was handed.
    onValueChanged.Raise(text);
}

void InputField::OnSelect() {
    mEditing = mUntouched = IsInteractable();
    ShowValue();
}

void InputField::OnDeselect() {
    // Clearing the flag here ends each edit once, and a field that was never editing raises
    // nothing.
    if (!std::exchange(mEditing, false)) return;
    ShowValue();
    onEndEdit.Raise(std::string(mText));
}

void InputField::OnKey(Key key) {
    if (!mEditing) return;
    // Only gives up the focus; onEndEdit is raised in OnDeselect.
    if (key == Key::Enter) return Input::Get().SetFocus({});

    std::string text = mText;
    DropLastCharacter(text);
    mUntouched = false;
    SetText(std::move(text));
}

void InputField::OnText(std::string_view typed) {
    if (!mEditing) return;
    std::string text = std::exchange(mUntouched, false) ? "" : mText;
    auto length = std::count_if(text.begin(), text.end(), StartsCharacter);
    for (const char byte : typed) {
        const bool allowed = mDigitsOnly ? byte >= '0' && byte <= '9' : static_cast<uint8_t>(byte) >= ' ';
        if (!allowed) continue;
        // Stops only at the start of a character, so none is cut in half. With limit 5, typing
        // "xyz" after "abcd" adds just the x.
        if (StartsCharacter(byte) && ++length > mLimit && mLimit > 0) break;
        text += byte;
    }
    SetText(std::move(text));
}

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("text", mText);
    fields("label", mLabel);
    fields("placeholder", mPlaceholder);
    fields("limit", mLimit);
    fields("digitsOnly", mDigitsOnly);
}

void InputField::ShowValue() const {
    if (mLabel) mLabel->SetText(mEditing ? mText + "|" : mText);
    if (mPlaceholder) mPlaceholder->SetActive(mText.empty() && !mEditing);
}

}  // namespace engine
