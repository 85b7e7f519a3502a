/*
 * Assembles the match scene in one pass and wires its parts together. Services and pictures come
 * first, then the board world and the dice, then the canvas with the jail bars, the player panel
 * and the dialogs. The controller is created before the dialogs because their builders take it,
 * but its own references to them are filled in only at the end. The order matters in several
 * places, since later steps take references to what earlier ones made.
 */
#include "scenes/InGameSceneBuilder.h"

#include "app/LocalizationManager.h"
#include "app/Palette.h"
#include "app/ShippedDocuments.h"
#include "core/Tiles/Tile.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "match/DicesBuilder.h"
#include "match/EffectManager.h"
#include "match/GUIBoardBuilder.h"
#include "match/GUIPlayerBuilder.h"
#include "match/GUITile.h"
#include "match/GameViewController.h"
#include "match/ImageStorage.h"
#include "match/ImageStorageBuilder.h"
#include "match/InGamePlayerGUIBuilder.h"
#include "online/AnalyticsManager.h"
#include "popups/AdminPopUpBuilder.h"
#include "popups/AuctionPopUpBuilder.h"
#include "popups/DialogParts.h"
#include "popups/MatchEndPopUpsBuilder.h"
#include "popups/NotificationsPopUpBuilder.h"
#include "popups/OptionsPopUpBuilder.h"
#include "popups/PlayersDataPopUpBuilder.h"
#include "popups/PayPopUpBuilder.h"
#include "popups/RoulettePopUpBuilder.h"
#include "popups/TileDataPopUpBuilder.h"
#include "popups/TradePopUpBuilder.h"
#include "popups/PopUpManager.h"
#include "scenes/ScenePieces.h"
#include "scenes/ServiceObjects.h"

#include <memory>

namespace scenes {
namespace {

using engine::Vector2;

// ---- Layout at the reference canvas.
// The jail bars stand over the middle of the board, between the panel's rows.
constexpr Vector2 kJailBarsAt{0, 20};
constexpr Vector2 kJailBarsSize{760, 760};
// The bars stop short of full opacity, so the board still shows faintly through them.
constexpr float kJailBarsOpacity = 0.85f;
// The jail sequence lasts the bars' animation: they close in, then hold.
constexpr float kJailBarsIn = 0.4f;
// Counted from the start of the animation: 0.4 seconds of fading in leave 0.8 seconds of holding.
constexpr float kJailBarsLength = 1.2f;

// The analytics' "Match:End".
constexpr int kMatchEnd = 5;

constexpr app::Picture kJailBars{"UI/JailBars", app::palette::kInk};
constexpr const char* kTokenPictures[] = {"TokenRed", "TokenYellow", "TokenGreen", "TokenGray"};

// Makes the bars as a picture with a canvas group, whose opacity the "bars" state animates. The
// caller gets the animator and can reach the object through it.
engine::Animator& JailBars(ScenePieces& pieces, engine::SceneObject& canvas) {
    engine::Image& bars = pieces.Picture("JailBars", canvas, kJailBarsAt, kJailBarsSize, kJailBars);
    engine::SceneObject& object = bars.GetObject();
    object.AddComponent<engine::CanvasGroup>();
    engine::Animator& animator = object.AddComponent<engine::Animator>();
    // The first key leaves at 0.85 / 0.4 = 2.125 per second, the rate of a straight rise to full
    // strength, and the second key is reached with a flat slope, so the fade slows into the hold.
    // The last two keys have the same value, which keeps the bars steady until the clip ends.
    engine::AnimationCurve fade({{0, 0, 0, kJailBarsOpacity / kJailBarsIn},
                                 {kJailBarsIn, kJailBarsOpacity, 0, 0},
                                 {kJailBarsLength, kJailBarsOpacity, 0, 0}});
    animator.AddState({.name = "bars",
                       .clip =
                           engine::AnimationClip{
                               .length = kJailBarsLength,
                               .tracks = {{.path = "", .property = engine::AnimatedProperty::Opacity, .curve = fade}}},
                       .next = ""});
    // Hidden from the start; whoever plays the animation has to activate the object first.
    object.SetActive(false);
    return animator;
}

// The options over the dark background; the tokens follow the settings they store.
void MatchOptions(engine::SceneObject& canvas, popups::DialogParts& parts, match::GameViewController& controller) {
    popups::OptionsPopUp& options = popups::OptionsPopUpBuilder::Build(canvas, parts);
    // The analytics manager is looked up at each event, not kept, so the options work without one
    // and the event is then dropped.
    options.matchEvent = [](int type) {
        if (online::AnalyticsManager* analytics = online::AnalyticsManager::instance()) analytics->MatchEvent(type);
    };
    // The controller is both the subscriber's key and the target of the call, so it has to exist
    // before the options are built.
    options.OnSavingChanges.Subscribe(&controller, [&controller] { controller.OnSavingChanges(); });
    controller.optionsPopUp = &options;
}

// Builds the players' sheet and links it both ways: the sheet gets the property card it works
// with, and the controller gets the sheet. The card therefore has to be built first.
popups::PlayersDataPopUp& PlayersSheet(engine::SceneObject& canvas, popups::DialogParts& parts,
                                       match::GameViewController& controller, popups::TileDataPopUp& card) {
    popups::PlayersDataPopUp& sheet = popups::PlayersDataPopUpBuilder::Build(canvas, parts, controller);
    sheet.tileDataPopUp = &card;
    // A tile whose id has no entry in the table gets an empty code, not an error.
    sheet.shortCodeOf = [](const Tile& tile) {
        const auto found = match::GUITile::shortIdDictionary.find(tile.GetId());
        return found == match::GUITile::shortIdDictionary.end() ? std::string() : found->second;
    };
    controller.playersDataPopUp = &sheet;
    return sheet;
}

} // namespace

void InGameSceneBuilder::Build(engine::Scene& scene, const GameSceneContext& context) {
    engine::Runtime& runtime = scene.GetRuntime();
    // Coming from the start-up scene the services already exist and must not be made twice; the
    // localization manager serves as the sign that they do.
    if (app::LocalizationManager::Instance() == nullptr) ServiceObjects::Build(runtime, context);
    runtime.CreateObject("EffectManager").AddComponent<match::EffectManager>();
    // Must come before the token pictures are fetched near the end, which go through
    // ImageStorage's instance without a null check.
    match::ImageStorageBuilder::Build(runtime.CreateObject("ImageStorage"), context.resources);

    const match::BoardWorld world = match::GUIBoardBuilder::Build(runtime);
    // The window's density is read once here, so the pictures suit the window as it is when the
    // scene is built.
    ScenePieces pieces(runtime, std::make_shared<app::GamePictures>(context.resources, context.pixelsPerUnit()));
    constexpr match::BoardLayout board = match::GUIBoardBuilder::kLayout;
    // The dice take their place from the board's own centre and scale, so a change to the board
    // layout moves them along.
    match::Dices& dices = match::DicesBuilder::Build(runtime, match::DicesPlacement::OnBoard(board.centre, board.scale),
                                                     pieces.Pictures());

    engine::SceneObject& canvas = runtime.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::Animator& jailBars = JailBars(pieces, canvas);
    match::InGamePlayerGUI& panel =
        match::InGamePlayerGUIBuilder::Build(runtime, canvas, pieces.Widgets(), pieces.Pictures());

    // Created ahead of the dialogs, whose builders take it by reference. Its own fields are still
    // unset at this point, so a builder must not expect to find another dialog through it.
    match::GameViewController& controller =
        runtime.CreateObject("GameViewController").AddComponent<match::GameViewController>();
    popups::DialogParts parts(pieces.Widgets(), pieces.Pictures());
    popups::NotificationsPopUp& notices = popups::NotificationsPopUpBuilder::Build(canvas, parts, controller);
    // The struct holds references to the dialogs, so const fixes which dialogs it names but still
    // lets their fields be set below.
    const popups::MatchEndPopUps ends = popups::MatchEndPopUpsBuilder::Build(canvas, parts, controller);
    ends.endGame.matchEndReport = [] {
        if (online::AnalyticsManager* analytics = online::AnalyticsManager::instance())
            analytics->MatchEvent(kMatchEnd);
    };

    popups::AdminPopUp& admin = popups::AdminPopUpBuilder::Build(canvas, parts, controller);

    const popups::PropertyCards property = popups::TileDataPopUpBuilder::Build(canvas, parts, controller);
    popups::PayPopUp& pay = popups::PayPopUpBuilder::Build(canvas, parts, controller);
    popups::AuctionPopUp& auction = popups::AuctionPopUpBuilder::Build(canvas, parts, controller);
    popups::RoulettePopUp& roulette = popups::RoulettePopUpBuilder::Build(canvas, parts, controller);
    popups::TradePopUp& trade = popups::TradePopUpBuilder::Build(canvas, parts, controller);
    // Set after construction because the administration dialog is built before the property cards.
    admin.tileDataPopUp = &property.tileData;
    popups::PlayersDataPopUp& sheet = PlayersSheet(canvas, parts, controller, property.tileData);
    // The debt and auction dialogs, both built by now, are handed over by address.
    admin.sentLastOnDetails = {&ends.debt, &auction};

    // The manager receives the eleven match dialogs in one list. The notices go into a field of
    // their own, and the options dialog is left out: it is handed to the controller alone. A new
    // match dialog has to be added here as well as to the controller.
    popups::PopUpManager& manager = runtime.CreateObject("PopUpManager").AddComponent<popups::PopUpManager>();
    manager.popUps = {&ends.debt, &ends.bankruptcy, &ends.endGame, &admin, &property.tileData, &property.bought,
                      &pay,       &auction,         &roulette,        &trade,       &sheet};
    manager.notificationPopUp = &notices;

    // Made before the options dialog, which is meant to stand over it.
    controller.darkBackground = &pieces.Backdrop("DarkBackground", canvas, app::palette::kBackdrop);
    MatchOptions(canvas, parts, controller);
    // From here on the controller gets its references to the world, the panel and the dialogs. A
    // dialog built above but not assigned here stays out of the controller's reach.
    controller.guiBoard = world.board;
    controller.cameraController = world.camera;
    controller.tokenLayer = world.tokens;
    controller.playerGUI = &panel;
    controller.dices = &dices;
    controller.notificationsPopUp = &notices;
    controller.debtPopUp = &ends.debt;
    controller.bankruptcyPopUp = &ends.bankruptcy;
    controller.endGamePopUp = &ends.endGame;
    controller.adminPopUp = &admin;
    controller.tileDataPopUp = &property.tileData;
    controller.buyTilePopUp = &property.bought;
    controller.payPopUp = &pay;
    controller.auctionPopUp = &auction;
    controller.roulettePopUp = &roulette;
    controller.tradePopUp = &trade;
    controller.jailObj = &jailBars;
    // The prefab and the pictures are kept apart: one token shape, and a list of pictures in the
    // order of kTokenPictures, red first. Reordering that array changes which index has which
    // colour.
    controller.playerPrefab = match::GUIPlayerBuilder::Prefab();
    for (const char* picture : kTokenPictures)
        controller.playerPrefabSprites.push_back(match::ImageStorage::instance()->GetImage(picture));
    const app::ShippedDocuments documents(context.resources);
    // Both functions carry their own copy of the documents object, because the local one ends with
    // Build. The text is loaded when a function is called, not here.
    controller.boardDocument = [documents] { return documents.Load(app::ShippedDocuments::kBoard); };
    controller.builtInRules = [documents] { return documents.Load(app::ShippedDocuments::kRules); };
    // The panel was built before the controller existed, so its link back is set here. It gets the
    // bars' object, while the controller got their animator.
    panel.gameViewController = &controller;
    panel.jailBars = &jailBars.GetObject();
}

} // namespace scenes
