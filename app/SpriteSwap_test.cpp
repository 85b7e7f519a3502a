/*
 * Presses the three kinds of toggle against a recording audio backend and reads the results back
 * from the audio manager, the time scale and the off image. The fixture starts a scene with the
 * audio manager, and each test then creates its toggles directly in the running runtime. No test
 * runs a frame, so the expectations also show that a press takes effect immediately.
 */
#include "app/SpriteSwap.h"

#include "app/AudioManager.h"
#include "app/GameManager.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/testhost/TestHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace app {
namespace {

// Holds 2205 zero samples; the tests look at whether and how often a clip is started, not at its
// sound.
Audio::Clip Clip(const std::string& name) {
    return std::make_shared<const engine::AudioClip>(name, 1, 22050, std::vector<std::int16_t>(2205, 0));
}

const AudioOptions kEffect{1, false, false, 1, 128};

// The options' three toggles, each with its off look on a child object, in a
// scene with the audio manager.
class SpriteSwapTest : public testing::Test {
protected:
    SpriteSwapTest() {
        host.GetRuntime().AddScene("MainMenu", [this](engine::Scene& scene) {
            scene.CreateObject("AudioManager")
                .AddComponent<AudioManager>(backend, std::vector<Audio>{Audio("Tick", Clip("Tick"), {}, kEffect)},
                                            std::vector<Audio>{Audio("Menu", Clip("Menu"))});
        });
        host.Start();
        // Fetched after the start, since the manager is made by the scene builder.
        audio = AudioManager::instance();
    }

    // The toggle begins with whatever look a new image has, so a test that depends on the starting
    // state sets it first.
    SpriteSwap& Toggle(SwapTypes type) {
        engine::SceneObject& button = host.GetRuntime().CreateObject("Toggle");
        SpriteSwap& swap = button.AddComponent<SpriteSwap>();
        swap.swapTypes = type;
        swap.offSprite = &host.GetRuntime().CreateObject("Off", &button).AddComponent<engine::Image>();
        return swap;
    }
    bool OffLookShown(const SpriteSwap& swap) const { return swap.offSprite->IsActiveAndEnabled(); }
    float TimeScale() { return host.GetRuntime().GetTime().GetTimeScale(); }

    // Declared before host, so it is destroyed after the host whose audio manager was given it.
    engine::RecordingAudioBackend backend;
    engine::TestHost host;
    AudioManager* audio = nullptr;
};

TEST_F(SpriteSwapTest, EachToggleSwitchesItsOptionOnAndOffAtOnceAndFlipsItsLook) {
    struct Case {
        SwapTypes type;
        // Reads the option back from where it takes effect, so one loop serves the volumes and the
        // time scale alike.
        std::function<float()> option;
        float on, off;
    };
    const std::vector<Case> cases = {
        {SwapTypes::BGM, [&] { return audio->bgmVolume(); }, 1, 0},
        {SwapTypes::SFX, [&] { return audio->sfxVolume(); }, 1, 0},
        {SwapTypes::Anim, [&] { return TimeScale(); }, GameManager::SPEEDUP_AMOUNT, 1},
    };
    for (const Case& c : cases) {
        // Adds the toggle's number to failure messages, since the cases share the same lines.
        SCOPED_TRACE(static_cast<int>(c.type));
        SpriteSwap& swap = Toggle(c.type);
        // Starts from the off look, so the first press must switch on and the second off. For the
        // music that gives volume 1 and then 0.
        swap.SetSprite(false);
        ASSERT_FALSE(swap.IsOn());

        swap.ChangeSprite();
        EXPECT_FLOAT_EQ(c.option(), c.on);
        EXPECT_TRUE(swap.IsOn());
        EXPECT_FALSE(OffLookShown(swap));

        swap.ChangeSprite();
        EXPECT_FLOAT_EQ(c.option(), c.off);
        EXPECT_FALSE(swap.IsOn());
        EXPECT_TRUE(OffLookShown(swap));
    }
}

TEST_F(SpriteSwapTest, EveryPressPlaysTheTick) {
    SpriteSwap& swap = Toggle(SwapTypes::BGM);
    // A reference, so the same record can be read again after each press.
    const engine::VoiceRecord& tick = *backend.FindByClip("Tick");
    ASSERT_EQ(tick.state, engine::VoiceState::Stopped);
    swap.ChangeSprite();
    EXPECT_EQ(tick.state, engine::VoiceState::Playing);
    EXPECT_EQ(tick.starts, 1);
    // Ends the first tick by hand before the second press. The backend finishes voices by index
    // while the lookup gave a record, so the index is found by comparing addresses.
    for (std::size_t i = 0; i < backend.VoiceCount(); ++i)
        if (&backend.Voice(i) == &tick) backend.Finish(i);
    swap.ChangeSprite();
    EXPECT_EQ(tick.starts, 2);
}

TEST_F(SpriteSwapTest, SettingTheLookChangesNoSetting) {
    SpriteSwap& music = Toggle(SwapTypes::BGM);
    SpriteSwap& animation = Toggle(SwapTypes::Anim);
    // Both options are put in their off state while the looks are turned on; a SetSprite that also
    // applied its state would show as volume 1 or a faster time scale.
    audio->bgmVolume(0.0f);
    host.GetRuntime().GetTime().SetTimeScale(1.0f);
    music.SetSprite(true);
    animation.SetSprite(true);
    EXPECT_TRUE(music.IsOn());
    EXPECT_FLOAT_EQ(audio->bgmVolume(), 0.0f);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    music.SetSprite(false);
    EXPECT_FALSE(music.IsOn());
    EXPECT_TRUE(OffLookShown(music));
}

} // namespace
} // namespace app
