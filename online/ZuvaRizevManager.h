#pragma once
// The build-data poller: asks the games service ("game/builddata") for this
// build's data, once an hour of game time once GetNewData has been called
// (the game never calls it). An answer keeps the game's identifier
// ("gameId") and the answer's time ("SavedDate") in the preference store and
// announces the what's-new text of the device language and the link to
// another service. A failed, malformed or id-less answer changes nothing and
// is reported with one log line. GetGameID serves the identifier to others.

#include "base/Event.h"
#include "engine/device/SystemLanguage.h"
#include "engine/http/HttpClient.h"
#include "engine/runtime/Component.h"
#include "online/AnswerFields.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace online {

struct ZuvaRizevManagerOptions {
    // Not owned; must outlive the manager. None: the service is off.
    engine::HttpClient* http = nullptr;
    // The games service's base address, ending with "/"; none: the service is off.
    std::optional<std::string> baseUrl{};
    // The built-in game identifier, served until an answer gives one.
    std::string defaultGameId{};
    std::string bundleIdentifier{};
    std::string bundleVersionCode{};
    engine::SystemLanguage::EnvironmentLookup environment = std::getenv;
};

class ZuvaRizevManager : public engine::Component {
public:
    static constexpr std::string_view GAME_SERVICE = "game/";
    static constexpr std::string_view BUILD_DATA_SERVICE = "builddata";
    static constexpr std::string_view APPLICATION_ID_KEY = "applicationId";
    static constexpr std::string_view OS_KEY = "os";
    static constexpr std::string_view BUILD_KEY = "buildCode";
    static constexpr std::string_view LAST_UPDATE_KEY = "lastUpdate";
    static constexpr std::string_view DICTIONARY_KEY = "dictionary";
    static constexpr std::string_view GAMEID_KEY = "gameId";
    static constexpr float UPDATETIME = 3600.0f;
    // The earliest date and time, written before any answer.
    static constexpr std::string_view kEarliestDate = "0001-01-01 00:00:00";

    explicit ZuvaRizevManager(ZuvaRizevManagerOptions options = {});
    ~ZuvaRizevManager() override;

    static ZuvaRizevManager* instance();
    // The stored "gameId", else the instance's built-in one (empty without one).
    static std::string GetGameID();
    // Sends the request and calls itself again after UPDATETIME.
    void GetNewData();
    // Stores the answer's "gameId" when it is a non-empty text; false otherwise.
    static bool SaveGameID(const Json& json);

    std::string WHATSNEW_KEY;
    const std::string SULVO_WEB_KEY = "sulvoURL";
    const std::string DATE_KEY = "SavedDate";
    std::string BUNDLE_IDENTIFIER;
    std::string BUNDLE_VERSION_CODE;
    std::string OS_ID;
    std::string LAST_UPDATE_TIME;
    std::vector<std::string> serviceKeys;
    std::map<std::string, std::function<void(const Json& value)>> keyMethodsDictionary;

    base::Event<const Json&> OnWhatsNewRetrieveSuccess;
    base::Event<const std::string&> OnSulvoURLRetrieveSuccess;

    void Awake() override;

private:
    void OnAnswer(const engine::HttpResponse& response);
    void OnWhatsNew(const Json& value);
    void OnSulvoUrl(const Json& value);
    std::string Now() const;

    engine::HttpClient* http_;
    std::optional<std::string> baseUrl_;
    std::string defaultGameId_;
    engine::SystemLanguage::EnvironmentLookup environment_;
};

} // namespace online
