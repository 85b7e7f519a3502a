#include "Cards/CashForInvestmentCard.h"

#include "Actions/CardActions/CashForInvestmentCardAction.h"
#include "DocumentReader.h"
#include "PersistenceHelper.h"

CashForInvestmentCard::CashForInvestmentCard(const DocumentReader& element)
    : Card(element, CardType::CashForInvestment),
      cashForInvestment(element.Int(PersistenceHelper::CARD_GAINS_CASH_FOR_INVESTMENT)) {}

CardActions CashForInvestmentCard::GetActions(Game&) {
  CardActions actions;
  actions.push_back(std::make_unique<CashForInvestmentCardAction>(cashForInvestment));
  return actions;
}
