#pragma once
// The game's picture catalogue: a fixed table of keys (the tile image ids of
// the board document, and the match screen's own pictures) and the SVG
// resource each is drawn from at its size. Keys never reach a file path: a
// document can only name a key of this table.

#include <span>

#include "engine/runtime/SceneObject.h"
#include "engine/storage/Resources.h"
#include "match/ImageStorage.h"

namespace match {

struct PictureEntry {
    const char* key;
    // Under the assets folder, without the extension.
    const char* resource;
    // The largest size it is drawn at, in pixels (proportions kept).
    int width;
    int height;
};

class ImageStorageBuilder {
public:
    static std::span<const PictureEntry> Table();

    // Adds the store with every picture of the table to the object. A picture
    // whose file is missing stays in the catalogue without a sprite, with one
    // warning naming its key. Pictures are drawn once per run and shared.
    static ImageStorage& Build(engine::SceneObject& object, const engine::Resources& resources);
};

} // namespace match
