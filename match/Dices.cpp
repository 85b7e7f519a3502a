/*
 * Runs a throw from the drop to the result. ThrowDices clears the tallies, throws each die and
 * starts a ReadDie routine for it; the routines share the time-out counter, the sum and the list
 * of faces, and the last one to finish calls the stored action. Update keeps the dice over the
 * board meanwhile.
 */
#include "match/Dices.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"

namespace match {

void Dices::ThrowDices(Result action) {
    if (dicesThrowed) return;
    Show();
    finishedDices = 0;
    dicesSum = 0;
    dicesThrowed = true;
    dicesValues = {};
    action_ = std::move(action);
    engine::Random& random = GetRuntime().GetRandom();
    engine::Vector3 origin = InGroupFrame(*cam);
    float base = InGroupFrame(*boardCollider).y;
    for (std::size_t index = 0; index < dices.size(); ++index) {
        float x = random.Range(X_MINRANGE, X_MAXRANGE);
        float y = random.Range(Y_MINRANGE, Y_MAXRANGE);
        float z = random.Range(Z_MAXRANGE, Z_MINRANGE);
        dices[index]->Throw({origin.x + x, base + y, origin.z + z}, MINTORQUE, MAXTORQUE, THROWFORCE);
        StartRoutine(ReadDie(index));
    }
    // At once rather than at the next frame, so no frame shows a die outside.
    KeepOverBoard();
}

engine::Routine Dices::ReadDie(std::size_t index) {
    DicesBeingProcessed = true;
    timer02 = maxTimeToWait;
    co_await engine::WaitSeconds(kFirstReading);
    co_await engine::WaitUntil([this, index] {
        timer02 -= GetRuntime().GetTime().GetDeltaTime();
        return dices[index]->GetBody().LinearSpeed() < kRestingSpeed || timer02 < 0;
    });
    int face = dices[index]->GetDiceResult();
    dicesValues.push_back(face);
    int earlierSum = dicesSum;
    ++finishedDices;
    dicesSum = earlierSum + face;
    if (finishedDices != static_cast<int>(dices.size())) co_return;
    // With two dice the earlier sum is the other die's face: 4 after 4 is a double, 3 after 4 is
    // not.
    bool isDouble = face == earlierSum;
    if (debugDices) {
        dicesValues = {firstDice, secondDice};
        isDouble = firstDice == secondDice;
    }
    // Both flags are still set during the call, so a throw started inside the action is ignored
    // and a hide is put off by kHideRetry.
    Result action = std::move(action_);
    if (action) action(dicesValues, isDouble);
    dicesThrowed = false;
    DicesBeingProcessed = false;
}

void Dices::Show() {
    GetObject().SetActive(true);
    CancelInvoke("Hide");
}

void Dices::Hide() {
    if (DicesBeingProcessed) {
        // Uses the name that Show cancels, so showing the dice again also ends the retries.
        Invoke("Hide", kHideRetry, [this] { Hide(); });
        return;
    }
    dicesThrowed = false;
    GetObject().SetActive(false);
}

void Dices::FixResults(int first, int second) {
    debugDices = true;
    firstDice = first;
    secondDice = second;
}

void Dices::Update() { KeepOverBoard(); }

void Dices::KeepOverBoard() {
    for (const engine::Ref<Dice>& die : dices) {
        if (!die) continue;
        engine::DieBody& body = die->GetBody();
        engine::Vector3 at = body.Position();
        engine::Vector3 kept{std::clamp(at.x, minX, maxX), at.y, std::clamp(at.z, minZ, maxZ)};
        // A die resting on the edge drifts by a hair; moving it back each
        // frame would keep it from ever falling asleep.
        if (engine::Vector3::Distance(kept, at) < kEdgeSlack) continue;
        body.Teleport(kept);
        die->GetObject().GetTransform().SetLocalPosition(kept);
    }
}

engine::Vector3 Dices::InGroupFrame(const engine::SceneObject& object) const {
    // Goes through world space, so the object need not be a child of the group.
    return GetObject().GetTransform().InverseTransformPoint(object.GetTransform().GetPosition());
}

} // namespace match
