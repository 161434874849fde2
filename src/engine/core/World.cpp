/*
 * Forwards free functions to a scene, so callers need not hold one. Creating objects and finding
 * them by tag goes to the current runtime's scene, while destroying goes to the scene the object
 * itself belongs to.
 */
#include "engine/core/World.h"

#include "engine/core/Runtime.h"

namespace Engine {

namespace {
// Looked up again on every call and never stored, so a change of the current runtime takes effect
// at once.
Scene& CurrentScene() {
    return Runtime::Current().GetScene();
}
} // namespace

SceneObject& CreateObject(std::string name, SceneObject* parent) {
    return CurrentScene().CreateObject(std::move(name), parent);
}
SceneObject& Instantiate(const Template& build, SceneObject* parent, Placement placement) {
    return CurrentScene().Instantiate(build, parent, placement);
}
SceneObject& Instantiate(const Template& build, Vec3 position, Quat rotation, SceneObject* parent) {
    return CurrentScene().Instantiate(build, position, rotation, parent);
}
void Destroy(SceneObject& object) {
    object.GetScene().Destroy(object);
}
void Destroy(SceneObject& object, float seconds) {
    object.GetScene().Destroy(object, seconds);
}
void DestroyNow(SceneObject& object) {
    object.GetScene().DestroyNow(object);
}
SceneObject* FindWithTag(std::string_view tag) {
    return CurrentScene().FindWithTag(tag);
}
std::vector<SceneObject*> FindAllWithTag(std::string_view tag) {
    return CurrentScene().FindAllWithTag(tag);
}

} // namespace Engine
