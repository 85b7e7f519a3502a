/*
 * Sets up a complete match scene without a window, then lets a test draw it, tap on it and find
 * the pixel of a world point. The constructor's order matters: the scene callback makes the
 * managers and the board, the match is handed to GameManager, and the board is initialized before
 * the tokens are placed on it. The match itself stays with the GameManager singleton, and GetGame
 * reads it from there.
 */
#include "match/testing/BoardTestWorld.h"

#include <filesystem>

#include "app/GameManager.h"
#include "app/ShippedDocuments.h"
#include "core/GameConfig.h"
#include "core/IAPlayer.h"
#include "core/Player.h"
#include "engine/render/Camera.h"
#include "match/EffectManager.h"
#include "match/GUIPlayerBuilder.h"
#include "match/ImageStorageBuilder.h"

namespace match {

namespace {

// Indexed by seat number, so a world can have at most four seats.
const char* const kSeatNames[] = {"Rojo", "Amarillo", "Verde", "Gris"};

// Three seats with computerSeats {1} give Rojo and Verde as Player and Amarillo as IAPlayer. A
// number in computerSeats beyond the last seat matches nothing and is ignored.
Game::Players Seats(const BoardTestOptions& options, const GameConfig& rules) {
    Game::Players players;
    for (int seat = 0; seat < options.seats; ++seat) {
        bool computer =
            std::find(options.computerSeats.begin(), options.computerSeats.end(), seat) != options.computerSeats.end();
        int cash = rules.GetInitialAmountOfCash();
        if (computer)
            players.push_back(std::make_unique<IAPlayer>(kSeatNames[seat], cash, seat));
        else
            players.push_back(std::make_unique<Player>(kSeatNames[seat], cash, seat));
    }
    return players;
}

} // namespace

BoardTestWorld::BoardTestWorld(BoardTestOptions options) {
    const std::filesystem::path assets =
        options.assets.empty() ? engine::Resources::DefaultAssetsFolder() : options.assets;
    surface = engine::RenderSurface::CreateHeadless(options.width, options.height);
    ui = std::make_unique<engine::UiSystem>(host.GetRuntime());
    ui->AttachSurface(surface.get());
    host.GetRuntime().AddScene("InGame", [this, assets](engine::Scene& scene) {
        scene.CreateObject("GameManager").AddComponent<GameManager>();
        scene.CreateObject("EffectManager").AddComponent<EffectManager>();
        ImageStorageBuilder::Build(scene.CreateObject("ImageStorage"), engine::Resources(assets));
        // Stored in the member because the steps after Start, and the accessors, reach the board,
        // the camera and the tokens through it.
        world = GUIBoardBuilder::Build(host.GetRuntime());
    });
    host.Start();
    const app::ShippedDocuments documents = app::ShippedDocuments::Default();
    GameConfig rules(documents.Load(app::ShippedDocuments::kRules));
    GameManager::instance()->SetGame(Seats(options, rules), documents.Load(app::ShippedDocuments::kBoard), rules);
    // onTileClick is looked up at the time of the click, so a test may set it after construction,
    // change it, or leave it empty.
    world.board->InitializeBoard([this](GUITile& tile) {
        if (onTileClick) onTileClick(tile);
    });
    // As at the match screen's start: the camera knows the screen by then.
    host.RunFrame();
    world.camera->Initialize();
    engine::Prefab token = GUIPlayerBuilder::Prefab();
    for (const std::unique_ptr<Player>& player : GetGame().GetPlayers()) {
        GUIPlayer& made = world.tokens->MakeToken(token);
        made.Init(*player);
        made.ChangeSprite(ImageStorage::instance()->GetImage(GUIPlayerBuilder::kTokenPictures[player->GetColorType()]));
        made.SetPlayerPosition(*world.board);
        tokens.push_back(&made);
    }
}

BoardTestWorld::~BoardTestWorld() {
    ui->AttachSurface(nullptr);
    Game::UnSuscribeEventFromGame();
}

Game& BoardTestWorld::GetGame() const { return *GameManager::instance()->game; }

// Draws without running another frame, so changes that need a frame must have had one before. The
// result is loaded back from the saved PNG, so the test examines the same picture that is left on
// disk.
engine::Screenshot BoardTestWorld::Shoot(const std::string& name) {
    ui->RenderNow();
    std::filesystem::create_directories(RONDA_MATCH_SHOTS_DIR);
    std::string path = std::string(RONDA_MATCH_SHOTS_DIR) + "/" + name + ".png";
    surface->SavePng(path);
    return *engine::Screenshot::Load(path);
}

void BoardTestWorld::TapAt(engine::Vector2 pixel) {
    // Press and release are both fed before the one frame runs, so that frame receives the whole
    // tap.
    host.GetRuntime().GetInput().FeedPointerDown(pixel);
    host.GetRuntime().GetInput().FeedPointerUp(pixel);
    host.RunFrame();
}

engine::Vector2 BoardTestWorld::PixelOf(engine::Vector3 world) {
    // The parameter hides the member of the same name here. When the camera gives no pixel for the
    // point, the result is (-1, -1), which lies outside the window; check for it before tapping
    // there.
    std::optional<engine::Vector3> pixel = engine::Camera::Main(host.GetRuntime())->WorldToScreenPoint(world);
    return pixel ? engine::Vector2{pixel->x, pixel->y} : engine::Vector2{-1, -1};
}

} // namespace match
