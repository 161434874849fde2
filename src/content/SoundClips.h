#pragma once

#include "engine/audio/AudioClip.h"

#include <vector>

namespace Content {

// The game's sound effects, synthesised at 44.1 kHz. The members are named after the game
// controller's sound settings (winSound, killSound, ...).
struct SoundClips {
    Engine::AudioClipPtr move;          // a wooden knock
    Engine::AudioClipPtr kill;          // a capture: a harder double knock
    Engine::AudioClipPtr check;         // a two-note alert
    Engine::AudioClipPtr castling;      // king, then rook, set down
    Engine::AudioClipPtr pawnAscension; // promotion: a rising chime
    Engine::AudioClipPtr select;        // a soft click
    Engine::AudioClipPtr unselect;      // a softer, lower click
    Engine::AudioClipPtr invalidMove;   // a low buzz
    Engine::AudioClipPtr win;           // a rising major arpeggio
    Engine::AudioClipPtr lose;          // a falling minor phrase
    Engine::AudioClipPtr draw;          // an open, unresolved pair of notes

    std::vector<Engine::AudioClipPtr> All() const;
};

// Built once on first use.
const SoundClips& Sounds();

// One fresh set (what Sounds() caches).
SoundClips BuildSounds();

} // namespace Content
