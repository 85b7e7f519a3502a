#pragma once
// Test helper: the player panel of the match screen in a running test host,
// on a screen canvas of its own, with the localization and the sound
// manager (recording, with the game's effects) it needs, and a match screen
// stand-in that records what the buttons ask of it. The match is the one
// GameManager holds.

#include <memory>
#include <string>
#include <vector>

#include "app/AudioManager.h"
#include "app/BuiltInLanguageTables.h"
#include "app/GamePictures.h"
#include "app/GameSounds.h"
#include "app/LocalizationManager.h"
#include "app/WidgetFactory.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Canvas.h"
#include "match/InGamePlayerGUIBuilder.h"
#include "match/TurnButtons.h"

namespace match {

// Records every call by its operation's name.
class RecordedTurnButtons : public TurnButtons {
public:
    void ThrowDices() override { calls.push_back("ThrowDices"); }
    void NextPlayer() override { calls.push_back("NextPlayer"); }
    void PayJail() override { calls.push_back("PayJail"); }
    void OpenTradePopUp() override { calls.push_back("OpenTradePopUp"); }
    void Admin() override { calls.push_back("Admin"); }
    void OpenOptionsPopUp() override { calls.push_back("OpenOptionsPopUp"); }
    void OpenPlayersDataPopUp(int index) override { calls.push_back("OpenPlayersDataPopUp " + std::to_string(index)); }
    void CloseAdminPopUpWithoutSaving() override { calls.push_back("CloseAdminPopUpWithoutSaving"); }
    bool ActualPlayerIsIA() const override { return computerOnTurn; }

    std::vector<std::string> calls;
    bool computerOnTurn = false;
};

class PlayerPanelTestScene {
public:
    // pixelsPerUnit: the window's pixels per canvas unit.
    PlayerPanelTestScene(engine::Runtime& runtime, float pixelsPerUnit = 1) : pictures(assets, pixelsPerUnit) {
        engine::SceneObject& managers = runtime.CreateObject("Panel managers");
        managers.AddComponent<app::LocalizationManager>(
            app::LocalizationManagerOptions{.gameLanguage = app::Language::Spanish,
                                            .localizationSettings = {app::BuiltInLanguageTables::Load(assets)}});
        audio = &managers.AddComponent<app::AudioManager>(backend, app::GameSounds::Effects(assets),
                                                          std::vector<app::Audio>{});
        canvas = &runtime.CreateObject("Panel canvas");
        canvas->AddComponent<engine::Canvas>().sortingOrder = 1;
        widgets = std::make_unique<app::WidgetFactory>(runtime, pictures);
        panel = &InGamePlayerGUIBuilder::Build(runtime, *canvas, *widgets, pictures);
        panel->gameViewController = &screen;
    }

    // How often the sound started.
    int Played(const std::string& sound) {
        const engine::VoiceRecord* voice = backend.FindByClip(audio->GetSfx(sound)->GetClip()->Name());
        return voice ? voice->starts : 0;
    }

    const engine::Resources assets{engine::Resources::DefaultAssetsFolder()};
    engine::RecordingAudioBackend backend;
    app::AudioManager* audio = nullptr;
    app::GamePictures pictures;
    std::unique_ptr<app::WidgetFactory> widgets;
    engine::SceneObject* canvas = nullptr;
    RecordedTurnButtons screen;
    InGamePlayerGUI* panel = nullptr;
};

} // namespace match
