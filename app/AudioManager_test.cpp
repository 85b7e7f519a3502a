/*
 * Runs an audio manager inside a test host and reads the outcome from a backend that records
 * voices. Most checks go through a fixture that starts in the Splash scene, where the manager is
 * built, and then loads scenes that add no objects, so what changes there is the work of that one
 * manager. The settings and repeated-name tests build a host of their own, because they need a
 * fresh manager or other entries. Voices are looked up by clip name, entries by entry name, and
 * the two are equal except in the repeated-name test.
 */
#include "app/AudioManager.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Preferences.h"
#include "engine/testhost/TestHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app {
namespace {

using engine::LogLevel;
using engine::VoiceState;

// The clip holds 22050 zero samples. Its name matters more than its sound, since the backend finds
// a voice by it.
Audio::Clip Clip(const std::string& name) {
    return std::make_shared<const engine::AudioClip>(name, 1, 22050, std::vector<std::int16_t>(22050, 0));
}

// Volume 0.5 and pitch 0.8 differ from the default of 1, so a gain or pitch that ignored the
// options would show. It does not play on activation, so an effect starts only when asked.
const AudioOptions kEffect{0.5f, false, false, 0.8f, 128};
// Loops and plays as soon as it is switched on. The 0.6 differs from the effects' 0.5, so swapped
// channels would show in the gains.
const AudioOptions kMusic{0.6f, true, true, 1.0f, 0};

// The entries of the tests: two effects for every scene, and music of the
// menus (two scenes), of the match (one scene), of every scene, and a match
// sound that waits to be played.
std::vector<Audio> Effects() {
    // The empty scene list stands for every scene, as the first test shows by finding Tick on in
    // Splash.
    return {Audio("Tick", Clip("Tick"), {}, kEffect), Audio("Die", Clip("Die"), {}, kEffect)};
}
std::vector<Audio> Music() {
    // Menu lists two scenes and Match one, which decides whether leaving them pauses or stops the
    // music. Fanfare shares Match's scene but does not play on activation, so it is switched on
    // there and stays stopped.
    return {Audio("Menu", Clip("Menu"), {"MainMenu", "SelectionMenu"}, kMusic),
            Audio("Match", Clip("Match"), {"InGame"}, kMusic), Audio("Ambience", Clip("Ambience"), {}, kMusic),
            Audio("Fanfare", Clip("Fanfare"), {"InGame"}, AudioOptions(1.0f, false, false, 1.0f, 128))};
}

// Starts each test in Splash with a manager already built. No music entry names Splash, so only
// Ambience, which has no scene list, belongs to it.
class AudioManagerTest : public testing::Test {
protected:
    AudioManagerTest() {
        engine::Runtime& runtime = host.GetRuntime();
        // Only this scene creates a manager; the others add nothing, so the one tested after a
        // load is the one made here.
        runtime.AddScene("Splash", [this](engine::Scene& scene) {
            scene.CreateObject("AudioManager").AddComponent<AudioManager>(backend, Effects(), Music());
        });
        for (const char* name : {"MainMenu", "SelectionMenu", "InGame"}) runtime.AddScene(name, [](engine::Scene&) {});
        host.Start();
        // Read after Start, because the manager comes into being when the host builds Splash.
        manager = AudioManager::instance();
    }

    // The load is asked for first and one frame is run to carry it out. A failed assertion here
    // ends this helper but not the test that called it.
    void Load(const std::string& scene) {
        host.GetRuntime().LoadScene(scene);
        host.RunFrame();
        ASSERT_EQ(host.GetRuntime().GetActiveSceneName(), scene);
    }
    // The result is dereferenced at once, so the clip must be one that a source was built for.
    const engine::VoiceRecord& Voice(const std::string& clip) const { return *backend.FindByClip(clip); }
    // For names of existing entries only: the lookup answers null for an unknown one, as the test
    // of a missing name checks.
    engine::AudioSource& Sfx(const std::string& name) { return *manager->GetSfx(name); }
    engine::AudioSource& Bgm(const std::string& name) { return *manager->GetBgm(name); }

    // Declared before the host and so destroyed after it: the manager is given this backend, which
    // has to outlast the host's scene objects.
    engine::RecordingAudioBackend backend;
    engine::TestHost host;
    AudioManager* manager = nullptr;
};

TEST_F(AudioManagerTest, EveryEntryGetsASourceOnASwitchedOffChildNamedAfterItsChannel) {
    ASSERT_NE(manager, nullptr);
    const engine::SceneObject& object = manager->GetObject();
    std::vector<std::string> children;
    // The children come in the order of the lists, effects before music, and the prefix tells the
    // channels apart.
    for (const engine::SceneObject* child : object.GetChildren()) children.push_back(child->GetName());
    EXPECT_EQ(children, (std::vector<std::string>{"SFX-Tick", "SFX-Die", "BGM-Menu", "BGM-Match", "BGM-Ambience",
                                                  "BGM-Fanfare"}));
    EXPECT_TRUE(Sfx("Tick").GetObject().IsActiveSelf()) << "an entry of every scene is on from the first scene";
    EXPECT_FALSE(Bgm("Menu").GetObject().IsActiveSelf());
    // Option volume 0.5 with master and channel still at 1 gives 0.5 * 1 * 1 = 0.5.
    EXPECT_FLOAT_EQ(Voice("Tick").gain, 0.5f);
    EXPECT_FLOAT_EQ(Voice("Tick").pitch, 0.8f);
    // Looping is already set on the voice although Menu's object is still switched off.
    EXPECT_TRUE(Voice("Menu").looping);
    // Despite its name, this gives the scene loaded last, which is the current one.
    EXPECT_EQ(manager->previousLoadedScene(), "Splash");
}

// Splash -> MainMenu -> SelectionMenu -> InGame -> MainMenu, each step
// checked for every music entry.
TEST_F(AudioManagerTest, EachSceneLoadPausesOrStopsTheEntriesLeftAndSwitchesOnThoseOfTheNewScene) {
    // What is expected of one music entry after a load. The object can be on while its voice is
    // paused, so both are checked, and starts counts from the beginning of the test.
    struct Music {
        VoiceState state;
        bool on;
        int starts;
    };
    // The steps run in order on one manager, so each row builds on those before it and cannot be
    // moved alone.
    struct Step {
        const char* scene;
        Music menu, match, ambience, fanfare;
    };
    // Leaving for InGame pauses Menu, which has two scenes, and keeps its object on. Leaving
    // InGame stops Match, which has one, and switches it off. Ambience plays through every step
    // with a single start.
    const Step steps[] = {
        {"MainMenu",
         {VoiceState::Playing, true, 1},
         {VoiceState::Stopped, false, 0},
         {VoiceState::Playing, true, 1},
         {VoiceState::Stopped, false, 0}},
        // Paused on leaving the main menu, resumed (not restarted) for the set-up.
        {"SelectionMenu",
         {VoiceState::Playing, true, 1},
         {VoiceState::Stopped, false, 0},
         {VoiceState::Playing, true, 1},
         {VoiceState::Stopped, false, 0}},
        {"InGame",
         {VoiceState::Paused, true, 1},
         {VoiceState::Playing, true, 1},
         {VoiceState::Playing, true, 1},
         {VoiceState::Stopped, true, 0}},
        // The match music is of one scene only: stopped and switched off.
        {"MainMenu",
         {VoiceState::Playing, true, 1},
         {VoiceState::Stopped, false, 1},
         {VoiceState::Playing, true, 1},
         {VoiceState::Stopped, false, 0}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.scene);
        // An entry that plays on goes through the load without a new start, so the counts below
        // tell playing on or resuming from restarting.
        Load(step.scene);
        EXPECT_EQ(manager->previousLoadedScene(), step.scene);
        const std::pair<const char*, Music> expected[] = {
            {"Menu", step.menu}, {"Match", step.match}, {"Ambience", step.ambience}, {"Fanfare", step.fanfare}};
        for (const auto& [name, music] : expected) {
            SCOPED_TRACE(name);
            EXPECT_EQ(Voice(name).state, music.state);
            EXPECT_EQ(Bgm(name).GetObject().IsActiveSelf(), music.on);
            EXPECT_EQ(Voice(name).starts, music.starts);
        }
    }
    // One resume on entering SelectionMenu and one on coming back from InGame, while its starts
    // stay at 1.
    EXPECT_EQ(Voice("Menu").resumes, 2);
    EXPECT_EQ(Voice("Tick").state, VoiceState::Stopped) << "effects wait to be played";
    EXPECT_TRUE(Sfx("Tick").GetObject().IsActiveSelf());
}

TEST_F(AudioManagerTest, PlayingAnEffectThatPlaysDoesNothingWhileTheForcedPlayRestartsIt) {
    // The first call starts the voice and the second finds it playing. The two forced calls below
    // each add a start, giving 1 + 2 = 3.
    manager->PlaySfx("Tick");
    manager->PlaySfx("Tick");
    EXPECT_EQ(Voice("Tick").starts, 1);
    manager->ForcePlaySfx("Tick");
    manager->ForcePlaySfx("Tick");
    EXPECT_EQ(Voice("Tick").starts, 3);
    EXPECT_TRUE(manager->SfxIsPlaying("Tick"));

    // Paused first, because a mere resume would leave the count at 3 instead of raising it to 4.
    manager->PauseSfx("Tick");
    EXPECT_EQ(Voice("Tick").state, VoiceState::Paused);
    manager->ForcePlaySfx("Tick");
    EXPECT_EQ(Voice("Tick").starts, 4) << "from the start, not resumed";
    manager->StopSfx("Tick");
    EXPECT_FALSE(manager->SfxIsPlaying("Tick"));
    EXPECT_EQ(manager->GetSfxClip("Tick")->Name(), "Tick");
}

TEST_F(AudioManagerTest, ANameNoEntryHasIsReportedAndPlaysNothing) {
    // Drops the lines logged while the host started, so the counts below belong to this test.
    host.GetLog().Clear();
    manager->PlaySfx("Nope");
    manager->ForcePlaySfx("Nope");
    EXPECT_EQ(manager->GetSfx("Nope"), nullptr);
    EXPECT_FALSE(manager->SfxIsPlaying("Nope"));
    EXPECT_EQ(manager->GetSfxActualTime("Nope"), 0.0f);
    EXPECT_EQ(manager->getSfxAudio("Nope"), nullptr);
    // Six lines for the six calls above: each lookup reports the missing name once, whether it
    // plays, asks or returns a value.
    EXPECT_EQ(host.GetLog().Count(LogLevel::Error, "Sfx Nope does not exists."), 6);
    // Tick exists, but as an effect, so asking for it as music has to fail.
    manager->PlayBgm("Tick");
    EXPECT_EQ(host.GetLog().Count(LogLevel::Error, "Bgm Tick does not exists."), 1) << "the channels are apart";
    EXPECT_EQ(Voice("Tick").starts, 0);
    ASSERT_NE(manager->getBgmAudio("Menu"), nullptr);
    EXPECT_EQ(manager->getBgmAudio("Menu")->scenesUsed.size(), 2u);
}

// Tick's option volume is 0.5 and Menu's 0.6; pitches 0.8 and 1.
TEST(AudioManagerSettingsTest, EverySetterRecomputesOptionTimesMasterTimesChannelUnlessMuted) {
    // One row applies its setters to a fresh manager and gives the gains and pitches that Tick and
    // Menu should end with.
    struct Case {
        const char* name;
        std::function<void(AudioManager&)> set;
        float effectGain, musicGain, effectPitch, musicPitch;
    };
    // With master and effects at 0.5, Tick gets 0.5 * 0.5 * 0.5 = 0.125 and Menu 0.6 * 0.5 = 0.3.
    // In the last row Tick's pitch is 0.8 * 0.5 * 2 = 0.8 and Menu's 1 * 0.5 * 1.5 = 0.75. The
    // rows that set a volume after muting check that the recomputation does not undo the mute.
    const Case cases[] = {
        {"nothing set", [](AudioManager&) {}, 0.5f, 0.6f, 0.8f, 1.0f},
        {"effects off", [](AudioManager& m) { m.sfxVolume(0); }, 0.0f, 0.6f, 0.8f, 1.0f},
        {"effects off and on again", [](AudioManager& m) { m.sfxVolume(0), m.sfxVolume(1); }, 0.5f, 0.6f, 0.8f, 1.0f},
        {"music off", [](AudioManager& m) { m.bgmVolume(0); }, 0.5f, 0.0f, 0.8f, 1.0f},
        {"music off, then the master", [](AudioManager& m) { m.bgmVolume(0), m.volume(0.5f); }, 0.25f, 0.0f, 0.8f,
         1.0f},
        {"master, then effects", [](AudioManager& m) { m.volume(0.5f), m.sfxVolume(0.5f); }, 0.125f, 0.3f, 0.8f, 1.0f},
        {"master muted", [](AudioManager& m) { m.muted(true); }, 0.0f, 0.0f, 0.8f, 1.0f},
        {"master muted, then a volume", [](AudioManager& m) { m.muted(true), m.sfxVolume(1); }, 0.0f, 0.0f, 0.8f, 1.0f},
        {"master muted and unmuted", [](AudioManager& m) { m.muted(true), m.muted(false); }, 0.5f, 0.6f, 0.8f, 1.0f},
        {"effects muted", [](AudioManager& m) { m.sfxIsMuted(true); }, 0.0f, 0.6f, 0.8f, 1.0f},
        {"music muted, then the master", [](AudioManager& m) { m.bgmIsMuted(true), m.volume(1); }, 0.5f, 0.0f, 0.8f,
         1.0f},
        {"pitches", [](AudioManager& m) { m.pitch(0.5f), m.sfxPitch(2), m.bgmPitch(1.5f); }, 0.5f, 0.6f, 0.8f, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New for every row, so no setting carries over, and declared before the host so that it
        // is destroyed after it.
        engine::RecordingAudioBackend backend;
        engine::TestHost host;
        host.GetRuntime().AddScene("MainMenu", [&backend](engine::Scene& scene) {
            scene.CreateObject("AudioManager").AddComponent<AudioManager>(backend, Effects(), Music());
        });
        host.Start();
        AudioManager& manager = *AudioManager::instance();
        c.set(manager);
        EXPECT_FLOAT_EQ(backend.FindByClip("Tick")->gain, c.effectGain);
        EXPECT_FLOAT_EQ(backend.FindByClip("Menu")->gain, c.musicGain);
        EXPECT_FLOAT_EQ(backend.FindByClip("Tick")->pitch, c.effectPitch);
        EXPECT_FLOAT_EQ(backend.FindByClip("Menu")->pitch, c.musicPitch);
        EXPECT_FLOAT_EQ(manager.GetBgm("Menu")->GetVolume(), c.musicGain) << "the source keeps what it was given";
    }
}

TEST_F(AudioManagerTest, SettersAnnounceTheNewAndThePreviousValue) {
    // Pairs of the new and the previous value, in the order in which they were announced.
    std::vector<std::pair<float, float>> changes;
    int muted = 0;
    int unmuted = 0;
    // The events belong to the class, not to one manager, and the handlers write to locals of this
    // test by reference.
    auto volume =
        AudioManager::onSfxVolumeChanged.Connect([&](float now, float before) { changes.emplace_back(now, before); });
    auto mute = AudioManager::onBgmMuted.Connect([&] { ++muted; });
    auto unmute = AudioManager::onBgmUnmuted.Connect([&] { ++unmuted; });
    manager->sfxVolume(0);
    manager->sfxVolume(1);
    manager->bgmIsMuted(true);
    manager->bgmIsMuted(false);
    // The channel starts at 1, so the first change is from 1 to 0 and the second from 0 back to 1.
    EXPECT_EQ(changes, (std::vector<std::pair<float, float>>{{0.0f, 1.0f}, {1.0f, 0.0f}}));
    EXPECT_EQ(muted, 1);
    EXPECT_EQ(unmuted, 1);
}

TEST_F(AudioManagerTest, TheStoredOnOffSettingsBecomeTheChannelVolumes) {
    struct Case {
        const char* name;
        engine::MemoryPreferenceStore::Values stored;
        float music, effects;
    };
    // A missing value counts as 0, and one out of range is brought to the nearer end: 7 becomes 1
    // and -3 becomes 0. The rows share one manager: music stands at 1 before the row with nothing
    // stored, so its 0 there must come from the call.
    const Case cases[] = {
        {"music off", {{"BGMVolume", 0}, {"SFXVolume", 1}}, 0.0f, 1.0f},
        {"effects off", {{"BGMVolume", 1}, {"SFXVolume", 0}}, 1.0f, 0.0f},
        {"nothing stored", {}, 0.0f, 0.0f},
        {"out of range", {{"BGMVolume", 7}, {"SFXVolume", -3}}, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store has to be replaced before the settings are applied, since the call reads what
        // is installed at that moment.
        engine::Preferences::Install(std::make_unique<engine::MemoryPreferenceStore>(c.stored));
        manager->ApplyVolumeSettings();
        EXPECT_FLOAT_EQ(manager->bgmVolume(), c.music);
        EXPECT_FLOAT_EQ(manager->sfxVolume(), c.effects);
        EXPECT_FLOAT_EQ(Voice("Tick").gain, 0.5f * c.effects);
    }
}

TEST_F(AudioManagerTest, MutingAllOfAChannelSilencesItsSourcesOnly) {
    manager->MuteAllSfx();
    EXPECT_TRUE(Sfx("Tick").IsMuted());
    EXPECT_TRUE(Sfx("Die").IsMuted());
    // Muting acts on the sources, and unmuting below brings back the computed 0.5 without any
    // volume being set again.
    EXPECT_FLOAT_EQ(Voice("Die").gain, 0);
    EXPECT_FALSE(Bgm("Menu").IsMuted());
    manager->UnmuteAllSfx();
    EXPECT_FLOAT_EQ(Voice("Die").gain, 0.5f);
}

TEST_F(AudioManagerTest, ActivatingAllPlaysThoseThatPlayOnActivationAndDeactivatingPausesThem) {
    // The scene lists do not count here: Match belongs to InGame but plays although the active
    // scene is Splash. Fanfare and Tick are switched on without sounding.
    manager->ActivateAllAudios();
    EXPECT_EQ(Voice("Match").state, VoiceState::Playing);
    EXPECT_EQ(Voice("Tick").state, VoiceState::Stopped);
    EXPECT_TRUE(Bgm("Fanfare").GetObject().IsActiveSelf());
    // Match was playing, so it is paused with its object left on. Fanfare and Tick were not
    // playing and are switched off.
    manager->DeactivateAllAudios();
    EXPECT_EQ(Voice("Match").state, VoiceState::Paused);
    EXPECT_TRUE(Bgm("Match").GetObject().IsActiveSelf());
    EXPECT_FALSE(Bgm("Fanfare").GetObject().IsActiveSelf());
    EXPECT_FALSE(Sfx("Tick").GetObject().IsActiveSelf());
}

TEST_F(AudioManagerTest, ASecondManagerInALaterSceneRemovesItselfAndTheFirstPlaysOn) {
    host.GetRuntime().AddScene("Options", [this](engine::Scene& scene) {
        scene.CreateObject("AudioManager").AddComponent<AudioManager>(backend, Effects(), Music());
    });
    Load("MainMenu");
    // Taken before the second manager is created, so any source it built would raise the count.
    const std::size_t voices = backend.VoiceCount();
    Load("Options");
    // Load has already run one frame; another passes before the managers are counted, so that the
    // copy is gone by then.
    host.RunFrame();
    EXPECT_EQ(AudioManager::instance(), manager);
    EXPECT_EQ(host.GetRuntime().FindObjectsOfType<AudioManager>(true).size(), 1u);
    EXPECT_EQ(backend.VoiceCount(), voices) << "the copy built no sources";
    EXPECT_EQ(Voice("Menu").state, VoiceState::Paused) << "the first manager left the main menu";
    // The first manager still follows scene loads after the copy is gone, so its menu music plays
    // again.
    Load("MainMenu");
    EXPECT_EQ(Voice("Menu").state, VoiceState::Playing);
}

TEST(AudioManagerEntriesTest, ARepeatedNameIsReportedAndTheFirstEntryKept) {
    engine::RecordingAudioBackend backend;
    engine::TestHost host;
    host.GetRuntime().AddScene("MainMenu", [&backend](engine::Scene& scene) {
        // Both entries have the same name but different clips, so the clip found later tells which
        // of them was kept.
        std::vector<Audio> effects{Audio("Tick", Clip("First")), Audio("Tick", Clip("Second"))};
        scene.CreateObject("AudioManager").AddComponent<AudioManager>(backend, std::move(effects), Music());
    });
    host.Start();
    AudioManager& manager = *AudioManager::instance();
    EXPECT_EQ(host.GetLog().Count(LogLevel::Error, "Sfx Tick is listed twice"), 1);
    EXPECT_EQ(manager.sfxList.size(), 1u);
    EXPECT_EQ(manager.GetSfxClip("Tick")->Name(), "First");
}

} // namespace
} // namespace app
