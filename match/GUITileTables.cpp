// GUITile's class-wide tables, shared with the dialogs.
#include "app/Palette.h"
#include "core/PersistenceHelper.h"
#include "match/GUITile.h"

namespace match {

namespace {

using P = PersistenceHelper;
using app::palette::kStreetBands;

} // namespace

// The ids of the four corner tiles, for membership tests by id.
const std::set<std::string> GUITile::corners{P::CORNER_START_KEY, P::CORNER_JAIL_KEY, P::CORNER_FREE_KEY,
                                             P::CORNER_GOTOJAIL_KEY};

// Holds 40 ids: 18 white ones and 22 streets. Streets with the same band index form one colour
// group; groups 3 and 4 have two streets, the others three. kStreetBands must have at least eight
// entries. Companies are white here, and a lookup does not consult greyCompanyColor. A repeated id
// would not be reported: the map keeps a single entry for it.
const std::map<std::string, engine::Color> GUITile::tileColorDictionary{
    {P::CORNER_START_KEY, engine::Color::White()},
    {P::CORNER_JAIL_KEY, engine::Color::White()},
    {P::CORNER_FREE_KEY, engine::Color::White()},
    {P::CORNER_GOTOJAIL_KEY, engine::Color::White()},
    {P::COMPANIA_AGUA_KEY, engine::Color::White()},
    {P::COMPANIA_CARBONO_KEY, engine::Color::White()},
    {P::COMPANIA_LUZ_KEY, engine::Color::White()},
    {P::COMPANIA_MINERA_KEY, engine::Color::White()},
    {P::COMPANIA_PETROLEO_KEY, engine::Color::White()},
    {P::COMPANIA_PONTOCOM_KEY, engine::Color::White()},
    {P::IMPUESTO_RENTA_KEY, engine::Color::White()},
    {P::IMPUESTO_FEDERAL_KEY, engine::Color::White()},
    {P::SORTE_REVES_0_KEY, engine::Color::White()},
    {P::SORTE_REVES_1_KEY, engine::Color::White()},
    {P::SORTE_REVES_2_KEY, engine::Color::White()},
    {P::SORTE_REVES_3_KEY, engine::Color::White()},
    {P::SORTE_REVES_4_KEY, engine::Color::White()},
    {P::SORTE_REVES_5_KEY, engine::Color::White()},
    {P::BOTANICO_TILE_KEY, kStreetBands[0]},
    {P::NIEMEYER_TILE_KEY, kStreetBands[0]},
    {P::BEIRAMAR_TILE_KEY, kStreetBands[0]},
    {P::JUSCELINO_TILE_KEY, kStreetBands[1]},
    {P::OSCARFREIRE_TILE_KEY, kStreetBands[1]},
    {P::IBIRAPUERA_TILE_KEY, kStreetBands[1]},
    {P::PRACADASE_TILE_KEY, kStreetBands[2]},
    {P::VIADUTO_TILE_KEY, kStreetBands[2]},
    {P::CONSOLACAO_TILE_KEY, kStreetBands[2]},
    {P::HIGIENOPOLIS_TILE_KEY, kStreetBands[3]},
    {P::JARDINS_TILE_KEY, kStreetBands[3]},
    {P::SAOJOAO_TILE_KEY, kStreetBands[4]},
    {P::IPIRANGA_TILE_KEY, kStreetBands[4]},
    {P::PONTEDOGUAIBA_TILE_KEY, kStreetBands[5]},
    {P::PAULISTA_TILE_KEY, kStreetBands[5]},
    {P::RECIFE_TILE_KEY, kStreetBands[5]},
    {P::PRACADOSTRESPODERES_TILE_KEY, kStreetBands[6]},
    {P::PRACACASTROALVES_TILE_KEY, kStreetBands[6]},
    {P::DOCONTORNO_TILE_KEY, kStreetBands[6]},
    {P::PONTERIONITEROI_TILE_KEY, kStreetBands[7]},
    {P::MARINADAGLORIA_TILE_KEY, kStreetBands[7]},
    {P::BARRATIJUCA_TILE_KEY, kStreetBands[7]},
};

// Covers 28 ids, the 22 streets and six companies. Corners, taxes and card tiles have no entry, so
// a lookup by such an id must allow for a miss; at() would throw. The codes are all different,
// though some differ only in letter order, as JS and SJ or CP and PC do, so check a new code
// against the whole list.
const std::map<std::string, std::string> GUITile::shortIdDictionary{
    {P::BOTANICO_TILE_KEY, "JB"},
    {P::NIEMEYER_TILE_KEY, "AN"},
    {P::BEIRAMAR_TILE_KEY, "BM"},
    {P::JUSCELINO_TILE_KEY, "JK"},
    {P::OSCARFREIRE_TILE_KEY, "OF"},
    {P::IBIRAPUERA_TILE_KEY, "IP"},
    {P::PRACADASE_TILE_KEY, "PS"},
    {P::VIADUTO_TILE_KEY, "VC"},
    {P::CONSOLACAO_TILE_KEY, "RC"},
    {P::HIGIENOPOLIS_TILE_KEY, "HP"},
    {P::JARDINS_TILE_KEY, "JS"},
    {P::SAOJOAO_TILE_KEY, "SJ"},
    {P::IPIRANGA_TILE_KEY, "IR"},
    {P::PONTEDOGUAIBA_TILE_KEY, "PG"},
    {P::PAULISTA_TILE_KEY, "AP"},
    {P::RECIFE_TILE_KEY, "AR"},
    {P::PRACADOSTRESPODERES_TILE_KEY, "TP"},
    {P::PRACACASTROALVES_TILE_KEY, "PA"},
    {P::DOCONTORNO_TILE_KEY, "DC"},
    {P::PONTERIONITEROI_TILE_KEY, "RN"},
    {P::MARINADAGLORIA_TILE_KEY, "MG"},
    {P::BARRATIJUCA_TILE_KEY, "BT"},
    {P::COMPANIA_AGUA_KEY, "CA"},
    {P::COMPANIA_CARBONO_KEY, "CC"},
    {P::COMPANIA_LUZ_KEY, "CL"},
    {P::COMPANIA_MINERA_KEY, "CM"},
    {P::COMPANIA_PETROLEO_KEY, "CP"},
    {P::COMPANIA_PONTOCOM_KEY, "PC"},
};

// Picks the drawing method by tile type, so SetGUITile needs no switch. The values are pointers to
// members and have to be called on a particular view. The four corner types share one drawer, and
// streets and companies share another. A tile type added to the game needs a row here, or it has
// no drawer.
const std::map<TileType, GUITile::Drawer> GUITile::tileDrawer{
    {TileType::Salary, &GUITile::DrawCorner},     {TileType::Jail, &GUITile::DrawCorner},
    {TileType::Free, &GUITile::DrawCorner},       {TileType::GoToJail, &GUITile::DrawCorner},
    {TileType::Building, &GUITile::DrawProperty}, {TileType::Company, &GUITile::DrawProperty},
    {TileType::Tax, &GUITile::DrawTax},           {TileType::Card, &GUITile::DrawCard},
};

// Uses find because the map is const and an unknown id must not throw. The id under
// BOTANICO_TILE_KEY gives kStreetBands[0]. A white result does not tell a corner from an id that
// is missing in the table.
engine::Color GUITile::BandColorOf(const std::string& id) {
    auto found = tileColorDictionary.find(id);
    return found == tileColorDictionary.end() ? engine::Color::White() : found->second;
}

} // namespace match
