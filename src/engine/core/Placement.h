#pragma once

namespace Engine {

// What stays put when an object changes parent: its place in the world, or its local values
// (which then read relative to the new parent).
enum class Placement { KeepWorld, KeepLocal };

} // namespace Engine
