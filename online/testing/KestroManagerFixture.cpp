/*
 * Points the service addresses at the one scripted server, builds managers on the harness's client
 * and reads the error lines back from its log.
 */
#include "online/testing/KestroManagerFixture.h"

#include "engine/runtime/SceneObject.h"

namespace online {

engine::ServiceSettings KestroManagerFixture::AllServices() const {
    return {.usersUrl = server_.BaseUrl(),
            .tournamentsUrl = server_.BaseUrl(),
            .achievementsUrl = server_.BaseUrl(),
            .gamesUrl = server_.BaseUrl(),
            .clientCredential = credential_};
}

// Overwrites the caller's http and tokens; the other options, such as settings from AllServices,
// pass through unchanged.
KestroManager& KestroManagerFixture::StartManager(KestroManagerOptions options) {
    options.http = &harness_.Http();
    options.tokens = &tokens_;
    return harness_.GetRuntime().CreateObject("Kestro").AddComponent<KestroManager>(std::move(options));
}

std::vector<std::string> KestroManagerFixture::ErrorLines() {
    std::vector<std::string> errors;
    for (const engine::LogLine& line : harness_.Log().Lines())
        if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
    return errors;
}

} // namespace online
