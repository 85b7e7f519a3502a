#pragma once
// A one-line text entry. Its content type restricts the text, whether typed
// or set by code: an integer field keeps only digits and a leading minus
// (so "30,000" becomes "30000"); an e-mail field keeps the characters of an
// address; a password field shows one '*' per character. The character
// limit counts characters, not bytes. The field takes typed text while it
// has the input focus (one field at a time): typing adds at the end and
// Backspace takes the last character away.

#include <string>
#include <string_view>

#include "engine/runtime/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class ContentType { Standard, IntegerNumber, EmailAddress, Password };

class InputField : public Selectable {
public:
    UiEvent<const std::string&> onValueChanged;
    // When the focus leaves the field (Return, a press elsewhere, code).
    UiEvent<const std::string&> onEndEdit;
    // Shows the text (masked for passwords); the placeholder shows while it is empty.
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;

    ContentType GetContentType() const { return contentType_; }
    // Re-checks the current text against the new type.
    void SetContentType(ContentType type);
    int GetCharacterLimit() const { return characterLimit_; }
    // 0 for no limit; a shorter limit cuts the current text.
    void SetCharacterLimit(int limit);

    const std::string& GetText() const { return text_; }
    // Keeps what the content type and the limit allow; notifies when the text changes.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // What the text component shows.
    std::string GetDisplayedText() const;

    // Input focus.
    static InputField* Focused();
    void ActivateInputField();
    void DeactivateInputField();
    bool IsFocused() const { return Focused() == this; }
    // Typing into the focused field.
    void Type(std::string_view utf8);
    void EraseLastCharacter();

    void OnPointerClick() override;
    void Start() override { Show(); }
    void OnDisable() override;

private:
    std::string Allowed(std::string_view proposed) const;
    void Show();

    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    int characterLimit_ = 0;
};

} // namespace engine
