/*
 * Builds, searches and takes down the object hierarchy of a runtime. `owned` holds the memory,
 * while `roots` and each object's `children` hold plain pointers that give the order of walks. A
 * builder runs between BeginConstruction and EndConstruction, and behaviours registered meanwhile
 * wake together at the outermost end. Destruction goes in stages: DestroyTree runs the callbacks
 * and moves the objects to `graveyard`, UnlinkLeaving clears batches out of the lists, and
 * FreeDestroyed releases the memory. Callbacks can re-enter this code, so loops work on copies and
 * errors are held back until the lists are consistent again.
 */
#include "engine/core/Scene.h"

#include "engine/core/Behaviour.h"
#include "engine/core/FirstError.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Scene::Scene(Runtime& runtime) : runtime(runtime) {}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string objectName, SceneObject* parent) {
    if (parent && parent->destroying)
        throw std::invalid_argument("\"" + parent->Name() +
                                    "\" is destroyed; nothing can be created under it");
    owned.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(objectName))));
    SceneObject& created = *owned.back();
    // DestroyTree reaches the owning pointer through this index, so it has to match the position
    // in `owned` at all times.
    created.slot = owned.size() - 1;
    created.parent = parent;
    (parent ? parent->children : roots).push_back(&created);
    return created;
}

void Scene::BeginConstruction() {
    ++constructionDepth;
}

void Scene::EndConstruction() {
    // With a template instantiated inside another, the inner call takes the depth from 2 to 1 and
    // returns here; the outer one takes it to 0 and wakes everything.
    if (--constructionDepth > 0) return;
    std::vector<Behaviour*> waking;
    // Swapped out first: a waking callback may instantiate something itself, and those behaviours
    // then go into a fresh list instead of the one being walked.
    waking.swap(awaitingConstruction);
    // All flags are cleared before the first callback, since one behaviour may destroy another and
    // DestroyTree withholds OnDestroy from those still flagged.
    for (Behaviour* b : waking) b->awaitingConstruction = false;
    FirstError errors;
    for (Behaviour* b : waking)
        if (!b->Object().destroying) errors.Run([&] { runtime.Refresh(*b); });
    errors.Rethrow();
}

void Scene::Register(Behaviour& behaviour) {
    behaviour.order = runtime.nextOrder++;
    runtime.behaviours.push_back(&behaviour);
    if (constructionDepth > 0) {
        behaviour.awaitingConstruction = true;
        awaitingConstruction.push_back(&behaviour);
    } else {
        runtime.Refresh(behaviour);
    }
}

SceneObject& Scene::Instantiate(const Template& build, SceneObject* parent, Placement placement) {
    if (!build) throw std::invalid_argument("Instantiate needs a template");
    if (parent && parent->destroying)
        throw std::invalid_argument("\"" + parent->Name() +
                                    "\" is destroyed; nothing can be created under it");
    // CreateObject appends, so if the template throws, what it made stands from this index on.
    const std::size_t firstNew = owned.size();
    BeginConstruction();
    SceneObject* root = nullptr;
    try {
        root = &build(*this);
        if (parent) root->SetParent(parent, placement);
    } catch (...) {
        // Copied out first, because DestroyTree empties slots and its callbacks may append to
        // `owned`.
        std::vector<SceneObject*> made;
        for (std::size_t i = firstNew; i < owned.size(); ++i)
            if (owned[i]) made.push_back(owned[i].get());
        for (SceneObject* o : made)
            if (!o->destroying) DestroyTree(*o);
        // The half-built objects are gone by now, so their behaviours have left the waiting list
        // and do not wake. Without this call the depth would stay above 0 and later behaviours
        // would wait forever.
        EndConstruction();
        throw;
    }
    EndConstruction();
    return *root;
}

SceneObject& Scene::Instantiate(const Template& build, Vec3 position, Quat rotation, SceneObject* parent) {
    // Placed before waking, so Awake already sees the object where it will stand.
    const Template placed = [&](Scene& scene) -> SceneObject& {
        SceneObject& root = build(scene);
        root.SetPosition(position);
        root.SetRotation(rotation);
        return root;
    };
    // KeepLocal would read the world position as an offset: a root set to x = 1 under an
    // unrotated, unscaled parent at x = 5 would end up at x = 6.
    return Instantiate(placed, parent, Placement::KeepWorld);
}

void Scene::Destroy(SceneObject& object) {
    if (object.IsDestroyed()) return;
    object.markedForDestroy = true;
    marked.push_back(&object);
}

void Scene::Destroy(SceneObject& object, float seconds) {
    if (object.IsDestroyed()) return;
    if (seconds <= 0) {
        Destroy(object);
        return;
    }
    // Due on the scaled clock: at now = 10, a delay of 2.5 falls due at 12.5. The Ref lets the
    // call do nothing if the object has gone by then.
    runtime.scheduler.Invoke(nullptr, "Destroy", runtime.clock.now + seconds, -1.0,
                             [this, target = Ref<SceneObject>(object)] {
                                 if (SceneObject* o = target.Get()) Destroy(*o);
                             });
}

void Scene::DestroyNow(SceneObject& object) {
    if (!object.destroying) DestroyTree(object);
}

void Scene::DestroyTree(SceneObject& root, Unlinking when) {
    std::vector<SceneObject*> tree;
    TreeWalk::Everything().Collect(root, tree);
    // A callback of a tree being destroyed may destroy an ancestor: what is already going is left
    // to the outer call, so no behaviour hears OnDestroy twice.
    std::erase_if(tree, [](const SceneObject* o) { return o->destroying; });
    // Set on the whole tree before any callback runs, so that a callback trying to destroy,
    // reparent or extend a part of it meets the checks in DestroyNow, SetParent and Attach.
    for (SceneObject* o : tree) o->destroying = true;
    std::vector<Behaviour*> dying;
    for (SceneObject* o : tree)
        for (const auto& c : o->components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) dying.push_back(b);
    // The whole tree goes even if a callback throws; the error comes out afterwards.
    FirstError errors;
    for (Behaviour* b : dying) errors.Run([&] { runtime.Refresh(*b); });
    for (Behaviour* b : dying)
        if (b->awoken && !b->awaitingConstruction) errors.Run([b] { b->OnDestroy(); });
    for (Behaviour* b : dying) runtime.scheduler.Forget(*b);
    for (SceneObject* o : tree) {
        *o->alive = false;
        for (const auto& c : o->components) *c->alive = false;
    }
    // A callback may have moved part of the tree elsewhere; every piece leaves its current parent.
    for (SceneObject* o : tree)
        if (o == &root || (o->parent && !o->parent->destroying)) {
            if (when == Unlinking::Now)
                o->Unlink();
            else
                leaving.push_back(o);
        }
    // Behaviours that die while a builder still runs must leave the waiting list, or
    // EndConstruction would later read them through stale pointers.
    if (std::any_of(dying.begin(), dying.end(), [](Behaviour* b) { return b->awaitingConstruction; }))
        std::erase_if(awaitingConstruction, [](Behaviour* b) { return b->Object().destroying; });
    // The move leaves a null slot, so the indices of the other objects stay valid until
    // FreeDestroyed closes the gaps.
    for (SceneObject* o : tree) graveyard.push_back(std::move(owned[o->slot]));
    emptySlots += tree.size();
    errors.Rethrow();
}

void Scene::DestroyAllExceptSurvivors() {
    std::vector<SceneObject*> doomed;
    for (SceneObject* r : roots)
        if (!r->survivesSceneLoads) doomed.push_back(r);
    // A marked object inside a doomed tree is lifted out to survive on its own.
    for (SceneObject* r : doomed) {
        std::vector<SceneObject*> tree;
        TreeWalk::Everything().Collect(*r, tree);
        // Each marked object becomes a root of its own, even one below another survivor. SetParent
        // may run callbacks that destroy later entries, hence the check of `destroying`.
        for (SceneObject* o : tree)
            if (o != r && o->survivesSceneLoads && !o->destroying)
                o->SetParent(nullptr, Placement::KeepWorld);
    }
    FirstError errors;
    for (SceneObject* r : doomed)
        if (!r->destroying) errors.Run([&] { DestroyTree(*r, Unlinking::Together); });
    // Has to come before Rethrow, or an error would leave destroyed objects in the lists past the
    // release of their memory.
    UnlinkLeaving();
    errors.Rethrow();
}

void Scene::DestroyEverything() {
    // OnDestroy may create objects; a few rounds catch those, the destructor frees any rest.
    FirstError errors;
    // An OnDestroy that creates a new root each time would keep this going without end, so it
    // stops after eight rounds.
    for (int round = 0; round < 8 && !roots.empty(); ++round) {
        const std::vector<SceneObject*> all = roots;
        for (SceneObject* r : all)
            if (!r->destroying) errors.Run([&] { DestroyTree(*r, Unlinking::Together); });
        UnlinkLeaving();
    }
    marked.clear();
    errors.Rethrow();
}

void Scene::FlushMarked() {
    FirstError errors;
    while (!marked.empty()) {
        std::vector<SceneObject*> batch;
        // Objects that callbacks mark meanwhile collect in the emptied list and form the next
        // batch, so they go in this same call.
        batch.swap(marked);
        for (SceneObject* o : batch)
            if (!o->destroying) errors.Run([&] { DestroyTree(*o, Unlinking::Together); });
    }
    UnlinkLeaving();
    errors.Rethrow();
}

void Scene::UnlinkLeaving() {
    // One pass over each list that lost objects, however many it lost.
    std::vector<SceneObject*> owners; // nullptr stands for the roots
    // A tree whose parent is going too needs no pass, as that parent's list dies with it.
    for (const SceneObject* o : leaving)
        if (!(o->parent && o->parent->destroying)) owners.push_back(o->parent);
    leaving.clear();
    std::sort(owners.begin(), owners.end());
    // Three trees leaving the same parent thus cost one pass over its children, not three.
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    for (SceneObject* owner : owners) {
        std::vector<SceneObject*>& list = owner ? owner->children : roots;
        for (SceneObject* o : list)
            if (o->destroying) o->parent = nullptr;
        std::erase_if(list, [](const SceneObject* o) { return o->destroying; });
    }
}

void Scene::FreeDestroyed() {
    // Pointers to destroyed objects end here, so UnlinkLeaving must have emptied `leaving` before.
    graveyard.clear();
    if (emptySlots == 0) return;
    std::erase(owned, nullptr);
    // With slots A, null, C the list closes up to A, C, and C's slot changes from 2 to 1.
    for (std::size_t i = 0; i < owned.size(); ++i) owned[i]->slot = i;
    emptySlots = 0;
}

std::vector<SceneObject*> Scene::Objects(bool includeInactive) const {
    std::vector<SceneObject*> out;
    TreeWalk{.includeInactive = includeInactive}.Collect(roots, out);
    return out;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    return TreeWalk{}.First(roots, [tag](const SceneObject& o) { return o.CompareTag(tag); });
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    TreeWalk{}.Visit(roots, [&](SceneObject& o) {
        if (o.CompareTag(tag)) found.push_back(&o);
    });
    return found;
}

SceneObject* Scene::Find(std::string_view objectName) const {
    // The whole name is compared; a '/' has no special meaning here, unlike in
    // SceneObject::FindChild.
    return TreeWalk{}.First(roots, [objectName](const SceneObject& o) { return o.Name() == objectName; });
}

} // namespace Engine
