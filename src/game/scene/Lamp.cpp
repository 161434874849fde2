/*
 * Polls TurnOn every frame and switches the three objects to match, touching only those whose own
 * active flag differs.
 */
#include "game/scene/Lamp.h"

namespace {

void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object && object->IsActiveSelf() != shown) object->SetActive(shown);
}

} // namespace

void Lamp::Update() {
    Show(LampLight, TurnOn);
    Show(DomeOn, TurnOn);
    Show(DomeOff, !TurnOn);
}
