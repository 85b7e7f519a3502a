#pragma once
// Builds the login panel in the game's look: over a dark backdrop, one card
// per sub-panel with its pieces stacked from a layout table (headings,
// texts, the e-mail and masked password fields, main and secondary buttons,
// text links), the close button of the login form, and the no-connection
// notice beside the panel. The login card is as tall as the pieces it will
// show: the social button counts only where the platform offers that login,
// the Apple sign-in's never (its button is always hidden).

#include "app/GamePictures.h"
#include "app/WidgetFactory.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/InputField.h"
#include "online/PanelLogin.h"

#include <span>

namespace online {

struct PanelLoginLayout;

class PanelLoginBuilder {
public:
    // Neither is owned.
    PanelLoginBuilder(engine::Runtime& runtime, app::GamePictures& pictures)
        : runtime_(runtime), pictures_(pictures), widgets_(runtime, pictures) {}

    // The panel and the notice under the canvas object; the panel shows the
    // login form. socialLoginOffered: whether the platform has the social login.
    PanelLogin& Build(engine::SceneObject& canvas, PanelLoginOptions options, UrlType brand, bool socialLoginOffered);

private:
    engine::SceneObject& Card(const char* name, engine::SceneObject& panel, engine::Vector2 size);
    void Stack(engine::SceneObject& card, engine::Vector2 size, std::span<const PanelLoginLayout> rows,
               PanelLogin& panel);
    // One piece of a card's column, as wide as given.
    engine::SceneObject& Piece(const PanelLoginLayout& row, engine::SceneObject& column, float width,
                               PanelLogin& panel);
    engine::InputField& Field(const char* key, engine::SceneObject& parent, engine::Vector2 size,
                              engine::ContentType type);
    engine::Button& Link(const char* key, engine::SceneObject& parent, engine::Vector2 at, engine::Vector2 size,
                         const app::LabelStyle& style);
    engine::SceneObject& Backdrop(const char* name, engine::SceneObject& parent);
    void CloseButton(engine::SceneObject& card, engine::Vector2 cardSize, PanelLogin& panel);
    engine::SceneObject& NoConnectionNotice(engine::SceneObject& canvas, PanelLogin& panel);

    engine::Runtime& runtime_;
    app::GamePictures& pictures_;
    app::WidgetFactory widgets_;
};

} // namespace online
