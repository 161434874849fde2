#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Frontend {

// RGBA8 pixels read back from the frame being drawn, row 0 at the TOP (as image files and people
// read them).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* At(int x, int y) const {
        return &rgba[(std::size_t(y) * std::size_t(width) + x) * 4];
    }
};

// Copies the window's back buffer into `framebuffer` (of the same size), averaging a multisampled
// buffer's samples on the way as showing it does.
void CopyWindowInto(unsigned framebuffer, int width, int height);

// Reads the back buffer of the current GL context; call after drawing and before swapping.
Image ReadFramebuffer(int width, int height);

// Returns an error message, or an empty string when the file was written.
std::string WritePng(const Image& image, const std::string& path);

} // namespace Frontend
