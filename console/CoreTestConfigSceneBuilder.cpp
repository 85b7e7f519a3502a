/*
 * Builds the configuration form on one canvas and ties it to its controller, which lives on a
 * scene object of its own. The two count fields and the message label are handed to the controller
 * as they are made, and the button's click calls its Iniciar. What the fields hold is judged
 * there, not here.
 */
#include "console/CoreTestConfigSceneBuilder.h"

#include "console/ConsoleWidgets.h"
#include "console/CoreTestConfigController.h"
#include "app/Palette.h"
#include "app/Sizes.h"

namespace console {

namespace {

// The layout at the reference canvas, from its top left corner.
constexpr Box kTitle{80, 300, 920, 100};
constexpr Box kPlayersLabel{140, 520, 800, 60};
constexpr Box kPlayersInput{140, 590, 800, 100};
constexpr Box kIasLabel{140, 740, 800, 60};
constexpr Box kIasInput{140, 810, 800, 100};
constexpr Box kStart{140, 980, 800, 120};
constexpr Box kMessage{140, 1140, 800, 200};
// Three characters keep a typed count between -99 and 999. The seat limits are much narrower and
// are checked after the start button is pressed.
constexpr int kCountCharacters = 3;

} // namespace

void CoreTestConfigSceneBuilder::Build(engine::Scene& scene) {
    engine::SceneObject& canvas = ConsoleWidgets::Canvas(scene.CreateObject("Canvas"));
    ConsoleWidgets widgets(canvas, app::sizes::kBody);
    CoreTestConfigController& controller =
        scene.CreateObject("CoreTestConfigController").AddComponent<CoreTestConfigController>();

    widgets.Label("Title", kTitle, "Consola de reglas", ConsoleWidgets::kTitleSize, engine::TextAnchor::MiddleCenter);
    widgets.Label("PlayersLabel", kPlayersLabel, "Testers (jugadores humanos)");
    controller.playersInput = widgets.Field("playersInput", kPlayersInput, engine::ContentType::IntegerNumber, "0");
    widgets.Label("IasLabel", kIasLabel, "IAs (jugadores de la computadora)");
    controller.iasInput = widgets.Field("iasInput", kIasInput, engine::ContentType::IntegerNumber, "0");
    for (engine::InputField* field : {controller.playersInput.Get(), controller.iasInput.Get()})
        field->SetCharacterLimit(kCountCharacters);
    // The listener keeps a reference to the controller, so the controller must live as long as the
    // button can be clicked; both belong to the same scene.
    widgets.Button("Iniciar", kStart, "Iniciar").onClick.AddListener([&controller] { controller.Iniciar(); });
    controller.messageText =
        widgets.Label("Message", kMessage, "", ConsoleWidgets::kLabelSize, engine::TextAnchor::UpperCenter);
    controller.messageText->color = app::palette::kNegative;
}

} // namespace console
