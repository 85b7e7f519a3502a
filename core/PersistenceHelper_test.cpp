/*
 * Checks the money text, with its prefix, its sign and both ends of the 32-bit range, and the
 * stripping of double quotes.
 */
#include "core/PersistenceHelper.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(PersistenceHelper, ToMoneyFormatGroupsDigitsByThree) {
  struct Case {
    std::int32_t cash;
    const char* pre;
    const char* expected;
  };
  // The prefix comes before the dollar sign and the minus after it: -50 with "+" gives "+$ -50".
  // The minimum has no positive 32-bit counterpart, so its digits can't come from a plain 32-bit
  // negation.
  const Case cases[] = {
      {0, "", "$ 0"},
      {0, "Total: ", "Total: $ 0"},
      {999, "", "$ 999"},
      {1000, "", "$ 1,000"},
      {1234567, "", "$ 1,234,567"},
      {-1500, "", "$ -1,500"},
      {-50, "+", "+$ -50"},
      {std::numeric_limits<std::int32_t>::min(), "", "$ -2,147,483,648"},
      {std::numeric_limits<std::int32_t>::max(), "", "$ 2,147,483,647"},
  };
  for (const Case& c : cases) EXPECT_EQ(PersistenceHelper::ToMoneyFormat(c.cash, c.pre), c.expected) << c.cash;
}

TEST(PersistenceHelper, ToStringUnquotedRemovesEveryDoubleQuote) {
  EXPECT_EQ(PersistenceHelper::ToStringUnquoted("\"a\"b\"\""), "ab");
  EXPECT_EQ(PersistenceHelper::ToStringUnquoted("plain"), "plain");
}

}  // namespace
