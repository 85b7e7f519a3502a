/*
 * Turns a fixed table of keys, resources and sizes into an ImageStorage component. Build looks up
 * the file of each entry, has it drawn through a cache that lasts for the whole run, and passes
 * the finished list to the store. An entry that has no file keeps its key but gets no sprite.
 * Adding a picture therefore takes a new row here and an SVG under the assets folder, with no
 * other change to this code.
 */
#include "match/ImageStorageBuilder.h"

#include <map>
#include <mutex>
#include <string>
#include <tuple>

#include "engine/log/Log.h"

namespace match {

namespace {

constexpr int kTile = 96;
constexpr int kCorner = 192;
// Sizes are limits for both sides, not exact results. As proportions are kept, a square drawing
// asked for at 96 by 160 comes out at 96 by 96.
constexpr int kCardWidth = 96;
constexpr int kCardHeight = 160;

// Keys are matched byte for byte with the image ids of the board document, so the spelling has to
// stay the same on both sides, accents included. Each key may appear once: the store's map would
// ignore a second row with the same key.
constexpr PictureEntry kPictures[] = {
    // The corners.
    {"cornerStart", "Board/Tiles/CornerStart", kCorner, kCorner},
    {"cornerJail", "Board/Tiles/CornerJail", kCorner, kCorner},
    {"cornerFree", "Board/Tiles/CornerFree", kCorner, kCorner},
    {"cornerGoToJail", "Board/Tiles/CornerGoToJail", kCorner, kCorner},
    // The streets, drawn light so that the band colour tints them.
    {"buildTileBotanico", "Board/Tiles/Garden", kTile, kTile},
    {"buildTileNiemeyer", "Board/Tiles/CoastRoad", kTile, kTile},
    {"buildTileBeiraMar", "Board/Tiles/Beach", kTile, kTile},
    {"buildTileJuscelino", "Board/Tiles/ArchBridge", kTile, kTile},
    {"buildTileRuaOscarFreire", "Board/Tiles/Shops", kTile, kTile},
    {"buildTileIbirapuera", "Board/Tiles/Park", kTile, kTile},
    {"buildTilePracaDaSe", "Board/Tiles/Cathedral", kTile, kTile},
    {"buildTileViadutoDoCha", "Board/Tiles/Viaduct", kTile, kTile},
    {"buildTileRuaDaConsolacao", "Board/Tiles/Street", kTile, kTile},
    {"buildTileHigienópolis", "Board/Tiles/Villas", kTile, kTile},
    {"buildTileJardins", "Board/Tiles/Gardens", kTile, kTile},
    {"buildTileSaoJoao", "Board/Tiles/Avenue", kTile, kTile},
    {"buildTileIpiranga", "Board/Tiles/Monument", kTile, kTile},
    {"buildTilePonteDoGuaiba", "Board/Tiles/LiftBridge", kTile, kTile},
    {"buildTilePaulista", "Board/Tiles/Towers", kTile, kTile},
    {"buildTileRecife", "Board/Tiles/OldTown", kTile, kTile},
    {"buildTilePracaDosTresPoderes", "Board/Tiles/Congress", kTile, kTile},
    {"buildTilePracaCastroAlves", "Board/Tiles/Statue", kTile, kTile},
    {"buildTileAvDoContorno", "Board/Tiles/Boulevard", kTile, kTile},
    {"buildTilePonteRioNiteroi", "Board/Tiles/LongBridge", kTile, kTile},
    {"buildTileMarinaDaGloria", "Board/Tiles/Marina", kTile, kTile},
    {"buildTileBarraDaTijuca", "Board/Tiles/Seafront", kTile, kTile},
    // The companies, taxes and card tiles, in their own colours.
    {"companiaLuz", "Board/Tiles/Power", kTile, kTile},
    {"companiaMinera", "Board/Tiles/Mine", kTile, kTile},
    {"companiaPetroleo", "Board/Tiles/Oil", kTile, kTile},
    {"companiaAgua", "Board/Tiles/Water", kTile, kTile},
    {"companiaPontoCom", "Board/Tiles/Network", kTile, kTile},
    {"companiaCarbono", "Board/Tiles/Coal", kTile, kTile},
    {"impuestoRenta", "Board/Tiles/IncomeTax", kTile, kTile},
    {"impuestoFederal", "Board/Tiles/FederalTax", kTile, kTile},
    {"cardTileFortuna", "Board/Tiles/Fortune", kCardWidth, kCardHeight},
    {"cardTileDestino", "Board/Tiles/Destiny", kCardWidth, kCardHeight},
    // The tile views' parts.
    {"House", "Match/House", 40, 40},
    {"Hotel", "Match/Hotel", 80, 48},
    {"OwnerMarker", "Match/OwnerMarker", 160, 32},
    {"MortgageSeal", "Match/MortgageSeal", 112, 112},
    {"TileHighlight", "Match/TileHighlight", 128, 192},
    {"TileIndicator", "Match/TileIndicator", 88, 56},
    {"BuildButton", "Match/BuildButton", 88, 88},
    // The board.
    {"BoardCentre", "Match/BoardCentre", 768, 768},
    {"DeckFortune", "Match/DeckFortune", 192, 256},
    {"DeckDestiny", "Match/DeckDestiny", 192, 256},
    // The tokens.
    {"TokenRed", "Match/TokenRed", 64, 64},
    {"TokenYellow", "Match/TokenYellow", 64, 64},
    {"TokenGreen", "Match/TokenGreen", 64, 64},
    {"TokenGray", "Match/TokenGray", 64, 64},
    {"TokenSide", "Match/TokenSide", 32, 32},
    {"TokenGlow", "Match/TokenGlow", 128, 128},
};

// Drawn once per run: every match scene builds the same catalogue.
std::shared_ptr<engine::Sprite> Drawn(const std::string& path, int width, int height) {
    // The cache is shared by all threads, while the stored ImageStorage is one per thread, so
    // access needs the lock. It is held during the drawing too: two threads asking for the same
    // picture draw it once, and the second waits.
    static std::mutex mutex;
    static std::map<std::tuple<std::string, int, int>, std::shared_ptr<engine::Sprite>> drawn;
    std::lock_guard lock(mutex);
    // The size is part of the key, so one file wanted at two sizes gives two separate sprites.
    auto key = std::make_tuple(path, width, height);
    auto found = drawn.find(key);
    if (found != drawn.end()) return found->second;
    std::shared_ptr<engine::Sprite> sprite = engine::Sprite::LoadSvg(path, width, height);
    // A failed load is not remembered, so the next build tries the file again.
    if (sprite) drawn.emplace(std::move(key), sprite);
    return sprite;
}

} // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const PictureEntry> ImageStorageBuilder::Table() { return kPictures; }

ImageStorage& ImageStorageBuilder::Build(engine::SceneObject& object, const engine::Resources& resources) {
    std::vector<SerializableImage> images;
    for (const PictureEntry& entry : kPictures) {
        std::optional<std::filesystem::path> file = resources.Find(entry.resource);
        if (!file) {
            engine::Log::Warning(std::string("Image Storage: picture missing - ") + entry.key + " (" + entry.resource +
                                 ")");
            // With the key present, GetImage returns a null sprite quietly instead of logging an
            // unknown key. The missing file is thus reported here, once per build, and not at each
            // lookup.
            images.push_back({entry.key, nullptr});
            continue;
        }
        images.push_back({entry.key, Drawn(file->string(), entry.width, entry.height)});
    }
    // The store belongs to the object, and the returned reference is good only while that
    // component lives.
    return object.AddComponent<ImageStorage>(std::move(images));
}

} // namespace match
