/*
 * Turns a picture description into a sprite and puts it on a scene object. AddTo picks the
 * component, Draw turns canvas units into whole pixels, and DrawAt loads the SVG or falls back to
 * a solid sprite. DrawAt keeps its results by resource and pixel size, so equal requests share one
 * sprite object, which callers must not alter for themselves alone.
 */
#include "app/GamePictures.h"

#include "engine/log/Log.h"
#include "engine/runtime/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SlicedImage.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace app {
namespace {

// Rounds to the nearest pixel but never below 1, so an empty size still gives a valid sprite: 160
// units at 0.5 give 80, and 0 gives 1.
int PixelsOf(float units, float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
}

} // namespace

GamePictures::GamePictures(engine::Resources resources, float pixelsPerUnit)
    : resources_(std::move(resources)), pixelsPerUnit_(pixelsPerUnit) {}

engine::Image& GamePictures::AddTo(engine::SceneObject& object, const Picture& picture) {
    if (!picture.IsSliced()) {
        engine::Image& image = object.AddComponent<engine::Image>();
        // The size is read once, here, so the rectangle must be sized before AddTo is called.
        engine::RectTransform* rect = object.GetComponent<engine::RectTransform>();
        image.sprite = Draw(picture, rect ? rect->GetSize() : engine::Vector2{});
        return image;
    }
    engine::SlicedImage& image = object.AddComponent<engine::SlicedImage>();
    image.sprite = Draw(picture, {});
    // The sprite's own density, so that the corners are exactly the document's.
    image.pixelsPerUnit = static_cast<float>(image.sprite->Width()) / picture.side;
    float border = picture.corner * image.pixelsPerUnit;
    image.border = {border, border, border, border};
    return image;
}

std::shared_ptr<engine::Sprite> GamePictures::Draw(const Picture& picture, engine::Vector2 size) {
    if (picture.IsSliced()) size = {picture.side, picture.side};
    return DrawAt(picture, PixelsOf(size.x, pixelsPerUnit_), PixelsOf(size.y, pixelsPerUnit_));
}

std::shared_ptr<engine::Sprite> GamePictures::DrawAt(const Picture& picture, int width, int height) {
    // The key holds a view of the resource name, so that text must outlive this object.
    auto key = std::make_tuple(picture.resource, width, height);
    if (auto found = drawn_.find(key); found != drawn_.end()) return found->second;
    std::shared_ptr<engine::Sprite> sprite;
    if (auto file = resources_.Find(picture.resource)) {
        sprite = engine::Sprite::LoadSvg(file->string(), width, height);
    } else if (warned_.insert(picture.resource).second) {
        engine::Log::Warning("Picture " + std::string(picture.resource) + " is missing from " +
                             resources_.AssetsFolder().string() + "; a plain rectangle stands in");
    }
    if (!sprite) sprite = engine::Sprite::Solid(width, height, picture.standIn, std::string(picture.resource));
    drawn_.emplace(key, sprite);
    return sprite;
}

} // namespace app
