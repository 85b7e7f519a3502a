/*
 * Works on one Bullet body by reference and holds no pose or speed of its own, so each read shows
 * what the last step or change left. Moving the box or adding spin also wakes it, since Bullet
 * leaves a sleeping body out of the simulation.
 */
#include "engine/physics/RigidBox.h"

#include "engine/physics/BulletMath.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine {

Vector3 RigidBox::Position() const { return ToEngine(body_.getWorldTransform().getOrigin()); }

Quaternion RigidBox::Rotation() const { return ToEngine(body_.getWorldTransform().getRotation()); }

void RigidBox::Teleport(Vector3 position) {
    btTransform transform = body_.getWorldTransform();
    transform.setOrigin(ToBullet(position));
    body_.setWorldTransform(transform);
    // Bullet keeps a second pose for interpolating between steps, which would otherwise still hold
    // the old place.
    body_.setInterpolationWorldTransform(transform);
    body_.activate(true);
}

void RigidBox::AddAngularVelocity(Vector3 change) {
    body_.setAngularVelocity(body_.getAngularVelocity() + ToBullet(change));
    LimitAngularSpeed();
    body_.activate(true);
}

void RigidBox::LimitAngularSpeed() {
    const btVector3 spin = body_.getAngularVelocity();
    const btScalar speed = spin.length();
    // Scaling the whole vector keeps the axis: with a limit of 15, a spin of (0, 30, 0) is halved
    // to (0, 15, 0).
    if (speed > maxAngularSpeed_) body_.setAngularVelocity(spin * (maxAngularSpeed_ / speed));
}

float RigidBox::LinearSpeed() const { return static_cast<float>(body_.getLinearVelocity().length()); }

Vector3 RigidBox::WorldPoint(Vector3 localPoint) const {
    return ToEngine(body_.getWorldTransform() * ToBullet(localPoint));
}

Vector3 RigidBox::LinearVelocity() const { return ToEngine(body_.getLinearVelocity()); }
Vector3 RigidBox::AngularVelocity() const { return ToEngine(body_.getAngularVelocity()); }
bool RigidBox::IsSleeping() const { return body_.getActivationState() == ISLAND_SLEEPING; }

} // namespace engine
