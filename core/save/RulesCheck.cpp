#include "core/save/RulesCheck.h"

#include "core/GameConfig.h"

void RulesCheck::Verify(const GameConfig& rules) {
  rules.GetAmountPropertiesAtStart();
  rules.GetAmountHousesPerHotel();
  rules.ShouldLimitHousesHotels();
  rules.GetFreeParkingEffect();
  rules.GetFreeParkingTaxAmount();
  rules.GetInitialAmountOfCash();
  rules.GetSalaryTileEffect();
  rules.GetSalary();
  rules.GetSalaryLandedPercentage();
  rules.GetJailLostTurns();
  rules.GetJailBail();
  rules.CanTravelBetweenCompanies();
  rules.GetTaxesMode();
  rules.GetTaxPerHouse();
  rules.GetTaxPerHotel();
  rules.GetTaxPercentage();
  rules.GetSemaphoreRedMaxLimit();
  rules.GetSemaphoreYellowMinLimit();
  rules.GetSemaphoreYellowTaxPercentage();
  rules.GetSemaphoreGreenTaxPercentage();
  rules.GetCardPayHalfNextInvestmentPercentage();
  rules.UseFreeBuilding();
  rules.UseOneTimeHalfPay();
  rules.GetOneTimeHalfPayPercentage();
  rules.UseTrickDices();
  rules.GetMaxTurnsOfDoubleDices();
  rules.UseAutoAuction();
  rules.GetAutoAuctionTurns();
  rules.StartWithProperties();
  rules.GetAmountOfPropertiesInStart();
  rules.GetRouletteMinBid();
  rules.GetRouletteMaxBid();
  rules.GetRouletteLoseFixedAmount();
  rules.GetTaxAmountToPayPerHouse();
  rules.GetTaxAmountToPayPerHotel();
}
