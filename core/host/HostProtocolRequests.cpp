// The computer players' requests: each is carried out (or, for new
// buildings, only shown) and the computer player is resumed where it asks.
#include <memory>

#include "core/Actions/PlayerActions/BuyTileAction.h"
#include "core/Actions/PlayerActions/StartAuctionAction.h"
#include "core/Auction.h"
#include "core/Game.h"
#include "core/IAPlayer.h"
#include "core/host/HostProtocol.h"

using Pace = HostFrontEnd::Pace;

void HostProtocol::SubscribeRequests() {
    // A roll asked for behind the auction board is dropped: the auction's end
    // hands back, which resumes the computer player.
    subscriptions.Listen(Game::onIaThrowDices, [this](Game& match) {
        if (computerThrowPending || match.GetActualAuction() != nullptr) return;
        computerThrowPending = true;
        Later(Pace::ComputerThrow, [this] {
            // Cleared before the roll, because the throw may lead to another request, which must
            // not be taken for a repeat.
            computerThrowPending = false;
            Player& player = game->GetActualPlayer();
            // Checked again, as an auction may have started while the step waited.
            if (player.IsIA() && game->GetActualAuction() == nullptr) frontEnd.RollDice(player);
        });
    });
    // Nothing is left to carry out, so the player goes on deciding inside this call.
    subscriptions.Listen(Game::onIaBuilt,
                         [this](IAPlayer& player, const Constructions&, std::int32_t) { ResumeComputer(player); });
    subscriptions.Listen(Game::onIaAuctionBid, [this](IAPlayer& player, std::int32_t cash) {
        // The amount is copied into the decision, which may have to wait in line behind others.
        Bid([&player, cash](Auction& auction) { auction.PlaceBid(player, cash); });
    });
    subscriptions.Listen(Game::onIaAuctionForfeit,
                         [this](IAPlayer& player) { Bid([&player](Auction& auction) { auction.Forfeit(player); }); });
    subscriptions.Listen(Game::onIaAuctionPass,
                         [this](IAPlayer& player) { Bid([&player](Auction& auction) { auction.PassBid(player); }); });
    subscriptions.Listen(Game::onIaPaysToExitJail, [this](IAPlayer& player) {
        // The bail does not end the phase: once it is paid the player decides again, now about his
        // throw.
        Later(Pace::Shown, [this, &player] {
            game->PayToExitJail(player);
            player.OnStartTurnBeforeMove(*game);
        });
    });
    subscriptions.Listen(Game::onIaBuyTile, [this](const std::shared_ptr<BuyTileAction>& action, IAPlayer&) {
        // No hand-back here: a purchase raises onTileBought, whose handler schedules it.
        Later(Pace::NoAuction, [this, action] { action->DoAction(*game); });
    });
    subscriptions.Listen(Game::onIaStartAuction, [this](const std::shared_ptr<StartAuctionAction>& action, IAPlayer&) {
        // The auction's start and end are answered by their own handlers, the last of which hands
        // back.
        Later(Pace::NoAuction, [this, action] { action->DoAction(*game); });
    });
    subscriptions.Listen(Game::onIaEndTurn, [this](IAPlayer&) {
        if (!iaJailed) EndTurnLater(Pace::ComputerEndTurn);
        // The flag absorbs one request; the jail sequence's own step still ends the turn.
        iaJailed = false;
    });
}
