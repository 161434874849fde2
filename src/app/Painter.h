#pragma once

#include "app/GlProgram.h"
#include "app/GpuCache.h"

#include <glm/glm.hpp>

#include <memory>

namespace Frontend {

// One directional light plus ambient: enough to read the shape of a piece on a phone screen.
struct Lighting {
    glm::vec3 towardsLight = glm::normalize(glm::vec3(0.5f, 1.0f, 0.3f));
    glm::vec3 colour{0.72f, 0.71f, 0.68f};
    glm::vec3 ambient{0.40f, 0.40f, 0.44f};
};

// The two GL programs and the calls that draw with them: lit meshes and flat quads.
class Painter {
public:
    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // viewport in framebuffer pixels, origin bottom-left.
    void Viewport(int x, int y, int w, int h);
    void Clear(const glm::vec4& colour, bool colourToo, bool depth);
    // mirrored: the view flips handedness (the engine's cameras look along +Z), so the winding of
    // front faces flips with it.
    void BeginMeshes(const glm::mat4& viewProjection, const glm::vec3& eye, const Lighting& light,
                     bool mirrored);
    void DrawMesh(const GpuMesh& mesh, const glm::mat4& model, const glm::vec4& colour, GLuint texture);
    // Draws the unit quad (0,0)-(1,1) through `transform` into clip space. texture 0 draws flat colour.
    // A world-space canvas keeps the depth test; screen-space UI turns it off.
    void DrawQuad(const glm::mat4& transform, const glm::vec4& colour, GLuint texture,
                  const glm::vec4& uvRect = {0, 0, 1, 1}, bool depthTest = false);

    GLuint WhiteTexture() const { return white; }

private:
    std::unique_ptr<GlProgram> lit;
    std::unique_ptr<GlProgram> flat;
    GLint litModel, litViewProj, litNormal, litColour, litTex, litLightDir, litLightColour, litAmbient,
        litEye;
    GLint flatTransform, flatColour, flatTex, flatUv;
    GLuint quadVao = 0, quadVbo = 0, white = 0;
};

} // namespace Frontend
