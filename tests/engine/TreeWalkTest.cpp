/*
 * Checks that ten ways of finding an object or component agree on which destroyed and inactive
 * objects they may return, and that the tree walk follows hierarchy order. A table of lookups and
 * a table of situations are crossed with an include-inactive flag, so a new row in one is tried
 * against the whole of the other. A generated case builds a small tree, lets the situation change
 * it, runs the lookup and compares the answer with one worked out from the flags in the two rows.
 * The last test drives the walker directly, with a visitor that runs to the end and one that stops
 * it.
 */
#include "engine/core/TreeWalk.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/headless/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The one thing each lookup looks for; it sits on the target object only.
class Target : public Engine::Component {};

// Runs a hook from OnDestroy, to look around while a tree is being torn down.
class DestroyHook : public Engine::Behaviour {
public:
    // Must be set before the object is destroyed: calling an empty std::function throws.
    std::function<void()> hook;
    void OnDestroy() override { hook(); }
};

// How each lookup treats inactive objects.
enum class Inactive { Skipped, WhenAsked, Found };

// One row of the lookup table. `finds` compares addresses, so a lookup that returns some other
// object counts as not having found the target.
struct Lookup {
    const char* name;
    Inactive inactive;
    // Whether the lookup, run from `root` or over the scene, reaches `target`.
    std::function<bool(Engine::Scene&, Engine::SceneObject& root, Engine::SceneObject& target,
                       bool includeInactive)>
        finds;
};

// Takes a pointer to const because TargetOf returns one, while the engine's lists hold plain
// pointers.
template <typename T>
bool Contains(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Must still return the component when the object is inactive or marked for destruction. If it
// gave null there, a lookup that rightly found nothing would compare equal to it and count as a
// find.
const Target* TargetOf(const Engine::SceneObject& o) {
    return o.GetComponent<Target>();
}

const std::vector<Lookup> lookups = {
    {"GetComponentInChildrenFromTheRoot", Inactive::WhenAsked,
     [](auto&, auto& root, auto& target, bool inactive) {
         // `root` has a deduced type here, so the `template` keyword is needed for the compiler to
         // read the following < as the start of template arguments.
         return root.template GetComponentInChildren<Target>(inactive) == TargetOf(target);
     }},
    {"GetComponentInChildrenFromTheTarget", Inactive::WhenAsked,
     [](auto&, auto&, auto& target, bool inactive) {
         // The search starts at the target itself, so in the Marked and Inactive rows the starting
         // object is the one to be left out.
         return target.template GetComponentInChildren<Target>(inactive) == TargetOf(target);
     }},
    {"GetComponentsInChildren", Inactive::WhenAsked,
     [](auto&, auto& root, auto& target, bool inactive) {
         return Contains(root.template GetComponentsInChildren<Target>(inactive), TargetOf(target));
     }},
    {"FindComponent", Inactive::WhenAsked,
     [](auto& scene, auto&, auto& target, bool inactive) {
         return scene.template FindComponent<Target>(inactive) == TargetOf(target);
     }},
    {"FindComponents", Inactive::WhenAsked,
     [](auto& scene, auto&, auto& target, bool inactive) {
         return Contains(scene.template FindComponents<Target>(inactive), TargetOf(target));
     }},
    {"Objects", Inactive::WhenAsked,
     [](auto& scene, auto&, auto& target, bool inactive) {
         return Contains(scene.Objects(inactive), static_cast<Engine::SceneObject*>(&target));
     }},
    {"FindChild", Inactive::Found,
     [](auto&, auto& root, auto& target, bool) {
         // FindChild takes a path relative to the root, so the name of "middle" has to come first
         // when the target stands below it.
         const std::string path = target.Parent() == &root ? "target" : "middle/target";
         return root.FindChild(path) == &target;
     }},
    {"Find", Inactive::Skipped,
     [](auto& scene, auto&, auto& target, bool) { return scene.Find("target") == &target; }},
    {"FindWithTag", Inactive::Skipped,
     [](auto& scene, auto&, auto& target, bool) { return scene.FindWithTag("Wanted") == &target; }},
    {"FindAllWithTag", Inactive::Skipped,
     [](auto& scene, auto&, auto& target, bool) {
         return Contains(scene.FindAllWithTag("Wanted"), &target);
     }},
};

// Where the target stands, set up by `arrange`; the lookup runs right after it, unless `arrange`
// runs it itself (from a callback). "middle" stands between the root and the target when
// `underMiddle`.
struct Situation {
    // Becomes part of the generated test name, so it may hold only characters that googletest
    // accepts there.
    const char* name;
    bool underMiddle;
    bool destroyed; // marked or being destroyed: no lookup may see it
    bool inactive;  // seen only by lookups that see inactive objects
    std::function<void(Engine::Scene&, Engine::SceneObject& middle, Engine::SceneObject& target,
                       const std::function<void()>& look)>
        arrange;
};

const std::vector<Situation> situations = {
    {"Live", false, false, false, [](auto&, auto&, auto&, auto&) {}},
    {"Marked", false, true, false, [](auto& scene, auto&, auto& target, auto&) { scene.Destroy(target); }},
    {"UnderMarked", true, true, false,
     [](auto& scene, auto& middle, auto&, auto&) { scene.Destroy(middle); }},
    {"BeingDestroyed", true, true, false,
     [](auto& scene, auto& middle, auto&, auto& look) {
         // The hook gets its own copy of `look`, which refers to locals of the test. That holds
         // because DestroyNow runs the hook before `arrange` returns. Looking from inside
         // OnDestroy is the point of this row: once DestroyNow is done, the target can no longer
         // be examined.
         middle.template AddComponent<DestroyHook>().hook = look;
         scene.DestroyNow(middle);
     }},
    {"Inactive", false, false, true, [](auto&, auto&, auto& target, auto&) { target.SetActive(false); }},
    {"UnderInactive", true, false, true, [](auto&, auto& middle, auto&, auto&) { middle.SetActive(false); }},
};

// googletest finds this overload through the argument's namespace when it prints a test parameter.
// Without it the struct would be shown as raw bytes.
void PrintTo(const Lookup& lookup, std::ostream* out) {
    *out << lookup.name;
}

void PrintTo(const Situation& situation, std::ostream* out) {
    *out << situation.name;
}

using Case = std::tuple<Lookup, Situation, bool>;

class Lookups : public testing::TestWithParam<Case> {
protected:
    Engine::Headless runtime;
    // Declared after `runtime`, because members are initialised in declaration order and this
    // reference is taken from it.
    Engine::Scene& scene = runtime.GetScene();
};

TEST_P(Lookups, AgreeOnDestroyedAndInactiveObjects) {
    const auto& [lookup, situation, includeInactive] = GetParam();
    // An unrelated live object first, so a lookup that stops at the first match must look past it.
    scene.CreateObject("before").SetTag("Other");
    auto& root = scene.CreateObject("root");
    // Created in all situations, even when the target hangs directly under the root, so that
    // `arrange` can be handed a valid reference.
    auto& middle = scene.CreateObject("middle", &root);
    auto& target = scene.CreateObject("target", situation.underMiddle ? &middle : &root);
    target.SetTag("Wanted");
    target.AddComponent<Target>();

    // Empty means that the lookup has not run yet, which differs from having run and found
    // nothing. With a plain bool, a correct false from the destroy callback would cause a second
    // lookup on a target that is already gone.
    std::optional<bool> found;
    const auto look = [&] { found = lookup.finds(scene, root, target, includeInactive); };
    situation.arrange(scene, middle, target, look);
    if (!found) look();

    // With the Inactive situation and the flag off, GetComponentInChildren should miss the target,
    // and with the flag on it should find it. FindChild should find it both times and Find neither
    // time. A destroyed target stays hidden whatever the flag says.
    const bool seesInactive =
        lookup.inactive == Inactive::Found || (lookup.inactive == Inactive::WhenAsked && includeInactive);
    EXPECT_EQ(*found, !situation.destroyed && (!situation.inactive || seesInactive));
    // Runs one frame with the scene as the situation left it, so pending destruction is also
    // carried through the frame loop.
    runtime.StepFrames(1);
}

// Ten lookups, six situations and two flag values make 120 cases. googletest wants unique names of
// letters, digits and underscores, such as "Find_Live" and "Find_Live_IncludingInactive".
INSTANTIATE_TEST_SUITE_P(Table, Lookups,
                         testing::Combine(testing::ValuesIn(lookups), testing::ValuesIn(situations),
                                          testing::Bool()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name +
                                    (std::get<2>(info.param) ? "_IncludingInactive" : "");
                         });

TEST(TreeWalk, GoesInHierarchyOrderAndStopsWhereTheVisitorSays) {
    Engine::Headless runtime;
    Engine::Scene& scene = runtime.GetScene();
    auto& a = scene.CreateObject("a");
    auto& a1 = scene.CreateObject("a1", &a);
    scene.CreateObject("a1x", &a1);
    scene.CreateObject("a2", &a);
    auto& b = scene.CreateObject("b");
    scene.CreateObject("b1", &b);
    // Moves a1 behind a2, so hierarchy order differs from creation order. A walk in creation order
    // would give a, a1, a1x, a2, b, b1 and fail.
    a1.SetSiblingIndex(1);

    std::vector<std::string> seen;
    // A visitor that returns nothing cannot stop the walk, so the whole tree is seen.
    Engine::TreeWalk{}.Visit(scene.Roots(), [&](Engine::SceneObject& o) { seen.push_back(o.Name()); });
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a2", "a1", "a1x", "b", "b1"}));

    seen.clear();
    // Returning true stops the whole walk, not just the current branch: b is never reached. The
    // object that caused the stop is still recorded, since the name is added before the return.
    const bool stopped = Engine::TreeWalk{}.Visit(scene.Roots(), [&](Engine::SceneObject& o) {
        seen.push_back(o.Name());
        return o.Name() == "a1x";
    });
    EXPECT_TRUE(stopped);
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "a2", "a1", "a1x"}));
}

} // namespace
