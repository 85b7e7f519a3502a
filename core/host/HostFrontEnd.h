// What a host of the protocol supplies and shows: when each step runs, the
// dice, the roulette, the card notice, and the cash moves that no event
// announces. The match screen paces each step behind what it shows (the
// walk, the notices, the dialogs); a host without a screen runs them at the
// end of the frame. Each call says how the host answers: by a call back into
// HostProtocol, never from inside the call unless it says so.
#pragma once

#include <cstdint>
#include <string>

#include "core/host/HostStep.h"

class Card;
class Player;
class StepQueue;

class HostFrontEnd {
public:
    // What a step waits for before it runs.
    enum class Pace {
        // The move and what it raised have been shown (on screen: the walk and
        // the notice or dialog of the landing); most hand-backs.
        Shown,
        // No auction board is open (a computer player's buy or auction request).
        NoAuction,
        // The auction board has opened: its bidding starts one frame later.
        AuctionBoard,
        // The jail sequence (the notice and the token's step to the jail corner).
        JailSequence,
        // A computer player's throw: no dialog is open.
        ComputerThrow,
        // A computer player's end of turn (a short pause on screen).
        ComputerEndTurn,
    };

    virtual ~HostFrontEnd() = default;

    // Runs `step` later, once `pace` allows; never inside this call.
    virtual void Schedule(Pace pace, HostStep step) = 0;
    // The frame queue that Schedule adds every step to, when it does nothing
    // else: the protocol then builds its steps there in place.
    StepQueue* Steps() const { return steps; }
    // Throws the dice for the player on turn; the faces read are reported
    // through HostProtocol::Throw (a host may do so inside this call).
    virtual void RollDice(Player& player) = 0;
    // The stake the player sets on the roulette, from `lowest` to `highest`.
    virtual std::int32_t RouletteStake(Player& player, std::int32_t lowest, std::int32_t highest) = 0;
    // Spins the roulette for the player; the sector is reported through
    // HostProtocol::RouletteStopped (a host may do so inside this call).
    virtual void SpinRoulette(Player& player) = 0;
    // Shows the card just drawn; the drawer's answer is reported through
    // HostProtocol::CarryOutCard (a host may do so inside this call).
    virtual void ShowCard(Player& drawer, Card& card) = 0;
    // Cash the protocol is about to move that no event of the match announces
    // (what each payer of a from-players card gives).
    virtual void CashMovedUnannounced(Player& player, std::int32_t delta) = 0;
    // A breach of the protocol: a document, a player or the host asked for
    // what the rules refuse. The protocol goes on as well as it can.
    virtual void Fault(std::string message) = 0;

protected:
    HostFrontEnd() = default;
    explicit HostFrontEnd(StepQueue& steps) : steps(&steps) {}

private:
    StepQueue* steps = nullptr;
};
