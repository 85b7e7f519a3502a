#pragma once
// The desktop's analytics SDK: it sends nothing anywhere and appends each
// event as one line of JSON to a file (in the data folder), whether or not
// Initialize ran:
//
//     {"type":"design","event":"Match:Start"}
//     {"type":"design","event":"EnergyLeft","value":100.0}
//     {"type":"resource","flow":"sink","currency":"Energy","amount":1.0,"itemType":"Starting","itemId":"Start Game"}
//
// A file that cannot be written is reported with one warning; its events
// are dropped.

#include "engine/sdk/AnalyticsSdk.h"

#include <filesystem>
#include <string>

namespace engine {

class JsonLinesAnalyticsSdk : public AnalyticsSdk {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit JsonLinesAnalyticsSdk(std::filesystem::path file);

    void Initialize() override {}
    void DesignEvent(std::string_view eventId) override;
    void DesignEvent(std::string_view eventId, double value) override;
    void ResourceEvent(ResourceFlow flow, std::string_view currency, double amount, std::string_view itemType,
                       std::string_view itemId) override;

private:
    void Append(const std::string& line);

    std::filesystem::path file_;
    bool warned_ = false;
};

} // namespace engine
