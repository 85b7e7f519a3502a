/*
 * Runs the SDK against a temporary folder and compares the exact text of the file, then checks the
 * single warning when the file cannot be opened.
 */
#include "engine/sdk/JsonLinesAnalyticsSdk.h"

#include "engine/log/LogCapture.h"
#include "engine/storage/FileText.h"
#include "engine/storage/testing/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(JsonLinesAnalyticsSdk, EachEventIsAppendedAsOneLineOfJsonInItsKeyOrder) {
    TemporaryFolder folder;
    const auto file = folder.Path() / JsonLinesAnalyticsSdk::kFileName;
    {
        JsonLinesAnalyticsSdk sdk(file);
        sdk.Initialize();
        sdk.DesignEvent("Match:Start");
        // The integer becomes a double in the call, hence 100.0 in the expected text.
        sdk.DesignEvent("EnergyLeft", 100);
    }
    // A second object on the same file shows that a new run adds to the earlier events instead of
    // replacing them.
    JsonLinesAnalyticsSdk again(file);
    again.ResourceEvent(ResourceFlow::Sink, "Energy", 1, "Starting", "Start \"Game\"");

    EXPECT_EQ(ReadFileText(file, kSmallFileMaxBytes).text,
              "{\"type\":\"design\",\"event\":\"Match:Start\"}\n"
              "{\"type\":\"design\",\"event\":\"EnergyLeft\",\"value\":100.0}\n"
              "{\"type\":\"resource\",\"flow\":\"sink\",\"currency\":\"Energy\",\"amount\":1.0,"
              "\"itemType\":\"Starting\",\"itemId\":\"Start \\\"Game\\\"\"}\n");
}

TEST(JsonLinesAnalyticsSdk, AFileThatCannotBeWrittenIsReportedOnceAndItsEventsDropped) {
    TemporaryFolder folder;
    LogCapture log;
    // The folder "missing" is never created, so opening the file fails for both events.
    JsonLinesAnalyticsSdk sdk(folder.Path() / "missing" / JsonLinesAnalyticsSdk::kFileName);
    sdk.DesignEvent("AdWatched:No");
    sdk.DesignEvent("Match:Pause");

    EXPECT_EQ(log.Count(LogLevel::Warning, "cannot write the events file analytics.jsonl"), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing"));
}

} // namespace
} // namespace engine
