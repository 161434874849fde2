#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <string>

// Shows the backdrop of the board style named under "board": obj1 for "Marble" (and for anything
// unknown or absent), obj2 "Normal", ob3 "Tiled", obj4 "Wood". It never hides one it showed.
class boardBack : public Engine::Behaviour {
public:
    Engine::Ref<Engine::SceneObject> obj1, obj2, ob3, obj4;
    std::string debugd;

    void Update() override;
};
