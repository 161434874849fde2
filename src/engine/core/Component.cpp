#include "engine/core/Component.h"

namespace Engine {

Component::~Component() {
    *alive = false;
}

} // namespace Engine
