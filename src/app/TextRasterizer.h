#pragma once

#include "app/Gl.h"

#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace Frontend {

struct TextImage {
    GLuint texture = 0; // white glyphs on transparent, row 0 at the bottom; tint it when drawing
    int width = 0;
    int height = 0;
};

// Renders UTF-8 text with SDL2_ttf into textures and keeps them while they are drawn. DejaVu Sans has
// the chess glyphs (U+2654..U+265F), so figure symbols render like any other text.
class TextRasterizer {
public:
    static constexpr const char* defaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    explicit TextRasterizer(std::string fontPath = defaultFont);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    bool Available() const { return ready; }
    // An empty image when the text is empty or the font is missing. With wrapWidth > 0 the text
    // breaks at its newlines and wherever a line would grow wider than wrapWidth pixels, and the
    // lines line up by alignX (-1 left, 0 centre, 1 right).
    const TextImage& Render(const std::string& utf8, int pixelSize, int wrapWidth = 0, int alignX = -1);
    // Pixel width and height the text would take, without making a texture.
    bool Measure(const std::string& utf8, int pixelSize, int& w, int& h);
    // Frees textures not drawn since the previous call.
    void EndFrame();

private:
    TTF_Font* Font(int pixelSize);

    struct Entry {
        TextImage image;
        std::uint64_t lastUsed = 0;
    };
    std::string path;
    bool ready = false;
    bool ttfStarted = false;
    std::map<int, TTF_Font*> fonts;
    std::unordered_map<std::string, Entry> cache;
    std::uint64_t frame = 0;
    TextImage none;
};

} // namespace Frontend
