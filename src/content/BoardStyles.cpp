/*
 * Turns a fixed table of recipes into finished board styles and keeps one set for the whole run.
 * Each recipe's texture is generated as its own job, while meshes are built and average square
 * colours measured on the calling thread as the textures come in. Lookup by name goes through the
 * cached set, so the first lookup may pay for building everything.
 */
#include "content/BoardStyles.h"

#include "content/BoardMeshes.h"
#include "content/BoardTextures.h"
#include "engine/util/Jobs.h"

#include <array>
#include <future>

namespace Content {

namespace {

// Samples every fourth texel each way in the atlas's left half, where the squares are. A full 512
// by 512 half gives 16384 samples, 8192 for each colour, so count is not zero.
Engine::Rgba Average(const Engine::Texture& texture, bool dark) {
    double sum[3] = {0, 0, 0};
    std::size_t count = 0;
    for (int py = 0; py < texture.height; py += 4)
        for (int px = 0; px < BoardTextureWidth / 2; px += 4) {
            // Texel (0, 0) gives 0 + 0, dark; texel (64, 0) gives 1 + 0, light. This parity must
            // match the one the texture is painted with.
            bool isDark = (px / SquarePixels + py / SquarePixels) % 2 == 0;
            if (isDark != dark) continue;
            const std::uint8_t* p =
                &texture.rgba[(std::size_t(py) * std::size_t(texture.width) + std::size_t(px)) * 4];
            for (int c = 0; c < 3; ++c) sum[c] += p[c];
            ++count;
        }
    auto f = [&](int c) { return float(sum[c] / double(count) / 255.0); };
    return {f(0), f(1), f(2), 1.0f};
}

struct Recipe {
    const char* name;
    BoardLook look;
    BoardShape shape;
    Engine::Rgba frame, whiteFigure, blackFigure;
};

// The order here is the order of both the names and the built styles.
const std::array<Recipe, 4> recipes = {{
    {"Marble",
     BoardLook::Marble,
     {0.5f, 0.3f, 0.06f},
     {0.3f, 0.22f, 0.2f, 1},
     {0.95f, 0.94f, 0.9f, 1},
     {0.16f, 0.17f, 0.19f, 1}},
    {"Normal",
     BoardLook::Normal,
     {0.45f, 0.25f, 0.03f},
     {0.2f, 0.22f, 0.2f, 1},
     {0.93f, 0.89f, 0.8f, 1},
     {0.14f, 0.12f, 0.11f, 1}},
    {"Tiled",
     BoardLook::Tiled,
     {0.5f, 0.28f, 0.05f},
     {0.22f, 0.33f, 0.45f, 1},
     {0.94f, 0.91f, 0.84f, 1},
     {0.2f, 0.24f, 0.32f, 1}},
    {"Wood",
     BoardLook::Wood,
     {0.55f, 0.32f, 0.08f},
     {0.33f, 0.19f, 0.11f, 1},
     {0.9f, 0.78f, 0.58f, 1},
     {0.3f, 0.17f, 0.1f, 1}},
}};

} // namespace

std::vector<std::string> BoardStyleNames() {
    std::vector<std::string> names;
    for (const Recipe& r : recipes) names.emplace_back(r.name);
    return names;
}

std::vector<BoardStyle> BuildBoardStyles() {
    std::vector<std::future<Engine::Texture>> textures;
    // One thread per texture; where no thread can be had, the texture is built on the calling one.
    for (auto& recipe : recipes)
        textures.push_back(Engine::StartJob([look = recipe.look] { return BuildBoardTexture(look); }));
    std::vector<BoardStyle> styles;
    // Futures are read by index, so styles keep the recipes' order whichever texture finishes
    // first.
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const Recipe& r = recipes[i];
        auto texture = std::make_shared<Engine::Texture>(textures[i].get());
        styles.push_back({r.name, std::make_shared<Engine::Mesh>(BuildBoardMesh(r.shape)), texture,
                          Average(*texture, false), Average(*texture, true), r.frame, r.whiteFigure,
                          r.blackFigure});
    }
    return styles;
}

// The static is initialised once even when several threads call at the same time; the others wait.
// It is never changed afterwards, so references and pointers into it stay valid.
const std::vector<BoardStyle>& BoardStyles() {
    static const std::vector<BoardStyle> styles = BuildBoardStyles();
    return styles;
}

const BoardStyle* FindBoardStyle(std::string_view name) {
    for (auto& style : BoardStyles())
        if (style.name == name) return &style;
    return nullptr;
}

Engine::Rgba FigureColour(const BoardStyle& style, Chess::Figure figure) {
    return Chess::IsBlack(figure) ? style.blackFigure : style.whiteFigure;
}

} // namespace Content
