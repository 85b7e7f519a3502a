/*
 * Feeds JSON texts to LanguageTableReader::Read, checking accepted tables by their contents and
 * refused ones by the message of the LanguageTableError. The refusals share one list of cases and
 * one loop, so a new check in the reader can be covered by adding a row.
 */
#include "app/LanguageTableReader.h"

#include "app/LanguageTableError.h"

#include <gtest/gtest.h>

#include <string>

namespace app {
namespace {

TEST(LanguageTableReaderTest, ReadsTheLanguageAndEveryPairInOrderRepeatedKeysIncluded) {
    // The repeated "Play" and the empty text must both come through, since the reader neither
    // merges nor filters items.
    const LanguajeData table = LanguageTableReader::Read(R"({"m_lang": 3, "m_items": [
        {"key": "Play", "value": "Jogar"}, {"key": "Pay", "value": ""}, {"key": "Play", "value": "De novo"}]})",
                                                         "test");
    EXPECT_EQ(table.m_lang, Language::Portuguese);
    ASSERT_EQ(table.m_items.size(), 3u);
    EXPECT_EQ(table.m_items[0].key, "Play");
    EXPECT_EQ(table.m_items[0].value, "Jogar");
    EXPECT_EQ(table.m_items[1].value, "");
    EXPECT_EQ(table.m_items[2].value, "De novo");
}

TEST(LanguageTableReaderTest, ANonIntegralLanguageNumberIsTruncatedTowardZero) {
    // Rounding instead of truncating would turn 2.9 into 3, which is Portuguese.
    EXPECT_EQ(LanguageTableReader::Read(R"({"m_lang": 2.9, "m_items": []})", "test").m_lang, Language::English);
}

TEST(LanguageTableReaderTest, ABrokenTableIsRefusedNamingTheTableAndTheKeyAtFault) {
    struct Case {
        const char* name;
        // A std::string rather than a literal, because the oversized text is built at run time.
        std::string text;
        // Only a part of the expected message, so the parser's own wording after "not valid JSON"
        // may vary.
        const char* fault;
    };
    const Case cases[] = {
        {"not JSON", R"({"m_lang": 2, "m_items": [)", "not valid JSON"},
        {"not an object", R"([1, 2])", "not a JSON object"},
        {"no language", R"({"m_items": []})", "\"m_lang\" is missing"},
        {"language as text", R"({"m_lang": "English", "m_items": []})", "\"m_lang\" is not a number"},
        {"language out of range", R"({"m_lang": 9, "m_items": []})", "\"m_lang\" 9 is no language"},
        {"negative language", R"({"m_lang": -1, "m_items": []})", "\"m_lang\" -1 is no language"},
        {"huge language", R"({"m_lang": 1e300, "m_items": []})", "is no language"},
        {"no items", R"({"m_lang": 2})", "\"m_items\" is missing"},
        {"items not a list", R"({"m_lang": 2, "m_items": {"Play": "Play"}})", "\"m_items\" is not an array"},
        {"item not an object", R"({"m_lang": 2, "m_items": [{"key": "a", "value": "b"}, "Play"]})",
         "\"m_items\"[1] is not an object"},
        {"key missing", R"({"m_lang": 2, "m_items": [{"value": "b"}]})", "\"m_items\"[0].\"key\" is missing"},
        {"key not text", R"({"m_lang": 2, "m_items": [{"key": 7, "value": "b"}]})",
         "\"m_items\"[0].\"key\" is not a text"},
        {"value not text", R"({"m_lang": 2, "m_items": [{"key": "a", "value": "b"}, {"key": "c", "value": null}]})",
         "\"m_items\"[1].\"value\" is not a text"},
        {"too large", std::string(LanguageTableReader::kMaxBytes + 1, ' '), "larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The quotes belong to the source name passed in; Refuse inserts the name as it is
            // given.
            LanguageTableReader::Read(c.text, "\"English.json\"");
            // Reached only when Read returns. ADD_FAILURE records the failure without leaving the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "the table was accepted";
        } catch (const LanguageTableError& error) {
            const std::string message = error.what();
            // The message is streamed into the failure output, which shows what was really thrown
            // when the search finds nothing.
            EXPECT_NE(message.find("Language table \"English.json\" refused"), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace app
