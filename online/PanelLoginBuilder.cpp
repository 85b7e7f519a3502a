/*
 * Turns tables of card rows into live UI objects and connects them to the panel's methods and
 * members. Build creates the backdrop with the panel component on it, then gives each card a
 * height from HeightOf and its content from Stack, which calls Piece once per row. Piece makes the
 * widget, connects its press and stores input fields, texts and the spinner icon through the
 * member pointers in the row; Stack stores the objects the panel must reach later. The panel
 * component has to exist before any row is built, because listeners and member pointers both refer
 * to it.
 */
#include "online/PanelLoginBuilder.h"

#include "app/LoadingPanel.h"
#include "app/LocalizedText.h"
#include "app/Sizes.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <array>

namespace online {

// Selects the branch of Piece that builds the row, and so which members of the row are read: a
// field kind needs key and field, a button or link needs key and press, and a link pair needs both
// keys and both presses. A new kind needs its own branch there.
enum class PieceKind {
    Heading,
    Body,
    Small,
    EmailField,
    PasswordField,
    MainButton,
    SecondaryButton,
    Link,
    LinkPair,
    Spinner
};
// When a piece shows: always, only where the social login is offered, never.
enum class Offered { Always, WithSocialLogin, Never };

using Press = void (*)(PanelLogin&);

// One piece of a card, top to bottom: its kind, the localization key of its
// text (none for a text the panel writes), its height, what pressing it
// does, and where the panel keeps it.
struct PanelLoginLayout {
    // Rows are written with designated initializers, so members must be named in this order;
    // inserting or moving one affects each table that sets its neighbours.
    PieceKind kind;
    // Null is accepted only for Heading, Body and Small, which then need text to be set. Fields
    // and links build an object name from the key, so it must not be null there.
    const char* key = nullptr;
    float height = 0;
    Press press = nullptr;
    // Pointers to members of PanelLogin rather than to objects, so one constant table can serve
    // whichever panel is being built. Field and text are written by Piece, object by Stack, where
    // null means that the panel keeps no reference.
    engine::Ref<engine::InputField> PanelLogin::*field = nullptr;
    engine::Ref<engine::Text> PanelLogin::*text = nullptr;
    engine::Ref<engine::SceneObject> PanelLogin::*object = nullptr;
    Offered offered = Offered::Always;
    // The right-hand link of a pair.
    const char* secondKey = nullptr;
    // Read only for a LinkPair, whose left link uses press and key.
    Press secondPress = nullptr;
};

namespace {

using app::palette::kBackdrop;
namespace sizes = app::sizes;
using engine::Vector2;

// Cards, in canvas units.
constexpr float kCardWidth = 920;
constexpr float kLoadingWidth = 600;
// Taken off both sides: a 920 wide card leaves 920 - 2 * 64 = 792 for its pieces, and the 600 wide
// loading card leaves 472.
constexpr float kInset = 64; // the pieces' margin inside a card
// Used both by HeightOf and by the column's layout; the two must agree or the pieces no longer fit
// the card.
constexpr float kPaddingTop = 72, kPaddingBottom = 64;
constexpr float kFieldPadding = 32; // the text's margin inside a field
constexpr float kCloseInset = 70;   // the close button's centre from the card's corner
constexpr Vector2 kCloseIcon{56, 56};
constexpr float kNoticeWidth = 800;
// Serves as the row's height, which Piece also takes as its width, and as the size of the pictures
// drawn for the animation.
constexpr float kSpinnerSide = 180;

constexpr app::LabelStyle kSmallText{sizes::kSmall, app::palette::kInkSoft};
constexpr app::LabelStyle kLinkText{sizes::kBody, app::palette::kPrimary};
constexpr app::LabelStyle kSmallLinkText{sizes::kSmall, app::palette::kPrimary};
// Shares size and alignment with the placeholder style, so typed text starts where the placeholder
// stood and only the colour differs.
constexpr app::LabelStyle kFieldText{sizes::kBody, app::palette::kInk, engine::TextAnchor::MiddleLeft};
constexpr app::LabelStyle kPlaceholderText{sizes::kBody, app::palette::kDisabled, engine::TextAnchor::MiddleLeft};

// Each element names its type so that std::array can deduce its element type and length. The rows
// for the social logins carry an object pointer because the panel switches those buttons on and
// off. Stack builds them even when HeightOf leaves them out, so a row's offered value has to match
// when the panel really shows its button.
const std::array kLoginCard = {
    PanelLoginLayout{.kind = PieceKind::Heading, .key = "LogIn_M", .height = 72},
    PanelLoginLayout{
        .kind = PieceKind::EmailField, .key = "Email", .height = 120, .field = &PanelLogin::login_EmailInputField},
    PanelLoginLayout{.kind = PieceKind::PasswordField,
                     .key = "Password",
                     .height = 120,
                     .field = &PanelLogin::login_PasswordInputField},
    PanelLoginLayout{.kind = PieceKind::MainButton,
                     .key = "LogIn_M",
                     .height = sizes::kButtonHeight,
                     .press = [](PanelLogin& panel) { panel.LogInWithEmail(); }},
    PanelLoginLayout{.kind = PieceKind::Link,
                     .key = "ForgotPassword_M",
                     .height = 64,
                     .press = [](PanelLogin& panel) { panel.OpenPassRecoveryPanel(); }},
    PanelLoginLayout{.kind = PieceKind::SecondaryButton,
                     .key = "Register_M",
                     .height = sizes::kButtonHeight,
                     .press = [](PanelLogin& panel) { panel.OpenRegistrationWeb(); }},
    PanelLoginLayout{.kind = PieceKind::SecondaryButton,
                     .key = "LogInFacebook_M",
                     .height = sizes::kButtonHeight,
                     .press = [](PanelLogin& panel) { panel.LogInWithFB(); },
                     .object = &PanelLogin::FacebookLogInButton,
                     .offered = Offered::WithSocialLogin},
    PanelLoginLayout{.kind = PieceKind::SecondaryButton,
                     .key = "LogInApple_M",
                     .height = sizes::kButtonHeight,
                     .press = [](PanelLogin& panel) { panel.LogInWithApple(); },
                     .object = &PanelLogin::AppleLogInButton,
                     .offered = Offered::Never},
    PanelLoginLayout{.kind = PieceKind::Small, .height = 84, .text = &PanelLogin::login_tyc},
    PanelLoginLayout{.kind = PieceKind::LinkPair,
                     .key = "Terms_M",
                     .height = 64,
                     .press = [](PanelLogin& panel) { panel.OpenTermsAndConditions(); },
                     .secondKey = "Privacy_M",
                     .secondPress = [](PanelLogin& panel) { panel.OpenPrivacyPolitics(); }},
};

// Both buttons close with SubPanel::Login although this card is CloseSession, unlike the recovery
// and error cards, which pass their own value. After the logout press the whole panel is expected
// to be hidden, not to fall back to the form.
const std::array kCloseSessionCard = {
    PanelLoginLayout{.kind = PieceKind::Heading, .key = "LogOut_M", .height = 72},
    PanelLoginLayout{.kind = PieceKind::Body, .key = "LogOut_Question", .height = 110},
    PanelLoginLayout{.kind = PieceKind::MainButton,
                     .key = "LogOut_M",
                     .height = sizes::kButtonHeight,
                     .press =
                         [](PanelLogin& panel) {
                             panel.Logout();
                             panel.ClosePanel(static_cast<int>(SubPanel::Login));
                         }},
    PanelLoginLayout{.kind = PieceKind::SecondaryButton,
                     .key = "Cancel_M",
                     .height = sizes::kButtonHeight,
                     .press = [](PanelLogin& panel) { panel.ClosePanel(static_cast<int>(SubPanel::Login)); }},
};

// Has its own e-mail field, separate from the login form's, so text typed in one does not appear
// in the other through this table.
const std::array kRecoverPassCard = {
    PanelLoginLayout{.kind = PieceKind::Heading, .key = "ForgotPassword_M", .height = 72},
    PanelLoginLayout{.kind = PieceKind::Body, .key = "RecoverPassword_Info", .height = 150},
    PanelLoginLayout{.kind = PieceKind::EmailField,
                     .key = "Email",
                     .height = 120,
                     .field = &PanelLogin::restore_RestorePassweordEmail},
    PanelLoginLayout{.kind = PieceKind::MainButton,
                     .key = "RecoverPassword_M",
                     .height = sizes::kButtonHeight,
                     .press = [](PanelLogin& panel) { panel.RestorePassword(); }},
    PanelLoginLayout{.kind = PieceKind::SecondaryButton,
                     .key = "Back_M",
                     .height = sizes::kButtonHeight,
                     .press = [](PanelLogin& panel) { panel.ClosePanel(static_cast<int>(SubPanel::RecoverPass)); }},
};

// Heading and body have no key: the panel writes them through resultTitle and resultMessage. The
// same card therefore serves for failures and for the confirmation of a password reset.
const std::array kErrorCard = {
    PanelLoginLayout{.kind = PieceKind::Heading, .height = 72, .text = &PanelLogin::resultTitle},
    PanelLoginLayout{.kind = PieceKind::Body, .height = 200, .text = &PanelLogin::resultMessage},
    PanelLoginLayout{.kind = PieceKind::MainButton,
                     .key = "Accept_M",
                     .height = sizes::kButtonHeight,
                     .press = [](PanelLogin& panel) { panel.ClosePanel(static_cast<int>(SubPanel::Error)); }},
};

// The only table with a Spinner row, and so the only source of the panel's loadingIcon. It has no
// button, so the player cannot dismiss it from the card itself.
const std::array kLoadingCard = {
    PanelLoginLayout{.kind = PieceKind::Spinner, .height = kSpinnerSide},
    PanelLoginLayout{.kind = PieceKind::Body, .key = "Loading", .height = 64},
};

const std::array kNoConnectionCard = {
    PanelLoginLayout{.kind = PieceKind::Body, .key = "NoConnection", .height = 150},
    PanelLoginLayout{.kind = PieceKind::MainButton,
                     .key = "Accept_M",
                     .height = sizes::kButtonHeight,
                     .press =
                         [](PanelLogin& panel) {
                             // The popup is looked up when the button is pressed, not when it is
                             // connected: this card is built before Build stores the notice in the
                             // panel, so the pointer is not yet set at that time.
                             if (panel.NoConnectionPopup) panel.NoConnectionPopup->SetActive(false);
                         }},
};

// A row marked Never is left out whatever the platform offers, and one marked Always ignores the
// flag. Only WithSocialLogin depends on it.
bool Counts(const PanelLoginLayout& row, bool socialLoginOffered) {
    return row.offered == Offered::Always || (row.offered == Offered::WithSocialLogin && socialLoginOffered);
}

// The card's height for the pieces that will show.
float HeightOf(std::span<const PanelLoginLayout> rows, bool socialLoginOffered) {
    // For the loading card this gives 72 + 64 = 136 of padding, plus rows of 180 and 64, so 380,
    // plus one spacing between the two rows.
    float height = kPaddingTop + kPaddingBottom;
    int shown = 0;
    for (const PanelLoginLayout& row : rows)
        if (Counts(row, socialLoginOffered)) {
            height += row.height;
            ++shown;
        }
    // Spacing lies between pieces, so n shown pieces have n - 1 gaps. The login card shows 8
    // pieces and 7 gaps without the social login, 9 and 8 with it. The max keeps an empty card
    // from getting a negative gap.
    return height + sizes::kSpacing * static_cast<float>(std::max(shown - 1, 0));
}

// Makes a text without a localization key, for content written at run time: the result texts and
// what the player types. It is no raycast target, so it does not take taps meant for the graphic
// under it.
engine::Text& PlainText(engine::SceneObject& object, const app::LabelStyle& style) {
    engine::Text& text = object.AddComponent<engine::Text>();
    text.fontSize = style.fontSize;
    text.color = style.color;
    text.alignment = style.alignment;
    text.raycastTarget = false;
    return text;
}

} // namespace

PanelLogin& PanelLoginBuilder::Build(engine::SceneObject& canvas, PanelLoginOptions options, UrlType brand,
                                     bool socialLoginOffered) {
    engine::SceneObject& root = Backdrop("PanelLogin", canvas);
    // The component sits on the backdrop object that is parent to the cards, so deactivating that
    // one object hides the whole panel. The options are moved from and must not be read after
    // this.
    PanelLogin& panel = root.AddComponent<PanelLogin>(std::move(options));
    panel.WebToOpen = brand;

    const Vector2 loginSize{kCardWidth, HeightOf(kLoginCard, socialLoginOffered)};
    engine::SceneObject& login = Card("Login", root, loginSize);
    Stack(login, loginSize, kLoginCard, panel);
    CloseButton(login, loginSize, panel);

    // The order is a contract: entry i becomes panels[i + 1], and the panel's callers index that
    // array with SubPanel values. The spans refer to tables that live as long as the program, so
    // nothing is copied.
    const struct {
        const char* name;
        std::span<const PanelLoginLayout> rows;
        float width;
    } others[] = {{"CloseSession", kCloseSessionCard, kCardWidth},
                  {"RecoverPass", kRecoverPassCard, kCardWidth},
                  {"Error", kErrorCard, kCardWidth},
                  {"Loading", kLoadingCard, kLoadingWidth}};
    // Card returns the inner card, but the panel switches its holder, hence the parent here and in
    // the loop.
    panel.panels[0] = login.GetParent();
    std::size_t index = 1;
    for (const auto& card : others) {
        // None of these tables has a conditional row, so the flag does not change their heights;
        // it matters only for the login card.
        const Vector2 size{card.width, HeightOf(card.rows, socialLoginOffered)};
        engine::SceneObject& object = Card(card.name, root, size);
        Stack(object, size, card.rows, panel);
        panel.panels[index] = object.GetParent();
        // Only the login holder stays active, which makes the form the first thing shown.
        panel.panels[index]->SetActive(false);
        ++index;
    }

    // Index 4 is the Loading entry, the last of the list above. This must come after the loop,
    // because loadingIcon is filled only when that card's Spinner row is built.
    app::LoadingPanel& spinning = panel.panels[4]->AddComponent<app::LoadingPanel>();
    spinning.loadingIcon = panel.loadingIcon;
    const std::shared_ptr<engine::Sprite> spinner =
        pictures_.Draw(app::GamePictures::kSpinner, {kSpinnerSide, kSpinnerSide});
    // Both entries share one drawn picture, so stepping from one to the other does not change the
    // image.
    panel.loadingImages = {spinner, spinner};

    panel.NoConnectionPopup = &NoConnectionNotice(canvas, panel);
    return panel;
}

engine::SceneObject& PanelLoginBuilder::Backdrop(const char* name, engine::SceneObject& parent) {
    engine::SceneObject& object = runtime_.CreateObject(name, &parent);
    object.AddComponent<engine::RectTransform>().Stretch();
    // It also keeps the menu behind from taps.
    object.AddComponent<engine::Image>().color = kBackdrop;
    return object;
}

// Makes two nested objects of equal size, both centred: a holder, which is shown or hidden, and
// the visible card named after it with " card" added. The inner one is returned, and callers reach
// the holder through GetParent.
engine::SceneObject& PanelLoginBuilder::Card(const char* name, engine::SceneObject& panel, Vector2 size) {
    engine::SceneObject& holder = widgets_.Make(name, panel, {}, size);
    return widgets_.Panel(std::string(name) + " card", holder, {}, size);
}

void PanelLoginBuilder::Stack(engine::SceneObject& card, Vector2 size, std::span<const PanelLoginLayout> rows,
                              PanelLogin& panel) {
    engine::SceneObject& column = widgets_.Make("Column", card, {}, size);
    // The group places the pieces from the top down, which is why Piece passes a zero position for
    // them. Its spacing and padding repeat the terms of HeightOf, so a change to one side belongs
    // in the other too.
    engine::VerticalLayoutGroup& layout = column.AddComponent<engine::VerticalLayoutGroup>();
    layout.spacing = sizes::kSpacing;
    layout.padding = {.top = kPaddingTop, .bottom = kPaddingBottom};
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    for (const PanelLoginLayout& row : rows) {
        engine::SceneObject& piece = Piece(row, column, size.x - 2 * kInset, panel);
        // Done here rather than in Piece so that a row of any kind can expose its object.
        if (row.object) panel.*row.object = &piece;
    }
}

engine::SceneObject& PanelLoginBuilder::Piece(const PanelLoginLayout& row, engine::SceneObject& column, float width,
                                              PanelLogin& panel) {
    const Vector2 size{width, row.height};
    // The listener copies the function pointer, so the row is not needed later, but it refers to
    // the panel, which must outlive the button.
    const auto bind = [&panel](engine::Button& button, Press press) {
        button.onClick.AddSceneListener([&panel, press] { press(panel); });
    };
    switch (row.kind) {
    case PieceKind::Heading:
    case PieceKind::Body:
    case PieceKind::Small: {
        const app::LabelStyle& style = row.kind == PieceKind::Heading ? app::WidgetFactory::kHeading
                                       : row.kind == PieceKind::Body  ? app::WidgetFactory::kBody
                                                                      : kSmallText;
        // With a key the factory makes a localized label that the panel never touches. Without
        // one, row.text must be set, since it is used unchecked to hand the empty text to the
        // panel.
        if (row.key) return widgets_.Label(row.key, column, {}, size, style).GetObject();
        engine::SceneObject& object = widgets_.Make("Text", column, {}, size);
        panel.*row.text = &PlainText(object, style);
        return object;
    }
    case PieceKind::EmailField:
    case PieceKind::PasswordField: {
        engine::InputField& field = Field(row.key, column, size,
                                          row.kind == PieceKind::PasswordField ? engine::ContentType::Password
                                                                               : engine::ContentType::EmailAddress);
        panel.*row.field = &field;
        return field.GetObject();
    }
    case PieceKind::MainButton:
    case PieceKind::SecondaryButton: {
        engine::Button& button = row.kind == PieceKind::MainButton
                                     ? widgets_.MainButton(row.key, column, {}, size)
                                     : widgets_.SecondaryButton(row.key, column, {}, size);
        bind(button, row.press);
        return button.GetObject();
    }
    case PieceKind::Link: {
        engine::Button& link = Link(row.key, column, {}, size, kLinkText);
        bind(link, row.press);
        return link.GetObject();
    }
    case PieceKind::LinkPair: {
        engine::SceneObject& pair = widgets_.Make("Links", column, {}, size);
        // Positions count from the centre of the pair: with a width of 792 each link is 396 wide
        // and its centre lies at -198 or +198, so the halves meet in the middle without
        // overlapping.
        const Vector2 half{size.x / 2, size.y};
        bind(Link(row.key, pair, {-size.x / 4, 0}, half, kSmallLinkText), row.press);
        bind(Link(row.secondKey, pair, {size.x / 4, 0}, half, kSmallLinkText), row.secondPress);
        return pair;
    }
    case PieceKind::Spinner: {
        // The row's height is used for both sides to keep the icon square instead of stretching it
        // to the column's width.
        engine::SceneObject& object = widgets_.Make("Spinner", column, {}, {row.height, row.height});
        engine::Image& icon = pictures_.AddTo(object, app::GamePictures::kSpinner);
        icon.color = app::palette::kPrimary;
        panel.loadingIcon = &icon;
        return object;
    }
    }
    // Reached only by a value outside the enumeration, since each case returns; it gives the
    // function a result on that path.
    return column;
}

engine::InputField& PanelLoginBuilder::Field(const char* key, engine::SceneObject& parent, Vector2 size,
                                             engine::ContentType type) {
    engine::SceneObject& object = widgets_.Make(std::string(key) + " field", parent, {}, size);
    engine::Image& frame = pictures_.AddTo(object, app::GamePictures::kButtonSecondary);
    engine::InputField& field = object.AddComponent<engine::InputField>();
    field.targetGraphic = &frame;
    field.SetContentType(type);
    // In a 792 wide field this leaves 728 for text. Placeholder and typed text get the same box,
    // so they cover each other exactly.
    const Vector2 inner{size.x - 2 * kFieldPadding, size.y};
    field.placeholder = &widgets_.Label(key, object, {}, inner, kPlaceholderText);
    field.textComponent = &PlainText(widgets_.Make("Text", object, {}, inner), kFieldText);
    return field;
}

engine::Button& PanelLoginBuilder::Link(const char* key, engine::SceneObject& parent, Vector2 at, Vector2 size,
                                        const app::LabelStyle& style) {
    // The suffix keeps the object's name distinct from its label's key; the tests find links by
    // it, as in "Terms_M link".
    engine::SceneObject& object = widgets_.Make(std::string(key) + " link", parent, at, size);
    engine::Button& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &object.AddComponent<engine::Image>();
    // Fully transparent, so only the label is seen while the button still has a graphic covering
    // its full rectangle.
    button.targetGraphic->color = engine::Color(0, 0, 0, 0);
    widgets_.Label(key, object, {}, size, style);
    return button;
}

void PanelLoginBuilder::CloseButton(engine::SceneObject& card, Vector2 cardSize, PanelLogin& panel) {
    // Measured from the card's centre to its upper right corner, then inwards: on a 920 wide card
    // x is 460 - 70 = 390.
    const Vector2 at{cardSize.x / 2 - kCloseInset, cardSize.y / 2 - kCloseInset};
    // The button is sized for touch and the icon inside it separately, so either can change
    // without the other. It is a child of the card, not of the column, and so takes no row in the
    // stack.
    engine::SceneObject& close = widgets_.Make("Close", card, at, {sizes::kTouchTarget, sizes::kTouchTarget});
    engine::Button& button = close.AddComponent<engine::Button>();
    button.targetGraphic = &close.AddComponent<engine::Image>();
    button.targetGraphic->color = engine::Color(0, 0, 0, 0);
    pictures_.AddTo(widgets_.Make("Close icon", close, {}, kCloseIcon), app::GamePictures::kIconClose).color =
        app::palette::kInkSoft;
    button.onClick.AddSceneListener([&panel] { panel.ClosePanel(static_cast<int>(SubPanel::Login)); });
}

engine::SceneObject& PanelLoginBuilder::NoConnectionNotice(engine::SceneObject& canvas, PanelLogin& panel) {
    // Placed under the canvas beside the panel, with its own backdrop, because it also has to show
    // while the panel is hidden.
    engine::SceneObject& notice = Backdrop("NoConnectionPopup", canvas);
    const Vector2 size{kNoticeWidth, HeightOf(kNoConnectionCard, false)};
    // Goes through the same Stack as the other cards, so its button also receives the panel by
    // reference although it is not one of the panel's children.
    Stack(Card("NoConnection", notice, size), size, kNoConnectionCard, panel);
    notice.SetActive(false);
    return notice;
}

} // namespace online
