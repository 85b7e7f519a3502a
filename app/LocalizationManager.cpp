/*
 * Picks a language name, fills a map from keys to texts for it and answers lookups from that map.
 * StartUp must come before LoadLocalization, as Awake does it, because the load uses the
 * CURRENT_LANG that StartUp sets. The remote and the built-in path both clear the map before
 * filling it, so texts of two loads never mix.
 */
#include "app/LocalizationManager.h"

#include "app/LanguageTableError.h"
#include "app/LanguageTableReader.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/SceneObject.h"

#include <utility>

namespace app {
namespace {

// One per thread, as the runtime that holds it.
thread_local LocalizationManager* storedInstance = nullptr;

} // namespace

LocalizationManager::LocalizationManager(LocalizationManagerOptions options)
    : GameLanguage(options.gameLanguage), DefaultLanguage(options.defaultLanguage),
      ForceLocalLang(options.forceLocalLang), LocalizationSettings(std::move(options.localizationSettings)),
      remote_(options.remote), environment_(std::move(options.environment)) {}

LocalizationManager::~LocalizationManager() {
    // Only the stored manager clears the pointer; destroying another one must not drop it.
    if (storedInstance == this) storedInstance = nullptr;
}

LocalizationManager* LocalizationManager::Instance() {
    if (storedInstance) return storedInstance;
    engine::Runtime* runtime = engine::Runtime::Current();
    LocalizationManager* found = runtime ? runtime->FindObjectOfType<LocalizationManager>() : nullptr;
    if (found) {
        storedInstance = found;
        // Awake does not mark the manager persistent; the Instance call that finds and stores it
        // does.
        found->GetObject().MarkPersistent();
    }
    return found;
}

void LocalizationManager::Awake() {
    StartUp();
    LoadLocalization();
}

void LocalizationManager::StartUp() {
    if (GameLanguage != Language::Device) {
        CURRENT_LANG = LanguageName(GameLanguage);
        return;
    }
    CURRENT_LANG = engine::SystemLanguage::FromEnvironment(environment_);
    if (CURRENT_LANG != "English" && CURRENT_LANG != "Spanish" && CURRENT_LANG != "Portuguese")
        CURRENT_LANG = LanguageName(DefaultLanguage);
}

void LocalizationManager::LoadLocalization() {
    engine::Log::Info("se llamo al loadloicalization");
    // With ForceLocalLang set, the short circuit skips the remote call altogether, along with its
    // log lines.
    if (ForceLocalLang || !LoadRemoteLocalization(CURRENT_LANG)) LoadBuiltInLocalization();
    // Set before the event, so a listener that asks isReady gets true. This is reached even when
    // no built-in table matched and the map is empty.
    ready_ = true;
    onLanguageLoaded.Raise();
}

void LocalizationManager::LoadBuiltInLocalization() {
    engine::Log::Info("LOAD LOCALIZATION MANAGER");
    localizedText_.clear();
    bool taken = false;
    for (const LocalizationSetting& setting : LocalizationSettings) {
        for (const LanguajeData& table : setting.languajeData) {
            if (LanguageName(table.m_lang) != CURRENT_LANG) continue;
            Merge(table);
            taken = true;
            // Ends the inner loop only: a second table of the same language in this setting is
            // skipped, but the next setting can still add keys.
            break;
        }
    }
    if (!taken) engine::Log::Error("Cannot Load Localization Settings");
}

bool LocalizationManager::LoadRemoteLocalization(const std::string& language) {
    engine::Log::Info("se llamo al loadremotelocalization");
    localizedText_.clear();
    const std::string text = remote_ ? remote_->GetString(language) : std::string();
    if (text.empty()) {
        engine::Log::Info("No remote language table for " + language + "; the built-in table is used");
        return false;
    }
    const std::string source = "remote \"" + language + "\"";
    try {
        // Read throws before Merge is reached, so a refused table leaves the map empty rather than
        // half filled.
        const LanguajeData table = LanguageTableReader::Read(text, source);
        if (table.m_items.empty()) {
            engine::Log::Warning("Language table " + source + " is empty; the built-in table is used");
            return false;
        }
        Merge(table);
        return true;
    } catch (const LanguageTableError& error) {
        engine::Log::Error(std::string(error.what()) + "; the built-in table is used");
        return false;
    }
}

void LocalizationManager::Merge(const LanguajeData& table) {
    // try_emplace leaves an existing key alone, so earlier items and earlier settings win.
    for (const LocalizationItem& item : table.m_items) localizedText_.try_emplace(item.key, item.value);
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
    const auto found = localizedText_.find(std::string(key));
    if (found == localizedText_.end()) engine::Log::Info("missing key: " + std::string(key));
    // A key held with an empty text also gets the marker, but without the log line above.
    if (found == localizedText_.end() || found->second.empty())
        return std::string(kMissingKeyMarker) + std::string(key);
    return found->second;
}

} // namespace app
