/*
 * Schedules the destruction of its own object when it starts.
 */
#include "game/ui/dest.h"

#include "engine/core/Scene.h"

void dest::Start() {
    Object().GetScene().Destroy(Object(), Delay);
}
