#pragma once

namespace Base {

// The levels of a log line, the same in the chess core and the engine.
enum class LogLevel { Info, Error };

} // namespace Base
