#pragma once

#include "engine/ui/Text.h"

// A text widget with no text: it draws nothing but still catches presses, for parts of a panel that
// must keep touches from reaching what lies behind them.
class Touchable : public Engine::Text {};
