#pragma once
// Turns localization keys into the texts of the current language (Spanish,
// English or Portuguese). The single LocalizationManager stands in the
// start-up scene and is kept across scene loads. It chooses the language from
// its setting or from the device, and loads the language table either from
// the remote values (the entry named after the language) or from the
// built-in tables; a remote table that is absent, refused or empty gives way
// to the built-in one. Every load ends ready, with onLanguageLoaded raised.
// A missing key is answered with the visible marker "Missing_Key" + key.

#include "app/Language.h"
#include "app/LanguajeData.h"
#include "app/RemoteLanguageSource.h"
#include "base/Event.h"
#include "engine/device/SystemLanguage.h"
#include "engine/runtime/Component.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace app {

struct LocalizationManagerOptions {
    Language gameLanguage = Language::Device;
    DefaultLang defaultLanguage = DefaultLang::Spanish;
    // Read the built-in tables without asking the remote values.
    bool forceLocalLang = false;
    std::vector<LocalizationSetting> localizationSettings = {};
    // Not owned; without one the remote table is absent.
    const RemoteLanguageSource* remote = nullptr;
    // Where the device language is read from (the process environment).
    engine::SystemLanguage::EnvironmentLookup environment = std::getenv;
};

class LocalizationManager : public engine::Component {
public:
    static constexpr std::string_view kMissingKeyMarker = "Missing_Key";

    explicit LocalizationManager(LocalizationManagerOptions options = {});
    ~LocalizationManager() override;

    // The stored instance; when none is stored, the LocalizationManager found
    // among the loaded scenes is stored, kept across scene loads and returned.
    // Null when there is none.
    static LocalizationManager* Instance();

    // Chooses CURRENT_LANG from the setting or the device.
    void StartUp();
    // Loads the table of CURRENT_LANG, then becomes ready and raises
    // onLanguageLoaded.
    void LoadLocalization();
    // The current language's text of the key, or "Missing_Key" + key when
    // the table lacks it (logged) or holds it empty.
    std::string GetLocalizedValue(std::string_view key) const;
    // A table has been loaded (never cleared).
    bool isReady() const { return ready_; }

    // The settings of the scene.
    Language GameLanguage;
    DefaultLang DefaultLanguage;
    bool ForceLocalLang;
    std::vector<LocalizationSetting> LocalizationSettings;
    // "Spanish", "English" or "Portuguese"; empty until StartUp.
    std::string CURRENT_LANG;
    base::Event<> onLanguageLoaded;

    // StartUp, then LoadLocalization.
    void Awake() override;

private:
    void LoadBuiltInLocalization();
    // False, with the table left empty, when the remote table cannot serve.
    bool LoadRemoteLocalization(const std::string& language);
    // Adds the items in order; a key already present keeps its first text.
    void Merge(const LanguajeData& table);

    const RemoteLanguageSource* remote_;
    engine::SystemLanguage::EnvironmentLookup environment_;
    std::unordered_map<std::string, std::string> localizedText_;
    bool ready_ = false;
};

} // namespace app
