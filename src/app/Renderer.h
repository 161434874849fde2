#pragma once

#include "app/FrameDraw.h"
#include "app/GpuCache.h"
#include "app/Painter.h"
#include "app/TextRasterizer.h"
#include "app/ViewLayer.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Frontend {

// Draws a FrameDraw with OpenGL: every camera by depth with the meshes on its layers and the
// world-space canvases, then the screen-space canvases on top.
class Renderer {
public:
    Renderer();

    // width and height: the framebuffer in pixels.
    void Draw(const FrameDraw& frame, int width, int height);
    // Only clears the framebuffer: the bare cost of a frame, which measurements compare against.
    void DrawNothing(const glm::vec4& colour, int width, int height);
    // What the last Draw asked of the GPU.
    struct Stats {
        int meshDrawCalls = 0;      // one per mesh and texture among the opaque meshes of a camera
        std::int64_t triangles = 0; // mesh triangles, every instance counted
        int meshesCulled = 0;       // outside a camera's view, so never sent
        int quads = 0;              // UI rectangles and text
        bool viewReused = false;    // the 3D part was the picture kept from an earlier frame
    };
    const Stats& LastStats() const { return stats; }
    // Pixel size of text as the renderer lays it out (before the canvas scale), for layout tests.
    bool MeasureText(const std::string& text, float fontSize, float& w, float& h);

    Lighting light;

    // Off: every frame draws its 3D part afresh (for measuring what that costs).
    void SetViewReuse(bool on) { viewReuse = on; }

private:
    void DrawView(const FrameDraw& frame, int width, int height);
    // Meshes sharing a mesh and a texture, drawn in one call.
    struct Batch {
        const Engine::MeshPtr* mesh; // the version shown: the drawn mesh or a coarser one of it
        const Engine::Texture* texture;
        bool mirrored;
        const MeshDraw* first; // holds the texture pointer for the cache
        std::vector<MeshInstance> instances;
    };
    struct SeeThrough {
        const MeshDraw* draw;
        const Engine::MeshPtr* shown;
        bool mirrored;
    };
    void DrawBatch(const Batch& batch, bool seeThrough);
    void DrawCanvas(const CanvasDraw& canvas, const glm::mat4& toClip, float pixelsPerUnit, bool depthTest);
    void DrawText(const UiDraw& item, const glm::mat4& toClip, float pixelsPerUnit, bool depthTest);

    Painter painter;
    GpuCache cache;
    ViewLayer viewLayer;
    bool viewReuse = true;
    TextRasterizer text;
    std::vector<std::pair<float, SeeThrough>> transparent; // squared distance, kept between frames
    Stats stats;
    std::vector<Batch> batches;
    Batch single{nullptr, nullptr, false, nullptr, {}}; // a see-through mesh, drawn on its own
};

} // namespace Frontend
