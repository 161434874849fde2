/*
 * Shows a full-screen advert above the game and takes the press that closes it. Open acknowledges
 * a pending request, Collect adds the advert's canvas to a frame, and Press reports the closing;
 * all three go by the AdScreen passed in. Press and Collect both get their rectangles from
 * LayoutFor, so they must be given the same width and height for the button to react where it is
 * drawn.
 */
#include "app/AdOverlay.h"

#include <algorithm>
#include <climits>

namespace Frontend {

namespace {

const glm::vec4 backdrop{0.06f, 0.07f, 0.09f, 1.0f};
const glm::vec4 captionColour{0.95f, 0.95f, 0.96f, 1.0f};
const glm::vec4 labelColour{0.62f, 0.64f, 0.68f, 1.0f};
const glm::vec4 closeColour{0.86f, 0.87f, 0.89f, 1.0f};
const glm::vec4 closeTextColour{0.10f, 0.11f, 0.13f, 1.0f};

UiDraw Panel(const Engine::Rect& rect, glm::vec4 colour, Engine::TexturePtr sprite = {}) {
    UiDraw item;
    item.rect = rect;
    item.colour = colour;
    item.sprite = std::move(sprite);
    return item;
}

UiDraw Label(const Engine::Rect& rect, glm::vec4 colour, std::string text, float size, int alignX,
             int alignY) {
    UiDraw item;
    item.rect = rect;
    item.colour = colour;
    item.isText = true;
    item.text = std::move(text);
    item.fontSize = size;
    item.alignX = alignX;
    item.alignY = alignY;
    return item;
}

} // namespace

// Rectangles are x, y, width, height, with y growing upwards. The unit u is 2 in a 1080 by 1920
// window and 1.125 in a 1920 by 1080 one, where the height decides.
AdOverlay::Layout AdOverlay::LayoutFor(const Engine::Ads::FullScreenContent& content, int width, int height) {
    const float w = float(width), h = float(height);
    // One unit is a pixel of a 540-wide portrait phone; landscape windows scale by their height.
    const float u = std::max(0.5f, std::min(w, h * 0.5625f) / 540.0f);
    Layout l;
    const float margin = 16 * u;
    l.close = {w - margin - 104 * u, h - margin - 52 * u, 104 * u, 52 * u};
    l.label = {margin, h - margin - 52 * u, 200 * u, 52 * u};
    l.labelSize = 18 * u;
    l.captionSize = 26 * u;
    // The picture keeps its shape in the space between the top bar and the caption.
    const float aspect = content.image && content.image->height > 0
                             ? float(content.image->width) / float(content.image->height)
                             : 16.0f / 9.0f;
    // The floor of 1 keeps the height limit positive in a very low window, where the margins would
    // use it up.
    const float maxW = w - 2 * 24 * u, maxH = std::max(1.0f, h * 0.55f - 2 * margin);
    // The tighter limit wins: at 1080 by 1920 a 16:9 picture is min(984, 1763) = 984 wide and
    // 553.5 high.
    const float iw = std::min(maxW, maxH * aspect), ih = iw / aspect;
    const float captionH = 140 * u;
    const float blockH = ih + 24 * u + captionH;
    // Centres picture and caption as one block, but never lets it rise into the top bar. In the
    // same window the block is 881.5 high and top is 1400.75, leaving 519.25 free above and below.
    const float top = std::min(h - 2 * margin - 52 * u, (h + blockH) * 0.5f);
    l.image = {(w - iw) * 0.5f, top - ih, iw, ih};
    l.caption = {24 * u, l.image.y - 24 * u - captionH, w - 48 * u, captionH};
    return l;
}

bool AdOverlay::Open(Engine::Ads::AdScreen& screen) {
    if (!screen.Requested()) return false;
    screen.Opened();
    return true;
}

// Only the start of a press counts, so a finger or mouse dragged onto the button does not close
// the advert.
void AdOverlay::Press(const Engine::InputState& input, Engine::Ads::AdScreen& screen, int width, int height) {
    const Engine::Ads::FullScreenContent* shown = screen.Showing();
    if (!shown) return;
    const Engine::Rect close = LayoutFor(*shown, width, height).close;
    bool hit = input.GetMouseButtonDown(0) && close.Contains(input.MousePosition());
    for (const Engine::Touch& t : input.Touches())
        hit = hit || (t.phase == Engine::TouchPhase::Began && close.Contains(t.position));
    // Mouse and touches are merged into one flag, so Closed is called at most once even if a tap
    // arrives as both.
    if (hit) screen.Closed();
}

void AdOverlay::Collect(const Engine::Ads::AdScreen& screen, FrameDraw& out, int width, int height) {
    const Engine::Ads::FullScreenContent* shown = screen.Showing();
    if (!shown) return;
    const Layout l = LayoutFor(*shown, width, height);
    CanvasDraw canvas;
    canvas.sortOrder = INT_MAX; // above every canvas of every scene
    // Items go in from back to front: the backdrop first, and the Close text after its panel.
    canvas.items.push_back(Panel({0, 0, float(width), float(height)}, backdrop));
    canvas.items.push_back(Panel(l.image, glm::vec4(1.0f), shown->image));
    canvas.items.push_back(Label(l.caption, captionColour, shown->caption, l.captionSize, 0, 1));
    canvas.items.push_back(Label(l.label, labelColour, "Advert", l.labelSize, -1, 0));
    canvas.items.push_back(Panel(l.close, closeColour));
    canvas.items.push_back(Label(l.close, closeTextColour, "Close", l.labelSize, 0, 0));
    out.canvases.push_back(std::move(canvas));
}

} // namespace Frontend
