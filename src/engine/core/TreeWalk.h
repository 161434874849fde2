#pragma once

#include "engine/core/SceneObject.h"

#include <type_traits>
#include <vector>

namespace Engine {

// The one walk over the object tree, shared by every lookup so that they all agree on what they
// see. Depth first in hierarchy order: an object, then its children in order. An object marked for
// destruction (or being destroyed) is left out with its subtree, and so is an inactive one, unless
// the walk asks for them. The walk starts at an object only if its ancestors would let it through
// too, so a lookup below a marked or inactive object finds what a walk from the roots finds.
//
// A visitor must not change the tree while it walks; collect first, then act.
struct TreeWalk {
    bool includeInactive = false;
    bool includeDestroyed = false;

    // Teardown and activation changes reach every object of a tree, whatever its state.
    static constexpr TreeWalk Everything() { return {.includeInactive = true, .includeDestroyed = true}; }

    // Judged on the object's own flags, as when the walk reaches it from its parent.
    bool Enters(const SceneObject& o) const {
        return (includeInactive || o.activeSelf) &&
               (includeDestroyed || !(o.markedForDestroy || o.destroying));
    }
    // Judged on the object and all its ancestors, as for the start of a walk.
    bool Reaches(const SceneObject& o) const {
        for (const SceneObject* at = &o; at; at = at->parent)
            if (!Enters(*at)) return false;
        return true;
    }

    // Calls visit(SceneObject&) on each object of the walk from `start` (itself first), or from each
    // of `roots` in turn. A visitor that returns bool stops the walk by returning true, and then
    // Visit returns true.
    template <typename Visitor>
    bool Visit(const SceneObject& start, Visitor&& visit) const {
        return Reaches(start) && Descend(start, visit);
    }
    template <typename Visitor>
    bool Visit(const std::vector<SceneObject*>& roots, Visitor&& visit) const {
        for (const SceneObject* root : roots)
            if (Visit(*root, visit)) return true;
        return false;
    }

    // The first object `accepts` takes, or nullptr.
    template <typename From, typename Accepts>
    SceneObject* First(const From& from, Accepts&& accepts) const {
        SceneObject* found = nullptr;
        Visit(from, [&](SceneObject& o) {
            if (!accepts(o)) return false;
            found = &o;
            return true;
        });
        return found;
    }
    // Appends, so one list can gather several walks.
    template <typename From>
    void Collect(const From& from, std::vector<SceneObject*>& out) const {
        Visit(from, [&](SceneObject& o) { out.push_back(&o); });
    }

    template <typename T, typename From>
    T* FirstComponent(const From& from) const {
        T* found = nullptr;
        Visit(from, [&](SceneObject& o) { return (found = o.GetComponent<T>()) != nullptr; });
        return found;
    }
    template <typename T, typename From>
    void CollectComponents(const From& from, std::vector<T*>& out) const {
        Visit(from, [&](SceneObject& o) {
            for (const auto& c : o.components)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        });
    }

private:
    template <typename Visitor>
    bool Descend(const SceneObject& o, Visitor& visit) const {
        // Lookups are const, yet hand out objects the scene lets its users change.
        auto& object = const_cast<SceneObject&>(o);
        if constexpr (std::is_void_v<std::invoke_result_t<Visitor&, SceneObject&>>)
            visit(object);
        else if (visit(object))
            return true;
        for (const SceneObject* child : o.children)
            if (Enters(*child) && Descend(*child, visit)) return true;
        return false;
    }
};

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    return TreeWalk{.includeInactive = includeInactive}.FirstComponent<T>(*this);
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    TreeWalk{.includeInactive = includeInactive}.CollectComponents(*this, found);
    return found;
}

} // namespace Engine
