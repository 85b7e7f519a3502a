/*
 * Sets up the canvas with two full backgrounds, a plain colour and the felt picture over it, both
 * closed to presses so that they go to the scene's own pieces.
 */
#include "scenes/SceneCanvas.h"

#include "app/Palette.h"
#include "engine/ui/Canvas.h"
#include "scenes/ScenePictures.h"

#include <memory>

namespace scenes {

SceneCanvas::SceneCanvas(engine::Runtime& runtime, const GameSceneContext& context)
    : ScenePieces(runtime, std::make_shared<app::GamePictures>(context.resources, context.pixelsPerUnit())),
      canvas_(&runtime.CreateObject("Canvas")) {
    canvas_->AddComponent<engine::Canvas>();
    // The plain table reaches past the canvas to the window's edges.
    engine::Image& table = Widgets().Make("Table", *canvas_, {}, kBeyondTheWindow).AddComponent<engine::Image>();
    table.color = app::palette::kTable;
    // The table spans 20000 units each way, so it must not take presses.
    table.raycastTarget = false;
    Pictures().AddTo(Layer("Felt", *canvas_), pictures::kMenuBackground).raycastTarget = false;
}

} // namespace scenes
