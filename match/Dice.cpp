/*
 * Ties a die's object to a physics body and reads the face turned up. SetBody has to come before
 * Throw and GetDiceResult, which use the body directly; FollowBody does nothing until there is
 * one.
 */
#include "match/Dice.h"

#include "engine/runtime/Runtime.h"
#include "match/DieSound.h"

namespace match {

void Dice::SetBody(engine::DieBody& body) {
    rigidBody_ = &body;
    knock_ = body.ContactBegan().Connect([this] { DieSound::Play(GetRuntime().GetRandom()); });
    FollowBody();
}

void Dice::Throw(engine::Vector3 position, float minTorque, float maxTorque, float torqueModifier) {
    rigidBody_->Teleport(position);
    engine::Random& random = GetRuntime().GetRandom();
    float x = random.Range(minTorque, maxTorque);
    float y = random.Range(minTorque, maxTorque);
    float z = random.Range(minTorque, maxTorque);
    // With limits of 0.5 and 3 and a modifier of 80, each axis is given 40 to 240.
    rigidBody_->AddAngularVelocity(engine::Vector3{x, y, z} * torqueModifier);
    FollowBody();
}

int Dice::GetDiceResult() const {
    int result = 1;
    // Ten below the centre is lower than a marker half a unit away, so marker 0 replaces it.
    float highest = rigidBody_->Position().y - 10;
    for (std::size_t i = 0; i < diceSides.size(); ++i) {
        float height = rigidBody_->WorldPoint(diceSides[i]->GetTransform().GetLocalPosition()).y;
        if (height > highest) {
            highest = height;
            result = static_cast<int>(i) + 1;
        }
    }
    return result;
}

void Dice::FixedUpdate() { FollowBody(); }

void Dice::FollowBody() {
    if (!rigidBody_) return;
    engine::Transform& transform = GetObject().GetTransform();
    transform.SetLocalPosition(rigidBody_->Position());
    transform.SetLocalRotation(rigidBody_->Rotation());
}

} // namespace match
