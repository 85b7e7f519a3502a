/*
 * Runs PhysicsWorld directly, without the runtime, and checks two things. The first tests throw
 * unit dice onto a walled board and look at rest, faces, repeatability, teleporting and spin
 * limits. The ContactEvents tests then count begin events for boxes and trigger volumes. Random
 * throws use fixed seeds, so a failure can be repeated.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <set>

namespace engine {
namespace {

constexpr float Step = 0.02f;

// Face markers of a unit die: marker i sits on the face showing i + 1.
const std::array<Vector3, 6> FaceMarkers{Vector3{0, 0.5f, 0}, Vector3{0.5f, 0, 0}, Vector3{0, 0, 0.5f},
                                         Vector3{0, 0, -0.5f}, Vector3{-0.5f, 0, 0}, Vector3{0, -0.5f, 0}};

// The face whose marker stands highest, the first of equal heights winning.
int FaceOnTop(const DieBody& die) {
    int face = 1;
    // Lower than any marker, as these lie half a unit from the centre, so the first marker is
    // taken at once.
    float highest = die.Position().y - 10;
    for (int i = 0; i < 6; ++i) {
        const float height = die.WorldPoint(FaceMarkers[i]).y;
        // A strict comparison, which leaves a tie with the lower face number.
        if (height > highest) {
            highest = height;
            face = i + 1;
        }
    }
    return face;
}

// Gives 0.5 for a die lying flat and about 0.35 for one balanced on an edge at 45 degrees.
float TopMarkerHeightAboveCentre(const DieBody& die) {
    return die.WorldPoint(FaceMarkers[FaceOnTop(die) - 1]).y - die.Position().y;
}

// The match board: its top at y = 0 over x -18.5..-1.5 and z 4.3..8.5, with
// walls around it higher than any drop.
void AddWalledBoard(PhysicsWorld& world) {
    world.AddStaticBox({-10, -2, 6.4f}, {8.5f, 2, 2.1f});
    // Spans z 0.3 to 4.3 and y -1 to 31: its inner side is flush with the board's edge and it
    // starts below the board's top, so no gap is left.
    world.AddStaticBox({-10, 15, 2.3f}, {12, 16, 2});
    world.AddStaticBox({-10, 15, 10.5f}, {12, 16, 2});
    world.AddStaticBox({-20.5f, 15, 6.4f}, {2, 16, 6});
    world.AddStaticBox({0.5f, 15, 6.4f}, {2, 16, 6});
}

// A throw as the dice do it: a drop point above the board, then a spin.
void Throw(DieBody& die, std::mt19937& random) {
    auto draw = [&random](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    // Each draw is a statement of its own, which fixes the order in which the seed's numbers are
    // used.
    const float x = draw(-5, 5);
    const float y = draw(10, 15);
    const float z = draw(-5, -4.3f);
    // Lands in x -15 to -5, y 10 to 15 and z 6 to 6.7, which is inside the walls.
    die.Teleport({-10 + x, y, 11 + z});
    const float spinX = draw(0.5f, 3);
    const float spinY = draw(0.5f, 3);
    const float spinZ = draw(0.5f, 3);
    // Asks for 40 to 240 radians per second about each axis, before the box's own limit. The spin
    // adds to whatever the die still has, since Teleport keeps it.
    die.AddAngularVelocity(Vector3{spinX, spinY, spinZ} * 80);
}

// Steps until every die is slower than the dice's rest threshold; the number
// of steps taken, or -1 when the bound passed first.
int StepUntilAtRest(PhysicsWorld& world, const std::vector<RigidBox*>& dice, int maxSteps) {
    for (int step = 1; step <= maxSteps; ++step) {
        world.Step(Step);
        world.DispatchContacts();
        bool resting = true;
        // The dice must be slow in the same step; one that stopped earlier may be hit again.
        for (const RigidBox* die : dice) resting = resting && die->LinearSpeed() < 0.002f;
        if (resting) return step;
    }
    return -1;
}

constexpr int RestBound = 1500;  // 30 s of game time

TEST(PhysicsWorld, ThrownDiceComeToRestFlatOnTheBoard) {
    PhysicsWorld world;
    AddWalledBoard(world);
    RigidBox& first = world.AddBox({}, {-12, 20, 6});
    RigidBox& second = world.AddBox({}, {-8, 20, 6});
    std::mt19937 random(7);
    Throw(first, random);
    Throw(second, random);
    ASSERT_GT(StepUntilAtRest(world, {&first, &second}, RestBound), 0);
    for (const RigidBox* die : {&first, &second}) {
        // A die lying flat on the board at y = 0 has its centre at half its edge length.
        EXPECT_NEAR(die->Position().y, 0.5f, 0.05f);
        EXPECT_NEAR(TopMarkerHeightAboveCentre(*die), 0.5f, 0.02f) << "the die rests on an edge";
        EXPECT_GE(FaceOnTop(*die), 1);
        EXPECT_LE(FaceOnTop(*die), 6);
    }
}

TEST(PhysicsWorld, ManySeededThrowsShowEveryFace) {
    PhysicsWorld world;
    AddWalledBoard(world);
    RigidBox& first = world.AddBox({}, {-12, 20, 6});
    RigidBox& second = world.AddBox({}, {-8, 20, 6});
    std::mt19937 random(2024);
    // Indexed by the face itself, 1 to 6, so entry 0 stays unused.
    std::array<int, 7> seen{};
    // 150 throws of two dice give 300 results, about 50 a face, so a missing face points to a
    // fault rather than to chance.
    for (int round = 0; round < 150; ++round) {
        Throw(first, random);
        Throw(second, random);
        ASSERT_GT(StepUntilAtRest(world, {&first, &second}, RestBound), 0) << "throw " << round;
        ++seen[FaceOnTop(first)];
        ++seen[FaceOnTop(second)];
    }
    for (int face = 1; face <= 6; ++face) EXPECT_GT(seen[face], 0) << "face " << face << " never came up";
}

TEST(PhysicsWorld, TheSameThrowsGiveTheSameResult) {
    auto finalPositions = [] {
        PhysicsWorld world;
        AddWalledBoard(world);
        RigidBox& die = world.AddBox({}, {-10, 20, 6});
        std::mt19937 random(99);
        std::vector<float> positions;
        // Several rounds in one world, so that state left over from an earlier throw is compared
        // as well.
        for (int round = 0; round < 3; ++round) {
            Throw(die, random);
            StepUntilAtRest(world, {&die}, RestBound);
            positions.insert(positions.end(), {die.Position().x, die.Position().y, die.Position().z});
        }
        return positions;
    };
    // Each call builds a new world and generator from the same seed, and the floats must match
    // exactly.
    EXPECT_EQ(finalPositions(), finalPositions());
}

TEST(PhysicsWorld, TeleportKeepsRotationAndVelocity) {
    // Without gravity nothing but the calls below changes the body.
    PhysicsWorld world({0, 0, 0});
    // A turn of 90 degrees uses the sine and cosine of 45 degrees, both the square root of 0.5.
    const Quaternion quarterTurnAboutY{0, std::sqrt(0.5f), 0, std::sqrt(0.5f)};
    RigidBox& box = world.AddBox({}, {0, 0, 0}, quarterTurnAboutY);
    box.AddAngularVelocity({1, 2, 3});
    box.AddAngularVelocity({1, 1, 1});  // within the spin limit
    box.Teleport({4, 5, 6});
    EXPECT_EQ(box.Position(), (Vector3{4, 5, 6}));
    EXPECT_NEAR(box.Rotation().y, quarterTurnAboutY.y, 1e-6f);
    EXPECT_NEAR(box.Rotation().w, quarterTurnAboutY.w, 1e-6f);
    EXPECT_EQ(box.AngularVelocity(), (Vector3{2, 3, 4}));
    // The local +x face marker of a box turned a quarter about y points at -z.
    const Vector3 marker = box.WorldPoint({0.5f, 0, 0});
    EXPECT_NEAR(marker.x, 4, 1e-5f);
    EXPECT_NEAR(marker.z, 5.5f, 1e-5f);
}

TEST(PhysicsWorld, SpinIsCutBackToTheBoxLimit) {
    PhysicsWorld world({0, 0, 0});
    RigidBoxSettings settings;
    settings.maxAngularSpeed = 10;
    RigidBox& box = world.AddBox(settings, {0, 0, 0});
    // The spin has length 50 and the limit is 10, so it is scaled by 0.2 to (6, 0, 8), keeping its
    // axis.
    box.AddAngularVelocity({30, 0, 40});
    EXPECT_NEAR(box.AngularVelocity().x, 6, 1e-4f);
    EXPECT_NEAR(box.AngularVelocity().z, 8, 1e-4f);
    box.AddAngularVelocity({-6, 0, -8});
    EXPECT_EQ(box.AngularVelocity(), (Vector3{0, 0, 0}));
}

TEST(PhysicsWorld, TeleportWakesASleepingBody) {
    PhysicsWorld world;
    world.AddStaticBox({0, -0.5f, 0}, {10, 0.5f, 10});
    RigidBox& box = world.AddBox({}, {0, 0.5f, 0});
    // Allows up to 8 s, as Bullet lets a body sleep only after it has been slow for a while.
    for (int i = 0; i < 400 && !box.IsSleeping(); ++i) world.Step(Step);
    ASSERT_TRUE(box.IsSleeping());
    box.Teleport({0, 3, 0});
    world.Step(Step);
    EXPECT_FALSE(box.IsSleeping());
    // A body still asleep would hang at y = 3, since Bullet does not move sleeping bodies.
    EXPECT_LT(box.Position().y, 3);
}

TEST(PhysicsWorld, AMovingBoxNeedsAMass) {
    PhysicsWorld world;
    RigidBoxSettings massless;
    // Bullet would take a mass of 0 for a static body.
    massless.mass = 0;
    EXPECT_THROW(world.AddBox(massless, {0, 1, 0}), std::invalid_argument);
}

// A floor with its top at y = 0 and boxes without restitution, so that a landing does not bounce
// and count as several contacts.
class ContactEvents : public testing::Test {
protected:
    ContactEvents() {
        world.AddStaticBox({0, -0.5f, 0}, {10, 0.5f, 10}, {0.6f, 0});
        settings.restitution = 0;
    }
    void Run(int steps) {
        for (int i = 0; i < steps; ++i) {
            world.Step(Step);
            world.DispatchContacts();
        }
    }
    PhysicsWorld world;
    RigidBoxSettings settings;
};

TEST_F(ContactEvents, ContactBeginFiresOncePerNewContact) {
    RigidBox& box = world.AddBox(settings, {0, 1.5f, 0});
    int began = 0;
    auto connection = box.ContactBegan().Connect([&began] { ++began; });
    Run(300);
    EXPECT_EQ(began, 1) << "resting on the board is one contact";
    // Lifting the box ends the old contact, so the pair can begin again.
    box.Teleport({0, 2.5f, 0});
    Run(300);
    EXPECT_EQ(began, 2) << "landing again is a new contact";
}

TEST_F(ContactEvents, EventsWaitForTheDispatch) {
    RigidBox& box = world.AddBox(settings, {0, 0.55f, 0});
    int began = 0;
    auto connection = box.ContactBegan().Connect([&began] { ++began; });
    // Stepping without dispatching: the landing is recorded but its event waits.
    for (int i = 0; i < 50; ++i) world.Step(Step);
    EXPECT_EQ(began, 0);
    world.DispatchContacts();
    EXPECT_EQ(began, 1);
    // The first dispatch emptied the queue, and a box that keeps resting adds nothing to it.
    world.DispatchContacts();
    EXPECT_EQ(began, 1);
}

TEST_F(ContactEvents, BothBoxesOfAContactHearOfIt) {
    // Starts resting on the floor with its top at y = 1; the upper box has its underside at 1.5
    // and falls half a unit.
    RigidBox& lower = world.AddBox(settings, {0, 0.5f, 0});
    RigidBox& upper = world.AddBox(settings, {0, 2, 0});
    int lowerBegan = 0;
    int upperBegan = 0;
    auto lowerConnection = lower.ContactBegan().Connect([&] { ++lowerBegan; });
    auto upperConnection = upper.ContactBegan().Connect([&] { ++upperBegan; });
    Run(300);
    EXPECT_EQ(lowerBegan, 2) << "the board, then the box landing on it";
    EXPECT_EQ(upperBegan, 1);
}

TEST_F(ContactEvents, AHandlerMayMoveTheBody) {
    RigidBox& box = world.AddBox(settings, {0, 1, 0});
    int began = 0;
    auto connection = box.ContactBegan().Connect([&] {
        // Moves the box on the first landing alone; otherwise it would be lifted again after each
        // one.
        if (++began == 1) box.Teleport({0, 3, 0});
    });
    Run(400);
    EXPECT_EQ(began, 2);
}

TEST_F(ContactEvents, ATriggerReportsEntryAndLetsTheBoxThrough) {
    // Fills y 2.75 to 3.25, right in the path of the box falling from 6.
    TriggerVolume& trigger = world.AddTrigger({1, 0.25f, 1}, {0, 3, 0});
    RigidBox& box = world.AddBox(settings, {0, 6, 0});
    int entered = 0;
    int began = 0;
    auto triggerConnection = trigger.Entered().Connect([&entered] { ++entered; });
    auto boxConnection = box.ContactBegan().Connect([&began] { ++began; });
    Run(300);
    // The box overlaps the volume for several steps, which still counts as one entry.
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(began, 1) << "only the board touches the box";
    EXPECT_NEAR(box.Position().y, 0.5f, 0.05f);
}

TEST_F(ContactEvents, AFaceMarkerTriggerFollowsItsBoxAndEntersTheBoard) {
    RigidBox& box = world.AddBox(settings, {0, 3, 0});
    // Reaches 0.1 below the box's underside, so it dips into the floor when the box rests; the top
    // one ends near y = 1 and meets nothing.
    TriggerVolume& bottom = world.AddTrigger({0.1f, 0.1f, 0.1f}, box, {0, -0.5f, 0});
    TriggerVolume& top = world.AddTrigger({0.1f, 0.1f, 0.1f}, box, {0, 0.5f, 0});
    int bottomEntered = 0;
    int topEntered = 0;
    auto bottomConnection = bottom.Entered().Connect([&] { ++bottomEntered; });
    auto topConnection = top.Entered().Connect([&] { ++topEntered; });
    Run(300);
    EXPECT_EQ(bottomEntered, 1) << "the bottom marker meets the board, never its own box";
    EXPECT_EQ(topEntered, 0);
    world.Step(Step);
    const Vector3 expected = box.WorldPoint({0, 0.5f, 0});
    // The volume was placed before this last step moved the box, but a resting box hardly moves,
    // so the small tolerance covers the lag.
    EXPECT_NEAR(top.Position().y, expected.y, 1e-4f);
}

} // namespace
} // namespace engine
