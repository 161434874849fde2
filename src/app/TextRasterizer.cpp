/*
 * Turns strings into textures through SDL2_ttf and keeps two caches: open fonts by pixel size,
 * held until the object dies, and finished images by text and layout, held while they are in use.
 * Render stamps an image with the current frame number; EndFrame deletes the images with an older
 * stamp and then advances the number. Textures are made and deleted by GL calls, so a GL context
 * must be current in Render, EndFrame and the destructor.
 */
#include "app/TextRasterizer.h"

#include "app/GpuCache.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace Frontend {

TextRasterizer::TextRasterizer(std::string fontPath) : path(std::move(fontPath)) {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "chess3d: text is off: %s\n", TTF_GetError());
        return;
    }
    ttfStarted = true;
    ready = true;
    // Opening one size up front shows whether the font file can be used at all, before the first
    // Render or Measure.
    if (!Font(16)) {
        std::fprintf(stderr, "chess3d: text is off: cannot open %s: %s\n", path.c_str(), TTF_GetError());
        ready = false;
    }
}

TextRasterizer::~TextRasterizer() {
    for (auto& [key, e] : cache) glDeleteTextures(1, &e.image.texture);
    // Fonts close before TTF_Quit, which may shut down the library they belong to.
    for (auto& [size, font] : fonts) TTF_CloseFont(font);
    if (ttfStarted) TTF_Quit(); // counted: another user of SDL2_ttf keeps it running
}

TTF_Font* TextRasterizer::Font(int pixelSize) {
    // A request for 2 opens size 4 and one for 900 opens 512, under the clamped size as key.
    pixelSize = std::clamp(pixelSize, 4, 512);
    auto it = fonts.find(pixelSize);
    if (it != fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) return nullptr;
    fonts.emplace(pixelSize, font);
    return font;
}

bool TextRasterizer::Measure(const std::string& utf8, int pixelSize, int& w, int& h) {
    TTF_Font* font = ready ? Font(pixelSize) : nullptr;
    if (!font || utf8.empty()) {
        w = h = 0;
        return false;
    }
    return TTF_SizeUTF8(font, utf8.c_str(), &w, &h) == 0;
}

const TextImage& TextRasterizer::Render(const std::string& utf8, int pixelSize, int wrapWidth, int alignX) {
    if (!ready || utf8.empty()) return none;
    // The numbers come first and the text last, so a separator inside the text cannot make two
    // different requests share a key. Negative wrap widths count as 0, which means no wrapping.
    std::string key = std::to_string(pixelSize) + '\x1f' + std::to_string(std::max(wrapWidth, 0)) + '\x1f' +
                      std::to_string(alignX) + '\x1f' + utf8;
    auto it = cache.find(key);
    if (it != cache.end()) {
        it->second.lastUsed = frame;
        return it->second.image;
    }
    TTF_Font* font = Font(pixelSize);
    if (!font) return none;
    SDL_Surface* rendered = nullptr;
    const SDL_Color white{255, 255, 255, 255};
    if (wrapWidth > 0) {
        TTF_SetFontWrappedAlign(font, alignX < 0   ? TTF_WRAPPED_ALIGN_LEFT
                                      : alignX > 0 ? TTF_WRAPPED_ALIGN_RIGHT
                                                   : TTF_WRAPPED_ALIGN_CENTER);
        rendered = TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, Uint32(wrapWidth));
    } else {
        rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), white);
    }
    if (!rendered) return none;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return none;

    // Flip so that row 0 is the bottom, like every other texture of the engine.
    const int w = rgba->w, h = rgba->h;
    std::vector<std::uint8_t> pixels(std::size_t(w) * std::size_t(h) * 4);
    SDL_LockSurface(rgba);
    // Rows are copied one at a time because the surface's pitch may be wider than w * 4. With h =
    // 3, source row 0 lands in row 2.
    for (int y = 0; y < h; ++y)
        std::memcpy(&pixels[std::size_t(h - 1 - y) * std::size_t(w) * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        std::size_t(y) * std::size_t(rgba->pitch),
                    std::size_t(w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);

    Entry e;
    e.image = {UploadTexture(w, h, pixels.data(), false), w, h};
    e.lastUsed = frame;
    // The reference outlives later insertions, as unordered_map does not move its elements, but
    // not the EndFrame that erases this entry.
    return cache.emplace(std::move(key), e).first->second.image;
}

void TextRasterizer::EndFrame() {
    for (auto it = cache.begin(); it != cache.end();) {
        // An image last used in frame 7 survives the call that ends frame 7 and goes in the one
        // that ends frame 8.
        if (it->second.lastUsed < frame) {
            glDeleteTextures(1, &it->second.image.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
    ++frame;
}

} // namespace Frontend
