/*
 * Exercises the scene tree through the runtime's public calls: component lookup by type, active
 * state, sibling order, reparenting, refusal of cycles and references to destroyed objects. Each
 * test builds its own runtime with rendering off, so no state carries over between tests. Changes
 * to the tree are checked straight after the call, while destruction needs a frame to be run
 * first.
 */
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// A chain of two types, so that a lookup by the base has to match through derivation, and one type
// outside that chain.
class PopUpLike : public Component {};
class NoticeLike : public PopUpLike {};
class Other : public Component {};

std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> names;
    for (const SceneObject* object : objects) names.push_back(object->GetName());
    return names;
}

TEST(SceneObject, GetComponentFindsExactAndDerivedTypes) {
    Runtime runtime({.rendering = false});
    SceneObject& object = runtime.CreateObject("o");
    Other& other = object.AddComponent<Other>();
    NoticeLike& notice = object.AddComponent<NoticeLike>();
    EXPECT_EQ(object.GetComponent<Other>(), &other);
    EXPECT_EQ(object.GetComponent<NoticeLike>(), &notice);
    EXPECT_EQ(object.GetComponent<PopUpLike>(), &notice) << "a base type finds its derived component";
    // Both components match here, and the one attached first is returned.
    EXPECT_EQ(object.GetComponent<Component>(), &other);
    EXPECT_EQ(object.GetComponents<Component>().size(), 2u);
    EXPECT_EQ(runtime.CreateObject("empty").GetComponent<PopUpLike>(), nullptr);
}

TEST(SceneObject, ActiveInHierarchyFollowsEveryAncestor) {
    Runtime runtime({.rendering = false});
    SceneObject& root = runtime.CreateObject("root");
    SceneObject& middle = runtime.CreateObject("middle", &root);
    SceneObject& leaf = runtime.CreateObject("leaf", &middle);
    root.SetActive(false);
    // Switching off an ancestor leaves the leaf's own flag alone; only the combined state changes.
    EXPECT_TRUE(leaf.IsActiveSelf());
    EXPECT_FALSE(leaf.IsActiveInHierarchy());
    root.SetActive(true);
    EXPECT_TRUE(leaf.IsActiveInHierarchy());
    leaf.SetParent(nullptr);
    // The leaf has left this branch, so switching off its former parent no longer reaches it.
    middle.SetActive(false);
    EXPECT_TRUE(leaf.IsActiveInHierarchy());
    EXPECT_EQ(leaf.GetParent(), nullptr);
    EXPECT_EQ(&leaf.GetScene(), &runtime.GetActiveScene());
}

TEST(SceneObject, SiblingOrderMovesFirstAndLast) {
    Runtime runtime({.rendering = false});
    SceneObject& parent = runtime.CreateObject("list");
    for (const char* name : {"a", "b", "c"}) runtime.CreateObject(name, &parent);
    // Taking a from the front gives b, c, a, which puts it at index 2 for the next move.
    parent.GetChild(0).SetAsLastSibling();
    EXPECT_EQ(Names(parent.GetChildren()), (std::vector<std::string>{"b", "c", "a"}));
    parent.GetChild(2).SetAsFirstSibling();
    EXPECT_EQ(Names(parent.GetChildren()), (std::vector<std::string>{"a", "b", "c"}));
    // Past the end counts as last, so 99 acts as 2 in a list of three.
    parent.GetChild(0).SetSiblingIndex(99);
    EXPECT_EQ(Names(parent.GetChildren()), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(parent.GetChild(1).GetSiblingIndex(), 1);
}

TEST(SceneObject, ReparentingKeepsTheWorldPoseUnlessToldOtherwise) {
    Runtime runtime({.rendering = false});
    SceneObject& layout = runtime.CreateObject("layout");
    layout.GetTransform().SetPosition({100, 0, 0});
    // The parent is turned and scaled as well as moved, so a conversion that skips one of these
    // parts gives a wrong local position.
    layout.GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    layout.GetTransform().SetLocalScale({2, 2, 2});
    SceneObject& token = runtime.CreateObject("token");
    token.GetTransform().SetPosition({100, 10, 0});

    token.SetParent(&layout);
    const Vector3 world = token.GetTransform().GetPosition();
    EXPECT_NEAR(world.x, 100, 1e-4);
    EXPECT_NEAR(world.y, 10, 1e-4);
    const Vector3 local = token.GetTransform().GetLocalPosition();
    // The token lies (0, 10, 0) from the parent in world terms. Undoing the quarter turn gives
    // (10, 0, 0), and dividing by the scale of 2 gives (5, 0, 0).
    EXPECT_NEAR(local.x, 5, 1e-4) << "turned a quarter and halved by the parent's scale";
    EXPECT_NEAR(local.y, 0, 1e-4);
    // The world scale stays 1 because the local scale became 0.5 under the parent's 2.
    EXPECT_NEAR(token.GetTransform().GetLossyScale().x, 1, 1e-6);
    EXPECT_EQ(token.GetTransform().GetEulerAngles(), (Vector3{0, 0, 0}));

    // Without keeping the pose, the local values stay and are now read as world values, so x
    // becomes 5.
    token.SetParent(nullptr, false);
    EXPECT_NEAR(token.GetTransform().GetPosition().x, 5, 1e-4);
}

TEST(SceneObject, ACycleInTheHierarchyIsRefused) {
    Runtime runtime({.rendering = false});
    SceneObject& parent = runtime.CreateObject("parent");
    SceneObject& child = runtime.CreateObject("child", &parent);
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument);
    EXPECT_THROW(parent.SetParent(&parent), std::invalid_argument);
    // The refused moves must leave both the parent link and the scene's top-level list unchanged.
    EXPECT_EQ(child.GetParent(), &parent);
    EXPECT_EQ(runtime.GetActiveScene().GetRootObjects(), std::vector<SceneObject*>{&parent});
}

TEST(SceneObject, GetComponentInChildrenSearchesDepthFirst) {
    Runtime runtime({.rendering = false});
    SceneObject& root = runtime.CreateObject("root");
    SceneObject& hidden = runtime.CreateObject("hidden", &root);
    // The inactive child is created first, so it comes first in depth-first order: the default
    // search has to pass over it, and the inclusive one has to stop at it.
    hidden.SetActive(false);
    Other& inHidden = hidden.AddComponent<Other>();
    Other& shown = runtime.CreateObject("shown", &root).AddComponent<Other>();
    EXPECT_EQ(root.GetComponentInChildren<Other>(), &shown);
    EXPECT_EQ(root.GetComponentInChildren<Other>(true), &inHidden);
}

TEST(Ref, EmptiesWhenItsTargetIsDestroyed) {
    Runtime runtime({.rendering = false});
    SceneObject& object = runtime.CreateObject("o");
    Ref<Other> component(object.AddComponent<Other>());
    Ref<SceneObject> ref(object);
    EXPECT_TRUE(ref);
    object.Destroy();
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    // Running a frame carries out the pending destruction, which takes the component along with
    // its object, so both references empty.
    runtime.RunFrame(0.02);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(component);
    EXPECT_EQ(ref.Get(), nullptr);
    // A reference that was never given a target reads as empty too.
    EXPECT_FALSE(Ref<Other>());
}

} // namespace
} // namespace engine
