/*
 * Drives effects through a live EffectManager on the test host and checks where they stand after a
 * counted number of frames, each worth one 0.02 s step. The first tests cover the table itself:
 * finishing, replacing, keys, removal, callbacks that add effects, destroyed objects and a second
 * manager. A table of cases then puts the rate-driven kinds through one shared test, and the last
 * two cover rates that are very small or have no duration.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/QuadRenderer.h"
#include "engine/testhost/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "match/ChangeColorEffect.h"
#include "match/EffectManager.h"
#include "match/FadeEffect.h"
#include "match/HeightenEffect.h"
#include "match/LocalTranslateEffect.h"
#include "match/TranslateEffect.h"
#include "match/WidenEffect.h"

namespace match {
namespace {

using engine::Vector3;

// Every frame of the test host is one physics step of 0.02 s.
constexpr float kStep = engine::Time::kFixedDeltaTime;

class EffectsTest : public testing::Test {
protected:
    // Both scenes are registered before the start. The second brings a manager of its own and is
    // loaded by a single test; the others use the manager created here.
    EffectsTest() {
        host.GetRuntime().AddScene("Board", [](engine::Scene&) {});
        host.GetRuntime().AddScene("WithItsOwnManager", [](engine::Scene& scene) {
            scene.CreateObject("Effects").AddComponent<EffectManager>();
        });
        host.Start();
        manager = &host.GetRuntime().CreateObject("Effects").AddComponent<EffectManager>();
        piece = &host.GetRuntime().CreateObject("Piece");
    }

    engine::TestHost host;
    EffectManager* manager = nullptr;
    engine::SceneObject* piece = nullptr;
};

TEST_F(EffectsTest, ATranslationFinishesOnTheStepItsTimeReachesTheDurationExactlyOnTheTarget) {
    const Vector3 target{3, 0, 4};
    int finished = 0;
    // Between the fourth step's 0.08 s and the fifth's 0.1 s.
    manager->AddEffect(std::make_shared<TranslateEffect>(0.09f, target, *piece, [&] { ++finished; }));
    host.RunFrames(4);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(manager->Count(), 1u);
    // After four steps the time is 0.08 s, but the position was last set for 0.06 s, so the piece
    // is still short of the target.
    EXPECT_NE(piece->GetTransform().GetPosition(), target) << "the position is set before the time grows";

    host.RunFrame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(manager->Count(), 0u);
    // Compared exactly: leaving the table terminates the effect, which puts the piece on the
    // target whatever the last step computed.
    EXPECT_EQ(piece->GetTransform().GetPosition(), target);
    host.RunFrames(3);
    EXPECT_EQ(finished, 1) << "the callback runs once";
}

TEST_F(EffectsTest, AnEffectAddedUnderARunningKeyReplacesItAndTheOldOneNeverReachesItsEnd) {
    engine::SceneObject& other = host.GetRuntime().CreateObject("Other");
    int oldFinished = 0, newFinished = 0;
    // The shared key is what makes the second call a replacement. The two effects move different
    // objects, so each one's influence can be seen separately.
    auto old = manager->AddEffect(
        "camera", std::make_shared<TranslateEffect>(0.1f, Vector3{5, 0, 0}, *piece, [&] { ++oldFinished; }));
    host.RunFrame();
    const Vector3 whereTheOldOneLeftIt = piece->GetTransform().GetPosition();
    manager->AddEffect("camera",
                       std::make_shared<TranslateEffect>(0.1f, Vector3{0, 0, 2}, other, [&] { ++newFinished; }));
    // 25 steps, five times the duration, so the old effect would have finished if it were still
    // being stepped.
    host.RunGameSeconds(0.5);

    EXPECT_EQ(oldFinished, 0);
    EXPECT_EQ(newFinished, 1);
    EXPECT_EQ(piece->GetTransform().GetPosition(), whereTheOldOneLeftIt) << "neither reset nor terminated";
    EXPECT_EQ(other.GetTransform().GetPosition(), (Vector3{0, 0, 2}));
}

TEST_F(EffectsTest, AKeyIsTheCountOfRunningEffectsAndTheKindsName) {
    for (int i = 0; i < 3; ++i) manager->AddEffect(std::make_shared<TranslateEffect>(1.0f, Vector3{}, *piece));
    // The count is taken before the effect is added: three are running, so the fourth gets the
    // number 3.
    auto fourth = manager->AddEffect(std::make_shared<TranslateEffect>(1.0f, Vector3{}, *piece));
    EXPECT_EQ(fourth->key, "3-TranslateEffect");
    EXPECT_EQ(manager->GetEffect("3-TranslateEffect"), fourth);
}

TEST_F(EffectsTest, AnUnknownKeyGivesNoEffectAndTheErrorLine) {
    EXPECT_EQ(manager->GetEffect("0-TranslateEffect"), nullptr);
    EXPECT_TRUE(host.GetLog().Contains(engine::LogLevel::Error, "The effect key does not exist."));
    manager->RemoveEffect("0-TranslateEffect", true); // does nothing
}

TEST_F(EffectsTest, RemovingAnEffectResetsItOrTerminatesIt) {
    manager->AddEffect("a", std::make_shared<LocalTranslateEffect>(1.0f, Vector3{1, 0, 0}, *piece));
    // 10 of 50 steps, a fifth of the way, so the piece stands at neither end and both reset and
    // termination must visibly move it.
    host.RunFrames(10);
    manager->RemoveEffect("a", true);
    EXPECT_EQ(piece->GetTransform().GetLocalPosition(), Vector3{});

    manager->AddEffect("b", std::make_shared<LocalTranslateEffect>(1.0f, Vector3{1, 0, 0}, *piece));
    host.RunFrames(10);
    manager->RemoveEffect("b", false);
    EXPECT_EQ(piece->GetTransform().GetLocalPosition(), (Vector3{1, 0, 0}));
    EXPECT_EQ(manager->Count(), 0u);
}

TEST_F(EffectsTest, AFinishedCallbackMayAddTheNextEffectWhichFirstAdvancesInTheNextStep) {
    std::vector<std::int64_t> stepsOfSecondEffect;
    // Lasts exactly one step, so its callback runs inside the manager's pass in the first frame.
    // The manager walks a copy of its table, which is why the effect added there is not stepped in
    // that same pass.
    manager->AddEffect(std::make_shared<TranslateEffect>(kStep, Vector3{1, 0, 0}, *piece, [&] {
        manager->AddEffect(std::make_shared<LocalTranslateEffect>(2 * kStep, Vector3{1, 0, 2}, *piece));
    }));
    host.RunFrame();
    EXPECT_EQ(piece->GetTransform().GetPosition(), (Vector3{1, 0, 0})) << "the first ended on its target";
    // The one left is the second effect; the first leaves the table after its callback has added
    // it.
    EXPECT_EQ(manager->Count(), 1u);
    host.RunFrame();
    // Two steps lead from z = 0 to z = 2, so the first of them ends at 1.
    EXPECT_NEAR(piece->GetTransform().GetPosition().z, 1.0f, 1e-5f) << "half way after one step of its own";
    host.RunFrame();
    EXPECT_EQ(manager->Count(), 0u);
}

TEST_F(EffectsTest, AnEffectWhoseObjectIsDestroyedEndsQuietlyWithoutItsCallback) {
    int finished = 0;
    manager->AddEffect(std::make_shared<TranslateEffect>(1.0f, Vector3{1, 0, 0}, *piece, [&] { ++finished; }));
    manager->AddEffect(std::make_shared<LocalTranslateEffect>(1.0f, Vector3{1, 0, 0}, *piece, [&] { ++finished; }));
    piece->Destroy();
    // 3 steps of the 50 that the effects would need, so an empty table cannot come from their time
    // running out.
    host.RunFrames(3);
    EXPECT_EQ(manager->Count(), 0u);
    EXPECT_EQ(finished, 0);
}

TEST_F(EffectsTest, ASceneWithItsOwnManagerLeavesTheFirstLiveAndEmptiesItsTable) {
    // 5 s is far longer than the frames run here, so the effect can only have left the table
    // through the newcomer's waking.
    manager->AddEffect(std::make_shared<TranslateEffect>(5.0f, Vector3{1, 0, 0}, *piece));
    host.GetRuntime().LoadScene("WithItsOwnManager");
    host.RunFrames(2);

    EXPECT_EQ(EffectManager::instance(), manager);
    EXPECT_EQ(manager->Count(), 0u);
    EXPECT_EQ(host.GetRuntime().FindObjectsOfType<EffectManager>().size(), 1u) << "the newcomer destroyed itself";
    engine::SceneObject& next = host.GetRuntime().CreateObject("Next");
    // Added to the manager that was kept, with a duration of one step, so a single frame shows
    // whether it is still being stepped.
    manager->AddEffect(std::make_shared<TranslateEffect>(kStep, Vector3{0, 1, 0}, next));
    host.RunFrame();
    EXPECT_EQ(next.GetTransform().GetPosition(), (Vector3{0, 1, 0})) << "the kept manager goes on stepping";
}

// The kinds that move values at a rate: each is made to go from its start to
// its target in 0.2 s (ten steps).
struct RateCase {
    // Shown in the trace, so a failure names the kind.
    const char* name;
    // Makes the effect on the scene's parts; returns a reading of the value.
    std::function<std::shared_ptr<Effect>(engine::SceneObject& ui, engine::SceneObject& world)> make;
    // Used before, during and after the run, so it must read the same property that the effect
    // changes.
    std::function<float(engine::SceneObject& ui, engine::SceneObject& world)> read;
    float start;
    float target;
};

// The start values match what the test builds: a white image and quad, a panel of 100 by 50 and an
// object at the origin. Both directions occur, since the held target is a minimum for a rising
// value and a maximum for a falling one. Widening covers 200 in 0.2 s, which is 20 per step, while
// heightening loses 3 per step.
const RateCase kRateCases[] = {
    {"FadeEffect",
     [](engine::SceneObject& ui, engine::SceneObject&) {
         return std::make_shared<FadeEffect>(0.0f, 0.2f, *ui.GetComponent<engine::Image>());
     },
     [](engine::SceneObject& ui, engine::SceneObject&) { return ui.GetComponent<engine::Image>()->color.a; }, 1, 0},
    {"WidenEffect",
     [](engine::SceneObject& ui, engine::SceneObject&) {
         return std::make_shared<WidenEffect>(300.0f, 0.2f, *ui.GetComponent<engine::RectTransform>());
     },
     [](engine::SceneObject& ui, engine::SceneObject&) {
         return ui.GetComponent<engine::RectTransform>()->GetSize().x;
     },
     100, 300},
    {"HeightenEffect",
     [](engine::SceneObject& ui, engine::SceneObject&) {
         return std::make_shared<HeightenEffect>(20.0f, 0.2f, *ui.GetComponent<engine::RectTransform>());
     },
     [](engine::SceneObject& ui, engine::SceneObject&) {
         return ui.GetComponent<engine::RectTransform>()->GetSize().y;
     },
     50, 20},
    {"LocalTranslateEffect",
     [](engine::SceneObject&, engine::SceneObject& world) {
         return std::make_shared<LocalTranslateEffect>(0.2f, Vector3{0, -4, 0}, world);
     },
     [](engine::SceneObject&, engine::SceneObject& world) { return world.GetTransform().GetLocalPosition().y; }, 0, -4},
    {"ChangeColorEffect",
     [](engine::SceneObject&, engine::SceneObject& world) {
         // Red falls by 0.8 in 0.2 s, or 0.08 per step, and stands at 0.6 after five. The other
         // channels are already at their targets.
         return std::make_shared<ChangeColorEffect>(0.2f, engine::Color(0.2f, 1, 1, 1),
                                                    *world.GetComponent<engine::QuadRenderer>());
     },
     [](engine::SceneObject&, engine::SceneObject& world) {
         return world.GetComponent<engine::QuadRenderer>()->material.color.r;
     },
     1, 0.2f},
};

TEST_F(EffectsTest, EachRateKindIsHalfWayAtHalfTheDurationAndEndsOnItsTarget) {
    for (const RateCase& kind : kRateCases) {
        SCOPED_TRACE(kind.name);
        // Fresh objects for each kind, because the effects leave their values changed. The panel
        // sits under a canvas.
        engine::SceneObject& canvas = host.GetRuntime().CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::SceneObject& ui = host.GetRuntime().CreateObject("Panel", &canvas);
        ui.AddComponent<engine::RectTransform>().SetSizeDelta({100, 50});
        ui.AddComponent<engine::Image>();
        engine::SceneObject& world = host.GetRuntime().CreateObject("Marker");
        world.AddComponent<engine::QuadRenderer>();
        int finished = 0;
        std::shared_ptr<Effect> effect = kind.make(ui, world);
        // Set from outside after the effect is made, so the cases need not take a callback.
        effect->finishedCallback = [&] { ++finished; };
        // Guards the case itself: with a wrong start the half-way check below would mean nothing.
        ASSERT_FLOAT_EQ(kind.read(ui, world), kind.start);
        manager->AddEffect(effect);

        host.RunFrames(5);
        // Five of ten steps. For the panel's width that is 100 + 5 * 20 = 200, the middle of 100
        // and 300.
        EXPECT_NEAR(kind.read(ui, world), (kind.start + kind.target) / 2, 1e-3f);
        EXPECT_EQ(finished, 0);
        // Eleven steps in all, one more than needed, because rounding may leave the tenth just
        // short of the target. The spare step cannot overshoot, as the value is held there.
        host.RunFrames(6);
        EXPECT_EQ(finished, 1);
        EXPECT_FLOAT_EQ(kind.read(ui, world), kind.target) << "stopped on the target, not past it";
        EXPECT_EQ(manager->Count(), 0u);

        // The effect has left the table, but the reference kept here holds it alive together with
        // its start value.
        effect->EffectReset();
        EXPECT_FLOAT_EQ(kind.read(ui, world), kind.start) << "reset puts back the start";
        canvas.Destroy();
        world.Destroy();
        host.RunFrame();
    }
}

TEST_F(EffectsTest, AColourChannelWithTooSmallARateTakesItsTargetAtOnce) {
    engine::QuadRenderer& quad = piece->AddComponent<engine::QuadRenderer>();
    quad.material.color = engine::Color(1, 1, 1, 1);
    // Red covers 0.5 in 1 s; blue only 0.005, a rate below 0.01.
    manager->AddEffect(std::make_shared<ChangeColorEffect>(1.0f, engine::Color(0.5f, 1, 0.995f, 1), quad));
    host.RunFrame();
    EXPECT_FLOAT_EQ(quad.material.color.b, 0.995f);
    // One step of red is 0.5 * 0.02 = 0.01, so it reads 0.99 while blue has already arrived.
    EXPECT_NEAR(quad.material.color.r, 1 - 0.5f * kStep, 1e-5f);
}

TEST_F(EffectsTest, AnEffectOfNoDurationReachesItsTargetInOneStep) {
    // With no duration the shared rate helper gives 1e9 per second, or 2e7 in one step, and the
    // value is then held at its target.
    manager->AddEffect(std::make_shared<LocalTranslateEffect>(0.0f, Vector3{2, 3, 4}, *piece));
    host.RunFrame();
    EXPECT_EQ(piece->GetTransform().GetLocalPosition(), (Vector3{2, 3, 4}));
    EXPECT_EQ(manager->Count(), 0u);
}

} // namespace
} // namespace match
