/*
 * Returns prefabs whose lambdas build the objects anew for each instance. The picture is drawn
 * once, when the template is made, and the lambda captures the resulting sprite, so all instances
 * share it and none draws again. The chip's lambda also fills in the references of its
 * OfferElement, through which the trade dialog later writes name and colour and binds the close
 * button.
 */
#include "popups/TradeChipTemplates.h"

#include "app/Palette.h"
#include "app/Sizes.h"
#include "app/WidgetFactory.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "popups/OfferElement.h"

namespace popups {
namespace {

namespace palette = app::palette;
using engine::Vector2;

// ---- Layout of a chip, in canvas units.
constexpr Vector2 kChip = TradeChipTemplates::kChip;
// The parts fill the 440 wide chip from left to right: the swatch covers x -210 to -174, the name
// -164 to 160 and the close button 160 to 216. Name and button touch, so widening one means
// narrowing the other.
constexpr Vector2 kSwatchAt{-kChip.x / 2 + 28, 0}, kSwatch{36, 36};
constexpr Vector2 kChipNameAt{-2, 0}, kChipName{324, 56};
constexpr Vector2 kChipCloseAt{kChip.x / 2 - 32, 0}, kChipClose{56, 56};
constexpr Vector2 kCheckMark = TradeChipTemplates::kCheckMark;

constexpr app::Picture kCheck{"UI/IconCheck", palette::kPrimary};
constexpr app::Picture kClose{"UI/IconClose", palette::kInkSoft};
constexpr app::LabelStyle kChipStyle{app::sizes::kSmall, palette::kInk, engine::TextAnchor::MiddleLeft};

// Adds the transform, so call it once for each new object and before code that needs its size.
engine::RectTransform& Rect(engine::SceneObject& object, Vector2 at, Vector2 size) {
    engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return rect;
}

engine::Text& ChipText(engine::SceneObject& parent) {
    engine::SceneObject& object = parent.GetRuntime().CreateObject("Name", &parent);
    Rect(object, kChipNameAt, kChipName);
    engine::Text& text = object.AddComponent<engine::Text>();
    kChipStyle.ApplyTo(text);
    // Keeps a long title on one line, as the chip is only 60 high.
    text.wrap = false;
    return text;
}

} // namespace

engine::Prefab TradeChipTemplates::OfferChip(app::GamePictures& pictures) {
    return {"OfferElement", [close = pictures.Draw(kClose, kChipClose)](engine::SceneObject& root) {
                Rect(root, {}, kChip);
                root.AddComponent<engine::Image>().color = palette::kBoardFace;
                OfferElement& chip = root.AddComponent<OfferElement>();
                engine::SceneObject& swatch = root.GetRuntime().CreateObject("Swatch", &root);
                Rect(swatch, kSwatchAt, kSwatch);
                chip.elementImage = &swatch.AddComponent<engine::Image>();
                // The swatch is only a picture and must not take taps.
                chip.elementImage->raycastTarget = false;
                chip.elementName = &ChipText(root);
                engine::SceneObject& button = root.GetRuntime().CreateObject("Close", &root);
                Rect(button, kChipCloseAt, kChipClose);
                engine::Image& icon = button.AddComponent<engine::Image>();
                icon.sprite = close;
                icon.color = palette::kInkSoft;
                chip.elementCloseButton = &button.AddComponent<engine::Button>();
                chip.elementCloseButton->targetGraphic = &icon;
            }};
}

// The size given here is only a start, because the trade dialog stretches the mark to its check
// box.
engine::Prefab TradeChipTemplates::CheckMark(app::GamePictures& pictures) {
    return {"Check", [check = pictures.Draw(kCheck, kCheckMark)](engine::SceneObject& root) {
                Rect(root, {}, kCheckMark);
                engine::Image& image = root.AddComponent<engine::Image>();
                image.sprite = check;
                // The mark lies on top of the check box button. Without this it could catch the
                // second tap, the one that takes the tile back out.
                image.raycastTarget = false;
            }};
}

} // namespace popups
