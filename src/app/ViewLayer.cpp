/*
 * Decides when the 3D part of a frame can be reused and makes the picture to reuse. Drawn receives
 * a frame just drawn in full: a view that differs from the stored description replaces it, and one
 * that matches is copied from the window into a texture. Shows then compares later frames with
 * that description. Drawn and the destructor make GL calls, so the context must be current for
 * both.
 */
#include "app/ViewLayer.h"

#include "app/FrameCapture.h"

namespace Frontend {

namespace {

// Walks both lists in step and skips screen-space canvases, so no filtered copy is needed. Kept
// [A, B] matches [A, screen, B], but not [A], where k ends at 1, nor [B, A], as order counts.
bool SameWorldCanvases(const std::vector<CanvasDraw>& kept, const std::vector<CanvasDraw>& all) {
    std::size_t k = 0;
    for (const CanvasDraw& c : all) {
        if (!c.worldSpace) continue;
        if (k == kept.size() || !(kept[k] == c)) return false;
        ++k;
    }
    return k == kept.size();
}

} // namespace

ViewLayer::~ViewLayer() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    if (texture) glDeleteTextures(1, &texture);
}

bool ViewLayer::Same(const View& v, const FrameDraw& frame, const Lighting& light, int width, int height) {
    return v.width == width && v.height == height && v.light == light &&
           v.emptyBackground == frame.emptyBackground && v.cameras == frame.cameras &&
           v.meshes == frame.meshes && SameWorldCanvases(v.worldCanvases, frame.canvases);
}

bool ViewLayer::Shows(const FrameDraw& frame, const Lighting& light, int width, int height) const {
    return pictured && Same(view, frame, light, width, height);
}

void ViewLayer::Describe(const FrameDraw& frame, const Lighting& light, int width, int height) {
    view.width = width;
    view.height = height;
    view.light = light;
    view.emptyBackground = frame.emptyBackground;
    view.cameras = frame.cameras;
    view.meshes = frame.meshes;
    view.worldCanvases.clear();
    for (const CanvasDraw& c : frame.canvases)
        if (c.worldSpace) view.worldCanvases.push_back(c);
}

void ViewLayer::Drawn(const FrameDraw& frame, const Lighting& light, int width, int height) {
    // The Copy that failed also left pictured false, so Shows keeps answering false from then on.
    if (broken) return;
    if (described && Same(view, frame, light, width, height)) {
        pictured = Copy(width, height);
        return;
    }
    Describe(frame, light, width, height);
    described = true;
    // The texture still holds the former view, so Shows must refuse it until a matching frame has
    // been copied. For views A, A, B, B the copies happen at the second and the fourth.
    pictured = false;
}

bool ViewLayer::Copy(int width, int height) {
    // Storage is made anew just when the size changes; the sizes start at 0, so the first real
    // picture comes through here too.
    if (width != pictureWidth || height != pictureHeight) {
        if (!texture) glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Texel for pixel: nothing to filter.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        if (!framebuffer) glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!complete) {
            broken = true;
            return false;
        }
        pictureWidth = width;
        pictureHeight = height;
    }
    // Drains errors left by earlier GL calls, so that the check after the copy does not blame the
    // copy for them.
    while (glGetError() != GL_NO_ERROR) {
    }
    CopyWindowInto(framebuffer, width, height);
    if (glGetError() != GL_NO_ERROR) broken = true;
    return !broken;
}

} // namespace Frontend
