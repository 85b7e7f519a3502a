/*
 * Turns each analytics event into a JSON object and appends it to the events file as one line. The
 * public methods only build the object; Append does all the writing and handles failure.
 */
#include "engine/sdk/JsonLinesAnalyticsSdk.h"

#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps insertion order, so a value added later comes last in the line.
Json Design(std::string_view eventId) { return Json{{"type", "design"}, {"event", eventId}}; }

} // namespace

JsonLinesAnalyticsSdk::JsonLinesAnalyticsSdk(std::filesystem::path file) : file_(std::move(file)) {}

void JsonLinesAnalyticsSdk::DesignEvent(std::string_view eventId) { Append(Design(eventId).dump()); }

void JsonLinesAnalyticsSdk::DesignEvent(std::string_view eventId, double value) {
    Json event = Design(eventId);
    event["value"] = value;
    Append(event.dump());
}

void JsonLinesAnalyticsSdk::ResourceEvent(ResourceFlow flow, std::string_view currency, double amount,
                                          std::string_view itemType, std::string_view itemId) {
    const Json event{{"type", "resource"},   {"flow", flow == ResourceFlow::Sink ? "sink" : "source"},
                     {"currency", currency}, {"amount", amount},
                     {"itemType", itemType}, {"itemId", itemId}};
    Append(event.dump());
}

void JsonLinesAnalyticsSdk::Append(const std::string& line) {
    // Opened anew for each event: append mode creates a missing file and keeps earlier lines, but
    // creates no folder.
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    out << line << '\n';
    // Flushed before the check, so that a failed write already shows in the stream's state.
    out.flush();
    if (out || warned_) return;
    warned_ = true;
    Log::Warning("Analytics: cannot write the events file " + file_.filename().string() + "; its events are dropped");
}

} // namespace engine
