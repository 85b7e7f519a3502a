/*
 * Strips double quotes from text and writes money amounts with grouped digits; both helpers return
 * a new string and keep no state.
 */
#include "core/PersistenceHelper.h"

#include <algorithm>
#include <cstdlib>

std::string PersistenceHelper::ToStringUnquoted(std::string_view text) {
  std::string unquoted(text);
  unquoted.erase(std::remove(unquoted.begin(), unquoted.end(), '"'), unquoted.end());
  return unquoted;
}

std::string PersistenceHelper::ToMoneyFormat(std::int32_t cash, std::string_view pre) {
  std::string text(pre);
  text += CASH_SIGN;
  // 64-bit magnitude: the lowest int32 has no positive counterpart.
  std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(cash));
  std::string digits = std::to_string(magnitude);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // 1234567 gets a comma where 6 and 3 digits remain, giving 1,234,567; i > 0 keeps 123 from
    // starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  // The sign follows the currency text, so -1500 gives "$ -1,500".
  if (cash < 0) text += '-';
  return text + grouped;
}
