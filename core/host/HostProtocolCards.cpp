// A drawn card, once shown, carried out by its kind: its actions run and the
// turn is handed back, or it walks the drawer and the landing hands back, or
// the jail sequence or the roulette does.
#include <cstdint>
#include <memory>

#include "core/Actions/CardActions/CardAction.h"
#include "core/Actions/CardActions/MoveToCardAction.h"
#include "core/Actions/CardActions/RouletteResultAction.h"
#include "core/Cards/CashCard.h"
#include "core/Cards/MoveCard.h"
#include "core/Cards/ObtainableCard.h"
#include "core/Game.h"
#include "core/Player.h"
#include "core/host/HostProtocol.h"

void HostProtocol::CarryOutCard(Player& drawer, Card& card, CardAnswer answer) {
    CardActions actions = card.GetActions(*game);
    auto runAll = [&] {
        for (const auto& action : actions) action->DoAction(*game, drawer);
    };
    auto walk = [&] {
        Walk([&] {
            runAll();
            return true;
        });
    };
    switch (card.GetCardType()) {
    case CardType::CardOrPay:
        // A computer player always pays; a person may draw another card instead.
        if (actions.size() < 2) {
            frontEnd.Fault("a pay-or-draw card without its two choices");
            game->EndBeforeMove();
        } else if (answer == CardAnswer::DrawAnother && !drawer.IsIA()) {
            actions[1]->DoAction(*game, drawer);
        } else {
            actions[0]->DoAction(*game, drawer);
            game->EndBeforeMove();
        }
        return;
    case CardType::FromPlayersCash: {
        // Each payer's share is announced by nobody: report it before it moves.
        const std::int32_t share = static_cast<CashCard&>(card).GetCash(*game);
        for (const auto& player : game->GetPlayers())
            if (player.get() != &drawer && !player->HasLost()) frontEnd.CashMovedUnannounced(*player, -share);
        runAll();
        game->EndBeforeMove();
        return;
    }
    case CardType::Cash:
    case CardType::FromDicesCash:
    case CardType::PropertiesTax:
    case CardType::ThrowDices:
        runAll();
        game->EndBeforeMove();
        return;
    case CardType::MoveAmount:
        // A move of no tile lands nowhere, so nothing else would hand back.
        if (static_cast<MoveCard&>(card).GetMoveAmount() <= 0) {
            game->EndBeforeMove();
            return;
        }
        walk();
        return;
    case CardType::MoveTo: {
        if (actions.empty()) {
            walk();
            return;
        }
        // The steps are counted once, for the check and for the walk.
        const std::int32_t steps = static_cast<MoveToCardAction&>(*actions.front()).GetMoveAmount(*game, drawer);
        if (steps == 0) {
            game->EndBeforeMove();
            return;
        }
        Walk([&] {
            game->CardMove(drawer, steps);
            return true;
        });
        return;
    }
    case CardType::MoveToNextCompany:
        walk();
        return;
    case CardType::GoToJail:
        // The jail sequence hands back.
        runAll();
        return;
    case CardType::Jail:
        card.AsObtainable()->SetOwner(&drawer);
        game->EndBeforeMove();
        return;
    case CardType::Roulette:
        SpinRoulette(std::make_shared<RouletteResultAction>(*game, drawer), RouletteStakeOf(drawer));
        return;
    default:
        // The investment cards are only shown.
        game->EndBeforeMove();
        return;
    }
}
