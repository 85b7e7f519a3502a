// What each engine event shows. The engine call that ends a sequence is the
// protocol's; the screen only shows, and its reactions to a landing wait for
// the walk, so that nothing about the landing shows before the token arrives.
#include "core/Actions/PlayerActions/StartAuctionAction.h"
#include "core/Auction.h"
#include "core/Game.h"
#include "core/IAPlayer.h"
#include "core/Investment.h"
#include "core/Neighbor.h"
#include "core/Offer.h"
#include "core/PersistenceHelper.h"
#include "core/Player.h"
#include "core/Tiles/BuildingTile.h"
#include "core/Tiles/CompanyTile.h"
#include "core/Tiles/ObtainableTile.h"
#include "core/Tiles/Tile.h"
#include "core/Trade.h"
#include "engine/log/Log.h"
#include "match/CameraController.h"
#include "match/GUIBoard.h"
#include "match/GUIPlayer.h"
#include "match/GUITile.h"
#include "match/GameViewController.h"
#include "popups/AuctionPopUp.h"
#include "popups/BankruptcyPopUp.h"
#include "popups/DebtPopUp.h"
#include "popups/EndGamePopUp.h"
#include "popups/NotificationsPopUp.h"
#include "popups/PopUpManager.h"
#include "popups/TradePopUp.h"

namespace match {

// The handlers are grouped by subject. The lambdas registered by these groups often put off their
// work, until the walk ends or a dialog is answered, so what they capture by reference must
// outlive that wait.
void GameViewController::SuscribeToGameEvents() {
    SubscribeTurns();
    SubscribeLandings();
    SubscribeMoney();
    SubscribeDealings();
    SubscribeRequests();
    SubscribeRoulette();
}

// ---- The turn's phases

void GameViewController::SubscribeTurns() {
    connections.Listen(Game::onStartGame, [this](Game& game) { OnStartGame(game); });
    connections.Listen(Game::onStartTurnBeforeMove, [this](Game& game) { OnPlayerStartTurnBeforeMove(game); });
    connections.Listen(Game::onDoubleDice, [this](Game& game) { OnDoubleDice(game); });
    connections.Listen(Game::onStartTurnAfterMove, [this](Game&) {
        guiBoard->BlockBoard(false);
        RefreshTurnButtons();
    });
    connections.Listen(Game::onMustPayJailBail, [this](Game&) { RefreshTurnButtons(); });
    // The order matters: open building and mortgaging is dropped without saving, then the trade
    // and debt dialogs are taken away, and only then does the end dialog wait for its turn. A debt
    // dialog left in the queue would otherwise still come up after the match.
    connections.Listen(Game::onEndGame, [this](Game& game) {
        // Nothing is built, traded or owed in a match that is over.
        CloseAdminPopUpWithoutSaving();
        WithdrawDialog(*tradePopUp);
        WithdrawDialog(*debtPopUp);
        // The last bankruptcy's dialog may still wait in the queue.
        ShowWhenFree([this, &game] { endGamePopUp->Init(game); });
    });
}

// Works for a dialog in any state: one that is queued is taken off the queue, one that is shown is
// also closed, and for one that is neither nothing is closed.
void GameViewController::WithdrawDialog(popups::PopUp& dialog) {
    // Out of the queue first: closing a shown dialog opens the queue's head.
    if (popups::PopUpManager* manager = popups::PopUpManager::instance()) manager->RemoveIfExistPopUp(&dialog);
    // A hidden dialog is left alone, since closing it would bring up the next queued one although
    // nothing had left the screen.
    if (dialog.GetObject().IsActiveSelf()) dialog.Close();
}

// Resets what the last turn left behind, then shows the new player: banner, panel, glow and
// buttons. The flag is cleared first, before anything here shows the new turn.
void GameViewController::OnPlayerStartTurnBeforeMove(Game& game) {
    // Whatever jailed the last player, this throw has not.
    jailedThisTurn = false;
    guiBoard->BlockBoard(false);
    Player& player = game.GetActualPlayer();
    notificationsPopUp->ShowPlayerBanner(player);
    RefreshPlayerPanel();
    // A player without a token only goes without the glow; the buttons below are refreshed either
    // way.
    if (GUIPlayer* token = TokenOf(player)) {
        const RgbaColor color = player.GetPlayerColor();
        token->ActivePlayersGlow(true, engine::Color(color.r, color.g, color.b, color.a));
    }
    RefreshTurnButtons();
}

// The same player goes on, so there is no new banner and the panel is left as it is. The glow
// comes back for everyone still in the match, but only a person gets the buttons and the board.
void GameViewController::OnDoubleDice(Game& game) {
    // A player who lost during his own move has his turn passed by the protocol.
    Player& player = game.GetActualPlayer();
    if (player.HasLost()) return;
    if (GUIPlayer* token = TokenOf(player)) {
        const RgbaColor color = player.GetPlayerColor();
        token->ActivePlayersGlow(true, engine::Color(color.r, color.g, color.b, color.a));
    }
    // A computer player presses nothing, so the board keeps whatever block it has.
    if (player.IsIA()) return;
    RefreshTurnButtons();
    guiBoard->BlockBoard(false);
}

// ---- Landings

void GameViewController::SubscribeLandings() {
    // Only a person is asked. What a computer player buys shows through onTileBought, which serves
    // both.
    connections.Listen(Game::onEmptyObtainable,
                       [this](Game& game, const PlayerActions& actions, ObtainableTile& tile) {
                           if (!game.GetActualPlayer().IsIA()) OfferProperty(actions, tile);
                       });
    // The event gives the price as a positive number, while AnimateMoney takes a signed change: a
    // price of 200 is animated as -200. The owner is marked first, so the tile view is up to date
    // before the money moves.
    connections.Listen(Game::onTileBought, [this](Game&, Player& player, ObtainableTile& tile, std::int32_t amount) {
        MarkOwner(tile, player);
        OnTileBought(tile);
        AnimateMoney(player, -amount);
        TransferMoneyWhenBuy(player, kPurchasePoint);
        RefreshPlayerPanel();
    });
    // Shared by streets and companies, which differ only in the log line. The listeners below copy
    // this lambda, because the local variable is gone by the time an event is raised.
    auto rent = [this](Player& occupier, Player& owner, std::int32_t amount, ObtainableTile& tile, bool logged) {
        WaitForPlayersToMove([this, &occupier, &owner, amount, &tile, logged] {
            // A person gets the payment dialog and the function ends there. For a computer player
            // the rent is counted at once, and since CountRent does not refresh the panel, that
            // follows separately.
            if (!occupier.IsIA()) {
                ShowPayment(occupier, owner, amount, tile, [&occupier, &owner, amount, logged] {
                    if (logged)
                        engine::Log::Info("Rent To Pay: " + std::to_string(amount) +
                                          " Owner Cash: " + std::to_string(owner.GetCash()) +
                                          " Occupier Cash: " + std::to_string(occupier.GetCash()));
                });
                return;
            }
            UnableButtons();
            CountRent(occupier, owner, amount);
            RefreshPlayerPanel();
        });
    };
    connections.Listen(Game::onPayRent, [rent](Player& occupier, Player& owner, std::int32_t amount,
                                               ObtainableTile& tile) { rent(occupier, owner, amount, tile, true); });
    connections.Listen(Game::onPayCompany, [rent](Player& occupier, Player& owner, std::int32_t amount,
                                                  ObtainableTile& tile) { rent(occupier, owner, amount, tile, false); });
    // A person on another player's mortgaged property sees that he pays nothing.
    auto freeLanding = [this](ObtainableTile& tile) {
        // The event names only the tile, so the occupier is taken from the game once the walk is
        // over. A tile with no owner, or one the occupier owns himself, shows nothing; otherwise
        // the payment dialog opens with an amount of 0.
        WaitForPlayersToMove([this, &tile] {
            Player& occupier = GetGame().GetActualPlayer();
            Player* owner = tile.GetOwner();
            if (!occupier.IsIA() && owner != nullptr && owner != &occupier)
                ShowPayment(occupier, *owner, 0, tile, {});
        });
    };
    connections.Listen(Game::onNothingHappensBuildingTile, [freeLanding](BuildingTile& tile) { freeLanding(tile); });
    connections.Listen(Game::onNothingHappensCompanyTile, [freeLanding](CompanyTile& tile) { freeLanding(tile); });
    // Unlike onPaySalary, which is shown at once, this salary belongs to the landing and waits for
    // the token to arrive.
    connections.Listen(Game::onPaySalaryLanded, [this](Player& player, std::int32_t salary) {
        WaitForPlayersToMove([this, &player, salary] { CountBankChange(player, salary); });
    });
    // For a person the money moves only from the notice's callback; a computer player's tax is
    // counted without a notice. Both wait for the walk.
    connections.Listen(Game::onPayTax, [this](Player& player, std::int32_t amount, TaxTile&) {
        WaitForPlayersToMove([this, &player, amount] {
            if (ActualPlayerIsIA())
                CountBankChange(player, amount);
            else
                notificationsPopUp->ShowTax(player, amount,
                                            [this, &player, amount] { CountBankChange(player, amount); });
        });
    });
    connections.Listen(Game::onJailed, [this](Player& player) { OnJailed(player); });
    connections.Listen(Game::onJailedForDoubleDice, [this](Player& player) { OnJailForDoubleDice(player); });
    connections.Listen(Game::onPlayerGetCard, [this](Player&, Card&) { OnPlayerGetCard(); });
}

// ---- Money that no landing event shows

void GameViewController::SubscribeMoney() {
    connections.Listen(Game::onPaySalary, [this](Player& player, std::int32_t salary) {
        TransferMoneyCard(kBankPoint, salary);
        AnimateMoney(player, salary);
        RefreshPlayerPanel();
    });
    // Free parking pays out with this event alone, inside a move.
    connections.Listen(Game::onPlayerGainsMoney, [this](Player& player, std::int32_t amount) {
        // CarryOutCard raises engineMoves around its protocol call, for example. It is a count, so
        // nested calls do not clear it early. A gain reported while it is 0 is not shown from
        // here.
        if (engineMoves == 0) return;
        WaitForPlayersToMove([this, &player, amount] { CountBankChange(player, amount); });
    });
    connections.Listen(Game::onPlayerMortgaged, [this](Player& player, ObtainableTile& tile, std::int32_t amount) {
        // The whole group is redrawn, as buildings on its other streets may have changed too; a
        // tile without a group is redrawn alone. The else belongs to the if, not to the loop.
        if (const Neighbor* group = tile.GetNeighbor())
            for (const Tile* member : group->GetTiles()) DrawBuildings(*member);
        else
            DrawBuildings(tile);
        TransferMoneyCard(kPurchasePoint, amount);
        AnimateMoney(player, amount);
        RefreshPlayerPanel();
        // Checked last, with the new cash already on the panel: one mortgage may not be enough to
        // bring the player out of debt.
        CheckPlayerMoneyForDebt(player);
    });
    // Only this tile is redrawn, not its group, and no debt check follows.
    connections.Listen(Game::onPlayerUnmortaged, [this](Player& player, ObtainableTile& tile, std::int32_t amount) {
        DrawBuildings(tile);
        TransferMoneyCard(kPurchasePoint, amount);
        AnimateMoney(player, amount);
        RefreshPlayerPanel();
    });
    connections.Listen(Game::onPlayerHasNegativeCash, [this](Player& player) { OnPlayerHasNegativeCash(player); });
}

// Moves the amount from the first player to the second, for rent and for the cash of a trade
// alike. The caller must refresh the panel.
void GameViewController::CountRent(Player& occupier, Player& owner, std::int32_t amount) {
    AnimateMoneyPayRent(occupier, owner, amount);
    TransferMoneyFromPlayers(occupier, owner);
}

// The amount is passed on with its sign unchanged, so a payment has to arrive negative: -100 is
// animated as a loss of 100. Refreshes the panel itself, unlike CountRent.
void GameViewController::CountBankChange(Player& player, std::int32_t amount) {
    TransferMoneyCard(kBankPoint, amount);
    AnimateMoney(player, amount);
    RefreshPlayerPanel();
}

// ---- Auctions, trades, bankruptcy

void GameViewController::SubscribeDealings() {
    connections.Listen(Game::onAuctionStarted, [this](const std::shared_ptr<Auction>& auction, Player& first) {
        // Reads the flag and clears it in one step, so that it counts for one auction only. The
        // next one gets the municipal notice unless onIaStartAuction or another caller sets it
        // again.
        const bool chosen = std::exchange(isPlayerAuction, false);
        if (chosen)
            OpenAuctionBoard(auction, first);
        else
            // A bankrupt's properties are auctioned behind his bankruptcy dialog.
            ShowWhenFree([this, auction, &first] {
                // While this waited for the dialogs to clear, the auction may have ended or
                // another begun. Comparing the shared pointers drops the notice for an auction
                // that is no longer the current one.
                if (GetGame().GetActualAuction() != auction) return;
                notificationsPopUp->ShowMunicipalAuction([this, auction, &first] { OpenAuctionBoard(auction, first); });
            });
    });
    connections.Listen(Game::onAuctionPlayerTurnStarted, [this](Player& bidder) { auctionPopUp->UpdateGUI(bidder); });
    connections.Listen(Game::onAuctionPlayerTurnEnded, [this](Player& bidder) { auctionPopUp->UpdateGUI(bidder); });
    connections.Listen(Game::onAuctionEnded, [this](Player* winner, ObtainableTile& tile, std::int32_t bid) {
        OnAuctionEnded(winner, tile, bid);
    });
    connections.Listen(Game::onPlayerGetsTilesFromBankrupt,
                       [this](const std::vector<ObtainableTile*>& tiles, Player& player) {
                           for (const ObtainableTile* tile : tiles) MarkOwner(*tile, player);
                       });
    connections.Listen(Game::onPlayerMakesOffer,
                       [this](const std::shared_ptr<Trade>& trade) { OnPlayerMakesOffer(trade); });
    // Cash and owners change on the screen only from the result notice's callback. The lambda
    // holds the trade by shared pointer, so both offers are still there when it runs.
    connections.Listen(Game::onPlayerAcceptsOffer, [this](const std::shared_ptr<Trade>& trade) {
        tradePopUp->Close();
        notificationsPopUp->ShowTradeResult(*trade, "Accepted", [this, trade] {
            const Offer& from = trade->GetFromPlayerOffer();
            const Offer& to = trade->GetToPlayerOffer();
            // One side's cash is shown. If the from offer holds 150, 150 goes from its player to
            // the other; if it holds 0, the to offer's cash goes the opposite way, and that may be
            // 0 as well.
            if (from.GetCash() > 0)
                CountRent(from.GetPlayer(), to.GetPlayer(), from.GetCash());
            else
                CountRent(to.GetPlayer(), from.GetPlayer(), to.GetCash());
            UpdateGUIFromTrade(*trade);
            cameraController->ResetPosition();
        });
    });
    // Nothing changed hands, so the notice needs no callback.
    connections.Listen(Game::onPlayerRefusesOffer, [this](const std::shared_ptr<Trade>& trade) {
        tradePopUp->Close();
        notificationsPopUp->ShowTradeResult(*trade, "Refused", {});
    });
    connections.Listen(Game::onPlayerBankrupt, [this](Player& player) {
        bankruptcyPopUp->SetPopUp(player, [this, &player] {
            // Removed before the dialog closes, because closing lets the next queued dialog open,
            // such as the notice for an auction of his properties.
            RemovePlayer(player);
            bankruptcyPopUp->ClosePopUp();
        });
    });
}

// Each offer's tiles are marked for the other side's player. The debt checks come last, when all
// owners are drawn, and cover both players, since either may have paid.
void GameViewController::UpdateGUIFromTrade(const Trade& trade) {
    RefreshPlayerPanel();
    const Offer& from = trade.GetFromPlayerOffer();
    const Offer& to = trade.GetToPlayerOffer();
    for (const ObtainableTile* tile : from.GetTiles()) MarkOwner(*tile, to.GetPlayer());
    for (const ObtainableTile* tile : to.GetTiles()) MarkOwner(*tile, from.GetPlayer());
    CheckPlayerMoneyForDebt(to.GetPlayer());
    CheckPlayerMoneyForDebt(from.GetPlayer());
}

// The owner is set before the buildings are drawn, so the view is redrawn for its new owner.
// Purchases, trades and bankruptcies all come through here.
void GameViewController::MarkOwner(const Tile& tile, const Player& owner) {
    GUITile& view = TileViewOf(tile);
    view.SetOwnerPlayer(owner);
    view.DrawBuildings();
}

// ---- Computer players' requests the screen shows

void GameViewController::SubscribeRequests() {
    // Only the tiles are used; the count of what was built is not needed for the redraw.
    connections.Listen(Game::onIaBuilt, [this](IAPlayer&, const Constructions& constructions, std::int32_t) {
        for (const auto& [tile, built] : constructions) DrawBuildings(*tile);
    });
    connections.Listen(Game::onIaPaysToExitJail, [this](IAPlayer& player) {
        notificationsPopUp->ShowPayBailInfo(
            player, {},
            [this, &player] {
                // Paid here, so the count shows the new cash; the protocol's
                // own payment then finds him free and only resumes him.
                Game& game = GetGame();
                game.PayToExitJail(player);
                // The bail is animated as a loss: with a bail of 50 in the configuration, -50 is
                // shown.
                AnimateMoney(game.GetActualPlayer(), -game.GetGameConfig().GetJailBail());
                RefreshPlayerPanel();
            },
            false);
    });
    // Captures nothing, so isPlayerAuction is static and keeps its value until onAuctionStarted
    // takes it. It must be set before that event for the auction board to open without the
    // municipal notice.
    connections.Listen(Game::onIaStartAuction,
                       [](const std::shared_ptr<StartAuctionAction>&, IAPlayer&) { isPlayerAuction = true; });
    // A card costs no cash, so no money is animated. The last argument, true here and false for a
    // paid bail, tells the two notices apart.
    connections.Listen(Game::onJailCardUsed, [this](Game&, Player& player, ObtainableCard&) {
        notificationsPopUp->ShowPayBailInfo(
            player, {},
            [this] {
                if (ActualPlayerIsIA()) RefreshPlayerPanel();
            },
            true);
    });
}

} // namespace match
