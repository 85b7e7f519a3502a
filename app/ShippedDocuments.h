#pragma once
// The documents shipped with the game (the board, the rules), read from the
// assets through Resources and parsed by the rules engine's checked reader.
// Every shipped document is loaded here, so the assets are looked up in one
// place.

#include "engine/storage/Resources.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace app {

class ShippedDocuments {
public:
    static constexpr std::string_view kBoard = "Board/Board";
    static constexpr std::string_view kRules = "Board/GameConfig";

    explicit ShippedDocuments(engine::Resources resources);
    // The shipped assets (Resources::DefaultAssetsFolder).
    static ShippedDocuments Default();

    // The parsed document; errors name the resource. Throws
    // engine::ResourceError when it is missing or unreadable, DocumentError
    // when its text is not a document.
    nlohmann::ordered_json Load(std::string_view resource) const;

private:
    engine::Resources resources_;
};

} // namespace app
