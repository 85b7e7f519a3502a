#pragma once
// The two dice of the match: a throw drops them above the board with a hard
// spin, and each die is read once it has come to rest, or when the throw's
// time is up; the faces are the roll, equal faces a double. The dice decide
// no rule: the match screen hands the roll to the rules engine.
//
// Everything is measured in the dice group's own frame (its object's local
// terms: y up from the board, the dice a unit wide), so the group can lie on
// a board of any size and turn. The throw's horizontal origin is an object
// of the scene: where the camera would stand for the drop ranges to reach
// the middle of the board (the board camera itself stands too far back).
//
// Reading: from 1 s after the throw each die still waiting is tested once a
// frame, after counting the frame's time off one time-out counter shared by
// both dice (4 s, so while both wait it runs out after about 2 s); a die
// passes when its speed is below 0.002 or the counter is below 0. A die
// that is still tumbling then is read like one at rest: the face whose
// marker stands highest, which is the face turned most nearly up, so every
// reading is one of the six faces.

#include <functional>
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Vector3.h"
#include "match/Dice.h"

namespace match {

class Dices : public engine::Component {
public:
    using Result = std::function<void(std::vector<int> faces, bool isDouble)>;

    static constexpr float THROWFORCE = 80;
    static constexpr float X_MINRANGE = -5;
    static constexpr float X_MAXRANGE = 5;
    static constexpr float Y_MINRANGE = 10;
    static constexpr float Y_MAXRANGE = 15;
    // The draw falls between the two, the first above the second.
    static constexpr float Z_MINRANGE = -4.3f;
    static constexpr float Z_MAXRANGE = -5;
    static constexpr float MINTORQUE = 0.5f;
    static constexpr float MAXTORQUE = 3;
    static constexpr float kRestingSpeed = 0.002f;
    static constexpr float kFirstReading = 1;
    static constexpr float kHideRetry = 1;
    static constexpr float kEdgeSlack = 0.001f;

    // ---- Set when the scene is built (DicesBuilder)
    std::vector<engine::Ref<Dice>> dices;
    // Its x and z are the horizontal origin of a throw.
    engine::Ref<engine::SceneObject> cam;
    // Its height is the base height of a throw.
    engine::Ref<engine::SceneObject> boardCollider;
    // The box the dice are kept over every frame (x and z in the group's frame).
    float minX = -5, maxX = 5, minZ = -5, maxZ = 5;
    float maxTimeToWait = 4;

    // ---- The current throw
    int finishedDices = 0;
    int dicesSum = 0;
    // In the order the dice were read.
    std::vector<int> dicesValues;
    float timer02 = 0;
    bool dicesThrowed = false;
    bool DicesBeingProcessed = false;

    // Throws every die; `action` is called once, when the last is read.
    // Ignored while a throw runs.
    void ThrowDices(Result action);
    // Shows the dice and cancels a pending hide.
    void Show();
    // Hides the dice once no die is being read (tried again every second).
    void Hide();

    // Test seam: from now on every throw reports these faces, a double when
    // they are equal, whatever the dice show.
    void FixResults(int first, int second);

    void Update() override;

private:
    engine::Routine ReadDie(std::size_t index);
    // Brings every die back over the box, keeping its height.
    void KeepOverBoard();
    engine::Vector3 InGroupFrame(const engine::SceneObject& object) const;

    // The continuation of the throw running.
    Result action_;
    bool debugDices = false;
    int firstDice = 2;
    int secondDice = 2;
};

} // namespace match
