#pragma once

#include "app/FrameDraw.h"
#include "app/Gl.h"
#include "app/Painter.h"

#include <vector>

namespace Frontend {

// The 3D part of a frame (its cameras with their meshes and world-space canvases) kept as a picture,
// so that a frame in which only the screen-space UI changed (a button's tint, a caret, the move list)
// copies the board instead of drawing it again: on a phone that is most of a frame's cost.
//
// A view is pictured once it stays the same for two frames in a row; a view that changes every
// frame (a figure moving, the camera flying) is never copied, so it costs nothing extra.
class ViewLayer {
public:
    ViewLayer() = default;
    ~ViewLayer();
    ViewLayer(const ViewLayer&) = delete;
    ViewLayer& operator=(const ViewLayer&) = delete;

    // Whether the picture shows exactly this frame's 3D part at this framebuffer size.
    bool Shows(const FrameDraw& frame, const Lighting& light, int width, int height) const;
    // Called once the 3D part of this frame has been drawn into the window's framebuffer, before
    // any screen-space UI.
    void Drawn(const FrameDraw& frame, const Lighting& light, int width, int height);
    GLuint Picture() const { return texture; }

private:
    // What decides the 3D part's pixels. The pointers it holds keep the meshes and textures alive,
    // so another one cannot come back at the same address and pass for the same.
    struct View {
        int width = 0, height = 0;
        Lighting light;
        glm::vec4 emptyBackground{0.0f};
        std::vector<CameraDraw> cameras;
        std::vector<MeshDraw> meshes;
        std::vector<CanvasDraw> worldCanvases;
    };
    static bool Same(const View& view, const FrameDraw& frame, const Lighting& light, int width, int height);
    void Describe(const FrameDraw& frame, const Lighting& light, int width, int height);
    bool Copy(int width, int height);

    View view;
    bool described = false, pictured = false;
    bool broken = false; // the framebuffer could not be copied here: every frame draws in full
    GLuint texture = 0, framebuffer = 0;
    int pictureWidth = 0, pictureHeight = 0;
};

} // namespace Frontend
