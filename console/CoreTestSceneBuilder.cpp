/*
 * Builds the console's scene from tables: each row gives a widget its name, its place and the
 * controller member it belongs to. Build makes the canvas and the controller first, then walks the
 * tables, tying button clicks to controller commands and storing fields and texts in the
 * controller's slots. From then on control runs from a click through its listener into the
 * controller, which reaches the widgets through those slots. The controller therefore has to exist
 * before the first button is wired, and a slot missing from the tables is left unset here.
 */
#include "console/CoreTestSceneBuilder.h"

#include "console/ConsoleWidgets.h"

#include <string>

namespace console {

namespace {

using Command = void (CoreTestController::*)();
using FieldSlot = engine::Ref<engine::InputField> CoreTestController::*;
using TextSlot = engine::Ref<engine::Text> CoreTestController::*;
using Type = engine::ContentType;

// The layout at the reference canvas, from its top left corner: two columns
// of rows of commands, and the three panels below them.
constexpr float kLeft = 16;
// The second column starts two gaps after the first: 16 + 516 + 2 * 8 = 548. It ends at 548 + 516
// = 1064.
constexpr float kRight = 548;
constexpr float kColumn = 516;
// Two halves and the gap between them fill a column: 2 * 254 + 8 = 516.
constexpr float kHalf = 254;
constexpr float kNarrow = 120;
constexpr float kTileField = 160;
constexpr float kGap = 8;
constexpr float kRowHeight = 64;
// Row height plus one gap, 64 + 8; a change to either has to be carried over here, or rows overlap
// or drift apart.
constexpr float kPitch = 72;
constexpr float kTop = 16;
constexpr float kSignWidth = 80;

// Rows count from 0: row 11, the last one in the tables, starts at 16 + 72 * 11 = 808 and ends at
// 872, above the log panel at 896.
constexpr float Row(int row) { return kTop + kPitch * static_cast<float>(row); }
constexpr Box Cell(float x, int row, float width) { return {x, Row(row), width, kRowHeight}; }

// Spans both columns, 2 * 516 + 2 * 8 = 1048 wide, and ends at 896 + 488 = 1384, which leaves 16
// before the two panels under it.
constexpr Box kLogPanel{kLeft, 896, 2 * kColumn + 2 * kGap, 488};
constexpr Box kPlayersPanel{kLeft, 1400, kColumn, 504};
constexpr Box kBoardPanel{kRight, 1400, kColumn, 504};

struct ButtonPlace {
    const char* name;
    Box box;
    const char* label;
    // A pointer to member names the command without an object, so the table can be constant and
    // exist before there is a controller.
    Command command;
};

// Left column: the turn, the throws, payments and purchase, mortgages, the auction.
// Right column: the negotiation and the building panel.
const ButtonPlace kButtons[] = {
    {"ThrowDices", Cell(kLeft, 0, kHalf), "Tirar dados", &CoreTestController::ThrowDices},
    {"EndTurn", Cell(kLeft + kHalf + kGap, 0, kHalf), "Terminar turno", &CoreTestController::EndTurn},
    {"Negotiation", Cell(kLeft, 1, kHalf), "Negociar", &CoreTestController::Negotiation},
    {"Administrate", Cell(kLeft + kHalf + kGap, 1, kHalf), "Administrar", &CoreTestController::Administrate},
    {"Bankrupt", Cell(kLeft, 2, kHalf), "Bancarrota", &CoreTestController::Bankrupt},
    {"CleanLog", Cell(kLeft + kHalf + kGap, 2, kHalf), "Limpiar log", &CoreTestController::CleanLog},
    {"ThrowMagicDices", Cell(kLeft + kNarrow + kGap, 3, kColumn - kNarrow - kGap), "Dados mágicos",
     &CoreTestController::ThrowMagicDices},
    {"ThrowHardcodedDices", Cell(kLeft + 2 * (kNarrow + kGap), 4, kColumn - 2 * (kNarrow + kGap)), "Dados fijos",
     &CoreTestController::ThrowHardcodedDices},
    {"Pay", Cell(kLeft, 5, kHalf), "Pagar", &CoreTestController::Pay},
    {"PayHalf", Cell(kLeft + kHalf + kGap, 5, kHalf), "Pagar 50%", &CoreTestController::PayHalf},
    {"PayBail", Cell(kLeft, 6, kHalf), "Pagar fianza", &CoreTestController::PayBail},
    {"Buy", Cell(kLeft + kHalf + kGap, 6, kHalf), "Comprar", &CoreTestController::Buy},
    {"Auction", Cell(kLeft, 7, kHalf), "Subastar", &CoreTestController::Auction},
    {"Mortgage", Cell(kLeft, 8, kHalf), "Hipotecar", &CoreTestController::Mortgage},
    {"Unmortgage", Cell(kLeft + kHalf + kGap, 8, kHalf), "Deshipotecar", &CoreTestController::Unmortgage},
    {"Bid", Cell(kLeft, 11, kHalf), "Ofertar", &CoreTestController::Bid},
    {"Forfeit", Cell(kLeft + kHalf + kGap, 11, kHalf), "Retirarse", &CoreTestController::Forfeit},

    {"AddFrom", Cell(kRight + kTileField + kGap, 0, 170), "+ mío", &CoreTestController::AddFrom},
    {"RemoveFrom", Cell(kRight + kTileField + 170 + 2 * kGap, 0, 170), "- mío", &CoreTestController::RemoveFrom},
    {"AddTo", Cell(kRight + kTileField + kGap, 3, 170), "+ suyo", &CoreTestController::AddTo},
    {"RemoveTo", Cell(kRight + kTileField + 170 + 2 * kGap, 3, 170), "- suyo", &CoreTestController::RemoveTo},
    {"NegotiationCounterOffer", Cell(kRight + kHalf + kGap, 5, kHalf), "Contraofertar",
     &CoreTestController::NegotiationCounterOffer},
    {"NegotiationAccept", Cell(kRight, 6, kHalf), "Aceptar / ofrecer", &CoreTestController::NegotiationAccept},
    {"NegotiationRefuse", Cell(kRight + kHalf + kGap, 6, kHalf), "Rechazar", &CoreTestController::NegotiationRefuse},
    {"Select", Cell(kRight + kTileField + kGap, 7, kColumn - kTileField - kGap), "Seleccionar vecindario",
     &CoreTestController::Select},
    {"Plus1", Cell(kRight + kColumn - 2 * kSignWidth - kGap, 8, kSignWidth), "+", &CoreTestController::Plus1},
    {"Minus1", Cell(kRight + kColumn - kSignWidth, 8, kSignWidth), "-", &CoreTestController::Minus1},
    {"Plus2", Cell(kRight + kColumn - 2 * kSignWidth - kGap, 9, kSignWidth), "+", &CoreTestController::Plus2},
    {"Minus2", Cell(kRight + kColumn - kSignWidth, 9, kSignWidth), "-", &CoreTestController::Minus2},
    {"Plus3", Cell(kRight + kColumn - 2 * kSignWidth - kGap, 10, kSignWidth), "+", &CoreTestController::Plus3},
    {"Minus3", Cell(kRight + kColumn - kSignWidth, 10, kSignWidth), "-", &CoreTestController::Minus3},
    {"Build", Cell(kRight, 11, kHalf), "Construir", &CoreTestController::Build},
    {"BuildWithFreeBuilding", Cell(kRight + kHalf + kGap, 11, kHalf), "Construir gratis",
     &CoreTestController::BuildWithFreeBuilding},
};

// A row for an input field. The type decides what may be typed and also, in Build, how many
// characters fit; the slot says which controller member receives the widget.
struct FieldPlace {
    const char* name;
    Box box;
    Type type;
    const char* hint;
    FieldSlot slot;
};

// These fields fill the cells that the buttons leave free in the same rows, so the tables have to
// be changed together. In row 3 a field 120 wide ends at 136 and its button starts at 144.
const FieldPlace kFields[] = {
    {"throwMagicDicesInput", Cell(kLeft, 3, kNarrow), Type::IntegerNumber, "suma",
     &CoreTestController::throwMagicDicesInput},
    {"throwHardcodedDicesInput1", Cell(kLeft, 4, kNarrow), Type::IntegerNumber, "dado 1",
     &CoreTestController::throwHardcodedDicesInput1},
    {"throwHardcodedDicesInput2", Cell(kLeft + kNarrow + kGap, 4, kNarrow), Type::IntegerNumber, "dado 2",
     &CoreTestController::throwHardcodedDicesInput2},
    {"mortgageTileId", Cell(kLeft + kHalf + kGap, 7, kHalf), Type::IntegerNumber, "N° a hipotecar",
     &CoreTestController::mortgageTileId},
    {"auctionCashInput", Cell(kLeft + kHalf + kGap, 10, kHalf), Type::IntegerNumber, "oferta",
     &CoreTestController::auctionCashInput},
    {"negotiationTileIdFromInput", Cell(kRight, 0, kTileField), Type::IntegerNumber, "N° mío",
     &CoreTestController::negotiationTileIdFromInput},
    {"negotiationCashFromInput", Cell(kRight, 2, kHalf), Type::IntegerNumber, "dinero que doy",
     &CoreTestController::negotiationCashFromInput},
    {"negotiationOfferToInput", Cell(kRight + kHalf + kGap, 2, kHalf), Type::Standard, "jugador destino",
     &CoreTestController::negotiationOfferToInput},
    {"negotiationTileIdToInput", Cell(kRight, 3, kTileField), Type::IntegerNumber, "N° suyo",
     &CoreTestController::negotiationTileIdToInput},
    {"negotiationCashToInput", Cell(kRight, 5, kHalf), Type::IntegerNumber, "dinero que pido",
     &CoreTestController::negotiationCashToInput},
    {"administrationTileIdInput", Cell(kRight, 7, kTileField), Type::IntegerNumber, "N° de tile",
     &CoreTestController::administrationTileIdInput},
};

struct TextPlace {
    const char* name;
    Box box;
    const char* text;
    TextSlot slot;
};

const TextPlace kTexts[] = {
    {"auctionTileIdText", Cell(kLeft + kNarrow + kGap, 9, kColumn - kNarrow - kGap), "",
     &CoreTestController::auctionTileIdText},
    {"auctionMinBidText", Cell(kLeft, 10, kHalf), "Min bid: ", &CoreTestController::auctionMinBidText},
    {"negotiationTilesFromText", Cell(kRight, 1, kColumn), "", &CoreTestController::negotiationTilesFromText},
    {"negotiationTilesToText", Cell(kRight, 4, kColumn), "", &CoreTestController::negotiationTilesToText},
};

// A fixed caption to the left of auctionTileIdText. It has no slot because the controller is given
// no handle on it.
constexpr Box kAuctionLabel = Cell(kLeft, 9, kNarrow);
constexpr int kAdministrationTexts = 3;
constexpr int kFirstAdministrationRow = 8;
// What a row has left beside its plus and minus buttons: 516 - 2 * 80 - 2 * 8 = 340. The text ends
// at 888 and the plus button starts at 896.
constexpr float kAdministrationTextWidth = kColumn - 2 * kSignWidth - 2 * kGap;
// Characters a number field keeps: a 32-bit number with its sign.
constexpr int kNumberCharacters = 11;
constexpr int kNameCharacters = 32;

} // namespace

void CoreTestSceneBuilder::Build(engine::Scene& scene, const app::ShippedDocuments& documents,
                                 const CoreTestOptions& options) {
    engine::SceneObject& canvas = ConsoleWidgets::Canvas(scene.CreateObject("Canvas"));
    ConsoleWidgets widgets(canvas);
    CoreTestController& controller =
        scene.CreateObject("CoreTestController").AddComponent<CoreTestController>(documents, options);

    // The listener copies the command but holds the controller by reference, so the controller
    // must stay alive and in place for as long as a button can be clicked. Both are made in the
    // same scene.
    for (const ButtonPlace& place : kButtons)
        widgets.Button(place.name, place.box, place.label).onClick.AddListener([&controller, command = place.command] {
            (controller.*command)();
        });
    for (const FieldPlace& place : kFields) {
        engine::InputField& field = widgets.Field(place.name, place.box, place.type, place.hint);
        // The longest 32-bit number, -2147483648, takes exactly the 11 characters allowed. Fields
        // of another type, here the receiver's name, get 32.
        field.SetCharacterLimit(place.type == Type::IntegerNumber ? kNumberCharacters : kNameCharacters);
        // The member access binds tighter than .*, so this reads as controller.*(place.slot) and
        // assigns the member the row points to.
        controller.*place.slot = field;
    }
    widgets.Label("AuctionLabel", kAuctionLabel, "Subasta:");
    for (const TextPlace& place : kTexts) {
        controller.*place.slot = widgets.Label(place.name, place.box, place.text);
    }
    // The order of the pushes matters: entry k is the text named k + 1 and sits in row 8 + k,
    // level with the buttons Plus and Minus of that same number.
    for (int k = 0; k < kAdministrationTexts; ++k)
        controller.administrationTileIdTexts.push_back(
            widgets.Label("administrationTileIdText" + std::to_string(k + 1),
                          Cell(kRight, kFirstAdministrationRow + k, kAdministrationTextWidth), ""));

    controller.logger = widgets.ScrolledPanel("logger", kLogPanel, "Registro");
    // Set for the log alone, where new entries are added at the end; the players and board panels
    // keep their default.
    controller.logger->followsNewest = true;
    controller.playersLogger = widgets.ScrolledPanel("playersLogger", kPlayersPanel, "Jugadores");
    controller.boardLogger = widgets.ScrolledPanel("boardLogger", kBoardPanel, "Tablero");
}

} // namespace console
