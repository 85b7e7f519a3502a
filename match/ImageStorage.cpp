/*
 * Serves sprites by key from one store per thread. Whichever comes first, Awake or a call to
 * instance(), records the store and marks its object persistent, and the destructor clears that
 * record. The list of images becomes a lookup map once, on waking or at the first GetImage.
 */
#include "match/ImageStorage.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"

namespace match {

namespace {

// One per thread, as the runtime that holds it.
thread_local ImageStorage* storedInstance = nullptr;

} // namespace

ImageStorage::~ImageStorage() {
    // A duplicate that is destroyed must leave the surviving store's record alone.
    if (storedInstance == this) storedInstance = nullptr;
}

ImageStorage* ImageStorage::instance() {
    if (storedInstance) return storedInstance;
    engine::Runtime* runtime = engine::Runtime::Current();
    ImageStorage* found = runtime ? runtime->FindObjectOfType<ImageStorage>() : nullptr;
    if (found) {
        storedInstance = found;
        found->GetObject().MarkPersistent();
    }
    return found;
}

std::shared_ptr<engine::Sprite> ImageStorage::GetImage(const std::string& key) const {
    BuildDictionary();
    auto found = imagesDictionary.find(key);
    if (found != imagesDictionary.end()) return found->second;
    engine::Log::Error("Image Storage: Key not found - " + key);
    return nullptr;
}

void ImageStorage::Awake() {
    if (!storedInstance) {
        storedInstance = this;
        GetObject().MarkPersistent();
    } else if (storedInstance != this) {
        GetObject().Destroy();
    }
    BuildDictionary();
}

void ImageStorage::BuildDictionary() const {
    if (dictionaryBuilt_) return;
    // Images added to the list after this point are not picked up. If a key occurs twice, emplace
    // keeps the first.
    dictionaryBuilt_ = true;
    for (const SerializableImage& image : serializableImages) imagesDictionary.emplace(image.key, image.value);
}

} // namespace match
