#pragma once
// The remote values: a small key-value dictionary and a game id that the
// games service returns for this application. Init loads the last values
// kept in the preference store ("DynamicValuesLastValues"; the built-in
// default on a first run, or in place of a damaged copy, with one warning),
// then, with network reachability, asks the service through WebConnector.
// A usable answer replaces the values (the cache only when its dictionary
// is an object) and raises onDynamicValuesInstanceCreated; a failed, empty
// or malformed answer changes nothing and raises onDynamicValuesFetchFailed
// with one log line, so a waiting start-up need not wait for its bound.
// The typed getters read the dictionary by key.

#include "base/Event.h"
#include "engine/runtime/Component.h"
#include "online/AnswerFields.h"

#include <optional>
#include <string>
#include <string_view>

namespace online {

struct DynamicValuesOptions {
    // The games service's base address, ending with "/"; none: no fetch.
    std::optional<std::string> baseUrl{};
    // The application's game id in the built-in default values.
    std::string defaultGameId{};
    std::string bundleIdentifier{};
    std::string buildNumber{};
};

class DynamicValues : public engine::Component {
public:
    static constexpr std::string_view GAME_SERVICE = "game/";
    static constexpr std::string_view BUILD_DATA_SERVICE = "builddata";
    static constexpr std::string_view APPLICATION_ID_KEY = "applicationId";
    static constexpr std::string_view OS_KEY = "os";
    static constexpr std::string_view BUILD_KEY = "buildCode";
    static constexpr std::string_view DICTIONARY_KEY = "dictionary";
    static constexpr std::string_view GAMEID_KEY = "gameId";
    static constexpr std::string_view NOT_FOUND_KEY = "not found";
    static constexpr std::string_view LAST_VALUES_KEY = "DynamicValuesLastValues";
    static constexpr std::string_view MEDIATOR_KEY = "tarvelAdMediatorConfigurationJson";

    explicit DynamicValues(DynamicValuesOptions options = {});
    ~DynamicValues() override;

    // The stored instance; when none is stored, the DynamicValues found among
    // the loaded scenes, stored and kept across scene loads. Null when none.
    static DynamicValues* Instance();
    // Initialises the instance once (nothing without one).
    static void Init();

    // A text entry's own text; any other entry's compact JSON text. A missing
    // key logs "DynamicValues MISSING KEY for id: " + id and gives "".
    std::string GetString(std::string_view id) const;
    // A number entry (or a text holding a number), truncated toward zero and
    // clamped to 32 bits; missing or not a number: an error line and 0.
    int GetInt(std::string_view id) const;
    float GetFloat(std::string_view id) const;
    bool GetBool(std::string_view id) const { return GetInt(id) != 0; }
    // The entry itself, after logging the dictionary (shortened) as one
    // information line; none without a log when missing.
    std::optional<Json> GetJson(std::string_view id) const;
    const std::string& GetGameId() const { return gameId; }
    bool IsAvailable() const { return dataAvailable; }
    // Stores the values document as the cached last values.
    void SetDefaultValues(const Json& data);
    // Takes a values document; false, changing nothing, for an empty answer
    // or one that is not a JSON object.
    bool ParseDataKestro(const std::string& response);

    static inline thread_local base::Event<> onDynamicValuesInstanceCreated;
    static inline thread_local base::Event<> onAdMediatorDataArrived;
    static inline thread_local base::Event<> onDynamicValuesFetchFailed;

    std::string gameId;
    Json jsonDictionary;
    bool dataAvailable = false;
    std::string BUNDLE_IDENTIFIER;
    std::string OS_ID;
    std::string BUILD_NUMBER;
    std::string defaultDictionary;

private:
    void Initialise();
    // Loads the cache, reseeding it from the default when absent or damaged.
    Json LoadCachedValues() const;
    void GetValuesFromKestro();
    void FetchFailed(const std::string& status);
    const Json* Find(std::string_view id) const;
    // The entry as a number; none (with an error line) when it is not one.
    std::optional<double> Number(std::string_view id) const;

    std::optional<std::string> baseUrl_;
    bool initialised_ = false;
};

} // namespace online
