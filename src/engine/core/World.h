/*
 * Declares free functions with which behaviours create, find and destroy objects without holding a
 * scene.
 */
#pragma once

#include "engine/core/Placement.h"
#include "engine/core/Template.h"
#include "engine/util/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;

// Shortcuts to the current runtime's scene, for behaviours (see Scene for the rules).
SceneObject& CreateObject(std::string name = "Object", SceneObject* parent = nullptr);
// An object built under a parent keeps its local transform by default, so it follows the parent's
// placement; SceneObject::SetParent defaults to KeepWorld instead.
SceneObject& Instantiate(const Template& build, SceneObject* parent = nullptr,
                         Placement placement = Placement::KeepLocal);
SceneObject& Instantiate(const Template& build, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
void Destroy(SceneObject& object);
void Destroy(SceneObject& object, float seconds);
void DestroyNow(SceneObject& object);
SceneObject* FindWithTag(std::string_view tag);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag);

} // namespace Engine
