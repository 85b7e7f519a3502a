// Constants and text helpers shared by the rules engine and the screens: the
// keys of the board and saved-match documents, the ids of the 40 board tiles,
// the money format and the four seat colours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ColorType.h"

// Holds the literal texts by which documents and code find the same field or tile, next to two
// text helpers and the seat colours. Everything is static and the constants are fixed at compile
// time, so no object is needed and no state is shared. The texts are matched by spelling, so
// changing a value cuts the link to documents that hold the old one, while renaming a constant
// touches only code. Several constants carry the same text for different kinds of element; choose
// by the element being read, not by the text.
class PersistenceHelper {
 public:
  // Saved-match root keys.
  static constexpr const char* GAME_CONFIG_KEY = "gameConfig";
  static constexpr const char* GAME_ACTUAL_PLAYER_INDEX_KEY = "actualPlayerIndex";
  static constexpr const char* GAME_ACTUAL_DICES_KEY = "actualDices";
  static constexpr const char* GAME_ACTUAL_PLAYER_MOVED_KEY = "actualPlayerMoved";
  // "taxesPayed" and "bankPayed" are spelled this way in the documents' keys; correcting the
  // spelling here would make a different key.
  static constexpr const char* GAME_TAXES_PAYED_KEY = "taxesPayed";
  static constexpr const char* GAME_BANK_PAYED_KEY = "bankPayed";
  // The text has a capital L in "PLayed". Keys are case-sensitive, so it must stay as it is for
  // saved matches to be found again.
  static constexpr const char* GAME_AMOUNT_TURNS_PLAYED_BY_ACTUAL_PLAYER_KEY = "amountTurnsPLayedByActualPlayer";
  static constexpr const char* GAME_ACTUAL_TURNS_WITHOUT_AUTO_AUCTION = "actualTurnsWithoutAutoAuction";
  static constexpr const char* GAME_STATE_KEY = "gameState";

  // Tile elements.
  static constexpr const char* TILES_KEY = "tiles";
  // The same text as CARD_ID_KEY and NEIGHBOR_ID_KEY. The keys don't clash as long as each is
  // looked up inside its own element.
  static constexpr const char* TILE_ID_KEY = "id";
  static constexpr const char* TILE_TYPE_KEY = "type";
  static constexpr const char* TILE_IMAGE_KEY = "image";
  static constexpr const char* TILE_TITLE_KEY = "title";
  static constexpr const char* TILE_PRICE_KEY = "price";
  static constexpr const char* TILE_MORTGAGE_KEY = "mortgage";
  // A separate key from "mortgage" above; the two differ in more than a prefix, since the capital
  // M counts as well.
  static constexpr const char* TILE_IS_MORTGAGED_KEY = "isMortgaged";
  static constexpr const char* TILE_INVESTMENT_PRICE_KEY = "investmentPrice";
  static constexpr const char* TILE_RENTS_KEY = "rents";
  static constexpr const char* TILE_BUILDING_TYPES_KEY = "buildingTypes";
  static constexpr const char* TILE_BUILT_HOUSES_KEY = "builtHouses";
  static constexpr const char* TILE_MAX_BUILT_HOUSES_KEY = "maxBuiltHouses";
  static constexpr const char* TILE_PRICE_PER_HOUSE_TYPE_KEY = "pricePerHouseType";
  static constexpr const char* TILE_SALARY_KEY = "salary";
  static constexpr const char* TILE_COMPANY_RENT_MODE_KEY = "companyRentMode";
  static constexpr const char* TILE_COMPANY_TAX_KEY = "companyTax";
  static constexpr const char* TILE_TAX_MODE_KEY = "taxMode";
  static constexpr const char* TILE_TAX_KEY = "tax";
  static constexpr const char* TILE_CARD_MODE_KEY = "cardMode";

  // Card elements and decks.
  static constexpr const char* CARDS_LIST_KEY = "cards";
  // The text ends in "Normals", with an s that the constant's name lacks.
  static constexpr const char* CARDS_NORMAL_LIST_KEY = "cardsNormals";
  static constexpr const char* CARDS_INVESTMENT_LIST_KEY = "cardsInvestment";
  static constexpr const char* CARD_ID_KEY = "id";
  static constexpr const char* CARD_TYPE_KEY = "type";
  static constexpr const char* CARD_IMAGE_KEY = "image";
  static constexpr const char* CARD_TITLE_KEY = "title";
  static constexpr const char* CARD_DESCRIPTION_KEY = "description";
  // Shares its text with PLAYER_CASH_KEY, so a change to one leaves the other as it was.
  static constexpr const char* CARD_CASH = "cash";
  static constexpr const char* CARD_MOVE = "move";
  static constexpr const char* CARD_MOVE_TO = "moveTo";
  // The text is "cashForInvestment", without the "gains" of the constant's name.
  static constexpr const char* CARD_GAINS_CASH_FOR_INVESTMENT = "cashForInvestment";
  static constexpr const char* CARD_CASH_HOUSE = "cashHouse";
  static constexpr const char* CARD_CASH_HOTEL = "cashHotel";
  // Unlike the camelCase keys around them, this text and "Hotel" begin with a capital, and a
  // lookup with "casa" would not match.
  static constexpr const char* HOUSE_KEY = "Casa";
  static constexpr const char* HOTEL_KEY = "Hotel";

  // Groups.
  static constexpr const char* NEIGHBORS_KEY = "neighbors";
  // Differs from the list key above by the final s alone, so mixing up the two constants still
  // compiles and simply looks for another key.
  static constexpr const char* NEIGHBOR_KEY = "neighbor";
  static constexpr const char* NEIGHBOR_ID_KEY = "id";

  // Players of a saved match.
  static constexpr const char* PLAYERS_KEY = "players";
  static constexpr const char* LOST_PLAYERS_KEY = "lostPlayers";
  static constexpr const char* PLAYER_CASH_KEY = "cash";
  static constexpr const char* PLAYER_NAME_KEY = "name";
  static constexpr const char* PLAYER_OWNED_TILES_KEY = "ownedTiles";
  static constexpr const char* PLAYER_JAILED_TURNS_KEY = "jailedTurns";
  static constexpr const char* PLAYER_ACTUAL_POSITION_KEY = "actualPosition";
  // The text is the plural "ownedCards", although the constant's name is singular.
  static constexpr const char* PLAYER_OWNED_CARD_KEY = "ownedCards";
  static constexpr const char* PLAYER_CAN_USE_FREE_BUILDING_KEY = "canUseFreeBuilding";
  static constexpr const char* PLAYER_CAN_USE_ONE_TIME_HALF_PAY_KEY = "canUseOneTimeHalfPay";
  static constexpr const char* PLAYER_CAN_USE_TRICK_DICES_KEY = "canUseTrickDices";
  static constexpr const char* PLAYER_COLOR_KEY = "color";
  static constexpr const char* PLAYER_LOST_KEY = "lost";
  // The text ends in a lower-case a: "isIa", not "isIA".
  static constexpr const char* PLAYER_IS_IA_KEY = "isIa";

  // Money format.
  static constexpr const char* CASH_SIGN = "$ ";
  // ToMoneyFormat does its grouping by hand and does not read this pattern, so changing it leaves
  // that helper's output as it is.
  static constexpr const char* PRICE_FORMAT = "##,#";

  // Tile ids: corners, companies, taxes, card tiles, streets.
  static constexpr const char* CORNER_START_KEY = "cornerStart";
  // With cornerStart above, the list has 4 corners, 6 companies, 2 taxes, 6 card tiles and 22
  // streets, which makes the 40 ids. A tile added or dropped here changes that sum.
  static constexpr const char* CORNER_JAIL_KEY = "cornerJail";
  static constexpr const char* CORNER_FREE_KEY = "cornerFree";
  static constexpr const char* CORNER_GOTOJAIL_KEY = "cornerGoToJail";
  static constexpr const char* COMPANIA_LUZ_KEY = "companiaLuz";
  static constexpr const char* COMPANIA_MINERA_KEY = "companiaMinera";
  static constexpr const char* COMPANIA_PETROLEO_KEY = "companiaPetroleo";
  static constexpr const char* COMPANIA_AGUA_KEY = "companiaAgua";
  static constexpr const char* COMPANIA_PONTOCOM_KEY = "companiaPontoCom";
  static constexpr const char* COMPANIA_CARBONO_KEY = "companiaCarbono";
  static constexpr const char* IMPUESTO_RENTA_KEY = "impuestoRenta";
  static constexpr const char* IMPUESTO_FEDERAL_KEY = "impuestoFederal";
  // The six card tiles are numbered from 0, so the last one is sorteReves5.
  static constexpr const char* SORTE_REVES_0_KEY = "sorteReves0";
  static constexpr const char* SORTE_REVES_1_KEY = "sorteReves1";
  static constexpr const char* SORTE_REVES_2_KEY = "sorteReves2";
  static constexpr const char* SORTE_REVES_3_KEY = "sorteReves3";
  static constexpr const char* SORTE_REVES_4_KEY = "sorteReves4";
  static constexpr const char* SORTE_REVES_5_KEY = "sorteReves5";
  static constexpr const char* BOTANICO_TILE_KEY = "buildTileBotanico";
  static constexpr const char* NIEMEYER_TILE_KEY = "buildTileNiemeyer";
  static constexpr const char* BEIRAMAR_TILE_KEY = "buildTileBeiraMar";
  static constexpr const char* JUSCELINO_TILE_KEY = "buildTileJuscelino";
  // Some street ids hold more than the constant's name shows, here "Rua", elsewhere "Av" or
  // "DoCha". Copy the text rather than building it from the name.
  static constexpr const char* OSCARFREIRE_TILE_KEY = "buildTileRuaOscarFreire";
  static constexpr const char* IBIRAPUERA_TILE_KEY = "buildTileIbirapuera";
  static constexpr const char* PRACADASE_TILE_KEY = "buildTilePracaDaSe";
  static constexpr const char* VIADUTO_TILE_KEY = "buildTileViadutoDoCha";
  static constexpr const char* CONSOLACAO_TILE_KEY = "buildTileRuaDaConsolacao";
  static constexpr const char* HIGIENOPOLIS_TILE_KEY = "buildTileHigien\u00f3polis";
  static constexpr const char* JARDINS_TILE_KEY = "buildTileJardins";
  static constexpr const char* SAOJOAO_TILE_KEY = "buildTileSaoJoao";
  static constexpr const char* IPIRANGA_TILE_KEY = "buildTileIpiranga";
  static constexpr const char* PONTEDOGUAIBA_TILE_KEY = "buildTilePonteDoGuaiba";
  static constexpr const char* PAULISTA_TILE_KEY = "buildTilePaulista";
  static constexpr const char* RECIFE_TILE_KEY = "buildTileRecife";
  static constexpr const char* PRACADOSTRESPODERES_TILE_KEY = "buildTilePracaDosTresPoderes";
  static constexpr const char* PRACACASTROALVES_TILE_KEY = "buildTilePracaCastroAlves";
  static constexpr const char* DOCONTORNO_TILE_KEY = "buildTileAvDoContorno";
  static constexpr const char* PONTERIONITEROI_TILE_KEY = "buildTilePonteRioNiteroi";
  static constexpr const char* MARINADAGLORIA_TILE_KEY = "buildTileMarinaDaGloria";
  static constexpr const char* BARRATIJUCA_TILE_KEY = "buildTileBarraDaTijuca";

  // Seat colours (components / 255, alpha 1).
  static constexpr RgbaColor redColor{230 / 255.f, 107 / 255.f, 76 / 255.f, 1.f};
  // The f after 255 makes this a floating-point division: 183 / 255.f is about 0.718, while 183 /
  // 255 in integers would be 0.
  static constexpr RgbaColor yellowColor{227 / 255.f, 183 / 255.f, 32 / 255.f, 1.f};
  static constexpr RgbaColor greenColor{90 / 255.f, 185 / 255.f, 161 / 255.f, 1.f};
  static constexpr RgbaColor grayColor{136 / 255.f, 128 / 255.f, 125 / 255.f, 1.f};

  // The text with every double quote removed.
  static std::string ToStringUnquoted(std::string_view text);
  // `pre`, "$ ", then the amount with its digits grouped by three from the
  // right with a comma ("0" for 0; the minus sign before the first digit).
  static std::string ToMoneyFormat(std::int32_t cash, std::string_view pre = {});
};
