/*
 * Checks how scene objects are placed, parented, found, instantiated from templates and destroyed.
 * Every test runs on the SceneObjects fixture, which gtest builds anew for each test, so each
 * starts with its own headless runtime and scene. Tests build a small hierarchy through the scene,
 * change it, then read it back through transforms, finds or the object list. Several step a frame
 * at the end, because destruction must still hold up once the frame loop has run over what is
 * left.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/headless/Headless.h"
#include "engine/util/Rotation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using testing::ElementsAre;

namespace {

// Two component types related by inheritance: a search for Marker must also return a Derived,
// while a search for Derived must not return a plain Marker.
class Marker : public Engine::Behaviour {};
class Derived : public Marker {};

// Compares by component with a tolerance, because quarter turns built from Euler angles leave
// small rounding errors that an exact comparison would reject.
void ExpectNear(Engine::Vec3 actual, Engine::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct SceneObjects : testing::Test {
    Engine::Headless runtime;
    // Bound to the runtime above, which must stay declared first because members are initialised
    // in declaration order.
    Engine::Scene& scene = runtime.GetScene();

    // A parent at (10, 0, 0), turned 90 degrees about y and scaled by 2.
    Engine::SceneObject& TurnedParent() {
        auto& parent = scene.CreateObject("parent");
        parent.SetLocalPosition({10, 0, 0});
        parent.SetLocalRotation(Engine::Rotation::Euler(0, 90, 0));
        parent.SetLocalScale(Engine::Vec3(2.0f));
        return parent;
    }
};

TEST_F(SceneObjects, WorldPlacementFollowsParentPositionRotationAndScale) {
    auto& parent = TurnedParent();
    auto& child = scene.CreateObject("child", &parent);
    child.SetLocalPosition({0, 0, 1});
    // Local +Z turned 90 degrees about y points along world +X, and is twice as long.
    ExpectNear(child.Position(), {12, 0, 0});
    // The child has no rotation of its own, so its forward axis is local +Z turned by the parent
    // alone.
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    // A world position is converted back to a local one: (10, 4, 0) less the parent's (10, 0, 0)
    // is (0, 4, 0), the turn about y leaves that axis alone, and dividing by the scale of 2 gives
    // (0, 2, 0).
    child.SetPosition({10, 4, 0});
    ExpectNear(child.LocalPosition(), {0, 2, 0});
    ExpectNear(child.InverseTransformPoint(child.TransformPoint({1, 2, 3})), {1, 2, 3});
    // This is the identity, w first. Set in world space, it must cancel the parent's quarter turn,
    // so forward returns to world +Z.
    child.SetRotation(Engine::Quat(1, 0, 0, 0));
    ExpectNear(child.Forward(), {0, 0, 1});
}

// The expected placement of an object that stood unturned at world (0, 0, 1) before it was put
// under TurnedParent.
struct ReparentCase {
    Engine::Placement placement;
    Engine::Vec3 worldAfter;
    Engine::Vec3 localAfter;
    Engine::Vec3 forwardAfter;
};

class Reparent : public SceneObjects, public testing::WithParamInterface<ReparentCase> {};

TEST_P(Reparent, KeepsWorldOrLocalPlacement) {
    auto& parent = TurnedParent();
    auto& moving = scene.CreateObject("moving");
    moving.SetLocalPosition({0, 0, 1});
    // The object has no parent until here, so its local and world placement are equal and either
    // one can be the one that is kept.
    moving.SetParent(&parent, GetParam().placement);
    ExpectNear(moving.Position(), GetParam().worldAfter);
    ExpectNear(moving.LocalPosition(), GetParam().localAfter);
    ExpectNear(moving.Forward(), GetParam().forwardAfter);
    // To keep a world scale of 1 under a parent scaled by 2, the local scale has to become 0.5.
    if (GetParam().placement == Engine::Placement::KeepWorld) ExpectNear(moving.LossyScale(), {1, 1, 1});
}

// With KeepWorld, the offset from the parent is (0, 0, 1) - (10, 0, 0) = (-10, 0, 1). Undoing the
// quarter turn sends world x to local z and world z to local -x, giving (-1, 0, -10), and halving
// for the scale gives (-0.5, 0, -5). With KeepLocal the local (0, 0, 1) stays and lands at x = 10
// + 2 * 1 = 12.
INSTANTIATE_TEST_SUITE_P(
    Placements, Reparent,
    testing::Values(ReparentCase{Engine::Placement::KeepWorld, {0, 0, 1}, {-0.5f, 0, -5}, {0, 0, 1}},
                    ReparentCase{Engine::Placement::KeepLocal, {12, 0, 0}, {0, 0, 1}, {1, 0, 0}}));

TEST_F(SceneObjects, InstantiateUnderAParentKeepsLocalPlacementByDefault) {
    auto& parent = TurnedParent();
    // The template sets a position while its object is still a root, so that position can be read
    // as local or as world once the parent is applied.
    const Engine::Template offset = [](Engine::Scene& s) -> Engine::SceneObject& {
        auto& o = s.CreateObject("offset");
        o.SetLocalPosition({0, 0, 1});
        return o;
    };
    ExpectNear(scene.Instantiate(offset, &parent).Position(), {12, 0, 0});
    ExpectNear(scene.Instantiate(offset, &parent, Engine::Placement::KeepWorld).Position(), {0, 0, 1});
    // The overload with a position and rotation takes them in world space, even with a parent.
    // Read as local values they would put the object at (20, 8, -6), facing -Z.
    auto& placed =
        scene.Instantiate(offset, Engine::Vec3(3, 4, 5), Engine::Rotation::Euler(0, 90, 0), &parent);
    ExpectNear(placed.Position(), {3, 4, 5});
    ExpectNear(placed.Forward(), {1, 0, 0});
    // One child from each of the three Instantiate calls.
    EXPECT_EQ(parent.ChildCount(), 3);
}

TEST_F(SceneObjects, EachInstantiateBuildsAFreshTree) {
    const Engine::Template tile = [](Engine::Scene& s) -> Engine::SceneObject& {
        auto& root = s.CreateObject("tile");
        s.CreateObject("model", &root).AddComponent<Marker>();
        return root;
    };
    auto& a = Engine::Instantiate(tile);
    auto& b = Engine::Instantiate(tile);
    // Two null results would compare equal and fail here, so this also proves that both trees have
    // their model.
    EXPECT_NE(a.FindChild("model"), b.FindChild("model"));
    EXPECT_NE(a.GetComponentInChildren<Marker>(), b.GetComponentInChildren<Marker>());
}

TEST_F(SceneObjects, ATemplateThatThrowsLeavesNothingBehind) {
    // Throws only after a root, a child and a component exist, so there is something at each level
    // to roll back.
    const Engine::Template broken = [](Engine::Scene& s) -> Engine::SceneObject& {
        auto& root = s.CreateObject("half");
        s.CreateObject("child", &root).AddComponent<Marker>();
        throw std::runtime_error("missing part");
    };
    EXPECT_THROW(scene.Instantiate(broken), std::runtime_error);
    EXPECT_TRUE(scene.Objects(true).empty());
    // Runs the frame loop after the rollback, where a leftover reference to the removed objects or
    // their component would be met.
    runtime.StepFrames(1);
}

// The object list shrinks and grows inside the template. It held three objects before and holds
// first, last, half and child at the throw, so a rollback that simply kept the first three would
// leave "half" behind.
TEST_F(SceneObjects, ATemplateThatThrowsAfterDestroyingAnOlderObjectLeavesOnlyTheOthers) {
    auto& first = scene.CreateObject("first");
    auto& older = scene.CreateObject("older");
    auto& last = scene.CreateObject("last");
    const Engine::Template broken = [&](Engine::Scene& s) -> Engine::SceneObject& {
        auto& root = s.CreateObject("half");
        s.DestroyNow(older);
        s.CreateObject("child", &root).AddComponent<Marker>();
        throw std::runtime_error("missing part");
    };
    EXPECT_THROW(scene.Instantiate(broken), std::runtime_error);
    EXPECT_THAT(scene.Objects(true), ElementsAre(&first, &last));
    runtime.StepFrames(1);
    // Checked again after a frame, so that nothing removed late or brought back goes unnoticed.
    EXPECT_THAT(scene.Objects(true), ElementsAre(&first, &last));
}

// Destroying many objects one by one leaves the others where they were: roots in creation order,
// each followed by its subtree in child order, across frames and whichever way they went.
TEST_F(SceneObjects, DestroyingObjectsOneByOneKeepsTheOthersInHierarchyOrder) {
    std::vector<Engine::SceneObject*> made;
    for (int i = 0; i < 6; ++i) made.push_back(&scene.CreateObject("r" + std::to_string(i)));
    auto& list = *made[2];
    // The roots take indexes 0 to 5 of made and these children 6 to 11, so c1 is made[7] and c4 is
    // made[10].
    for (int i = 0; i < 6; ++i) made.push_back(&scene.CreateObject("c" + std::to_string(i), &list));
    auto names = [&] {
        std::vector<std::string> out;
        for (const Engine::SceneObject* o : scene.Objects(true)) out.push_back(o->Name());
        return out;
    };
    // Takes out neighbours (c2, c3), a first child and a last root, where closing the gaps is most
    // likely to upset the order.
    for (const char* name : {"r1", "c0", "c2", "c3", "r5"}) scene.Destroy(*scene.Find(name));
    // Mixed with the Destroy calls above before any frame has run, so both ways of going work on
    // the same lists.
    scene.DestroyNow(*scene.Find("c5"));
    runtime.StepFrames(1);
    EXPECT_THAT(names(), ElementsAre("r0", "r2", "c1", "c4", "r3", "r4"));
    EXPECT_THAT(list.Children(), ElementsAre(made[7], made[10]));

    // Created after r3 and r4 but listed before them, because a subtree follows its root whatever
    // the creation order.
    scene.CreateObject("c6", &list);
    scene.CreateObject("r6");
    scene.Destroy(*scene.Find("r0"));
    scene.Destroy(*scene.Find("c4"));
    runtime.StepFrames(1);
    EXPECT_THAT(names(), ElementsAre("r2", "c1", "c6", "r3", "r4", "r6"));
    // c6 was added at index 2, behind c1 and c4, and moves up when c4 goes.
    EXPECT_EQ(scene.Find("c6")->SiblingIndex(), 1);
}

TEST_F(SceneObjects, ParentingUnderItselfOrADescendantIsRefused) {
    auto& a = scene.CreateObject("a");
    auto& b = scene.CreateObject("b", &a);
    // Either call would close a loop in the hierarchy, and walks up to the root or down the
    // children would not end.
    EXPECT_THROW(a.SetParent(&a), std::invalid_argument);
    EXPECT_THROW(a.SetParent(&b), std::invalid_argument);
    // The refused calls must leave both links as they were.
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(a.Parent(), nullptr);
}

TEST_F(SceneObjects, ChildrenKeepTheirOrderAndPathsFindThem) {
    auto& root = scene.CreateObject("root");
    auto& first = scene.CreateObject("first", &root);
    auto& second = scene.CreateObject("second", &root);
    scene.CreateObject("leaf", &second);
    // Moving second to the front pushes first from index 0 to 1.
    second.SetSiblingIndex(0);
    EXPECT_THAT(root.Children(), ElementsAre(&second, &first));
    EXPECT_EQ(first.SiblingIndex(), 1);
    EXPECT_EQ(root.FindChild("second/leaf")->Name(), "leaf");
    // The path is followed step by step: a leaf exists, but under second and not under first.
    EXPECT_EQ(root.FindChild("first/leaf"), nullptr);
    // Two children have indexes 0 and 1, so 2 is the first one out of range.
    EXPECT_THROW(root.Child(2), std::out_of_range);
    EXPECT_EQ(&root.FindChild("second/leaf")->Root(), &root);
}

TEST_F(SceneObjects, ComponentSearchesByTypeAndHierarchy) {
    auto& root = scene.CreateObject("root");
    auto& hidden = scene.CreateObject("hidden", &root);
    hidden.SetActive(false);
    // Active itself, but inside an inactive branch, which is enough to hide it from the default
    // searches.
    auto& deep = scene.CreateObject("deep", &hidden);
    Derived& derived = deep.AddComponent<Derived>();
    auto& visible = scene.CreateObject("visible", &root);
    Marker& marker = visible.AddComponent<Marker>();

    // GetComponent looks at the object alone, not at its children.
    EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &marker) << "the inactive branch is skipped";
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &derived) << "depth first, in child order";
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
    // The one Derived is in the inactive branch, and the visible Marker is only its base type.
    EXPECT_EQ(root.GetComponentInChildren<Derived>(), nullptr);
    // The upward search begins with the object itself.
    EXPECT_EQ(deep.GetComponentInParent<Marker>(), &derived);
    EXPECT_EQ(derived.GetComponent<Derived>(), &derived);
    EXPECT_EQ(scene.FindComponent<Marker>(), &marker);
    EXPECT_EQ(scene.FindComponents<Marker>(true).size(), 2u);
}

TEST_F(SceneObjects, FindsSeeOnlyActiveObjectsThatAreNotBeingDestroyed) {
    auto& inactive = scene.CreateObject("inactive");
    inactive.SetTag("Loading");
    inactive.SetActive(false);
    auto& doomedParent = scene.CreateObject("doomedParent");
    scene.CreateObject("doomed", &doomedParent).SetTag("Loading");
    doomedParent.FindChild("doomed")->AddComponent<Marker>();
    auto& live = scene.CreateObject("live");
    live.SetTag("Loading");
    // Only the parent is passed and no frame is stepped, yet the tagged child must vanish from the
    // finds at once.
    scene.Destroy(doomedParent);
    EXPECT_EQ(Engine::FindWithTag("Loading"), &live);
    EXPECT_THAT(Engine::FindAllWithTag("Loading"), ElementsAre(&live));
    // Passing true admits inactive objects, but not those being destroyed.
    EXPECT_EQ(scene.FindComponent<Marker>(true), nullptr);
    EXPECT_TRUE(scene.FindComponents<Marker>(true).empty());
    live.SetActive(false);
    EXPECT_EQ(Engine::FindWithTag("Loading"), nullptr);
}

TEST_F(SceneObjects, RefsReadNullOnceTheirTargetIsDestroyed) {
    auto& o = scene.CreateObject("o");
    Marker& m = o.AddComponent<Marker>();
    // Both refs are const, so they can only turn null through their target's destruction; the
    // component's goes with its owner.
    const Engine::Ref<Engine::SceneObject> objectRef(o);
    const Engine::Ref<Marker> componentRef(m);
    scene.DestroyNow(o);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_TRUE(scene.Roots().empty());
    runtime.StepFrames(1);
}

TEST_F(SceneObjects, NothingCanBeAddedUnderADestroyedObject) {
    auto& o = scene.CreateObject("o");
    auto& other = scene.CreateObject("other");
    scene.DestroyNow(o);
    // The calls below still use o after DestroyNow, so the object must remain addressable until
    // the next frame. Passing it as a parent is an invalid argument, while calling it directly is
    // a logic error.
    EXPECT_THROW(scene.CreateObject("child", &o), std::invalid_argument);
    EXPECT_THROW(other.SetParent(&o), std::invalid_argument);
    EXPECT_THROW(o.AddComponent<Marker>(), std::logic_error);
    runtime.StepFrames(1);
}

TEST_F(SceneObjects, LayerOutsideTheMaskRangeIsRefused) {
    auto& o = scene.CreateObject("o");
    // 31 is the highest bit of a 32-bit mask, and the refused values on either side of the range
    // must leave it in place.
    o.SetLayer(31);
    EXPECT_THROW(o.SetLayer(32), std::out_of_range);
    EXPECT_THROW(o.SetLayer(-1), std::out_of_range);
    EXPECT_EQ(o.Layer(), 31);
}

} // namespace
