/*
 * Keeps the starting position in a function-local static, whose initialisation C++ makes
 * thread-safe.
 */
#include "chess/InitialPosition.h"

#include <memory>

namespace Chess {

const BoardStatePtr& InitialState() {
    static const BoardStatePtr state = std::make_shared<const BoardState>(initialTiles);
    return state;
}

} // namespace Chess
