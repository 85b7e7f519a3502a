/*
 * Reads the rate per investment once at load and passes it on unmultiplied; no investments are
 * counted while the actions are being built.
 */
#include "core/Cards/CashForInvestmentCard.h"

#include "core/Actions/CardActions/CashForInvestmentCardAction.h"
#include "core/DocumentReader.h"
#include "core/PersistenceHelper.h"

CashForInvestmentCard::CashForInvestmentCard(const DocumentReader& element)
    : Card(element, CardType::CashForInvestment),
      cashForInvestment(element.Int(PersistenceHelper::CARD_GAINS_CASH_FOR_INVESTMENT)) {}

CardActions CashForInvestmentCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<CashForInvestmentCardAction>(cashForInvestment));
  return actions;
}
