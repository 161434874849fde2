#pragma once

namespace Chess {

enum class LogLevel { Information, Error };

} // namespace Chess
