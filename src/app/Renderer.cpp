#include "app/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace Frontend {

Renderer::Renderer() = default;

bool Renderer::MeasureText(const std::string& s, float fontSize, float& w, float& h) {
    int iw = 0, ih = 0;
    const bool ok = text.Measure(s, std::max(1, int(std::lround(fontSize))), iw, ih);
    w = float(iw);
    h = float(ih);
    return ok;
}

void Renderer::DrawText(const UiDraw& item, const glm::mat4& toClip, float pixelsPerUnit, bool depthTest) {
    // Rasterise at the size it will cover on screen so that the glyphs stay sharp, then map back
    // to canvas units.
    const int pixelSize = std::clamp(int(std::lround(item.fontSize * pixelsPerUnit)), 4, 512);
    // Text wraps inside its rectangle, as labels do on a phone; a line that fits stays one line.
    const float scaleToPixels = float(pixelSize) / item.fontSize;
    const int wrapWidth = std::max(1, int(std::floor(item.rect.width * scaleToPixels)));
    int lineW = 0, lineH = 0;
    const bool multiLine = item.text.find('\n') != std::string::npos;
    const bool tooWide = text.Measure(item.text, pixelSize, lineW, lineH) && lineW > wrapWidth;
    const TextImage& img =
        text.Render(item.text, pixelSize, multiLine || tooWide ? wrapWidth : 0, item.alignX);
    if (!img.texture) return;
    const float scale = item.fontSize / float(pixelSize);
    const float w = float(img.width) * scale, h = float(img.height) * scale;
    const Engine::Rect& r = item.rect;
    float x = r.x + (r.width - w) * 0.5f;
    if (item.alignX < 0) x = r.x;
    if (item.alignX > 0) x = r.x + r.width - w;
    float y = r.y + (r.height - h) * 0.5f;
    if (item.alignY < 0) y = r.y;
    if (item.alignY > 0) y = r.y + r.height - h;
    if (!depthTest) {
        // Snap to whole screen pixels: text drawn between pixels looks blurred.
        x = std::round(x * pixelsPerUnit) / pixelsPerUnit;
        y = std::round(y * pixelsPerUnit) / pixelsPerUnit;
    }
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(x, y, 0.0f));
    m = glm::scale(m, glm::vec3(w, h, 1.0f));
    painter.DrawQuad(toClip * m, item.colour, img.texture, {0, 0, 1, 1}, depthTest);
    ++stats.quads;
}

void Renderer::DrawCanvas(const CanvasDraw& canvas, const glm::mat4& toClip, float pixelsPerUnit,
                          bool depthTest) {
    for (const UiDraw& item : canvas.items) {
        // Wholly see-through (a square's highlight at rest): blending it would change no pixel.
        if (item.colour.a <= 0.0f) continue;
        if (item.isText) {
            DrawText(item, toClip, pixelsPerUnit, depthTest);
            continue;
        }
        const Engine::Rect& r = item.rect;
        glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(r.x, r.y, 0.0f));
        m = glm::scale(m, glm::vec3(r.width, r.height, 1.0f));
        const GLuint tex = item.sprite ? cache.Texture(item.sprite) : 0;
        painter.DrawQuad(toClip * m, item.colour, tex, {0, 0, 1, 1}, depthTest);
        ++stats.quads;
    }
}

namespace {

// Whether a mesh's box lies outside the view, and how big it shows. Conservative: only a box with
// all eight corners beyond one side of the view is outside.
struct Outline {
    bool outside = false;
    float pixels =
        -1; // the box's bounding sphere across, on screen; unknown when its centre is behind the eye
};

Outline BoxOutline(const MeshDraw& m, const glm::mat4& projection, const glm::mat4& viewProj,
                   int viewportHeight) {
    Outline result;
    if (!m.bounded) return result;
    const glm::mat4 toClip = viewProj * m.model;
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p((corner & 1) ? m.localMax.x : m.localMin.x,
                          (corner & 2) ? m.localMax.y : m.localMin.y,
                          (corner & 4) ? m.localMax.z : m.localMin.z);
        const glm::vec4 c = toClip * glm::vec4(p, 1.0f);
        outside[0] += c.x < -c.w;
        outside[1] += c.x > c.w;
        outside[2] += c.y < -c.w;
        outside[3] += c.y > c.w;
        outside[4] += c.z < -c.w;
        outside[5] += c.z > c.w;
    }
    for (int side : outside)
        if (side == 8) result.outside = true;
    // The sphere round the box, whichever way it is turned: its size on screen goes with the pixels
    // a unit covers at that distance, which is what decides the detail that shows.
    const glm::vec4 centre = toClip * glm::vec4(0.5f * (m.localMin + m.localMax), 1.0f);
    const float diameter = glm::length(glm::mat3(m.model) * (m.localMax - m.localMin));
    // Perspective divides by the distance (w); an orthographic view has w = 1 everywhere.
    if (centre.w > 1e-6f)
        result.pixels = diameter * projection[1][1] * 0.5f * float(viewportHeight) / centre.w;
    return result;
}

// The coarsest version of the mesh that still passes for it at this size on screen.
const Engine::MeshPtr& ShownMesh(const MeshDraw& m, float pixels) {
    if (pixels < 0) return m.mesh;
    for (const Engine::MeshDetail& level : m.mesh->coarser)
        if (level.mesh && pixels <= level.maxPixels) return level.mesh;
    return m.mesh;
}

} // namespace

void Renderer::DrawBatch(const Batch& batch, bool seeThrough) {
    const GpuMesh& gpu = cache.Mesh(*batch.mesh);
    painter.DrawMesh(gpu, batch.instances, batch.first->texture ? cache.Texture(batch.first->texture) : 0,
                     seeThrough, (*batch.mesh)->closed, batch.mirrored);
    ++stats.meshDrawCalls;
    stats.triangles += std::int64_t(gpu.indexCount / 3) * std::int64_t(batch.instances.size());
}

void Renderer::DrawNothing(const glm::vec4& colour, int width, int height) {
    stats = {};
    painter.Viewport(0, 0, width, height);
    painter.Clear(colour, true, true);
}

void Renderer::Draw(const FrameDraw& frame, int width, int height) {
    stats = {};
    painter.Viewport(0, 0, width, height);
    if (viewReuse && viewLayer.Shows(frame, light, width, height)) {
        painter.DrawPicture(viewLayer.Picture());
        stats.viewReused = true;
    } else {
        painter.Clear(frame.emptyBackground, true, true);
        DrawView(frame, width, height);
        painter.Viewport(0, 0, width, height);
        if (viewReuse) viewLayer.Drawn(frame, light, width, height);
    }

    // Screen-space canvases cover the whole window, lowest sort order first.
    std::vector<const CanvasDraw*> screen;
    for (const CanvasDraw& c : frame.canvases)
        if (!c.worldSpace) screen.push_back(&c);
    std::stable_sort(screen.begin(), screen.end(),
                     [](const CanvasDraw* a, const CanvasDraw* b) { return a->sortOrder < b->sortOrder; });
    for (const CanvasDraw* canvas : screen) {
        const float s = canvas->scaleFactor > 0 ? canvas->scaleFactor : 1.0f;
        const glm::mat4 pixelsToClip = glm::ortho(0.0f, float(width), 0.0f, float(height), -1.0f, 1.0f);
        DrawCanvas(*canvas, pixelsToClip * glm::scale(glm::mat4(1.0f), glm::vec3(s, s, 1.0f)), s, false);
    }

    cache.Sweep();
    // A frame that copied its view did not draw the board's own captions; dropping their images now
    // would only make the next drawn frame rasterise them again.
    if (!stats.viewReused) text.EndFrame();
}

void Renderer::DrawView(const FrameDraw& frame, int width, int height) {
    std::vector<const CameraDraw*> cameras;
    for (const CameraDraw& c : frame.cameras) cameras.push_back(&c);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const CameraDraw* a, const CameraDraw* b) { return a->depth < b->depth; });

    for (const CameraDraw* cam : cameras) {
        const int vx = int(std::lround(cam->viewport.x * float(width)));
        const int vy = int(std::lround(cam->viewport.y * float(height)));
        const int vw = int(std::lround(cam->viewport.width * float(width)));
        const int vh = int(std::lround(cam->viewport.height * float(height)));
        if (vw <= 0 || vh <= 0) continue;
        painter.Viewport(vx, vy, vw, vh);
        painter.Clear(cam->background, cam->clearColour, cam->clearDepth);
        const glm::mat4 viewProj = cam->projection * cam->view;
        painter.BeginMeshes(viewProj, cam->eye, light, glm::determinant(glm::mat3(cam->view)) < 0.0f);
        // Opaque first, then see-through meshes from far to near, so that what lies behind each of
        // them is already drawn when it is blended.
        transparent.clear();
        for (Batch& b : batches) b.instances.clear();
        for (const MeshDraw& m : frame.meshes) {
            if (!m.mesh || !((cam->cullingMask >> (m.layer & 31)) & 1)) continue;
            const Outline outline = BoxOutline(m, cam->projection, viewProj, vh);
            if (outline.outside) {
                ++stats.meshesCulled;
                continue;
            }
            const Engine::MeshPtr& shown = ShownMesh(m, outline.pixels);
            // A mirroring model turns its triangles' winding round, which culling must know.
            const bool mirrored = glm::determinant(glm::mat3(m.model)) < 0.0f;
            if (m.colour.a < 1.0f) {
                const glm::vec3 centre(m.model[3]);
                transparent.push_back(
                    {glm::dot(centre - cam->eye, centre - cam->eye), {&m, &shown, mirrored}});
                continue;
            }
            // The depth test orders opaque meshes, so each mesh and texture needs one call only.
            auto batch = std::find_if(batches.begin(), batches.end(), [&](const Batch& b) {
                return b.mesh->get() == shown.get() && b.texture == m.texture.get() && b.mirrored == mirrored;
            });
            if (batch == batches.end())
                batch = batches.insert(batches.end(), Batch{&shown, m.texture.get(), mirrored, &m, {}});
            if (batch->instances.empty()) {
                batch->first = &m;
                batch->mesh = &shown;
            }
            batch->instances.emplace_back(m.model, m.colour);
        }
        for (const Batch& b : batches)
            if (!b.instances.empty()) DrawBatch(b, false);
        std::stable_sort(transparent.begin(), transparent.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [distance, t] : transparent) {
            single.mesh = t.shown;
            single.texture = t.draw->texture.get();
            single.mirrored = t.mirrored;
            single.first = t.draw;
            single.instances.assign(1, MeshInstance(t.draw->model, t.draw->colour));
            DrawBatch(single, true);
        }
        for (const CanvasDraw& canvas : frame.canvases) {
            if (!canvas.worldSpace) continue;
            // Text on a world canvas is rasterised at about the pixels one canvas unit covers here.
            const glm::vec4 a = viewProj * canvas.canvasToWorld * glm::vec4(0, 0, 0, 1);
            const glm::vec4 b = viewProj * canvas.canvasToWorld * glm::vec4(1, 0, 0, 1);
            float ppu = 1.0f;
            if (a.w > 0 && b.w > 0)
                ppu = std::max(0.05f, glm::length(glm::vec2(b / b.w - a / a.w) * glm::vec2(vw, vh) * 0.5f));
            DrawCanvas(canvas, viewProj * canvas.canvasToWorld, ppu, true);
        }
    }
    // Batches name meshes by address; a mesh that went may come back as another at the same address.
    batches.clear();
}

} // namespace Frontend
