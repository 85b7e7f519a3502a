#pragma once
// The app-wide catalogue of pictures by key, kept across scene loads: the
// board view takes each tile's picture from it by the tile's image id. Keys
// come from documents, so they only ever look up this catalogue, never a
// file (the files are chosen by ImageStorageBuilder's fixed table).

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/runtime/Component.h"
#include "match/SerializableImage.h"

namespace match {

class ImageStorage : public engine::Component {
public:
    explicit ImageStorage(std::vector<SerializableImage> images = {}) : serializableImages(std::move(images)) {}
    ~ImageStorage() override;

    // Set when the scene is built; keys are unique.
    std::vector<SerializableImage> serializableImages;

    // The stored instance; when none is stored, the first one found among the
    // loaded scenes, which is then stored and kept across scene loads.
    static ImageStorage* instance();

    // The sprite under the key; for a key not in the catalogue, the error line
    // "Image Storage: Key not found - " and the key, and no sprite.
    std::shared_ptr<engine::Sprite> GetImage(const std::string& key) const;

    // The first store to wake becomes the instance; a later one destroys its
    // own object. Either builds its dictionary from the list (at the latest
    // when first asked, so the scene's builders may ask before it wakes).
    void Awake() override;

private:
    void BuildDictionary() const;

    mutable std::map<std::string, std::shared_ptr<engine::Sprite>> imagesDictionary;
    mutable bool dictionaryBuilt_ = false;
};

} // namespace match
