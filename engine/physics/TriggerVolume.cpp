/*
 * Keeps a Bullet collision object at a fixed offset in its owner's frame, turned as the owner is;
 * without an owner it stays put.
 */
#include "engine/physics/TriggerVolume.h"

#include "engine/physics/BulletMath.h"
#include "engine/physics/RigidBox.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine {

Vector3 TriggerVolume::Position() const { return ToEngine(object_.getWorldTransform().getOrigin()); }

void TriggerVolume::FollowOwner() {
    if (owner_ == nullptr) return;
    object_.setWorldTransform(btTransform(ToBullet(owner_->Rotation()), ToBullet(owner_->WorldPoint(offset_))));
}

} // namespace engine
