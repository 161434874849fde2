/*
 * Reads the drawn window back into memory and saves it as a PNG. ReadFramebuffer has
 * CopyWindowInto resolve the back buffer into a temporary framebuffer, reads that, and turns
 * OpenGL's bottom-up rows into the top-down order of Image, which WritePng writes out. Both GL
 * functions leave framebuffer 0 bound, so later drawing goes to the window.
 */
#include "app/FrameCapture.h"

#include "app/Gl.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <cerrno>
#include <cstring>

namespace Frontend {

void CopyWindowInto(unsigned framebuffer, int width, int height) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Source and target rectangles are equal because a multisampled buffer cannot be scaled while
    // it is resolved.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image ReadFramebuffer(int width, int height) {
    Image img;
    img.width = width;
    img.height = height;
    std::vector<std::uint8_t> bottomUp(std::size_t(width) * std::size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Through a copy that averages the samples: read directly, some drivers give one sample of each
    // pixel and the edges come out jagged.
    GLuint resolved = 0, framebuffer = 0;
    glGenRenderbuffers(1, &resolved);
    glBindRenderbuffer(GL_RENDERBUFFER, resolved);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolved);
    const bool viaBlit = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // If the driver rejects the temporary framebuffer, the pixels are read straight from the back
    // buffer instead.
    if (viaBlit) {
        CopyWindowInto(framebuffer, width, height);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    } else {
        glReadBuffer(GL_BACK);
    }
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &resolved);
    img.rgba.resize(bottomUp.size());
    const std::size_t row = std::size_t(width) * 4;
    // Flips the rows: with height 3, output row 0 comes from row 2, row 1 from row 1 and row 2
    // from row 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(&img.rgba[std::size_t(y) * row], &bottomUp[std::size_t(height - 1 - y) * row], row);
    // The window's alpha is meaningless once composited; a PNG with holes in it would look broken.
    for (std::size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
    return img;
}

std::string WritePng(const Image& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0) return "nothing was drawn";
    // Cleared first so that an error left by an earlier call is not reported as the cause of this
    // one.
    errno = 0;
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4))
        return "cannot write " + path + (errno ? std::string(": ") + std::strerror(errno) : std::string());
    return {};
}

} // namespace Frontend
