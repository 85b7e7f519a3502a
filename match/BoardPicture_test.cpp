#include <gtest/gtest.h>

#include "core/Player.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/ObtainableTile.h"
#include "match/testing/BoardTestWorld.h"

namespace match {
namespace {

TEST(BoardPictureTest, TheBoardAtRestAtTheReferenceSize) {
    BoardTestWorld board;
    Game& game = board.GetGame();
    auto own = [&](int index, int seat, int built, bool mortgaged) {
        ObtainableTile& tile = *game.GetBoard()[index]->AsObtainable();
        Player& player = *game.GetPlayers()[seat];
        player.AddTile(tile);
        tile.SetOwner(game, &player);
        if (BuildingTile* street = tile.AsBuilding()) street->SetAmountBuilt(built);
        if (mortgaged) tile.SetMortgaged();
        board.Tile(index).SetOwnerPlayer(player);
        board.Tile(index).DrawBuildings();
    };
    own(1, 0, 2, false);
    own(3, 0, 5, false);
    own(6, 1, 0, true);
    own(13, 2, 3, false);
    own(21, 3, 1, false);
    own(37, 1, 4, false);
    board.tokens[0]->ActivePlayersGlow(true, engine::Color::FromBytes(230, 107, 76));
    board.host.RunFrames(2);
    board.Shoot("board-at-rest");
    board.tokens[0]->MoveToPosition(board.Board(), 7, 0, {});
    board.host.RunGameSeconds(0.6);
    board.Shoot("board-mid-walk");
    board.Camera().MoveToPosition(board.Tile(3).GetObject().GetTransform(), 0.5f);
    board.host.RunGameSeconds(1);
    board.Shoot("board-focus-3");
    board.Camera().MoveToPosition(board.Tile(13).GetObject().GetTransform(), 0.5f);
    board.host.RunGameSeconds(1);
    board.Shoot("board-focus-13");
}

} // namespace
} // namespace match
