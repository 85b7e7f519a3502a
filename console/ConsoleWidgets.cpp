/*
 * Builds interface pieces by creating scene objects under a parent and attaching rectangles,
 * images, texts and controls to them. The public builders go through Make, which turns a top-left
 * box into a centred position, and the button and field builders add their inner texts through
 * Caption. Pieces that only decorate have raycastTarget switched off, so that clicks reach the
 * control behind them. The scrolled panel is composed from the other builders, using a second
 * factory whose parent is the new panel.
 */
#include "console/ConsoleWidgets.h"

#include "app/Palette.h"
#include "app/Sizes.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace console {

namespace {

// A field's text stands this far in from its edges.
constexpr float kFieldInset = 12;
// The page buttons of a scrolled panel, and the strip they stand in.
constexpr float kPageButton = 64;
// The strip is 8 units taller than the buttons, which leaves 4 above and 4 below them.
constexpr float kPageStrip = 72;
constexpr float kPanelInset = 12;

} // namespace

engine::SceneObject& ConsoleWidgets::Canvas(engine::SceneObject& root) {
    root.AddComponent<engine::Canvas>();
    engine::Image& background = root.AddComponent<engine::Image>();
    background.color = app::palette::kPanel;
    background.raycastTarget = false;
    return root;
}

engine::SceneObject& ConsoleWidgets::Make(const std::string& name, engine::SceneObject& parent, Box box) {
    engine::SceneObject& object = parent.GetRuntime().CreateObject(name, &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    // The box is measured from the parent's top left corner; the canvas root
    // has no rectangle until it wakes, and is the reference canvas.
    const engine::RectTransform* parentRect = parent.GetComponent<engine::RectTransform>();
    // The size is read at the moment of the call, so a parent must have its final size before
    // pieces are placed in it; resizing it later does not recompute their positions.
    const engine::Vector2 parentSize =
        parentRect ? parentRect->GetSize() : engine::Vector2{app::sizes::kReferenceWidth, app::sizes::kReferenceHeight};
    rect.SetSizeDelta({box.width, box.height});
    // Converts from the parent's top left corner with y down to an offset between centres with y
    // up. In a parent of 400 by 300, the box {10, 20, 100, 50} gets x = 10 + 50 - 200 = -140 and y
    // = 150 - (20 + 25) = 105.
    rect.SetAnchoredPosition({box.x + box.width / 2 - parentSize.x / 2, parentSize.y / 2 - (box.y + box.height / 2)});
    return object;
}

// Lays a text over the whole of its parent, for the inside of a button or field. It takes the
// factory's font size and does not catch clicks, which belong to the control beneath.
engine::Text& ConsoleWidgets::Caption(engine::SceneObject& parent, const std::string& text, engine::Color color,
                                      engine::TextAnchor alignment) {
    engine::SceneObject& object = parent.GetRuntime().CreateObject("Label", &parent);
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.Stretch();
    // On a stretched rectangle the size delta is added to the parent's size, so -24 leaves 12 free
    // at the left and 12 at the right, with the full height kept.
    rect.SetSizeDelta({-2 * kFieldInset, 0});
    engine::Text& caption = object.AddComponent<engine::Text>();
    caption.SetText(text);
    caption.fontSize = fontSize_;
    caption.color = color;
    caption.alignment = alignment;
    caption.raycastTarget = false;
    return caption;
}

// The returned object can itself be the parent of another factory, whose boxes are then measured
// from this panel's corner.
engine::SceneObject& ConsoleWidgets::Panel(const std::string& name, Box box, engine::Color color) {
    engine::SceneObject& object = Make(name, parent_, box);
    engine::Image& face = object.AddComponent<engine::Image>();
    face.color = color;
    face.raycastTarget = false;
    return object;
}

engine::Text& ConsoleWidgets::Label(const std::string& name, Box box, const std::string& text, int fontSize,
                                    engine::TextAnchor alignment) {
    engine::Text& label = Make(name, parent_, box).AddComponent<engine::Text>();
    label.SetText(text);
    // Zero or a negative size falls back to the factory's own.
    label.fontSize = fontSize > 0 ? fontSize : fontSize_;
    label.color = app::palette::kInk;
    label.alignment = alignment;
    label.raycastTarget = false;
    return label;
}

engine::Button& ConsoleWidgets::Button(const std::string& name, Box box, const std::string& label) {
    engine::SceneObject& object = Make(name, parent_, box);
    engine::Image& face = object.AddComponent<engine::Image>();
    face.color = app::palette::kPrimary;
    engine::Button& button = object.AddComponent<engine::Button>();
    // The face is both what the button tints and what catches the click, so its raycastTarget is
    // left alone, unlike a panel's.
    button.targetGraphic = face;
    Caption(object, label, app::palette::kOnPrimary, engine::TextAnchor::MiddleCenter);
    return button;
}

// The border is a full-size image on the field's own object, and the white face is a smaller child
// over it, so only a thin rim stays visible. The face is created before the two captions, its
// siblings, because an opaque image drawn after them would hide the text.
engine::InputField& ConsoleWidgets::Field(const std::string& name, Box box, engine::ContentType type,
                                          const std::string& hint) {
    engine::SceneObject& object = Make(name, parent_, box);
    engine::Image& border = object.AddComponent<engine::Image>();
    border.color = app::palette::kPanelBorder;
    engine::SceneObject& faceObject = parent_.GetRuntime().CreateObject("Face", &object);
    engine::RectTransform& faceRect = faceObject.AddComponent<engine::RectTransform>();
    faceRect.Stretch();
    // Twice the border is taken off each dimension, one border width per side.
    faceRect.SetSizeDelta({-2 * app::sizes::kBorder, -2 * app::sizes::kBorder});
    engine::Image& face = faceObject.AddComponent<engine::Image>();
    face.color = engine::Color::White();
    face.raycastTarget = false;
    engine::InputField& field = object.AddComponent<engine::InputField>();
    // The face ignores raycasts, so the border image, on the same object as the field, is the one
    // that takes the click.
    field.targetGraphic = border;
    field.SetContentType(type);
    engine::Text& placeholder = Caption(object, hint, app::palette::kInkSoft, engine::TextAnchor::MiddleLeft);
    // Caption names its objects "Label"; the new names tell the hint and the typed text apart in
    // the scene tree.
    placeholder.GetObject().SetName("Placeholder");
    field.placeholder = placeholder;
    engine::Text& text = Caption(object, "", app::palette::kInk, engine::TextAnchor::MiddleLeft);
    text.GetObject().SetName("Text");
    field.textComponent = text;
    return field;
}

// The panel carries the ScrolledText component, which writes into the page label and is driven by
// the two buttons.
ScrolledText& ConsoleWidgets::ScrolledPanel(const std::string& name, Box box, const std::string& title) {
    engine::SceneObject& panel = Panel(name, box, app::palette::kTileFace);
    // This factory uses the default label size, whatever size the outer one was given, and its
    // boxes count from the panel's corner.
    ConsoleWidgets inside(panel);
    inside.Label("Title", {kPanelInset, 0, box.width / 2, kPageStrip}, title);
    // The page fills what the title strip and the insets leave: a box of 600 by 400 gives a view
    // of 576 by 316.
    engine::Text& view = inside.Label(
        "Page", {kPanelInset, kPageStrip, box.width - 2 * kPanelInset, box.height - kPageStrip - kPanelInset}, "",
        kPanelTextSize, engine::TextAnchor::UpperLeft);
    ScrolledText& scrolled = panel.AddComponent<ScrolledText>();
    scrolled.view = view;

    const float top = (kPageStrip - kPageButton) / 2;
    const float right = box.width - kPanelInset;
    // Positions are worked out from the right edge: in a box 600 wide, `right` is 588, the up
    // button spans 448 to 512 and the down button 524 to 588, with an inset of 12 between them.
    engine::Button& up =
        inside.Button("PageUp", {right - 2 * kPageButton - kPanelInset, top, kPageButton, kPageButton}, "▲");
    // The listeners keep a reference to the component, so it must outlive any click on these
    // buttons; all of them sit under the same panel.
    up.onClick.AddListener([&scrolled] { scrolled.ScrollUp(); });
    engine::Button& down = inside.Button("PageDown", {right - kPageButton, top, kPageButton, kPageButton}, "▼");
    down.onClick.AddListener([&scrolled] { scrolled.ScrollDown(); });
    return scrolled;
}

} // namespace console
