#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"
#include "engine/util/Math.h"

#include <string>
#include <vector>

namespace Frontend {

// What one frame shows, taken from the engine's scene: the renderer needs nothing else, so it can be
// driven by a scene or by a test.
struct MeshDraw {
    Engine::MeshPtr mesh;
    glm::mat4 model{1.0f};
    glm::vec4 colour{1.0f};
    Engine::TexturePtr texture; // may be empty
    int layer = 0;
    // The mesh's box in its own space, when known: a mesh whose box lies outside a camera's view is
    // not sent to the GPU for that camera.
    bool bounded = false;
    glm::vec3 localMin{0.0f}, localMax{0.0f};

    friend bool operator==(const MeshDraw&, const MeshDraw&) = default;
};

// One widget of a canvas, in canvas units with y up. Images fill `rect`; text is laid out inside it.
struct UiDraw {
    Engine::Rect rect;
    glm::vec4 colour{1.0f};
    Engine::TexturePtr sprite; // images: may be empty for a flat colour
    bool isText = false;
    std::string text;
    float fontSize = 14.0f;
    int alignX = 0; // -1 left, 0 centre, 1 right
    int alignY = 0; // -1 bottom, 0 middle, 1 top

    friend bool operator==(const UiDraw&, const UiDraw&) = default;
};

struct CanvasDraw {
    bool worldSpace = false;
    glm::mat4 canvasToWorld{1.0f}; // world-space canvases: canvas units to world
    float scaleFactor = 1.0f;      // screen-space canvases: canvas units to screen pixels
    int sortOrder = 0;
    std::vector<UiDraw> items; // in drawing order, back to front

    friend bool operator==(const CanvasDraw&, const CanvasDraw&) = default;
};

struct CameraDraw {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 eye{0.0f};
    Engine::Rect viewport{0, 0, 1, 1}; // normalised, y up
    bool clearColour = true;
    bool clearDepth = true;
    glm::vec4 background{0.1f, 0.1f, 0.12f, 1.0f};
    float depth = 0; // lower depth draws first
    int cullingMask = ~0;

    friend bool operator==(const CameraDraw&, const CameraDraw&) = default;
};

struct FrameDraw {
    std::vector<CameraDraw> cameras;
    std::vector<MeshDraw> meshes;
    std::vector<CanvasDraw> canvases;
    glm::vec4 emptyBackground{0.0f, 0.0f, 0.0f, 1.0f}; // what shows where no camera draws
};

} // namespace Frontend
