#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/util/Math.h"

#include <string>

namespace Content {

// What one board style looks like: the generated board and the colours of its 3D figures (the flat
// figures of FlatFigures.h are the same in every style). The game's style record takes its board
// template and figure templates from these.
struct BoardStyle {
    std::string name; // "Marble", "Normal", "Tiled" or "Wood"
    Engine::MeshPtr boardMesh;
    Engine::TexturePtr boardTexture; // drawn untinted on boardMesh
    Engine::Rgba lightSquare;        // the squares' average colours, for previews and captions
    Engine::Rgba darkSquare;
    Engine::Rgba frame;
    Engine::Rgba whiteFigure; // material colours of the 3D figures
    Engine::Rgba blackFigure;
};

} // namespace Content
