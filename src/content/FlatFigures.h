#pragma once

#include "chess/Figure.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <string_view>

namespace Content {

// The figures of the flat, top-down view. Content has no font rasteriser, and a board full of
// world-space text would cost a canvas per figure, so each 2D figure is a thin round token whose
// top carries a texture: the figure's side silhouette (taken from the same profiles as the 3D
// figures, the diagram convention) drawn on a light token for White and a dark one for Black.
// Draw the mesh untinted with the figure's texture. The picture's top points to -X and its right to
// -Z, so it stands upright for White's top-down camera (which has -X at the top); the board view
// turns the token half round for Black.
Engine::MeshPtr FlatFigureMesh();

constexpr float FlatFigureRadius = 0.42f;
constexpr float FlatFigureHeight = 0.03f;
constexpr int FlatFigureTextureSize = 128;

// Built once on first use; `Empty` gives none.
Engine::TexturePtr FlatFigureTexture(Chess::Figure figure);

// A fresh texture (what FlatFigureTexture caches); an empty one for Empty or a value that is no figure.
Engine::Texture BuildFlatFigureTexture(Chess::Figure figure);

// The Unicode chess symbol (UTF-8) of a figure, for text: ♔♕♖♗♘♙ for White, ♚♛♜♝♞♟ for Black;
// empty for `Empty`.
std::string_view FigureGlyph(Chess::Figure figure);

} // namespace Content
