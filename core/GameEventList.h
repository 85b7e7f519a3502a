// The match's 57 class-wide events, once, in declaration order (the order in
// which they are cleared and visited too). Each entry is
// EVENT(name, listener type, the event's arguments...); expand the list with a
// macro of that shape. Game.h declares the listener types and the events from
// it; everything else reaches the events through Game::VisitEvents.
//
// The winner of onAuctionEnded is null when nobody was left to win (the tile
// stays unowned).
#pragma once

// Hands each event to the caller's macro as plain tokens, with no separator between entries, so
// that macro must supply its own semicolons and take a variable number of arguments. The types are
// looked up where the list is expanded and must be declared there. Listener names cannot be pasted
// together from event names: onPlayerUnmortaged goes with OnPlayerUnmortgageDelegate. Moving an
// entry changes the order of whatever is generated from the list. Each line but the last needs its
// closing backslash, and a // comment between entries would swallow the rest, because lines are
// joined before comments are removed.
#define GAME_EVENTS(EVENT)                                                                                             \
    EVENT(onStartGame, OnStartGameDelegate, Game&)                                                                     \
    EVENT(onStartTurnBeforeMove, OnStartTurnBeforeMoveDelegate, Game&)                                                 \
    EVENT(onDoubleDice, OnDoubleDiceDelegate, Game&)                                                                   \
    EVENT(onEndTurnBeforeMove, OnEndTurnBeforeMoveDelegate, Game&)                                                     \
    EVENT(onStartTurnAfterMove, OnStartTurnAfterMoveDelegate, Game&)                                                   \
    EVENT(onEndTurnAfterMove, OnEndTurnAfterMoveDelegate, Game&)                                                       \
    EVENT(onEmptyObtainable, OnEmptyObtainableDelegate, Game&, const PlayerActions&, ObtainableTile&)                  \
    EVENT(onTileBought, OnTileBoughtDelegate, Game&, Player&, ObtainableTile&, std::int32_t)                           \
    EVENT(onTileInvested, OnTileInvestedDelegate, Game&, Investment&)                                                  \
    EVENT(onAuctionStarted, OnAuctionStartedDelegate, const std::shared_ptr<Auction>&, Player&)                        \
    EVENT(onAuctionPlayerTurnStarted, OnAuctionPlayerTurnStartedDelegate, Player&)                                     \
    EVENT(onAuctionPlayerTurnEnded, OnAuctionPlayerTurnEndedDelegate, Player&)                                         \
    EVENT(onAuctionEnded, OnAuctionEndedDelegate, Player*, ObtainableTile&, std::int32_t)                              \
    EVENT(onPayRent, OnPayRentDelegate, Player&, Player&, std::int32_t, ObtainableTile&)                               \
    EVENT(onPaySalary, OnPaySalaryDelegate, Player&, std::int32_t)                                                     \
    EVENT(onPaySalaryLanded, OnPaySalaryLandedDelegate, Player&, std::int32_t)                                         \
    EVENT(onJailed, OnJailedDelegate, Player&)                                                                         \
    EVENT(onFailedToExitJail, OnFailedToExitJailDelegate, Game&)                                                       \
    EVENT(onSuccessToExitJail, OnSuccessToExitJailDelegate, Game&)                                                     \
    EVENT(onPlayerGainsMoney, OnPlayerGainsMoneyDelegate, Player&, std::int32_t)                                       \
    EVENT(onPayCompany, OnPayCompanyDelegate, Player&, Player&, std::int32_t, ObtainableTile&)                         \
    EVENT(onPayTax, OnPayTaxDelegate, Player&, std::int32_t, TaxTile&)                                                 \
    EVENT(onSemaphore, OnSemaphoreDelegate, Game&, Player&, const std::shared_ptr<SemaphoreAction>&)                   \
    EVENT(onRoulette, OnRouletteDelegate, Game&, Player&, const std::shared_ptr<RouletteResultAction>&)                \
    EVENT(onRouletteResult, OnRouletteResultDelegate, Player&, RouletteResult, std::int32_t)                           \
    EVENT(onRouletteDoubleBid, OnRouletteDoubleBidDelegate, Player&, RouletteResultAction&, std::int32_t,              \
          std::int32_t)                                                                                                \
    EVENT(onGetPropertyCard, OnGetPropertyCardDelegate, Player&, ObtainableTile&)                                      \
    EVENT(onLoseInvestment, OnLoseInvestmentDelegate, Player&, ObtainableTile&, std::int32_t)                          \
    EVENT(onBuyOtherPlayerInvestment, OnBuyOtherPlayerInvestmentDelegate, Player&, ObtainableTile&, std::int32_t)      \
    EVENT(onPlayerGetCard, OnPlayerGetCardDelegate, Player&, Card&)                                                    \
    EVENT(onPlayerMakesOffer, OnPlayerMakesOfferDelegate, const std::shared_ptr<::Trade>&)                             \
    EVENT(onPlayerAcceptsOffer, OnPlayerAcceptsOfferDelegate, const std::shared_ptr<::Trade>&)                         \
    EVENT(onPlayerRefusesOffer, OnPlayerRefusesOfferDelegate, const std::shared_ptr<::Trade>&)                         \
    EVENT(onPlayerMortgaged, OnPlayerMortgagedDelegate, Player&, ObtainableTile&, std::int32_t)                        \
    EVENT(onPlayerUnmortaged, OnPlayerUnmortgageDelegate, Player&, ObtainableTile&, std::int32_t)                      \
    EVENT(onPlayerPaysAnotherPlayer, OnPlayerPaysAnotherPlayerDelegate, Player&, Player&, std::int32_t)                \
    EVENT(onPlayerBankrupt, OnPlayerBankruptDelegate, Player&)                                                         \
    EVENT(onPlayerHasNegativeCash, OnPlayerHasNegativeCashDelegate, Player&)                                           \
    EVENT(onEndGame, OnEndGameDelegate, Game&)                                                                         \
    EVENT(onNothingHappens, OnNothingHappensDelegate, Tile&)                                                           \
    EVENT(onNothingHappensFreeParking, OnNothingHappensFreeParkingDelegate, FreeParkingTile&)                          \
    EVENT(onNothingHappensBuildingTile, OnNothingHappensBuildingTileDelegate, BuildingTile&)                           \
    EVENT(onNothingHappensCompanyTile, OnNothingHappensCompanyTileDelegate, CompanyTile&)                              \
    EVENT(onNothingHappensJailTile, OnNothingHappensJailTileDelegate, JailTile&)                                       \
    EVENT(onMustPayJailBail, OnMustPayJailBailDelegate, Game&)                                                         \
    EVENT(onJailCardUsed, OnJailCardUsedDelegate, Game&, Player&, ObtainableCard&)                                     \
    EVENT(onPlayerGetsTilesFromBankrupt, OnPlayerGetsTilesFromBankruptDelegate, const std::vector<ObtainableTile*>&,   \
          Player&)                                                                                                     \
    EVENT(onJailedForDoubleDice, OnJailedForDoubleDiceDelegate, Player&)                                               \
    EVENT(onIaThrowDices, OnIaThrowDicesdelegate, Game&)                                                               \
    EVENT(onIaBuilt, OnIaBuiltDelegate, IAPlayer&, const Constructions&, std::int32_t)                                 \
    EVENT(onIaAuctionBid, OnIAAuctionBidDelegate, IAPlayer&, std::int32_t)                                             \
    EVENT(onIaAuctionForfeit, OnIAAuctionForfeitDelegate, IAPlayer&)                                                   \
    EVENT(onIaAuctionPass, OnIAAuctionPassDelegate, IAPlayer&)                                                         \
    EVENT(onIaPaysToExitJail, OnIAPaysToExitJailDelegate, IAPlayer&)                                                   \
    EVENT(onIaBuyTile, OnIaBuyTileDelegate, const std::shared_ptr<BuyTileAction>&, IAPlayer&)                          \
    EVENT(onIaStartAuction, OnIaStartsAuctionDelegate, const std::shared_ptr<StartAuctionAction>&, IAPlayer&)          \
    EVENT(onIaEndTurn, OnIaEndTurnDelegate, IAPlayer&)
