// The kind of a card: the "type" number of a card element of the board document.
#pragma once

#include <cstdint>

enum class CardType : std::int32_t {
  Cash = 0,
  MoveAmount = 1,
  Roulette = 2,
  MoveTo = 3,
  Jail = 4,
  FromPlayersCash = 5,
  ThrowDices = 6,
  FromDicesCash = 7,
  PropertiesTax = 8,
  MoveToNextCompany = 9,
  CardOrPay = 10,
  GoToJail = 11,
  GetProperty = 12,
  PayInvestment = 13,
  ReceiveHalfInvestment = 14,
  PayHalfNextInvestment = 15,
  LoseInvestment = 16,
  CashForInvestment = 17,
  BuyOtherPlayerInvestment = 18,
};

inline constexpr std::int32_t kCardTypeCount = 19;
