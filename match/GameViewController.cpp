// Start-up, the fallback match, the tokens and the controller's lifetime.
#include "engine/runtime/Runtime.h"
#include "match/GameViewController.h"

#include <algorithm>

#include "app/GameManager.h"
#include "core/Actions/PlayerActions/BuyTileAction.h"
#include "core/DocumentError.h"
#include "core/DocumentReader.h"
#include "core/Game.h"
#include "core/GameConfig.h"
#include "core/IAPlayer.h"
#include "core/Player.h"
#include "core/RuleKeys.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/Tiles/Tile.h"
#include "engine/log/Log.h"
#include "engine/runtime/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "match/CameraController.h"
#include "match/GUIBoard.h"
#include "match/GUIPlayer.h"
#include "match/GUITile.h"
#include "match/TokenLayer.h"

namespace match {

// Being static, the flag outlives any one controller; each thread has its own copy, starting at
// false.
thread_local bool GameViewController::isPlayerAuction = false;

namespace {

// The rules stored by the match set-up, when they are a whole rules document.
std::optional<GameConfig> StoredRules() {
    engine::PreferenceStore& preferences = engine::Preferences::Current();
    if (!preferences.HasKey(GameManager::GAMECONFIG_KEY)) return std::nullopt;
    try {
        GameConfig rules(DocumentReader::Parse("rules", preferences.GetString(GameManager::GAMECONFIG_KEY)));
        // The values are dropped: asking for each known key makes an incomplete document fail
        // here, where the built-in rules can still replace it, and not during play.
        for (const RuleKey& key : kRuleKeys) rules.GetRule(key.rule);
        return rules;
    } catch (const DocumentError&) {
        engine::Log::Warning("stored rules invalid, using built-in");
        return std::nullopt;
    }
}

} // namespace

// The controller passes itself as the front end while members declared after protocol, such as
// connections and steps, are not yet constructed. The protocol's constructor may keep the
// reference but must not call back.
GameViewController::GameViewController() : protocol(*this) {}

GameViewController::~GameViewController() = default;

void GameViewController::Start() {
    ViewController::Start();
    // The index is cast to ColorType, so the order of the sprites has to match the enum's values.
    for (std::size_t color = 0; color < playerPrefabSprites.size(); ++color)
        colors[static_cast<ColorType>(color)] = playerPrefabSprites[color];
    SuscribeToGameEvents();
    GameManager* manager = GameManager::instance();
    // A match already held is kept; only without one are the default seats filled.
    if (manager->game == nullptr) {
        // The argument of value_or is evaluated in either case, so builtInRules must be set even
        // when stored rules are found.
        GameConfig rules = StoredRules().value_or(GameConfig(builtInRules()));
        Game::Players seats;
        for (const DefaultSeat& seat : kDefaultSeats) {
            const auto color = static_cast<std::int32_t>(seat.color);
            if (seat.computer)
                seats.push_back(std::make_unique<IAPlayer>(seat.name, rules.GetInitialAmountOfCash(), color));
            else
                seats.push_back(std::make_unique<Player>(seat.name, rules.GetInitialAmountOfCash(), color));
        }
        // Ownership of the seats passes to the manager here, and seats must not be used
        // afterwards.
        manager->SetGame(std::move(seats), boardDocument(), rules);
    }
    // The protocol's handlers, each computer player's and the jail check,
    // after the screen's.
    protocol.Attach(*manager->game);
    // Needs the match to exist, since tokens are made from its players.
    Initialize();
    Game& game = GetGame();
    // A new match starts once no token walks and skips the redrawing below, which only a resumed
    // match needs.
    if (!manager->isSavedGame) {
        WaitForPlayersToMove([this] { GetGame().StartGame(); });
        return;
    }
    game.ResumeGame();
    // Tokens were made for the players of the match, so those already out are hidden again.
    for (Player* lost : game.GetLostPlayers()) RemovePlayer(*lost);
    for (GUIPlayer* token : players) token->SetPlayerPosition(*guiBoard);
    // Ownership restored with a saved match has to be put on the views here, because they are
    // built with the marker hidden.
    for (const auto& player : game.GetPlayers())
        for (const ObtainableTile* tile : player->GetOwnedTiles()) TileViewOf(*tile).SetOwnerPlayer(*player);
    for (const engine::Ref<GUITile>& view : guiBoard->guiTiles) view->DrawBuildings();
}

// The board comes first because tokens are placed on its tiles. The walking speed comes last
// because it is written into the tokens that InitializePlayers has just made.
void GameViewController::Initialize() {
    guiBoard->InitializeBoard([this](GUITile& guiTile) { TileButtonAction(guiTile); });
    cameraController->Initialize();
    InitializePlayers();
    RefreshPlayerPanel();
    for (GUIPlayer* token : players) token->translateTime = GameManager::instance()->GetPlayersTranslateSpeed();
}

// Appends to players without clearing it, so it is meant to run once per screen.
void GameViewController::InitializePlayers() {
    for (const auto& player : GetGame().GetPlayers()) {
        GUIPlayer& token = tokenLayer->MakeToken(playerPrefab);
        token.Init(*player);
        const auto found = colors.find(static_cast<ColorType>(player->GetColorType()));
        // A colour without a sprite leaves the token with the prefab's own picture.
        if (found != colors.end()) token.ChangeSprite(found->second);
        const RgbaColor color = player->GetPlayerColor();
        token.ActivePlayersGlow(false, engine::Color(color.r, color.g, color.b, color.a));
        players.push_back(&token);
    }
    // The side layouts have arranged the tile views by the frame's end.
    RunAtEndOfFrame([this] {
        guiBoard->FreezeLayout();
        for (GUIPlayer* token : players) token->SetPlayerPosition(*guiBoard);
        // Runs after the placing, which would otherwise undo the offsets of tokens sharing a tile.
        CheckOffsetPlayer();
    });
}

// Steps that the protocol scheduled are tried once per frame from here.
void GameViewController::Update() {
    ViewController::Update();
    RunSteps();
}

void GameViewController::OnDestroy() {
    // The match outlives the scene: nothing of this screen may stay subscribed.
    connections.Clear();
    // Undoes the Attach made in Start; the protocol refers to this controller and must not reach
    // it once it is gone.
    protocol.Detach();
    Game::UnSuscribeEventFromGame();
}

void GameViewController::OnStartGame(Game& game) {
    if (game.GetGameConfig().StartWithProperties()) BuyRandomTiles(game);
}

// Deals random properties from a shrinking pool, giving each player a full share before the next
// one's turn. With 10 unowned properties, four players and a share of 3, they get 3, 3, 3 and 1.
void GameViewController::BuyRandomTiles(Game& game) {
    const std::int32_t each = game.GetGameConfig().GetAmountOfPropertiesInStart();
    std::vector<ObtainableTile*> unowned;
    for (const auto& tile : game.GetBoard())
        if (ObtainableTile* property = tile->AsObtainable(); property != nullptr && property->GetOwner() == nullptr)
            unowned.push_back(property);
    std::vector<ObtainableTile*> dealt;
    for (const auto& player : game.GetPlayers()) {
        for (std::int32_t given = 0; given < each; ++given) {
            // Drawn from the unowned ones, so the deal ends when they run out.
            if (unowned.empty()) {
                engine::Log::Warning("start with properties: the board has no unowned property left to deal");
                // Leaves only the inner loop, so each later player who is due a property logs the
                // warning too.
                break;
            }
            // The upper bound has to be exclusive: with 5 properties left, the index runs from 0
            // to 4.
            const auto at =
                static_cast<std::size_t>(GetRuntime().GetRandom().Range(0, static_cast<int>(unowned.size())));
            ObtainableTile* tile = unowned[at];
            // Removing the drawn tile keeps it from being dealt twice.
            unowned.erase(unowned.begin() + static_cast<std::ptrdiff_t>(at));
            // Remembered to report the change as a difference: a fall from 1500 to 1300 is raised
            // as -200.
            const std::int32_t cash = player->GetCash();
            BuyTileAction(*tile).DoAction(game, *player);
            // The deal raises no event of the match.
            onUnreportedCashChange.Raise(*player, player->GetCash() - cash);
            dealt.push_back(tile);
        }
    }
    // The views are marked after the whole deal, from the owner each tile now has.
    for (ObtainableTile* tile : dealt) TileViewOf(*tile).SetOwnerPlayer(*tile->GetOwner());
}

// The token is hidden but stays in players, so the list keeps the match's order. A player without
// a token is passed over.
void GameViewController::RemovePlayer(Player& player) {
    if (GUIPlayer* token = TokenOf(player)) token->GetObject().SetActive(false);
    RefreshPlayerPanel();
}

// Compares addresses, not names or colours, and returns null when no token belongs to the player.
GUIPlayer* GameViewController::TokenOf(const Player& player) const {
    const auto found = std::find_if(players.begin(), players.end(), [&](GUIPlayer* t) { return t->player == &player; });
    return found == players.end() ? nullptr : *found;
}

// Spreads out the tokens that share a tile with the player on turn; groups on other tiles are left
// alone.
void GameViewController::CheckOffsetPlayer() {
    Game& game = GetGame();
    const Player& onTurn = game.GetActualPlayer();
    std::vector<GUIPlayer*> together;
    for (const auto& player : game.GetPlayers())
        if (player.get() != &onTurn && player->GetPosition() == onTurn.GetPosition())
            together.push_back(TokenOf(*player));
    // Two players without a position also compare as equal above, so the null test is needed
    // before the position is dereferenced.
    if (together.empty() || onTurn.GetPosition() == nullptr) return;
    // Added only now, so that the empty test above counts just the other players; the token on
    // turn is last in the list.
    together.push_back(TokenOf(onTurn));
    tokenLayer->StandTogether(together, guiBoard->GetTileTransformPosition(*onTurn.GetPosition()));
}

} // namespace match
