/*
 * Checks the field's filtering, masking, placeholder and focus, partly by direct calls and partly
 * through simulated taps and keys. The fixture builds a field with a text and a hint under it and
 * records each notification in changes and ends, so tests can check how often listeners ran as
 * well as the final text. Fed input takes effect when the scene runs its next frame.
 */
#include "engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/testing/UiTestScene.h"

namespace engine {
namespace {

class InputFieldTest : public ::testing::Test {
protected:
    InputFieldTest() {
        field.targetGraphic = &field.GetObject().AddComponent<Image>();
        field.textComponent = &scene.Make("text", {}, {300, 60}, &field.GetObject()).AddComponent<Text>();
        field.placeholder = &scene.Make("hint", {}, {300, 60}, &field.GetObject()).AddComponent<Text>();
        // The text and the hint cover the field's whole rectangle, so they are kept from taking
        // presses meant for it.
        field.textComponent->raycastTarget = false;
        field.placeholder->raycastTarget = false;
        field.onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
        field.onEndEdit.AddListener([this](const std::string& text) { ends.push_back(text); });
        scene.Frame();
    }
    UiTestScene scene;
    InputField& field = scene.Make("field", {0, 0}, {300, 60}).AddComponent<InputField>();
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, ContentTypeRestrictsTextSetByCode) {
    struct Case {
        ContentType type;
        const char* given;
        const char* kept;
    };
    const Case cases[] = {
        {ContentType::IntegerNumber, "30,000", "30000"},
        {ContentType::IntegerNumber, "1.500.000", "1500000"},
        {ContentType::IntegerNumber, "-250", "-250"},
        {ContentType::IntegerNumber, "2-5", "25"},
        {ContentType::IntegerNumber, "$ 1 200", "1200"},
        {ContentType::IntegerNumber, "abc", ""},
        {ContentType::Standard, "Mr. Pelkinga", "Mr. Pelkinga"},
        {ContentType::Standard, "dos\nlíneas", "doslíneas"},
        {ContentType::EmailAddress, "ana@mail.com", "ana@mail.com"},
        {ContentType::EmailAddress, "a b@@c..d", "ab@c.d"},
        {ContentType::Password, "s3cret ñ", "s3cret ñ"},
    };
    // One field serves all the cases, so setting the type first refilters the text left by the
    // case before; SetText then replaces it.
    for (const Case& c : cases) {
        field.SetContentType(c.type);
        field.SetText(c.given);
        EXPECT_EQ(field.GetText(), c.kept) << c.given;
    }
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    field.SetCharacterLimit(3);
    field.SetText("ação!");
    // Three characters but five bytes, as "ç" and "ã" take two each in UTF-8.
    EXPECT_EQ(field.GetText(), "açã");
    field.SetCharacterLimit(2);
    EXPECT_EQ(field.GetText(), "aç") << "a shorter limit cuts the text";
}

TEST_F(InputFieldTest, PasswordShowsOneStarPerCharacter) {
    field.SetContentType(ContentType::Password);
    field.SetText("clave€");
    // Six characters in eight bytes: "€" alone takes three, yet gives one star.
    EXPECT_EQ(field.GetDisplayedText(), "******");
    EXPECT_EQ(field.textComponent->GetText(), "******");
    EXPECT_EQ(field.GetText(), "clave€");
}

TEST_F(InputFieldTest, PlaceholderShowsOnlyWhileEmpty) {
    EXPECT_TRUE(field.placeholder->IsEnabled());
    field.SetText("x");
    EXPECT_FALSE(field.placeholder->IsEnabled());
    field.SetText("");
    EXPECT_TRUE(field.placeholder->IsEnabled());
}

TEST_F(InputFieldTest, TypingGoesToTheFocusedFieldUntilReturn) {
    field.SetContentType(ContentType::IntegerNumber);
    // The field is centred on the origin, so this tap lands on it and gives it the focus.
    scene.Tap({0, 0});
    ASSERT_TRUE(field.IsFocused());
    scene.runtime.GetInput().FeedText("12,5");
    scene.Frame();
    scene.runtime.GetInput().FeedKeyDown(Key::Backspace);
    scene.Frame();
    EXPECT_EQ(field.GetText(), "12");
    scene.runtime.GetInput().FeedKeyDown(Key::Return);
    scene.Frame();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"12"}));
    // The fed text arrives as one change with the comma already dropped, "125"; Backspace makes
    // the second. Return changes no text and so adds nothing here.
    EXPECT_EQ(changes, (std::vector<std::string>{"125", "12"}));
    scene.runtime.GetInput().FeedText("9");
    scene.Frame();
    EXPECT_EQ(field.GetText(), "12") << "no focus, no typing";
}

TEST_F(InputFieldTest, PressElsewhereEndsTheEditing) {
    field.ActivateInputField();
    // The field reaches only 30 units above the origin, so this press is well outside it.
    scene.Tap({0, 500});
    EXPECT_FALSE(field.IsFocused());
    // The focus was taken by code, yet leaving it still reports the end of editing, exactly once.
    EXPECT_EQ(ends.size(), 1u);
}

} // namespace
} // namespace engine
