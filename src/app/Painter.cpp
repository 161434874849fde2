/*
 * Draws instanced lit meshes and flat textured quads with two GL programs. BeginMeshes sets the
 * uniforms and depth state that the following DrawMesh calls rely on; DrawQuad switches program
 * and may turn the depth test off, so meshes drawn after it need BeginMeshes again. Blending stays
 * on between calls, and the draws put depth writes back on when they finish, so later calls can
 * count on both. A GL context must be current throughout.
 */
#include "app/Painter.h"

#include <cstddef>

namespace Frontend {

namespace {

// Per instance: the model matrix, its normal matrix and the tint, so that the figures sharing a mesh
// go in one draw call.
const char* litVertex = R"(layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aColour;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColour;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vUv = aUv;
    vColour = aColour;
    gl_Position = uViewProj * world;
}
)";

// The normal is flipped for back faces before any lighting, so the inside of an open mesh is lit
// like an outside. Rim example: an upright surface (n.y = 0) with dot(n, toEye) = 0.5 and uRim =
// 0.9 gives 0.5^3 * 0.9 = 0.1125, so about 11% of the grey is mixed in.
const char* litFragment = R"(precision mediump float;
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
uniform vec3 uLightDir;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
uniform vec3 uEye;
uniform float uRim;
layout(location = 0) out vec4 fragColour;
void main() {
    vec4 base = vColour * texture(uTexture, vUv);
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float diffuse = max(dot(n, uLightDir), 0.0);
    vec3 toEye = normalize(uEye - vWorld);
    vec3 halfway = normalize(uLightDir + toEye);
    // x^32 by squaring: a software renderer pays dearly for pow() on every pixel.
    float s = max(dot(n, halfway), 0.0);
    s *= s;
    s *= s;
    s *= s;
    s *= s;
    s *= s;
    float shine = diffuse > 0.0 ? s * 0.25 : 0.0;
    vec3 rgb = base.rgb * (uAmbient + uLightColour * diffuse) + uLightColour * shine;
    // The edge of an upright curved surface, where it turns away from the eye, is pushed away from
    // its own brightness: dark figures get a light rim against a dark backdrop, light ones a darker
    // outline against a light figure behind them. Flat tops (board, table) stay as they are.
    float facing = 1.0 - max(dot(n, toEye), 0.0);
    float edge = facing * facing * facing * (1.0 - abs(n.y)) * uRim;
    float brightness = dot(rgb, vec3(0.30, 0.59, 0.11));
    rgb = mix(rgb, vec3(brightness < 0.45 ? 0.75 : 0.25), edge);
    fragColour = vec4(rgb, base.a);
}
)";

// uUvRect is an offset (xy) and a size (zw), not two corners: (0.5, 0, 0.5, 1) maps corner x from
// 0..1 to 0.5..1, the right half of the texture.
const char* flatVertex = R"(layout(location = 0) in vec2 aCorner;
uniform mat4 uTransform;
uniform vec4 uUvRect;
out vec2 vUv;
void main() {
    vUv = uUvRect.xy + aCorner * uUvRect.zw;
    gl_Position = uTransform * vec4(aCorner, 0.0, 1.0);
}
)";

const char* flatFragment = R"(precision mediump float;
in vec2 vUv;
uniform vec4 uColour;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColour;
void main() {
    fragColour = uColour * texture(uTexture, vUv);
}
)";

} // namespace

Painter::Painter() {
    lit = std::make_unique<GlProgram>(litVertex, litFragment);
    flat = std::make_unique<GlProgram>(flatVertex, flatFragment);
    litViewProj = lit->Location("uViewProj");
    litRim = lit->Location("uRim");
    litTex = lit->Location("uTexture");
    litLightDir = lit->Location("uLightDir");
    litLightColour = lit->Location("uLightColour");
    litAmbient = lit->Location("uAmbient");
    litEye = lit->Location("uEye");
    flatTransform = flat->Location("uTransform");
    flatColour = flat->Location("uColour");
    flatTex = flat->Location("uTexture");
    flatUv = flat->Location("uUvRect");

    // Two counter-clockwise triangles that share the diagonal from (0,0) to (1,1); DrawQuad's
    // vertex count of 6 must match.
    const float corners[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    glGenVertexArrays(1, &quadVao);
    glGenBuffers(1, &quadVbo);
    glBindVertexArray(quadVao);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
    glBindVertexArray(0);

    glGenBuffers(1, &instanceVbo);

    // Both fragment shaders multiply by a texture sample, so a white texel leaves the colour
    // unchanged and untextured draws need no shader of their own.
    const unsigned char px[4] = {255, 255, 255, 255};
    white = UploadTexture(1, 1, px, false);

    glEnable(GL_BLEND);
    // Alpha has its own source factor so that an opaque target stays opaque: 0.5 drawn over 1
    // gives 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

Painter::~Painter() {
    glDeleteTextures(1, &white);
    glDeleteBuffers(1, &instanceVbo);
    glDeleteBuffers(1, &quadVbo);
    glDeleteVertexArrays(1, &quadVao);
}

// The scissor rectangle is only stored here; it takes effect while Clear has the scissor test
// enabled.
void Painter::Viewport(int x, int y, int w, int h) {
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
}

void Painter::Clear(const glm::vec4& colour, bool colourToo, bool depth) {
    GLbitfield bits = 0;
    if (colourToo) {
        glClearColor(colour.r, colour.g, colour.b, colour.a);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        // glClear obeys the depth mask, so with writes off the depth buffer would keep its old
        // contents.
        glDepthMask(GL_TRUE);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (!bits) return;
    // The scissor keeps a camera's clear inside its own viewport rectangle.
    glEnable(GL_SCISSOR_TEST);
    glClear(bits);
    glDisable(GL_SCISSOR_TEST);
}

void Painter::BeginMeshes(const glm::mat4& viewProjection, const glm::vec3& eye, const Lighting& light,
                          bool mirrored) {
    lit->Use();
    lit->Set(litViewProj, viewProjection);
    // towardsLight must not have zero length, as it could not be normalised.
    lit->Set(litLightDir, glm::normalize(light.towardsLight));
    lit->Set(litLightColour, light.colour);
    lit->Set(litAmbient, light.ambient);
    lit->Set(litEye, eye);
    lit->Set(litRim, light.rim);
    lit->Set(litTex, 0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    viewMirrored = mirrored;
}

// The inverse transpose keeps normals perpendicular under uneven scaling: a model scaled (2, 1, 1)
// turns the normal (1, 1, 0) into (0.5, 1, 0), still at right angles to the surface direction (1,
// -1, 0), which becomes (2, -1, 0). The model must be invertible, so no axis may be scaled to
// zero.
MeshInstance::MeshInstance(const glm::mat4& model, const glm::vec4& colour)
    : model(model), normal(glm::transpose(glm::inverse(glm::mat3(model)))), colour(colour) {}

// Uploads the instances, points the mesh's vertex array at them and draws them in one call. They
// all share one winding, so mirrored and unmirrored models cannot be mixed in a call; a mirrored
// model in a mirrored view cancels out and stays counter-clockwise.
void Painter::DrawMesh(const GpuMesh& mesh, const std::vector<MeshInstance>& instances, GLuint texture,
                       bool seeThrough, bool closed, bool mirrored) {
    if (mesh.indexCount == 0 || instances.empty()) return;
    lit->Use();
    // The shader's idea of a front face follows the winding, so a mirror on either side turns it.
    // Open meshes show both sides (the shader lights back faces too); closed ones skip their far side.
    glFrontFace(mirrored != viewMirrored ? GL_CW : GL_CCW);
    if (closed)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture : white);
    // See-through meshes are still tested against the depth buffer but not written to it, so they
    // do not hide what is drawn behind them later.
    glDepthMask(seeThrough ? GL_FALSE : GL_TRUE);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(MeshInstance)), instances.data(),
                 GL_STREAM_DRAW);
    // The mesh's own attributes are 0-2; each column of the matrices is an attribute of its own.
    const auto stride = GLsizei(sizeof(MeshInstance));
    // glVertexAttribPointer captures the buffer bound at that moment, so instanceVbo must be bound
    // first. The divisor of 1 advances the attribute once per instance instead of once per vertex.
    auto column = [&](GLuint location, int size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, (void*)offset);
        glVertexAttribDivisor(location, 1);
    };
    // Locations 3-6 hold the model, 7-9 the normal matrix and 10 the colour, matching litVertex.
    // Model column c = 2, for example, goes to location 5 at 2 * 16 = 32 bytes past the model's
    // start.
    for (GLuint c = 0; c < 4; ++c) column(3 + c, 4, offsetof(MeshInstance, model) + c * sizeof(glm::vec4));
    for (GLuint c = 0; c < 3; ++c) column(7 + c, 3, offsetof(MeshInstance, normal) + c * sizeof(glm::vec3));
    column(10, 4, offsetof(MeshInstance, colour));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            GLsizei(instances.size()));
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    // DrawQuad does not set culling itself, so leaving it on could drop quads whose transform
    // reverses their winding.
    glDisable(GL_CULL_FACE);
}

void Painter::DrawQuad(const glm::mat4& transform, const glm::vec4& colour, GLuint texture,
                       const glm::vec4& uvRect, bool depthTest) {
    flat->Use();
    flat->Set(flatTransform, transform);
    flat->Set(flatColour, colour);
    flat->Set(flatUv, uvRect);
    flat->Set(flatTex, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture : white);
    if (depthTest) {
        glEnable(GL_DEPTH_TEST);
        // The quad can be hidden by meshes but leaves no depth, so quads in the same plane layer
        // by draw order. The other branch needs no mask, since GL writes no depth while the test
        // is off.
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glBindVertexArray(quadVao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void Painter::DrawPicture(GLuint texture) {
    // Unit quad to the whole clip square; without blending, so the picture's pixels stay exact.
    const glm::mat4 toClip(glm::vec4(2, 0, 0, 0), glm::vec4(0, 2, 0, 0), glm::vec4(0, 0, 1, 0),
                           glm::vec4(-1, -1, 0, 1));
    // DrawQuad leaves the blend state alone, so it is switched off around the call and must come
    // back on for the draws that follow. The picture fills the current viewport, which the caller
    // sets beforehand.
    glDisable(GL_BLEND);
    DrawQuad(toClip, glm::vec4(1.0f), texture);
    glEnable(GL_BLEND);
}

} // namespace Frontend
