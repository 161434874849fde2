/*
 * Clears the shared alive flag on destruction, so remaining tokens read false.
 */
#include "engine/core/Component.h"

namespace Engine {

Component::~Component() {
    *alive = false;
}

void Component::RecordShown(ShownRecord&) const {}

} // namespace Engine
