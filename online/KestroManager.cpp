/*
 * Finds and stores the manager, creates service clients on demand and supplies what their requests
 * need. The static accessors all go through instance(), then check the service's switch before
 * adding a client to the manager's object. Headers are built from the token store and the
 * settings, while the status checks parse a raw status line.
 */
#include "online/KestroManager.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"
#include "online/AchievementServices.h"
#include "online/TournamentServices.h"
#include "online/UserServices.h"

#include <charconv>

namespace online {
namespace {

// One per thread, as the runtime that holds it.
thread_local KestroManager* storedInstance = nullptr;

// The code of a status line ("HTTP/1.1 440 Login Time-out"), or 0.
int StatusCode(std::string_view status) {
    if (!status.starts_with("HTTP/")) return 0;
    const std::size_t space = status.find(' ');
    if (space == std::string_view::npos) return 0;
    const std::string_view rest = status.substr(space + 1);
    int code = 0;
    // For "HTTP/1.1 440 Login Time-out" the rest is "440 Login Time-out"; parsing stops after
    // three digits at a space and gives 440. A code such as "4401" has four digits and gives 0.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), code);
    // The end is compared first, so *end is read only while it still lies inside the view.
    const bool whole = end == rest.data() + rest.size() || *end == ' ';
    return error == std::errc() && end - rest.data() == 3 && whole ? code : 0;
}

} // namespace

// memoryTokens_ is declared before tokens_, so it is already constructed when tokens_ falls back
// to its address. That address lies inside this object, so the fallback lasts exactly as long as
// the manager.
KestroManager::KestroManager(KestroManagerOptions options)
    : gameId(std::move(options.gameId)), IncludeUserServices(options.IncludeUserServices),
      IncludeAchievementServices(options.IncludeAchievementServices),
      includeTournamentServices(options.includeTournamentServices), http_(options.http),
      tokens_(options.tokens ? options.tokens : &memoryTokens_), settings_(std::move(options.settings)) {}

KestroManager::~KestroManager() {
    // Only the stored manager clears the pointer; destroying another copy leaves the stored one in
    // place.
    if (storedInstance == this) storedInstance = nullptr;
}

// A failed search is not remembered, so a manager that appears later is found by the next call.
KestroManager* KestroManager::instance() {
    if (storedInstance) return storedInstance;
    engine::Runtime* runtime = engine::Runtime::Current();
    KestroManager* found = runtime ? runtime->FindObjectOfType<KestroManager>() : nullptr;
    if (found) {
        storedInstance = found;
        found->GetObject().MarkPersistent();
    }
    return found;
}

UserServices* KestroManager::userServices() {
    KestroManager* manager = instance();
    if (!manager || !manager->IncludeUserServices) return nullptr;
    // The switch is read on every call but the client is kept: switching the service off hides it,
    // and switching it on again returns the same one while the reference holds.
    if (!manager->userServices_) manager->userServices_ = manager->GetObject().AddComponent<UserServices>(*manager);
    return manager->userServices_.Get();
}

TournamentServices* KestroManager::tournamentServices() {
    KestroManager* manager = instance();
    if (!manager || !manager->includeTournamentServices) return nullptr;
    if (!manager->tournamentServices_)
        manager->tournamentServices_ = manager->GetObject().AddComponent<TournamentServices>(*manager);
    return manager->tournamentServices_.Get();
}

AchievementServices* KestroManager::achievementServices() {
    KestroManager* manager = instance();
    if (!manager || !manager->IncludeAchievementServices) return nullptr;
    if (!manager->achievementServices_)
        manager->achievementServices_ = manager->GetObject().AddComponent<AchievementServices>(*manager);
    return manager->achievementServices_.Get();
}

engine::HttpHeaders KestroManager::GetHeaders() const {
    // Read from the store for every set of headers, so a token stored or deleted takes effect with
    // the next request built.
    const std::optional<std::string> token = SessionToken();
    return {{"Content-Type", "application/json"},
            {"Authorization", token ? "Bearer " + *token : "Basic " + settings_.clientCredential.value_or("")}};
}

bool KestroManager::CheckExpiredToken(std::string_view status) { return StatusCode(status) == 440; }

void KestroManager::CheckUnauthorized(std::string_view status) {
    if (StatusCode(status) == 401) onUnauthorized.Raise();
}

std::optional<std::string> KestroManager::SessionToken() const {
    std::optional<std::string> token = tokens_->Get(TOKEN_PREFS_KEY);
    // Treating an empty token as none makes GetHeaders fall back to the client credential and not
    // send "Bearer " with nothing after it.
    if (token && token->empty()) return std::nullopt;
    return token;
}

void KestroManager::StoreSessionToken(std::string_view token) { tokens_->Set(TOKEN_PREFS_KEY, token); }

void KestroManager::DeleteSessionToken() { tokens_->Delete(TOKEN_PREFS_KEY); }

} // namespace online
