#pragma once

#include "chess/BoardState.h"
#include "engine/core/Behaviour.h"

#include <cstddef>
#include <optional>

// Keeps the game being played in the store after every move, undo and restart (one save each), and
// forgets it when the game ends or is left for the menu, so that a game closed by the system can be
// continued at the next start. It runs after the game controller, on the controller's object.
class GameInProgressKeeper : public Engine::Behaviour {
public:
    void Update() override;
    // The game is left for the menu: what was kept goes, and nothing is kept again in this scene.
    void Leave();

    // Saves made so far, for tests that watch the store.
    int Saves() const { return saves; }

private:
    // The game last written, by its number of positions and its last one; none when nothing is kept.
    struct Position {
        std::size_t count = 0;
        const Chess::BoardState* last = nullptr;
        friend bool operator==(const Position&, const Position&) = default;
    };
    std::optional<Position> kept;
    bool left = false;
    int saves = 0;
};
