/*
 * Ties a capture's registration with the log to its own lifetime.
 */
#include "chess/LogCapture.h"

#include "chess/Log.h"

namespace Chess {

LogCapture::LogCapture() {
    Log::AddCapture(*this);
}

LogCapture::~LogCapture() {
    Log::RemoveCapture(*this);
}

} // namespace Chess
