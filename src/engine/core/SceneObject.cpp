/*
 * Keeps one node of the hierarchy consistent with its neighbours. A link has two sides, `parent`
 * here and an entry in the parent's `children` or, without a parent, in the scene's `roots`, and
 * both change together. SetActive and SetParent compare the effective active state before and
 * after, and have the runtime refresh the subtree when it flips. Attach hands new behaviours to
 * the scene, which wakes them or lets them wait for a running builder.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

SceneObject::SceneObject(Scene& scene, std::string name) : scene(&scene), name(std::move(name)) {}

SceneObject::~SceneObject() {
    *alive = false;
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value > 31)
        throw std::out_of_range("layer " + std::to_string(value) + " is outside 0..31");
    layer = value;
}

bool SceneObject::IsActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent)
        if (!o->activeSelf) return false;
    return true;
}

bool SceneObject::IsDestroyed() const {
    // The lookups' own judgement, so that what they skip and what reads as destroyed agree.
    return !TreeWalk{.includeInactive = true}.Reaches(*this);
}

void SceneObject::SetActive(bool value) {
    if (activeSelf == value) return;
    const bool was = IsActiveInHierarchy();
    activeSelf = value;
    // Under an inactive parent the effective state is false before and after, so no callbacks are
    // due.
    if (IsActiveInHierarchy() != was) scene->runtime.RefreshTree(*this);
}

SceneObject* SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount())
        throw std::out_of_range("child " + std::to_string(index) + " of " + std::to_string(ChildCount()) +
                                " under \"" + name + "\"");
    return children[std::size_t(index)];
}

void SceneObject::Unlink() {
    std::vector<SceneObject*>& siblings = parent ? parent->children : scene->roots;
    if (auto at = std::find(siblings.begin(), siblings.end(), this); at != siblings.end()) siblings.erase(at);
    parent = nullptr;
}

void SceneObject::SetParent(SceneObject* newParent, Placement placement) {
    if (newParent == parent) return;
    if (destroying) throw std::logic_error("\"" + name + "\" is destroyed and cannot change parent");
    if (newParent) {
        // IsChildOf counts the object itself, so this refuses both self-parenting and cycles,
        // which would make the walks up the parent chain endless.
        if (newParent->IsChildOf(*this))
            throw std::invalid_argument("\"" + newParent->name + "\" is \"" + name + "\" or below it");
        if (newParent->scene != scene)
            throw std::invalid_argument("\"" + newParent->name + "\" is in another scene");
        if (newParent->destroying) throw std::invalid_argument("\"" + newParent->name + "\" is destroyed");
    }
    const bool wasActive = IsActiveInHierarchy();
    // World values depend on the parent chain, so they are read before the link changes.
    const Vec3 worldPosition = Position();
    const Quat worldRotation = Rotation();
    const Vec3 worldScale = LossyScale();
    Unlink();
    parent = newParent;
    (parent ? parent->children : scene->roots).push_back(this);
    if (placement == Placement::KeepWorld) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1.0f);
        // A world scale of 6 under a parent scale of 2 gives a local 3. On an axis where the
        // parent's scale is 0 no quotient exists, and the local value stays.
        for (int i = 0; i < 3; ++i)
            if (parentScale[i] != 0.0f) localScale[i] = worldScale[i] / parentScale[i];
    }
    // Comes last, so callbacks see the new parent and the final placement.
    if (IsActiveInHierarchy() != wasActive) scene->runtime.RefreshTree(*this);
}

int SceneObject::SiblingIndex() const {
    const std::vector<SceneObject*>& siblings = parent ? parent->children : scene->roots;
    // An object that is no longer in the list gets the list's size, not -1.
    return int(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    // A destroyed object may have left its list already, and the insert below would put it back.
    if (destroying) return;
    std::vector<SceneObject*>& siblings = parent ? parent->children : scene->roots;
    std::erase(siblings, this);
    // Clamped after the removal: with three siblings two remain, so an index of 9 becomes 2, the
    // end.
    index = std::clamp(index, 0, int(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const TreeWalk walk{.includeInactive = true};
    if (!walk.Reaches(*this)) return nullptr;
    const SceneObject* at = this;
    // For "A/B" the first round finds A and leaves "B", the second finds B and leaves nothing. The
    // first match is final: if two children are named A and only the second has a B, the result is
    // nullptr.
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const SceneObject* child : at->children)
            if (child->name == part && walk.Enters(*child)) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // Still at the start means the path was empty, which names no child.
    return at == this ? nullptr : const_cast<SceneObject*>(at);
}

SceneObject& SceneObject::Root() {
    SceneObject* o = this;
    while (o->parent) o = o->parent;
    return *o;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent)
        if (o == &ancestor) return true;
    return false;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    if (destroying) throw std::logic_error("\"" + name + "\" is destroyed; no component can be added");
    component->object = this;
    Component* added = component.get();
    // Stored before Register, which may wake the behaviour at once; its callbacks then already
    // find it among the object's components.
    components.push_back(std::move(component));
    if (auto* behaviour = dynamic_cast<Behaviour*>(added)) scene->Register(*behaviour);
}

} // namespace Engine
