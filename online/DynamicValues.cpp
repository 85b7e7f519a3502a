/*
 * Keeps a game id and a dictionary of values, filled first from the preference store and then,
 * when the network is reachable, from a POST to the games service. Init finds the instance and
 * runs Initialise, which loads the cache and queues the request. The answer later reaches
 * ParseDataKestro, which updates the members and the store and raises the events, while a failure
 * goes to FetchFailed, which logs and raises but changes no value. The typed getters look entries
 * up through Find, so they see whichever dictionary was taken last.
 */
#include "online/DynamicValues.h"

#include "engine/device/Network.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "online/CallFailure.h"
#include "online/WebConnector.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace online {
namespace {

// One slot per thread, as with the events. Instance fills it, and the destructor empties it so
// that a later call searches again.
thread_local DynamicValues* storedInstance = nullptr;

constexpr std::string_view kFailureLog = "Dynamic Values - Get values fail. Error: ";
constexpr std::size_t kLoggedDictionaryChars = 200;

std::string WithoutQuotes(std::string text) {
    std::erase(text, '"');
    return text;
}

// The game id of a values document, when it has a usable one.
std::optional<std::string> GameIdOf(const Json& values) {
    const auto found = values.find(DynamicValues::GAMEID_KEY);
    // A number is usable too, so 12 gives "12". For null or another kind the callers keep the id
    // they already have.
    if (found == values.end() || !(found->is_string() || found->is_number())) return std::nullopt;
    // Quotes that are part of the value itself are dropped: an id whose text is "g-2" with its
    // quotes becomes g-2.
    return WithoutQuotes(JsonText(*found, DynamicValues::GAMEID_KEY));
}

} // namespace

DynamicValues::DynamicValues(DynamicValuesOptions options)
    : BUNDLE_IDENTIFIER(std::move(options.bundleIdentifier)), BUILD_NUMBER(std::move(options.buildNumber)),
      baseUrl_(std::move(options.baseUrl)) {
    Json defaults = Json::object();
    defaults[GAMEID_KEY] = options.defaultGameId;
    // A text in place of an object makes Find miss for every id until a real dictionary is taken.
    defaults[DICTIONARY_KEY] = NOT_FOUND_KEY;
    defaults["mediator"] = Json::object();
    defaultDictionary = PrintJson(defaults);
}

DynamicValues::~DynamicValues() {
    // The comparison matters when a second instance is destroyed: the stored one must stay.
    if (storedInstance == this) storedInstance = nullptr;
}

DynamicValues* DynamicValues::Instance() {
    if (storedInstance) return storedInstance;
    engine::Runtime* runtime = engine::Runtime::Current();
    DynamicValues* found = runtime ? runtime->FindObjectOfType<DynamicValues>() : nullptr;
    if (found) {
        storedInstance = found;
        found->GetObject().MarkPersistent();
    }
    return found;
}

void DynamicValues::Init() {
    if (DynamicValues* values = Instance()) values->Initialise();
}

void DynamicValues::Initialise() {
    if (initialised_) return;
    // Set before the work starts, so a repeated Init neither reloads the cache nor sends a second
    // request.
    initialised_ = true;
    const Json cached = LoadCachedValues();
    if (const std::optional<std::string> id = GameIdOf(cached)) gameId = *id;
    const auto dictionary = cached.find(DICTIONARY_KEY);
    jsonDictionary = dictionary != cached.end() ? *dictionary : Json(NOT_FOUND_KEY);
    // True for the built-in values as well, so it tells that values were loaded, not that the
    // service has answered.
    dataAvailable = true;
    engine::Preferences::Current().Save();
    // Has to come before GetValuesFromKestro, which puts it in the request body.
    OS_ID = "Android";
    if (engine::Network::Reachability() != engine::NetworkReachability::NotReachable) GetValuesFromKestro();
}

Json DynamicValues::LoadCachedValues() const {
    engine::PreferenceStore& preferences = engine::Preferences::Current();
    const std::string stored = preferences.GetString(LAST_VALUES_KEY);
    // A stored text "null" counts as absent and is reseeded without the warning.
    if (!stored.empty() && stored != "null") {
        // With exceptions off, text that does not parse gives a discarded value. That is not an
        // object, so it takes the same path as an array or a bare text.
        Json cached = Json::parse(stored, nullptr, false);
        if (cached.is_object()) return cached;
        engine::Log::Warning("DynamicValues: the cached values are damaged; the built-in values are used");
    }
    Json defaults = Json::parse(defaultDictionary);
    preferences.SetString(LAST_VALUES_KEY, PrintJson(defaults));
    return defaults;
}

void DynamicValues::GetValuesFromKestro() {
    if (!baseUrl_) {
        // Waiting for the end of the frame lets Init return before the failure event is raised.
        RunAtEndOfFrame([this] { FetchFailed(std::string(FailureStatus::kServiceOff)); });
        return;
    }
    Json body = Json::object();
    body[APPLICATION_ID_KEY] = BUNDLE_IDENTIFIER;
    body[OS_KEY] = OS_ID;
    body[BUILD_KEY] = BUILD_NUMBER;
    const engine::Ref<DynamicValues> self(this);
    // The call may end after this component is gone, so both callbacks test the reference before
    // using it. A false result from onResponse turns the answer into a failure; with the component
    // gone it gives true, as there is nobody left to tell.
    WebConnector::MakeCall(
        {.url = *baseUrl_ + std::string(GAME_SERVICE) + std::string(BUILD_DATA_SERVICE),
         .postData = PrintJson(body),
         .headers = {{"Content-Type", "application/json"}},
         .onResponse = [self](const std::string& response) { return !self || self->ParseDataKestro(response); },
         .onFailure =
             [self](const std::string& status) {
                 if (self) self->FetchFailed(status);
             },
         .name = "Dynamic Values - Get values"});
}

void DynamicValues::FetchFailed(const std::string& status) {
    engine::Log::Error(std::string(kFailureLog) + status);
    onDynamicValuesFetchFailed.Raise();
}

// Game id, dictionary and mediator are taken independently, so one that is missing or of the wrong
// kind does not stop the others. Both rejections come before the first change.
bool DynamicValues::ParseDataKestro(const std::string& response) {
    if (response.empty()) return false;
    const Json answer = Json::parse(response, nullptr, false);
    if (!answer.is_object()) return false;

    engine::PreferenceStore& preferences = engine::Preferences::Current();
    if (const std::optional<std::string> id = GameIdOf(answer)) gameId = *id;
    if (const auto dictionary = answer.find(DICTIONARY_KEY); dictionary != answer.end() && dictionary->is_object()) {
        jsonDictionary = *dictionary;
        // The whole answer is cached, not just its dictionary, so the next start finds the game id
        // too. An id that comes without a dictionary object changes only the member.
        preferences.SetString(LAST_VALUES_KEY, PrintJson(answer));
    }
    if (const auto mediator = answer.find("mediator"); mediator != answer.end() && mediator->is_object()) {
        // Stored before the event, so listeners can already read the new configuration from the
        // preferences.
        preferences.SetString(MEDIATOR_KEY, PrintJson(*mediator));
        onAdMediatorDataArrived.Raise();
    }
    preferences.Save();
    onDynamicValuesInstanceCreated.Raise();
    dataAvailable = true;
    return true;
}

// Leaves the members as they are; the document is seen only when LoadCachedValues next runs.
void DynamicValues::SetDefaultValues(const Json& data) {
    engine::Preferences::Current().SetString(LAST_VALUES_KEY, PrintJson(data));
}

// The pointer leads into jsonDictionary, so it must not be kept once an answer may have replaced
// that.
const Json* DynamicValues::Find(std::string_view id) const {
    if (!jsonDictionary.is_object()) return nullptr;
    const auto found = jsonDictionary.find(id);
    return found == jsonDictionary.end() ? nullptr : &*found;
}

std::string DynamicValues::GetString(std::string_view id) const {
    const Json* entry = Find(id);
    if (!entry) {
        engine::Log::Error("DynamicValues MISSING KEY for id: " + std::string(id));
        return {};
    }
    return entry->is_string() ? entry->get<std::string>() : FixJsonString(PrintJson(*entry));
}

std::optional<double> DynamicValues::Number(std::string_view id) const {
    const Json* entry = Find(id);
    if (!entry) {
        engine::Log::Error("DynamicValues MISSING KEY for id: " + std::string(id));
        return std::nullopt;
    }
    if (entry->is_number()) return entry->get<double>();
    if (entry->is_string()) {
        const std::string& text = entry->get_ref<const std::string&>();
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be a number: "12" gives 12 but "12abc" is rejected. isfinite turns
        // away "inf" and "nan", which from_chars accepts.
        if (error == std::errc() && end == text.data() + text.size() && std::isfinite(value)) return value;
    }
    engine::Log::Error("DynamicValues value is not a number for id: " + std::string(id));
    return std::nullopt;
}

int DynamicValues::GetInt(std::string_view id) const {
    const Json* entry = Find(id);
    if (entry && entry->is_number_integer()) {
        // An unsigned value above the 64-bit signed maximum is cut to it first, since the cast
        // would otherwise wrap to a negative number.
        const std::int64_t value = entry->is_number_unsigned()
                                       ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                             entry->get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()))
                                       : entry->get<std::int64_t>();
        return static_cast<int>(
            std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    const std::optional<double> value = Number(id);
    if (!value) return 0;
    // Clamped while still a double, because converting one that does not fit an int is undefined.
    // 1e12 gives 2147483647, and -3.9 gives -3.
    return static_cast<int>(std::clamp(std::trunc(*value), static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

float DynamicValues::GetFloat(std::string_view id) const {
    const std::optional<double> value = Number(id);
    return value ? static_cast<float>(*value) : 0.0f;
}

std::optional<Json> DynamicValues::GetJson(std::string_view id) const {
    const Json* entry = Find(id);
    if (!entry) return std::nullopt;
    std::string dictionary = PrintJson(jsonDictionary);
    if (dictionary.size() > kLoggedDictionaryChars) dictionary = dictionary.substr(0, kLoggedDictionaryChars) + "...";
    engine::Log::Info(dictionary);
    // A copy, so it stays valid after a later answer replaces the dictionary.
    return *entry;
}

} // namespace online
