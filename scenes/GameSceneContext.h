#pragma once
// What the game's scene builders build on: the shipped assets, the host's
// services that the start-up scene's service objects take (the HTTP client,
// the sound backend, the data folder, the online settings, the session
// token's store and the analytics SDK), the language setting and the
// window's density for the pictures. The host owns everything here and keeps
// it alive while its scenes run.

#include "app/Language.h"
#include "engine/audio/AudioBackend.h"
#include "engine/device/SystemLanguage.h"
#include "engine/http/HttpClient.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/secrets/SecretStore.h"
#include "engine/settings/ServiceSettings.h"
#include "engine/storage/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace scenes {

struct GameSceneContext {
    engine::Resources resources{engine::Resources::DefaultAssetsFolder()};
    // Not owned. Without a client the remote values are never fetched.
    engine::HttpClient* http = nullptr;
    // Not owned; must outlive the sound manager.
    engine::AudioBackend* audio = nullptr;
    // Where the energy state file lives.
    std::filesystem::path dataFolder{};
    // The services' addresses, the client credential, the brand pages and
    // the default game id.
    engine::ServiceSettings services{};
    // Not owned. Without a store the session token lives in memory.
    engine::SecretStore* tokens = nullptr;
    // Not owned. Without an SDK its events are dropped.
    engine::AnalyticsSdk* analytics = nullptr;
    // The installation's identifier, sent in the CRM records.
    std::string deviceId{};
    // The language setting (Device follows the system) and where the device
    // language is read from.
    app::Language language = app::Language::Device;
    engine::SystemLanguage::EnvironmentLookup environment = std::getenv;
    // Window pixels per canvas unit, read when a scene is built.
    std::function<float()> pixelsPerUnit = [] { return 1.0f; };
    // The longest wait, in real seconds, for the remote values at start-up.
    float remoteValuesWait = 8;
};

} // namespace scenes
