/*
 * Wraps a Bullet world and turns its contact manifolds into begin events. Objects are numbered as
 * they are added, and that number, kept as Bullet's user index, finds both the object and its
 * participant entry. Step places the volumes, advances Bullet and compares the touching pairs with
 * those of the step before; new pairs queue up until DispatchContacts raises their events.
 * Handlers run there, outside the simulation step, which is why they may change the world.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BulletMath.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// Owns the Bullet objects and the wrappers handed to callers. Members are destroyed in reverse
// order, so bodies go before the shapes they point to, and the world goes after both. Entries of
// objects and participants with the same index belong together: whoever adds to one must add to
// the other.
struct PhysicsWorld::Impl {
    // What an object stands for in contact events, by its user index.
    struct Participant {
        // Both pointers stay null for a static box, which therefore gets no events.
        RigidBox* box = nullptr;
        TriggerVolume* trigger = nullptr;
    };
    using Pair = std::pair<int, int>;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<std::unique_ptr<RigidBox>> boxes;
    std::vector<std::unique_ptr<TriggerVolume>> triggers;
    std::vector<Participant> participants;
    std::set<Pair> touching;
    std::vector<Pair> begun;

    ~Impl() {
        // The world still points to the objects and outlives them, so they are taken out while
        // they exist.
        for (auto& object : objects) world.removeCollisionObject(object.get());
    }

    btCollisionShape& BoxShape(Vector3 halfExtents) {
        // Held by pointer, so a shape keeps its address when the vector grows.
        shapes.push_back(std::make_unique<btBoxShape>(ToBullet(halfExtents)));
        return *shapes.back();
    }

    // A body whose participant entry is filled in by the caller, if it has one.
    btRigidBody& AddBody(float mass, Vector3 halfExtents, const btTransform& pose) {
        btCollisionShape& shape = BoxShape(halfExtents);
        btVector3 inertia(0, 0, 0);
        // A mass of 0 makes a static body in Bullet; its inertia stays zero.
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape, inertia);
        info.m_startWorldTransform = pose;
        auto body = std::make_unique<btRigidBody>(info);
        // Taken before the entry is added, so the first object gets index 0, the next 1.
        body->setUserIndex(static_cast<int>(participants.size()));
        participants.emplace_back();
        world.addRigidBody(body.get());
        btRigidBody& added = *body;
        objects.push_back(std::move(body));
        return added;
    }

    TriggerVolume& AddTrigger(Vector3 halfExtents, const btTransform& pose, RigidBox* owner, Vector3 offset) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(&BoxShape(halfExtents));
        object->setWorldTransform(pose);
        // Kinematic, because its pose is set from outside, and without contact response, so that
        // boxes pass through it.
        object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Bullet skips a pair when neither object is active, so a volume that fell asleep would
        // miss a sleeping body or the static board.
        object->setActivationState(DISABLE_DEACTIVATION);
        triggers.push_back(std::make_unique<TriggerVolume>(*object, owner, offset));
        TriggerVolume& trigger = *triggers.back();
        // A volume never meets the box it follows, nor that box's other volumes.
        for (std::size_t index = 0; owner != nullptr && index < participants.size(); ++index) {
            const Participant& other = participants[index];
            if (other.box == owner || (other.trigger != nullptr && other.trigger->Owner() == owner)) {
                btCollisionObject* otherObject = objects[index].get();
                // The call changes just the object it is made on, so it is made on both.
                object->setIgnoreCollisionCheck(otherObject, true);
                otherObject->setIgnoreCollisionCheck(object.get(), true);
            }
        }
        object->setUserIndex(static_cast<int>(participants.size()));
        participants.push_back({nullptr, &trigger});
        // The world files plain objects as static, and static objects never
        // meet the board; a sensor meets everything.
        world.addCollisionObject(object.get(), btBroadphaseProxy::SensorTrigger, btBroadphaseProxy::AllFilter);
        objects.push_back(std::move(object));
        return trigger;
    }

    // Compares the pairs touching now with the last step's. With (0,1) touching before and (0,1)
    // and (1,2) now, just (1,2) is new. A pair that parts leaves the set, so its next touch counts
    // as a new contact.
    void RecordContacts() {
        std::set<Pair> now;
        for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(index);
            // Bullet keeps a manifold for a pair that is merely near; without contact points it is
            // no touch.
            if (manifold->getNumContacts() == 0) continue;
            const int first = manifold->getBody0()->getUserIndex();
            const int second = manifold->getBody1()->getUserIndex();
            // Smaller index first, so a pair has one key whichever body the manifold lists first.
            now.insert({std::min(first, second), std::max(first, second)});
        }
        // Appends, so pairs from several steps add up until the dispatch. Both sets are sorted, as
        // set_difference requires.
        std::set_difference(now.begin(), now.end(), touching.begin(), touching.end(), std::back_inserter(begun));
        touching = std::move(now);
    }

    // A trigger reports whatever enters it; a box reports touching anything
    // solid (a volume entering a box is the volume's event only).
    void Notify(int self, int other) {
        // A copy, since a handler may add objects and so move the vector's entries.
        const Participant participant = participants[static_cast<std::size_t>(self)];
        if (participant.trigger != nullptr)
            participant.trigger->Entered().Raise();
        else if (participant.box != nullptr && participants[static_cast<std::size_t>(other)].trigger == nullptr)
            participant.box->ContactBegan().Raise();
    }
};

PhysicsWorld::PhysicsWorld(Vector3 gravity) : impl_(std::make_unique<Impl>()) {
    // Set before any body exists: Bullet gives a body the world's gravity when it is added.
    impl_->world.setGravity(ToBullet(gravity));
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::AddStaticBox(Vector3 center, Vector3 halfExtents, SurfaceSettings surface) {
    btRigidBody& body = impl_->AddBody(0, halfExtents, btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    body.setFriction(surface.friction);
    body.setRestitution(surface.restitution);
}

RigidBox& PhysicsWorld::AddBox(const RigidBoxSettings& settings, Vector3 position, Quaternion rotation) {
    // Written as a negation so that a NaN mass is refused too; nothing has been added yet at this
    // point.
    if (!(settings.mass > 0)) throw std::invalid_argument("A moving box needs a mass above 0");
    btRigidBody& body =
        impl_->AddBody(settings.mass, settings.halfExtents, btTransform(ToBullet(rotation), ToBullet(position)));
    body.setFriction(settings.friction);
    body.setRestitution(settings.restitution);
    body.setDamping(settings.linearDamping, settings.angularDamping);
    // Sweeps a fast fall so that the box cannot pass through the board.
    const float smallestHalfExtent = std::min({settings.halfExtents.x, settings.halfExtents.y, settings.halfExtents.z});
    // Bullet sweeps once a step's motion exceeds this threshold. With a half extent of 0.5 and
    // steps of 0.02 s that means above 25 units per second, and the swept sphere of radius 0.45
    // stays inside the box.
    body.setCcdMotionThreshold(smallestHalfExtent);
    body.setCcdSweptSphereRadius(smallestHalfExtent * 0.9f);
    impl_->boxes.push_back(std::make_unique<RigidBox>(body, settings.maxAngularSpeed));
    impl_->participants[static_cast<std::size_t>(body.getUserIndex())].box = impl_->boxes.back().get();
    return *impl_->boxes.back();
}

TriggerVolume& PhysicsWorld::AddTrigger(Vector3 halfExtents, Vector3 position) {
    return impl_->AddTrigger(halfExtents, btTransform(btQuaternion::getIdentity(), ToBullet(position)), nullptr, {});
}

TriggerVolume& PhysicsWorld::AddTrigger(Vector3 halfExtents, RigidBox& owner, Vector3 localOffset) {
    const btTransform pose(ToBullet(owner.Rotation()), ToBullet(owner.WorldPoint(localOffset)));
    return impl_->AddTrigger(halfExtents, pose, &owner, localOffset);
}

void PhysicsWorld::Step(float seconds) {
    // Must come before the simulation, as Bullet looks for contacts at the poses a step starts
    // from. After the step a volume therefore stands where its box was before it.
    for (auto& trigger : impl_->triggers) trigger->FollowOwner();
    // No sub-steps: exactly one step of the length given.
    impl_->world.stepSimulation(seconds, 0);
    for (auto& box : impl_->boxes) box->LimitAngularSpeed();
    impl_->RecordContacts();
}

void PhysicsWorld::DispatchContacts() {
    // Emptied before the first handler runs, so a contact recorded meanwhile waits for the next
    // dispatch and cannot disturb this loop.
    const std::vector<Impl::Pair> begun = std::exchange(impl_->begun, {});
    for (const auto& [first, second] : begun) {
        impl_->Notify(first, second);
        impl_->Notify(second, first);
    }
}

} // namespace engine
