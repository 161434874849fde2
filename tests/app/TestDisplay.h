#pragma once

#include <string>

namespace AppTests {

// The X display the tests draw on: the caller's DISPLAY, or a private Xvfb started for this process.
// Empty when none could be had; the tests then fail with the reason.
const std::string& DisplayProblem();

} // namespace AppTests
