#pragma once

#include "engine/core/Component.h"
#include "engine/core/Placement.h"
#include "engine/util/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Scene;

// A node of the scene: name, tag, layer, active flag, parent and ordered children, a transform
// (local position, rotation and scale) and components. Created through Scene::CreateObject or a
// template; owned by the scene and freed at the end of the frame in which it is destroyed.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }
    // 0..31, used by layer masks.
    int Layer() const { return layer; }
    void SetLayer(int value);

    bool IsActiveSelf() const { return activeSelf; }
    // Active itself and every ancestor active.
    bool IsActiveInHierarchy() const;
    // Enables and disables the behaviours of the subtree whose active-in-hierarchy changes; a
    // child that is inactive itself stays inactive and is not enabled.
    void SetActive(bool value);

    SceneObject* Parent() const { return parent; }
    // nullptr makes it a root. Parenting under itself or a descendant is refused
    // (std::invalid_argument).
    void SetParent(SceneObject* newParent, Placement placement = Placement::KeepWorld);
    // The live list: copy it before destroying at once or reparenting while walking it.
    const std::vector<SceneObject*>& Children() const { return children; }
    int ChildCount() const { return int(children.size()); }
    SceneObject* Child(int index) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // A direct child by name, or a path of names separated by '/'. Inactive children are found (to
    // be shown again); objects marked for destruction are not.
    SceneObject* FindChild(std::string_view path) const;
    SceneObject& Root();
    // True for the object itself and for any descendant of `ancestor`.
    bool IsChildOf(const SceneObject& ancestor) const;

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 value) { localPosition = value; }
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat value) { localRotation = glm::normalize(value); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 value) { localScale = value; }
    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    Quat Rotation() const;
    void SetRotation(Quat world);
    // The product of the scales up the hierarchy (exact for uniform scales).
    Vec3 LossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;
    // World directions of local +Z, +Y and +X.
    Vec3 Forward() const;
    Vec3 Up() const;
    Vec3 Right() const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *owned;
        Attach(std::move(owned));
        return added;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // Depth first, this object first (see TreeWalk): objects marked for destruction are skipped,
    // inactive ones unless asked for; nothing is found below a skipped ancestor either.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then up the ancestors.
    template <typename T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent)
            if (auto* found = o->GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Kept, with its subtree, when another scene is loaded.
    void SurviveSceneLoads() { survivesSceneLoads = true; }
    bool SurvivesSceneLoads() const { return survivesSceneLoads; }
    // True once destroyed, or once it or an ancestor is marked for destruction at the end of the frame.
    bool IsDestroyed() const;
    bool IsMarkedForDestroy() const { return markedForDestroy; }
    bool IsAlive() const { return *alive; }
    std::shared_ptr<const bool> AliveToken() const { return alive; }

    Scene& GetScene() const { return *scene; }

private:
    friend class Scene;
    friend class Runtime;
    friend struct TreeWalk;
    SceneObject(Scene& scene, std::string name);
    void Attach(std::unique_ptr<Component> component);
    void Unlink();

    Scene* scene;
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool survivesSceneLoads = false;
    bool markedForDestroy = false;
    bool destroying = false;
    std::size_t slot = 0; // in the scene's list of the objects it owns
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    Vec3 localPosition{0.0f};
    Quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale{1.0f};
    std::vector<std::unique_ptr<Component>> components;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

template <typename T>
T* Component::GetComponent() const {
    return object->GetComponent<T>();
}

} // namespace Engine

// Defines the lookups over children declared above.
#include "engine/core/TreeWalk.h"
