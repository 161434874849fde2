#pragma once

#include "engine/core/Event.h"
#include "engine/util/Math.h"

// The screen watcher's report: the old size first, the new size second. Subscribers are called in
// the order they subscribed.
using OnScreenSizeChanged = Engine::Event<Engine::Vec2i, Engine::Vec2i>;
