#pragma once

#include <memory>

namespace Engine {

class SceneObject;
class ShownRecord;

// Something attached to a scene object. The object is set right after construction, so a
// constructor must not reach for Object(); behaviours do that work in Awake.
class Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *object; }

    // False from the moment the component's object is destroyed (at once or at the end of the frame).
    bool IsAlive() const { return *alive; }
    std::shared_ptr<const bool> AliveToken() const { return alive; }

    template <typename T>
    T* GetComponent() const;

    // Adds what the front end draws of this component, so that the runtime can tell a frame that
    // shows something new from one that shows the same. Only called while its object is active.
    // Components that draw nothing add nothing; one that draws adds every field the drawing reads.
    virtual void RecordShown(ShownRecord& record) const;

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* object = nullptr;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Engine
