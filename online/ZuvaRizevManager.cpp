/*
 * Asks the build data service for news at a fixed interval and passes on what it answers.
 * GetNewData posts the application's identity and the last update time; OnAnswer stores the game
 * id, hands the known dictionary members to their handlers and then moves the update time forward.
 * Awake must run first, since it sets the time, the keys and the handlers that the rest relies on.
 * The game id and the time live in the preferences and so carry over to later runs.
 */
#include "online/ZuvaRizevManager.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "online/CallFailure.h"
#include "online/KestroManager.h"
#include "online/ResponseStatus.h"

#include <cstdio>

namespace online {
namespace {

thread_local ZuvaRizevManager* storedInstance = nullptr;

constexpr std::string_view kFailureLog = "Build Data - Get new data fail. Error: ";
constexpr std::size_t kLoggedAnswerChars = 200;

// Any language other than the two named here falls back to the English key.
std::string WhatsNewKey(const std::string& language) {
    if (language == "Spanish") return "whatsNewES";
    if (language == "Portuguese") return "whatsNewPT";
    return "whatsNewEN";
}

} // namespace

ZuvaRizevManager::ZuvaRizevManager(ZuvaRizevManagerOptions options)
    : BUNDLE_IDENTIFIER(std::move(options.bundleIdentifier)), BUNDLE_VERSION_CODE(std::move(options.bundleVersionCode)),
      http_(options.http), baseUrl_(std::move(options.baseUrl)), defaultGameId_(std::move(options.defaultGameId)),
      environment_(std::move(options.environment)) {}

ZuvaRizevManager::~ZuvaRizevManager() {
    // A duplicate that is being destroyed must leave the first manager registered.
    if (storedInstance == this) storedInstance = nullptr;
}

// May register a manager that has not woken yet. Its Awake then finds itself stored and still does
// its full setup, because only a different stored manager counts as a duplicate.
ZuvaRizevManager* ZuvaRizevManager::instance() {
    if (storedInstance) return storedInstance;
    engine::Runtime* runtime = engine::Runtime::Current();
    ZuvaRizevManager* found = runtime ? runtime->FindObjectOfType<ZuvaRizevManager>() : nullptr;
    if (found) {
        storedInstance = found;
        found->GetObject().MarkPersistent();
    }
    return found;
}

void ZuvaRizevManager::Awake() {
    if (storedInstance && storedInstance != this) {
        GetObject().Destroy();
        return;
    }
    storedInstance = this;
    GetObject().MarkPersistent();
    WHATSNEW_KEY = WhatsNewKey(engine::SystemLanguage::FromEnvironment(environment_));
    OS_ID = "android";
    engine::PreferenceStore& preferences = engine::Preferences::Current();
    // The first run writes the earliest date at once, so the key exists from then on and the first
    // request carries that date.
    if (preferences.HasKey(DATE_KEY)) {
        LAST_UPDATE_TIME = preferences.GetString(DATE_KEY);
    } else {
        LAST_UPDATE_TIME = kEarliestDate;
        preferences.SetString(DATE_KEY, LAST_UPDATE_TIME);
    }
    // The handlers run in this order, the what's-new text before the address. A key must be in
    // both the list and the map to be handled.
    serviceKeys = {WHATSNEW_KEY, SULVO_WEB_KEY};
    keyMethodsDictionary = {{WHATSNEW_KEY, [this](const Json& value) { OnWhatsNew(value); }},
                            {SULVO_WEB_KEY, [this](const Json& value) { OnSulvoUrl(value); }}};
}

// The id from the service wins over the configured default. The result is empty when nothing is
// stored and no manager can be found.
std::string ZuvaRizevManager::GetGameID() {
    const engine::PreferenceStore& preferences = engine::Preferences::Current();
    if (preferences.HasKey(GAMEID_KEY)) return preferences.GetString(GAMEID_KEY);
    const ZuvaRizevManager* manager = instance();
    return manager ? manager->defaultGameId_ : std::string();
}

void ZuvaRizevManager::GetNewData() {
    // The next round is scheduled before the checks, so a round that stops early does not end the
    // cycle.
    Invoke("GetNewData", UPDATETIME, [this] { GetNewData(); });
    const KestroManager* kestro = KestroManager::instance();
    if (!http_ || !baseUrl_ || !kestro || !kestro->CanCall()) {
        engine::Log::Error(std::string(kFailureLog) + std::string(FailureStatus::kServiceOff));
        return;
    }
    Json body = Json::object();
    body[APPLICATION_ID_KEY] = BUNDLE_IDENTIFIER;
    body[OS_KEY] = OS_ID;
    body[BUILD_KEY] = BUNDLE_VERSION_CODE;
    body[LAST_UPDATE_KEY] = LAST_UPDATE_TIME;
    // The answer may arrive after the manager is gone; the reference then tests false and the
    // answer is ignored.
    const engine::Ref<ZuvaRizevManager> self(this);
    http_->Send({.url = *baseUrl_ + std::string(GAME_SERVICE) + std::string(BUILD_DATA_SERVICE),
                 .body = PrintJson(body),
                 .headers = kestro->GetHeaders(),
                 .name = "Build Data - Get new data"},
                [self](engine::HttpResponse response) {
                    if (self) self->OnAnswer(response);
                });
}

void ZuvaRizevManager::OnAnswer(const engine::HttpResponse& response) {
    if (!response.error.empty()) {
        engine::Log::Error(std::string(kFailureLog) + FailureStatusOf(response));
        return;
    }
    const Json answer = Json::parse(response.body, nullptr, false);
    // An answer without a usable game id is refused as a whole: no handler runs and the update
    // time stays.
    if (!answer.is_object() || !SaveGameID(answer)) {
        engine::Log::Error(std::string(kFailureLog) + MalformedStatusOf(response));
        return;
    }
    engine::Log::Error(response.body.substr(0, kLoggedAnswerChars));
    // The dictionary is optional. Without it no handler runs, but the answer still counts as a
    // success and the time below advances.
    if (const auto dictionary = answer.find(DICTIONARY_KEY); dictionary != answer.end() && dictionary->is_object()) {
        for (const std::string& key : serviceKeys) {
            const auto member = dictionary->find(key);
            const auto handler = keyMethodsDictionary.find(key);
            if (member != dictionary->end() && handler != keyMethodsDictionary.end()) handler->second(*member);
        }
    }
    // Set only after a successful answer, so following a failure the next request repeats the old
    // time and asks for the same span again.
    LAST_UPDATE_TIME = Now();
    engine::Preferences::Current().SetString(DATE_KEY, LAST_UPDATE_TIME);
    engine::Preferences::Current().Save();
}

// Returns false for an id that is absent, not a text, or empty once fixed, and leaves the stored
// id as it was. The caller saves the preferences later, together with the date.
bool ZuvaRizevManager::SaveGameID(const Json& json) {
    const auto found = json.find(GAMEID_KEY);
    if (found == json.end() || !found->is_string()) return false;
    const std::string id = FixJsonString(found->get<std::string>());
    if (id.empty()) return false;
    engine::Preferences::Current().SetString(GAMEID_KEY, id);
    return true;
}

void ZuvaRizevManager::OnWhatsNew(const Json& value) {
    // A text holds the object's JSON, whose escapes give the real line breaks.
    const Json whatsNew =
        value.is_string() ? Json::parse(FixJsonString(value.get<std::string>()), nullptr, false) : value;
    // Also catches a text that did not parse, since parsing without exceptions gives a discarded
    // value rather than an object.
    if (!whatsNew.is_object()) {
        engine::Log::Warning("Build Data - the what's-new text is not a JSON object");
        return;
    }
    OnWhatsNewRetrieveSuccess.Raise(whatsNew);
}

void ZuvaRizevManager::OnSulvoUrl(const Json& value) {
    if (!value.is_string()) return;
    OnSulvoURLRetrieveSuccess.Raise(FixJsonString(value.get<std::string>()));
}

// Local time with every part padded with zeros, so month 3 prints as 03. A four-digit year gives
// 19 characters and the terminator, well within the 32 bytes.
std::string ZuvaRizevManager::Now() const {
    const engine::CivilTime now = GetRuntime().GetClock().LocalNow().Civil();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return text;
}

} // namespace online
