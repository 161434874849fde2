#pragma once

#include "engine/util/Math.h"

// The game panel's colours: a dark slate ground, light text and one warm accent for actions.
namespace Content::PanelStyle {

inline constexpr Engine::Rgba band{0.145f, 0.165f, 0.196f, 0.96f};     // behind the controls
inline constexpr Engine::Rgba surface{0.204f, 0.231f, 0.275f, 1.0f};   // chips and cards
inline constexpr Engine::Rgba control{0.235f, 0.267f, 0.314f, 1.0f};   // a button's face
inline constexpr Engine::Rgba inset{0.110f, 0.125f, 0.149f, 1.0f};     // the name field
inline constexpr Engine::Rgba text{0.902f, 0.902f, 0.902f, 1.0f};      // #e6e6e6
inline constexpr Engine::Rgba mutedText{0.690f, 0.722f, 0.765f, 1.0f}; // captions
inline constexpr Engine::Rgba accent{0.941f, 0.627f, 0.125f, 1.0f};    // #f0a020
inline constexpr Engine::Rgba onAccent{0.133f, 0.153f, 0.180f, 1.0f};  // #22272e, text on the accent
// Behind light result text, and dark enough for mid-grey text too.
inline constexpr Engine::Rgba darkCard{0.047f, 0.055f, 0.067f, 0.97f};
inline constexpr Engine::Rgba lightCard{0.902f, 0.902f, 0.902f, 0.97f}; // behind dark result text
inline constexpr Engine::Rgba backdrop{0.0f, 0.0f, 0.0f, 0.6f};         // dims the game behind a dialog
inline constexpr Engine::Rgba whiteSide{0.96f, 0.95f, 0.92f, 1.0f};
inline constexpr Engine::Rgba blackSide{0.10f, 0.10f, 0.11f, 1.0f};

// How much a pressed control darkens.
inline constexpr float pressedShade = 0.72f;

} // namespace Content::PanelStyle
