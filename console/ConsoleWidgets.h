#pragma once
// Makes the console's plain interface pieces in the game's palette and sizes:
// flat panels, labels, buttons with a label and one-line input fields. Each
// is placed by a box in canvas units measured from the top left corner of the
// parent the factory makes pieces under (x to the right, y down), as the
// scene builders' layout tables give them.

#include "app/Sizes.h"
#include "console/ScrolledText.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <string>

namespace console {

// A rectangle from the top left corner of its parent.
struct Box {
    float x = 0, y = 0, width = 0, height = 0;
};

class ConsoleWidgets {
public:
    // The type sizes of the console: its panels in the game's smallest type,
    // its many buttons and fields a little larger.
    static constexpr int kTitleSize = app::sizes::kHeading;
    static constexpr int kLabelSize = app::sizes::kSmallest + 2;
    static constexpr int kPanelTextSize = app::sizes::kSmallest;

    // `parent` is where every piece goes (the canvas root, or a panel); not
    // owned. Labels, captions and typed text are drawn at `fontSize`.
    explicit ConsoleWidgets(engine::SceneObject& parent, int fontSize = kLabelSize)
        : parent_(parent), fontSize_(fontSize) {}

    // A screen canvas filling the reference, its background in the panel colour.
    static engine::SceneObject& Canvas(engine::SceneObject& root);

    // A flat rectangle of a colour.
    engine::SceneObject& Panel(const std::string& name, Box box, engine::Color color);
    // A text in the ink colour, wrapped to its box (at the factory's size when 0).
    engine::Text& Label(const std::string& name, Box box, const std::string& text, int fontSize = 0,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft);
    // A button filled in the main colour with its label in light text.
    engine::Button& Button(const std::string& name, Box box, const std::string& label);
    // A one-line input field in a thin border, with a hint shown while it is empty.
    engine::InputField& Field(const std::string& name, Box box, engine::ContentType type, const std::string& hint);
    // A panel that shows a long text a page at a time under its title, with
    // the two buttons that turn its pages at its top right.
    ScrolledText& ScrolledPanel(const std::string& name, Box box, const std::string& title);

private:
    engine::SceneObject& Make(const std::string& name, engine::SceneObject& parent, Box box);
    engine::Text& Caption(engine::SceneObject& parent, const std::string& text, engine::Color color,
                          engine::TextAnchor alignment);

    engine::SceneObject& parent_;
    int fontSize_;
};

} // namespace console
