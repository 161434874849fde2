#pragma once

#include "engine/core/Placement.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/TreeWalk.h"
#include "engine/util/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Behaviour;
class Runtime;

// All live scene objects of a runtime: those of the active scene and the survivors of earlier
// ones. Walks go in hierarchy order: roots in creation order, each followed by its subtree.
class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // An empty, active object. Behaviours added to it wake at once, except while a template or a
    // scene builder runs: then they wake together when it returns.
    SceneObject& CreateObject(std::string name = "Object", SceneObject* parent = nullptr);

    // Builds the template and puts its root under `parent`. KeepLocal treats the root's placement
    // as local to the parent; KeepWorld keeps it where the template put it in the world.
    SceneObject& Instantiate(const Template& build, SceneObject* parent = nullptr,
                             Placement placement = Placement::KeepLocal);
    // The root placed at a world position and rotation, then put under `parent` keeping them.
    SceneObject& Instantiate(const Template& build, Vec3 position, Quat rotation,
                             SceneObject* parent = nullptr);

    // Marks the object and its subtree; they are removed at the end of the frame. From the mark on
    // they get no more callbacks but OnDisable and OnDestroy, and finds skip them. While the marked
    // trees go, those gone already may still stand in their parents' lists (Children, Roots) until
    // the last has gone.
    void Destroy(SceneObject& object);
    // Marks the object once `seconds` of scaled time have passed.
    void Destroy(SceneObject& object, float seconds);
    // Calls OnDisable and OnDestroy and unlinks the subtree now; the memory goes at the end of the
    // frame, so a behaviour may destroy its own object from inside its callback.
    void DestroyNow(SceneObject& object);

    // The first active, not destroyed object with the tag, in hierarchy order.
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    // The first active, not destroyed object with the name.
    SceneObject* Find(std::string_view name) const;

    const std::vector<SceneObject*>& Roots() const { return roots; }
    // Every not destroyed object in hierarchy order; inactive ones (and their subtrees) only when
    // asked for. A fresh list, so the caller may change the scene while walking it.
    std::vector<SceneObject*> Objects(bool includeInactive = false) const;

    // Components in hierarchy order; objects marked for destruction are skipped, and inactive ones
    // unless asked for (see TreeWalk).
    template <typename T>
    T* FindComponent(bool includeInactive = false) const {
        return TreeWalk{.includeInactive = includeInactive}.FirstComponent<T>(roots);
    }
    template <typename T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> found;
        TreeWalk{.includeInactive = includeInactive}.CollectComponents(roots, found);
        return found;
    }

    // The name of the scene loaded last ("" before the first load).
    const std::string& Name() const { return name; }
    Runtime& GetRuntime() const { return runtime; }

private:
    friend class Runtime;
    friend class SceneObject;
    friend class Behaviour;
    explicit Scene(Runtime& runtime);

    // While a builder runs, new behaviours wait; the outermost builder wakes them on return.
    void BeginConstruction();
    void EndConstruction();
    void Register(Behaviour& behaviour);
    // Now: the tree leaves its parent's list at once. Together: it stays there, skipped by every
    // lookup, until UnlinkLeaving takes all such trees out in one pass per list, so that a list
    // losing many objects one by one costs time linear in its length, not its square.
    enum class Unlinking { Now, Together };
    void DestroyTree(SceneObject& object, Unlinking when = Unlinking::Now);
    void UnlinkLeaving();
    void DestroyAllExceptSurvivors();
    void DestroyEverything();
    void FlushMarked();
    void FreeDestroyed();

    Runtime& runtime;
    std::string name;
    // In creation order; a destroyed object leaves an empty slot (SceneObject::slot) until the end
    // of the frame, so destroying one object costs nothing in the number of others.
    std::vector<std::unique_ptr<SceneObject>> owned;
    std::size_t emptySlots = 0;
    std::vector<SceneObject*> roots;
    std::vector<SceneObject*> marked;
    std::vector<SceneObject*> leaving;
    std::vector<std::unique_ptr<SceneObject>> graveyard;
    std::vector<Behaviour*> awaitingConstruction;
    int constructionDepth = 0;
};

} // namespace Engine
