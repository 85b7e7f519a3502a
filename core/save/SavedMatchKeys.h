// Keys of the saved-match document that keep what the board document and the
// player element have no place for: the investments a player has placed and
// the creditor of his last debt. A document without them (an older save)
// restores with no investments and the bank as every creditor.
#pragma once

struct SavedMatchKeys {
  // Per player: [{"tile": id, "amount": n}, ...] in the order he placed them.
  static constexpr const char* PLAYER_INVESTMENTS_KEY = "investments";
  static constexpr const char* INVESTMENT_TILE_KEY = "tile";
  static constexpr const char* INVESTMENT_AMOUNT_KEY = "amount";
  // Per player: the seat index of his creditor, or -1 for none.
  static constexpr const char* PLAYER_DEBT_COLLECTOR_KEY = "debtCollector";
  // Per player: whether that creditor is a player (false: the bank).
  static constexpr const char* PLAYER_DEBT_COLLECTOR_IS_PLAYER_KEY = "debtCollectorIsPlayer";
  static constexpr int kNoDebtCollector = -1;
};
