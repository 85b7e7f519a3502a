/*
 * Reads and parses a document anew on each call; nothing is cached, so a caller may move from the
 * result.
 */
#include "app/ShippedDocuments.h"

#include "core/DocumentReader.h"

#include <string>
#include <utility>

namespace app {

ShippedDocuments::ShippedDocuments(engine::Resources resources) : resources_(std::move(resources)) {}

ShippedDocuments ShippedDocuments::Default() {
    return ShippedDocuments(engine::Resources(engine::Resources::DefaultAssetsFolder()));
}

nlohmann::ordered_json ShippedDocuments::Load(std::string_view resource) const {
    // The name travels with the text so that parse errors can tell which document they concern.
    return DocumentReader::Parse(std::string(resource), resources_.ReadText(resource));
}

} // namespace app
