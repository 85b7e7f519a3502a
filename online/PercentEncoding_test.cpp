/*
 * Runs the encoder over a table of inputs and compares each result with the exact expected text.
 */
#include "online/PercentEncoding.h"

#include <gtest/gtest.h>

namespace online {
namespace {

TEST(PercentEncodingTest, OnlyUnreservedCharactersStayAsTheyAre) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The "%41" row pins that input is not taken as already encoded: its "%" itself becomes "%25".
    const Case cases[] = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a/b", "a%2Fb"},
        {"../admin", "..%2Fadmin"},
        {"id?x=1&y=2#f", "id%3Fx%3D1%26y%3D2%23f"},
        {"two words", "two%20words"},
        {"Jos\xC3\xA9", "Jos%C3%A9"},
        {"%41", "%2541"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PercentEncode(c.text), c.expected);
    }
}

} // namespace
} // namespace online
