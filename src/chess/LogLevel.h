#pragma once

#include "base/LogLevel.h"

namespace Chess {

// Info or Error, the engine's levels too.
using LogLevel = Base::LogLevel;

} // namespace Chess
