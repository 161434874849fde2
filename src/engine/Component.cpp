/*
 * Clears the flag behind alive when the component is destroyed.
 */
#include "engine/Component.h"

namespace Engine {

Component::~Component() {
    *alive = false;
}

} // namespace Engine
