/*
 * Filters, edits and shows a line of text. Setting, typing, erasing and changing the type or limit
 * all go through Allowed, which rebuilds the string character by character, and then Show, which
 * refreshes the display. SetText adds the notification, raised only when the stored text differs.
 * The focus is one reference shared by the fields of a thread.
 */
#include "engine/ui/InputField.h"

#include <cctype>
#include <string_view>

#include "engine/render/Utf8.h"

namespace engine {

namespace {

Ref<InputField>& FocusedField() {
    thread_local Ref<InputField> focused;
    return focused;
}

bool IsControl(std::string_view character) {
    auto byte = static_cast<unsigned char>(character.front());
    return character.size() == 1 && (byte < 0x20 || byte == 0x7F);
}

bool IsAsciiAlnum(std::string_view character) {
    return character.size() == 1 && std::isalnum(static_cast<unsigned char>(character.front()));
}

// Whether the character may follow `sofar` in a field of this type.
bool Accepts(ContentType type, std::string_view sofar, std::string_view character) {
    if (IsControl(character)) return false;
    switch (type) {
    case ContentType::IntegerNumber:
        return (character.size() == 1 && std::isdigit(static_cast<unsigned char>(character.front()))) ||
               (character == "-" && sofar.empty());
    case ContentType::EmailAddress:
        // One '@' at most, and never first; a dot may not come first, follow another dot or follow
        // the '@'.
        if (character == "@") return !sofar.empty() && sofar.find('@') == std::string_view::npos;
        if (character == ".") return !sofar.empty() && sofar.back() != '.' && sofar.back() != '@';
        return IsAsciiAlnum(character) || character.size() > 1 ||
               std::string_view("!#$%&'*+-/=?^_`{|}~").find(character.front()) != std::string_view::npos;
    case ContentType::Standard:
    case ContentType::Password:
        return true;
    }
    return true;
}

} // namespace

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    SetText(text_);
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    SetText(text_);
}

std::string InputField::Allowed(std::string_view proposed) const {
    std::string kept;
    int count = 0;
    for (std::string_view character : Utf8Characters(proposed)) {
        if (characterLimit_ > 0 && count >= characterLimit_) break;
        // Judged against what has been kept, not the raw input: in "$-5" the '$' is dropped and
        // the minus still counts as leading. Dropped characters do not use up the limit.
        if (!Accepts(contentType_, kept, character)) continue;
        kept += character;
        ++count;
    }
    return kept;
}

void InputField::SetText(std::string_view text) {
    std::string before = text_;
    SetTextWithoutNotify(text);
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string_view text) {
    // Allowed builds a new string before the assignment, so a view into text_ itself, as
    // EraseLastCharacter passes, stays valid while it is read.
    text_ = Allowed(text);
    Show();
}

std::string InputField::GetDisplayedText() const {
    if (contentType_ != ContentType::Password) return text_;
    return std::string(Utf8Characters(text_).size(), '*');
}

InputField* InputField::Focused() {
    return FocusedField().Get();
}

void InputField::ActivateInputField() {
    if (IsFocused()) return;
    // The previous field's onEndEdit runs before this one takes the focus.
    if (InputField* previous = Focused()) previous->DeactivateInputField();
    FocusedField().Reset(this);
}

void InputField::DeactivateInputField() {
    if (!IsFocused()) return;
    // Cleared before the listeners run: they see the field without focus, and calling this again
    // from one returns at once.
    FocusedField().Reset();
    onEndEdit.Invoke(text_);
}

void InputField::Type(std::string_view utf8) {
    SetText(text_ + std::string(utf8));
}

void InputField::EraseLastCharacter() {
    std::vector<std::string_view> characters = Utf8Characters(text_);
    if (characters.empty()) return;
    // Removes all the bytes of the last character, two for "ñ".
    SetText(std::string_view(text_).substr(0, text_.size() - characters.back().size()));
}

void InputField::OnPointerClick() {
    if (AcceptsPointer()) ActivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
}

void InputField::Show() {
    if (Text* shown = textComponent.Get()) shown->SetText(GetDisplayedText());
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
}

} // namespace engine
