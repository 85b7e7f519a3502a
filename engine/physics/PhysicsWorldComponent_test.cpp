// The physics components in a real runtime: a frame of 0.02 real seconds at
// time scale 1 holds exactly one fixed step.
#include "engine/physics/PhysicsWorldComponent.h"

#include "engine/physics/RigidBoxComponent.h"
#include "engine/runtime/ManualClock.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr double OneStep = 0.02;

// A started runtime with a world object and a floor whose top is at y = 0.
class PhysicsComponentsTest : public testing::Test {
protected:
    PhysicsComponentsTest() { world.GetWorld().AddStaticBox({0, -0.5f, 0}, {10, 0.5f, 10}); }
    RigidBoxComponent& MakeDie(Vector3 position) {
        SceneObject& die = runtime.CreateObject("Dice", &worldObject);
        // Placed before the component is added, so the die's body starts here.
        die.GetTransform().SetPosition(position);
        return die.AddComponent<RigidBoxComponent>(world);
    }
    void RunFrames(int frames, double seconds = OneStep) {
        for (int i = 0; i < frames; ++i) runtime.RunFrame(seconds);
    }

    // Runs inside the initialiser of worldObject, so the runtime has started before the first
    // object is made.
    static Runtime& Started(Runtime& runtime) {
        runtime.AddScene("InGame", [](Scene&) {});
        runtime.Start();
        return runtime;
    }

    // The order of these members matters: the runtime points to the clock, and the objects belong
    // to the runtime.
    ManualClock clock;
    Runtime runtime{{.clock = &clock, .rendering = false}};
    SceneObject& worldObject = Started(runtime).CreateObject("DicesWorld");
    PhysicsWorldComponent& world = worldObject.AddComponent<PhysicsWorldComponent>();
};

TEST_F(PhysicsComponentsTest, TheWorldMovesOnlyInFixedSteps) {
    RigidBoxComponent& die = MakeDie({0, 5, 0});
    PhysicsWorld reference;
    reference.AddStaticBox({0, -0.5f, 0}, {10, 0.5f, 10});
    RigidBox& expected = reference.AddBox({}, {0, 5, 0});

    // Four frames of 0.01 s hold 0.04 s, which is two fixed steps.
    RunFrames(4, OneStep / 2);  // two steps' worth in four frames
    for (int i = 0; i < 2; ++i) reference.Step(0.02f);
    // Compared exactly: the same start and the same step lengths must give the same floats as a
    // bare world.
    EXPECT_EQ(die.Position(), expected.Position());
    RunFrames(10);
    for (int i = 0; i < 10; ++i) reference.Step(0.02f);
    EXPECT_EQ(die.Position(), expected.Position());
}

TEST_F(PhysicsComponentsTest, TheObjectFollowsItsBody) {
    RigidBoxComponent& die = MakeDie({0, 5, 0});
    die.AddAngularVelocity({0, 3, 0});
    RunFrames(20);
    const Transform& transform = die.GetObject().GetTransform();
    EXPECT_EQ(transform.GetPosition(), die.Position());
    EXPECT_LT(transform.GetPosition().y, 5);
    EXPECT_NEAR(Quaternion::Angle(transform.GetRotation(), die.Rotation()), 0, 0.01f);
    die.Teleport({2, 6, 1});
    // No frame has run since the teleport, so the object must have moved with the call itself.
    EXPECT_EQ(transform.GetPosition(), (Vector3{2, 6, 1}));
}

TEST_F(PhysicsComponentsTest, ContactsAreRaisedInTheContactStageOfTheirStep) {
    // The die's underside hangs 0.05 above the floor, so it lands well within the 50 frames, which
    // are one second.
    RigidBoxComponent& die = MakeDie({0, 0.55f, 0});
    int began = 0;
    bool inFixedStep = false;
    auto connection = die.ContactBegan().Connect([&] {
        ++began;
        inFixedStep = runtime.GetTime().InFixedStep();
    });
    RunFrames(50);
    EXPECT_EQ(began, 1);
    EXPECT_TRUE(inFixedStep);
}

TEST_F(PhysicsComponentsTest, AWorldSwitchedOffStandsStill) {
    RigidBoxComponent& die = MakeDie({0, 5, 0});
    worldObject.SetActive(false);
    RunFrames(10);
    // Ten frames of gravity would have moved it, so equality shows that no step ran.
    EXPECT_EQ(die.Position(), (Vector3{0, 5, 0}));
    worldObject.SetActive(true);
    // A single frame is enough to show that enabling connects the world again.
    RunFrames(1);
    EXPECT_LT(die.Position().y, 5);
}

TEST_F(PhysicsComponentsTest, ADieUsedBeforeItWakesIsAnError) {
    SceneObject& inactive = runtime.CreateObject("Hidden");
    inactive.SetActive(false);
    // The parent is inactive, so the new component does not wake, and using it must throw.
    RigidBoxComponent& die = runtime.CreateObject("Dice", &inactive).AddComponent<RigidBoxComponent>(world);
    EXPECT_THROW(die.LinearSpeed(), std::logic_error);
}

} // namespace
} // namespace engine
