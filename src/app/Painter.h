#pragma once

#include "app/GlProgram.h"
#include "app/GpuCache.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace Frontend {

// One directional light plus ambient: enough to read the shape of a piece on a phone screen.
struct Lighting {
    glm::vec3 towardsLight = glm::normalize(glm::vec3(0.5f, 1.0f, 0.3f));
    glm::vec3 colour{0.72f, 0.71f, 0.68f};
    glm::vec3 ambient{0.40f, 0.40f, 0.44f};
    float rim = 0.9f; // how far the edges of upright curved surfaces move from their own brightness

    friend bool operator==(const Lighting&, const Lighting&) = default;
};

// One placement of a mesh in an instanced draw, laid out as the lit shader reads it.
struct MeshInstance {
    MeshInstance(const glm::mat4& model, const glm::vec4& colour);
    glm::mat4 model;
    glm::mat3 normal;
    glm::vec4 colour;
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
    // Every instance in one call; see-through ones leave the depth buffer as it is. A closed mesh
    // skips the faces turned away; `mirrored` says the instances' models mirror the mesh.
    void DrawMesh(const GpuMesh& mesh, const std::vector<MeshInstance>& instances, GLuint texture,
                  bool seeThrough, bool closed, bool mirrored);
    // Draws the unit quad (0,0)-(1,1) through `transform` into clip space. texture 0 draws flat colour.
    // A world-space canvas keeps the depth test; screen-space UI turns it off.
    void DrawQuad(const glm::mat4& transform, const glm::vec4& colour, GLuint texture,
                  const glm::vec4& uvRect = {0, 0, 1, 1}, bool depthTest = false);

    // A picture of the whole framebuffer, texel for pixel, replacing what is there.
    void DrawPicture(GLuint texture);

    GLuint WhiteTexture() const { return white; }

private:
    std::unique_ptr<GlProgram> lit;
    std::unique_ptr<GlProgram> flat;
    bool viewMirrored = false;
    GLint litViewProj, litTex, litLightDir, litLightColour, litAmbient, litEye, litRim;
    GLint flatTransform, flatColour, flatTex, flatUv;
    GLuint quadVao = 0, quadVbo = 0, white = 0, instanceVbo = 0;
};

} // namespace Frontend
