/*
 * Checks the field readers on small JSON literals: trimming and unquoting, the conversion of each
 * scalar kind, the shapes that must raise AnswerError, and the printed form. The readers keep no
 * state, so each test builds its own input and calls them directly.
 */
#include "online/AnswerFields.h"

#include "online/AnswerError.h"

#include <gtest/gtest.h>

namespace online {
namespace {

TEST(AnswerFieldsTest, FixJsonStringTrimsThenDropsOneQuoteAtEachEnd) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The lone quote is used up by the leading removal. In the fourth text one quote goes at each
    // end and the pair around hi stays.
    const Case cases[] = {
        {"  \"abc\"  ", "abc"},         {"\"", ""}, {"plain", "plain"}, {"\"say \"hi\"\"", "say \"hi\""},
        {" {\"a\": 1} ", "{\"a\": 1}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FixJsonString(c.text), c.expected);
    }
}

TEST(AnswerFieldsTest, TextFieldsGiveDecodedTextsDigitsTruthValuesAndEmptyForNull) {
    const Json answer = Json::parse(R"({"quote": "a \"b\" \\ c\nd", "accent": "Jos\u00e9", "number": 42,
                                        "real": 1.5, "flag": true, "none": null})");
    EXPECT_EQ(RequireText(answer, "quote"), "a \"b\" \\ c\nd");
    EXPECT_EQ(RequireText(answer, "accent"), "Jos\xC3\xA9");
    EXPECT_EQ(RequireText(answer, "number"), "42");
    EXPECT_EQ(RequireText(answer, "real"), "1.5");
    EXPECT_EQ(RequireText(answer, "flag"), "true");
    EXPECT_EQ(OptionalText(answer, "none"), "");
    EXPECT_EQ(OptionalText(answer, "absent"), "");
}

TEST(AnswerFieldsTest, MissingNullAndWrongKindsAreMalformedAnswers) {
    const Json answer = Json::parse(R"({"none": null, "list": [1], "object": {"a": 1}, "text": "x"})");
    EXPECT_THROW(RequireText(answer, "absent"), AnswerError);
    // The same null gives an empty text through OptionalText.
    EXPECT_THROW(RequireText(answer, "none"), AnswerError);
    EXPECT_THROW(RequireText(answer, "list"), AnswerError);
    EXPECT_THROW(OptionalText(answer, "object"), AnswerError);
    EXPECT_THROW(RequireObject(answer, "text"), AnswerError);
    EXPECT_THROW(RequireText(Json::parse("[1]"), "text"), AnswerError);
    EXPECT_THROW(RequireObject(Json::parse("\"x\"")), AnswerError);
    EXPECT_THROW(RequireArray(answer), AnswerError);
}

TEST(AnswerFieldsTest, PrintedJsonIsCompactKeepsKeyOrderAndReplacesBrokenUtf8) {
    Json body = Json::object();
    body["z"] = 1;
    body["a"] = std::string("bad \xFF byte");
    // z stays ahead of a because Json keeps insertion order, and the lone FF byte becomes EF BF
    // BD, the UTF-8 form of U+FFFD.
    EXPECT_EQ(PrintJson(body), "{\"z\":1,\"a\":\"bad \xEF\xBF\xBD byte\"}");
}

} // namespace
} // namespace online
