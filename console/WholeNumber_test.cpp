/*
 * Runs the parser over one table of accepted and refused texts, with both 32-bit limits and the
 * first number beyond each.
 */
#include "console/WholeNumber.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace console {
namespace {

TEST(WholeNumber, ReadsWholeNumbersOf32BitsAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // The lowest value is written as a subtraction because 2147483648 does not fit a 32-bit int.
    for (const Case& row :
         {Case{"0", 0}, Case{"42", 42}, Case{"-7", -7}, Case{"007", 7}, Case{"2147483647", 2147483647},
          Case{"-2147483648", -2147483647 - 1}, Case{"", std::nullopt}, Case{"-", std::nullopt},
          Case{"+5", std::nullopt}, Case{" 5", std::nullopt}, Case{"5 ", std::nullopt}, Case{"1.5", std::nullopt},
          Case{"12a", std::nullopt}, Case{"--1", std::nullopt}, Case{"2147483648", std::nullopt},
          Case{"-2147483649", std::nullopt}, Case{"99999999999", std::nullopt}}) {
        // The quotes make empty texts and stray spaces visible in a failure.
        SCOPED_TRACE(std::string("\"") + row.text + "\"");
        EXPECT_EQ(WholeNumber::Parse(row.text), row.value);
    }
}

} // namespace
} // namespace console
