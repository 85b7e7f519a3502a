/*
 * Throws the two dice and checks what they report, in two ways. The first fixture builds the match
 * dice with rigid bodies and seeds the random source before a throw, so a failing roll can be
 * repeated. The second wires the dice to bodies that stay as the test leaves them, which makes the
 * timing of a reading predictable to within a few frames. Both run on the same host object, whose
 * throw helper steps the game until the callback has reported and hands back a record that later
 * reports still reach.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/AudioManager.h"
#include "app/GameManager.h"
#include "app/GamePictures.h"
#include "app/GameSounds.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/physics/RigidBox.h"
#include "engine/testhost/TestHost.h"
#include "match/DicesBuilder.h"

namespace match {
namespace {

using engine::Quaternion;
using engine::Vector3;

// What the throw callback reported. The callback and the test share one instance, so a second
// report shows up as a count of 2 even after the helper has returned.
struct Roll {
    std::vector<int> faces;
    bool isDouble = false;
    int reports = 0;
    double at = 0; // game seconds after the throw
};

// The runtime with the application object (for the sound setting) and the
// sound manager with the die's knock.
class DiceHost {
public:
    // The scene is registered before the start, and the two manager objects are created once the
    // runtime is running.
    DiceHost() {
        host.GetRuntime().AddScene("InGame", [](engine::Scene&) {});
        host.Start();
        engine::Runtime& runtime = host.GetRuntime();
        gameManager = &runtime.CreateObject("GameManager").AddComponent<GameManager>();
        audio =
            &runtime.CreateObject("AudioManager")
                 .AddComponent<app::AudioManager>(backend, app::GameSounds::Effects(assets), std::vector<app::Audio>{});
    }

    // Throws and runs until the dice report, at most 10 s; the roll keeps
    // counting reports that come later.
    std::shared_ptr<Roll> Throw(Dices& dices) {
        // Shared ownership, because the dice hold the callback and may still call it after this
        // function has returned.
        auto roll = std::make_shared<Roll>();
        const double start = Now();
        dices.ThrowDices([this, roll, start](std::vector<int> faces, bool isDouble) {
            roll->faces = faces;
            roll->isDouble = isDouble;
            roll->at = Now() - start;
            ++roll->reports;
        });
        // An expectation and not an assertion, since gtest's fatal assertions cannot be used in a
        // function that returns a value. After a timeout the roll comes back with no faces, so
        // callers that index them check the size first.
        EXPECT_TRUE(host.RunUntil([&] { return roll->reports > 0; }, 10));
        return roll;
    }

    double Now() { return host.GetRuntime().GetTime().GetTime(); }

    // How often the die's knock started.
    int Knocks() {
        // No voice record for the clip counts as no knock, so the count can be asked before the
        // first sound.
        const engine::VoiceRecord* voice = backend.FindByClip(audio->GetSfx("Die")->GetClip()->Name());
        return voice ? voice->starts : 0;
    }

    const engine::Resources assets{engine::Resources::DefaultAssetsFolder()};
    engine::TestHost host;
    engine::RecordingAudioBackend backend;
    GameManager* gameManager = nullptr;
    app::AudioManager* audio = nullptr;
};

// ---- The dice of the match scene, with their real bodies

class PhysicalDiceTest : public testing::Test {
protected:
    // The cast is unchecked. It holds here because DicesBuilder made these dice; over a
    // ScriptedBody it would be undefined behaviour.
    engine::RigidBox& BodyOf(int die) {
        return static_cast<engine::RigidBox&>(dices.dices[static_cast<std::size_t>(die)]->GetBody());
    }
    bool AllAsleep() { return BodyOf(0).IsSleeping() && BodyOf(1).IsSleeping(); }

    // Faces in the order of the dice, whereas a report lists them in the order the dice came to
    // rest. Sort both before comparing them.
    std::vector<int> FacesShown() const {
        std::vector<int> faces;
        for (const engine::Ref<Dice>& die : dices.dices) faces.push_back(die->GetDiceResult());
        return faces;
    }

    // The order of these three members matters: the pictures load through the world's assets, and
    // the dice are built from the world's runtime and the pictures.
    DiceHost world;
    app::GamePictures pictures{world.assets, 1};
    Dices& dices = DicesBuilder::Build(world.host.GetRuntime(), DicesPlacement{}, pictures);
};

TEST_F(PhysicalDiceTest, OverManySeedsEveryRollIsTwoFacesThatTheDiceShowOnceAtRestOverTheBoard) {
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding inside the loop makes each roll depend on its own seed, so the number in the
        // trace is enough to replay a failure.
        world.host.GetRandom().Seed(seed);
        std::shared_ptr<Roll> roll = world.Throw(dices);
        ASSERT_EQ(roll->faces.size(), 2u);
        for (int face : roll->faces) EXPECT_TRUE(face >= 1 && face <= 6) << face;
        EXPECT_EQ(roll->isDouble, roll->faces[0] == roll->faces[1]);
        EXPECT_GE(roll->at, Dices::kFirstReading);

        // The report may come before the bodies sleep, so wait for both before comparing it with
        // the dice. The extra time also gives a wrong second report the chance to be counted.
        ASSERT_TRUE(world.host.RunUntil([&] { return AllAsleep(); }, 10));
        EXPECT_EQ(roll->reports, 1);
        // A report of {5, 2} and dice showing {2, 5} are the same roll, hence the sorting.
        std::vector<int> reported = roll->faces, shown = FacesShown();
        std::sort(reported.begin(), reported.end());
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(reported, shown) << "the dice still show the roll";
        for (const engine::Ref<Dice>& die : dices.dices) {
            Vector3 at = die->GetBody().Position();
            const float slack = Dices::kEdgeSlack;
            EXPECT_TRUE(at.x >= dices.minX - slack && at.x <= dices.maxX + slack && at.z >= dices.minZ - slack &&
                        at.z <= dices.maxZ + slack)
                << "over the board: " << at.x << ", " << at.z;
            // Flat on a face, on the board or on the other die, never cocked on an edge.
            const Vector3 top = die->GetBody().WorldPoint(DicesBuilder::FaceCentre(die->GetDiceResult()));
            // The centre of a face lies 0.5 from the centre of the die. Squarely up, the
            // difference in height is 0.5; on an edge at 45 degrees it would be about 0.35. The
            // tolerance of 0.01 admits a tilt of roughly 11 degrees.
            EXPECT_NEAR(top.y - at.y, 0.5f, 0.01f) << "the face read is squarely up";
        }
        // Hidden again with one frame run, so the next seed starts from dice that are put away.
        dices.Hide();
        world.host.RunFrame();
    }
}

TEST_F(PhysicalDiceTest, EveryFaceComesUpAboutAsOftenAsAnyOther) {
    constexpr int kThrows = 300;
    // Indexed by the face itself, so slot 0 stays unused.
    std::array<int, 7> counts{};
    for (int i = 0; i < kThrows; ++i) {
        // Seeds 1000 to 1299, apart from the 1 to 40 of the test above.
        world.host.GetRandom().Seed(1000 + static_cast<std::uint32_t>(i));
        std::shared_ptr<Roll> roll = world.Throw(dices);
        for (int face : roll->faces) ++counts[static_cast<std::size_t>(face)];
        dices.Hide();
        world.host.RunFrame();
    }
    // 300 throws of two dice give 600 faces, 100 expected for each of the six.
    const double expected = 2.0 * kThrows / 6;
    double chiSquare = 0;
    for (int face = 1; face <= 6; ++face) {
        double off = counts[static_cast<std::size_t>(face)] - expected;
        // A face seen 110 times adds 10 * 10 / 100 = 1 to the sum.
        chiSquare += off * off / expected;
    }
    // Five degrees of freedom: a fair die stays below 15.1 in 99 of 100 samples.
    EXPECT_LT(chiSquare, 15.1) << counts[1] << " " << counts[2] << " " << counts[3] << " " << counts[4] << " "
                               << counts[5] << " " << counts[6];
}

TEST_F(PhysicalDiceTest, ThrownDiceKnockAtRandomPitchesOnlyWhileTheSoundSettingIsOn) {
    // Below 1 the knock returns before it touches the audio source, so a whole throw must leave
    // the count at zero.
    world.gameManager->SetSFXVolumeValue(0);
    world.Throw(dices);
    EXPECT_EQ(world.Knocks(), 0);
    dices.Hide();
    world.host.RunFrame();

    world.gameManager->SetSFXVolumeValue(1);
    std::vector<float> pitches, volumes;
    engine::AudioSource& knock = *world.audio->GetSfx("Die");
    // 150 frames of 0.02 s cover 3 s. Pitch and volume are sampled frame by frame because the next
    // knock overwrites them on the same source.
    for (int frame = 0; frame < 150; ++frame) {
        if (frame == 0) dices.ThrowDices({});
        world.host.RunFrame();
        if (knock.IsPlaying()) {
            pitches.push_back(knock.GetPitch());
            volumes.push_back(knock.GetVolume());
        }
    }
    EXPECT_GT(world.Knocks(), 0);
    // Without a sample the two loops below would pass without checking anything.
    ASSERT_FALSE(pitches.empty());
    for (float pitch : pitches) EXPECT_TRUE(pitch >= 0.7f && pitch <= 1.0f) << pitch;
    for (float volume : volumes) EXPECT_TRUE(volume >= 0.5f && volume <= 1.0f) << volume;
}

TEST_F(PhysicalDiceTest, ADieThatLeavesTheBoardIsBroughtBackAtItsHeight) {
    dices.Show();
    // Outside on two sides at once, 3 past the greatest x and 2 before the least z, so both limits
    // are tested in one frame.
    BodyOf(0).Teleport({dices.maxX + 3, 4, dices.minZ - 2});
    world.host.RunFrame();
    Vector3 at = BodyOf(0).Position();
    EXPECT_LE(at.x, dices.maxX);
    EXPECT_GE(at.z, dices.minZ);
    // Started at 4; the margin of 0.5 leaves room for the fall during one frame.
    EXPECT_GT(at.y, 3.5f) << "the height is not touched";
    // The shadow takes its place from the object's transform, so the object has to move along with
    // the body.
    EXPECT_EQ(dices.dices[0]->GetObject().GetTransform().GetLocalPosition().x, at.x) << "the die's object follows";
}

// ---- The reading, over scripted bodies

// A die's body that stays where the test puts it, turned as the test says.
class ScriptedBody : public engine::DieBody {
public:
    Vector3 Position() const override { return position; }
    Quaternion Rotation() const override { return rotation; }
    // Moves the body and nothing else: rotation and speed stay, so a die settled before a throw is
    // still settled after it.
    void Teleport(Vector3 to) override { position = to; }
    // Adds up the spins it is given without turning the body, so a test can read back what the
    // throw applied.
    void AddAngularVelocity(Vector3 change) override { spin = spin + change; }
    float LinearSpeed() const override { return speed; }
    // Turned first, then moved, so a face marker's local centre gives its height in the world.
    Vector3 WorldPoint(Vector3 local) const override { return position + rotation * local; }
    base::Event<>& ContactBegan() override { return contact; }

    Vector3 position{0, 0.5f, 0};
    Quaternion rotation;
    Vector3 spin;
    // Above zero the die counts as still moving; the tests set 0 to bring it to rest.
    float speed = 1;
    base::Event<> contact;
};

// Turns that bring each face up (right-handed about the axis).
Quaternion FaceUp(int face) {
    // Opposite faces need opposite turns and add up to 7: 2 and 5 about x, 3 and 4 about z, 1 and
    // 6 half a turn apart. A number outside 2 to 6 gives no turn, which leaves face 1 up.
    switch (face) {
    case 2:
        return Quaternion::AngleAxis(-90, {1, 0, 0});
    case 3:
        return Quaternion::AngleAxis(90, {0, 0, 1});
    case 4:
        return Quaternion::AngleAxis(-90, {0, 0, 1});
    case 5:
        return Quaternion::AngleAxis(90, {1, 0, 0});
    case 6:
        return Quaternion::AngleAxis(180, {1, 0, 0});
    default:
        return Quaternion::Identity();
    }
}

class DiceReadingTest : public testing::Test {
protected:
    // Builds by hand the parts the reading needs: a group with its origin and board objects, and
    // two dice with six face markers each.
    DiceReadingTest() {
        engine::Runtime& runtime = world.host.GetRuntime();
        engine::SceneObject& group = runtime.CreateObject("dice");
        dices = &group.AddComponent<Dices>();
        dices->cam = runtime.CreateObject("throw origin", &group);
        dices->boardCollider = runtime.CreateObject("board collider", &group);
        for (std::size_t index = 0; index < bodies.size(); ++index) {
            engine::SceneObject& object = runtime.CreateObject("die", &group);
            Dice& die = object.AddComponent<Dice>();
            // Markers are added in face order, so the entry at index 0 belongs to face 1. Another
            // order would change the number read.
            for (int face = 1; face <= Dice::kFaces; ++face) {
                engine::SceneObject& marker = runtime.CreateObject("face", &object);
                marker.GetTransform().SetLocalPosition(DicesBuilder::FaceCentre(face));
                die.diceSides.emplace_back(marker);
            }
            // The die works on the fixture's own body, so what a test writes there counts at the
            // next reading.
            die.SetBody(bodies[index]);
            dices->dices.emplace_back(die);
        }
    }

    // Every die tumbling again, as before the first throw.
    void Unsettle() {
        // The position is left alone, as the next throw sets it.
        for (ScriptedBody& body : bodies) {
            body.rotation = Quaternion::Identity();
            body.speed = 1;
        }
    }

    // Puts a die down with that face up.
    void Settle(int die, int face) {
        ScriptedBody& body = bodies[static_cast<std::size_t>(die)];
        body.rotation = FaceUp(face);
        body.position = {0, 0.5f, 0};
        body.speed = 0;
    }

    DiceHost world;
    std::array<ScriptedBody, 2> bodies;
    Dices* dices = nullptr;
};

TEST_F(DiceReadingTest, TheFaceReadIsTheOneWhoseMarkerStandsHighest) {
    const Dice& die = *dices->dices[0];
    for (int face = 1; face <= 6; ++face) {
        SCOPED_TRACE(face);
        bodies[0].rotation = FaceUp(face);
        EXPECT_EQ(die.GetDiceResult(), face);
    }
    // Balanced on the edge between two faces, and any turn at all: one of the six.
    bodies[0].rotation = Quaternion::AngleAxis(-45, {1, 0, 0});
    // At 45 degrees the markers of faces 1 and 2 are equally high, about 0.35 above the centre, so
    // rounding decides and either answer is accepted.
    int onEdge = die.GetDiceResult();
    EXPECT_TRUE(onEdge == 1 || onEdge == 2) << onEdge;
    bodies[0].rotation = Quaternion::Euler(33, 71, 190);
    int anyTurn = die.GetDiceResult();
    EXPECT_TRUE(anyTurn >= 1 && anyTurn <= 6) << anyTurn;
}

TEST_F(DiceReadingTest, EqualFacesAreADoubleAndTheFacesComeInTheOrderTheDiceRested) {
    struct Case {
        const char* name;
        int first, second;
        bool isDouble;
    };
    for (const Case& c : {Case{"a double", 4, 4, true}, Case{"two faces", 5, 2, false}}) {
        SCOPED_TRACE(c.name);
        // Needed for the second case, which would otherwise begin with both dice at rest from the
        // first.
        Unsettle();
        dices->ThrowDices([](std::vector<int>, bool) {});
        // The second die rests first.
        Settle(1, c.second);
        // Past the first reading at 1 s, so the resting second die is read while the first still
        // moves.
        world.host.RunGameSeconds(1.5);
        Settle(0, c.first);
        // The first die was settled just now and no frame has run since, so it cannot have been
        // read yet.
        EXPECT_EQ(dices->dicesValues.size(), 1u) << "one die read so far";
        world.host.RunUntil([&] { return !dices->dicesThrowed; }, 5);
        // For the case 5 and 2 the list is {2, 5}, the reverse of the order of the dice, and the
        // sum is 7.
        EXPECT_EQ(dices->dicesValues, (std::vector<int>{c.second, c.first}));
        EXPECT_EQ(dices->dicesSum, c.first + c.second);
    }
}

TEST_F(DiceReadingTest, TheReportSaysADoubleForEqualFaces) {
    // Settled before the throw, which moves the bodies but keeps their rotation and zero speed, so
    // both dice can be read at the first opportunity.
    Settle(0, 6);
    Settle(1, 6);
    std::shared_ptr<Roll> roll = world.Throw(*dices);
    EXPECT_EQ(roll->faces, (std::vector<int>{6, 6}));
    EXPECT_TRUE(roll->isDouble);
    EXPECT_NEAR(roll->at, 1.0, 0.05) << "at rest: read from 1 s after the throw";
}

TEST_F(DiceReadingTest, DiceThatNeverRestAreReadWhenTheSharedCounterRunsOut) {
    // Both wait from 1 s and count the frame twice: out after about 2 s more.
    std::shared_ptr<Roll> both = world.Throw(*dices);
    // The bodies keep their speed of 1. Two dice counting together use up 4 s of counter in 2 s,
    // which on top of the first second gives 3 s.
    EXPECT_NEAR(both->at, 3.0, 0.05);
    EXPECT_EQ(both->faces.size(), 2u);
    for (int face : both->faces) EXPECT_TRUE(face >= 1 && face <= 6);

    // One rests at 1.5 s, with 3 s of the counter left: the other alone runs it down at the normal rate.
    Unsettle();
    std::optional<double> reported;
    const double start = world.Now();
    dices->ThrowDices([&](std::vector<int>, bool) { reported = world.Now() - start; });
    world.host.RunGameSeconds(1.5);
    Settle(0, 3);
    ASSERT_TRUE(world.host.RunUntil([&] { return reported.has_value(); }, 10));
    // From 1 s to 1.5 s both dice count and use 1 s of the 4. The remaining 3 s run down at the
    // single rate, so the report comes at 1.5 + 3 = 4.5 s.
    EXPECT_NEAR(*reported, 4.5, 0.05);
}

TEST_F(DiceReadingTest, ASecondThrowWhileTheFirstRunsChangesNothing) {
    int firstReports = 0, secondReports = 0;
    dices->ThrowDices([&](std::vector<int>, bool) { ++firstReports; });
    world.host.RunGameSeconds(0.5);
    // Scripted bodies do not fall, so this stays exactly the drop point unless a second throw
    // draws a new one.
    const Vector3 thrownTo = bodies[0].position;
    dices->ThrowDices([&](std::vector<int>, bool) { ++secondReports; });
    EXPECT_EQ(bodies[0].position, thrownTo) << "not thrown again";
    // Long enough for the first throw to end at about 3 s and for a queued second one to show
    // itself.
    world.host.RunGameSeconds(6);
    EXPECT_EQ(firstReports, 1);
    EXPECT_EQ(secondReports, 0);
}

TEST_F(DiceReadingTest, FixedResultsReportTheSameFacesWhateverTheDiceShow) {
    dices->FixResults(2, 2);
    Settle(0, 5);
    Settle(1, 1);
    std::shared_ptr<Roll> roll = world.Throw(*dices);
    EXPECT_EQ(roll->faces, (std::vector<int>{2, 2}));
    EXPECT_TRUE(roll->isDouble);
    // The fixed pair holds until it is replaced. The bodies still show 5 and 1, so a false double
    // here comes from the new pair.
    dices->FixResults(3, 6);
    EXPECT_FALSE(world.Throw(*dices)->isDouble);
}

TEST_F(DiceReadingTest, HidingWhileADieIsReadWaitsForTheReadingAndAThrowCancelsIt) {
    dices->ThrowDices({});
    world.host.RunGameSeconds(0.2);
    dices->Hide();
    EXPECT_TRUE(dices->GetObject().IsActiveSelf()) << "a die is still being read";
    // The hide was asked for at 0.2 s, so the retries fall at 1.2, 2.2 and 3.2 s. This check
    // stands at 2.7 s, the next at 3.3 s.
    world.host.RunGameSeconds(2.5); // read at about 3 s; the retry every 1 s finds it over at 3.2 s
    EXPECT_TRUE(dices->GetObject().IsActiveSelf());
    world.host.RunGameSeconds(0.6);
    EXPECT_FALSE(dices->GetObject().IsActiveSelf());

    dices->ThrowDices({});
    world.host.RunGameSeconds(0.2);
    dices->Hide();
    // Showing the dice withdraws the waiting hide. The 6 s that follow span the end of the reading
    // and several retry times.
    dices->Show();
    world.host.RunGameSeconds(6);
    EXPECT_TRUE(dices->GetObject().IsActiveSelf()) << "the pending hide was cancelled";
}

TEST_F(DiceReadingTest, AThrowDropsEachDieAboveTheBoardInFrontOfTheOriginWithAHardSpin) {
    dices->cam->GetTransform().SetLocalPosition({1, 0, 2});
    // Limits far outside the drop points, so that keeping the dice over the board does not alter
    // the numbers checked.
    dices->minX = dices->minZ = -100;
    dices->maxX = dices->maxZ = 100;
    // x, y and z of the drop, then the three spins, die after die.
    world.host.GetRandom().ScriptFloats({-5, 10, -4.3f, 0.5f, 3, 1, 5, 15, -5, 3, 3, 3});
    // Checked without running a frame, since the throw places and spins the dice before it
    // returns.
    dices->ThrowDices({});
    // Drops are offsets from the origin at (1, 0, 2): x is 1 - 5 = -4 and z is 2 - 4.3 = -2.3.
    EXPECT_FLOAT_EQ(bodies[0].position.x, -4);
    EXPECT_FLOAT_EQ(bodies[0].position.y, 10);
    EXPECT_FLOAT_EQ(bodies[0].position.z, -2.3f);
    // Each spin drawn is multiplied by 80: 0.5, 3 and 1 become 40, 240 and 80.
    EXPECT_EQ(bodies[0].spin, (Vector3{40, 240, 80}));
    EXPECT_EQ(bodies[1].position, (Vector3{6, 15, -3}));
    EXPECT_EQ(bodies[1].spin, (Vector3{240, 240, 240}));
}

} // namespace
} // namespace match
