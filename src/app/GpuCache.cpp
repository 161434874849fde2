/*
 * Keeps GPU copies of engine meshes and textures, keyed by the object's address. Mesh and Texture
 * return the stored copy while its weak pointer still leads to the same object, and otherwise free
 * the stale one and upload again. Sweep drops entries whose object has died. All of it, the
 * destructor included, needs the GL context to be current.
 */
#include "app/GpuCache.h"

#include <cstddef>

namespace Frontend {

namespace {

GpuMesh Upload(const Engine::Mesh& mesh) {
    GpuMesh g;
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
    // The vertex array records the index buffer and attribute layout set while it is bound, so
    // drawing later needs only the vao. Shaders must take position at location 0, normal at 1 and
    // uv at 2.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(mesh.vertices.size() * sizeof(Engine::Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const auto stride = GLsizei(sizeof(Engine::Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Engine::Vertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Engine::Vertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(Engine::Vertex, uv));
    glBindVertexArray(0);
    g.indexCount = GLsizei(mesh.indices.size());
    return g;
}

void Free(GpuMesh& g) {
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ebo);
    glDeleteVertexArrays(1, &g.vao);
}

} // namespace

// Leaves the new texture bound on the active unit, and the caller owns the id.
GLuint UploadTexture(int width, int height, const void* rgba, bool mipmaps) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        // GL's default minifying filter expects mipmaps; without this line a texture that has none
        // would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    return id;
}

GpuCache::~GpuCache() {
    for (auto& [key, e] : meshes) Free(e.gpu);
    for (auto& [key, e] : textures) glDeleteTextures(1, &e.id);
}

// `mesh` must not be null. Only identity is compared, so vertices changed after the upload are not
// noticed. The reference holds until this entry is replaced or swept, as adding other entries does
// not move it.
const GpuMesh& GpuCache::Mesh(const Engine::MeshPtr& mesh) {
    auto it = meshes.find(mesh.get());
    if (it != meshes.end() && it->second.source.lock() == mesh) return it->second.gpu;
    if (it != meshes.end()) {
        Free(it->second.gpu);
        meshes.erase(it);
    }
    return meshes.emplace(mesh.get(), MeshEntry{mesh, Upload(*mesh)}).first->second.gpu;
}

GLuint GpuCache::Texture(const Engine::TexturePtr& texture) {
    auto it = textures.find(texture.get());
    if (it != textures.end() && it->second.source.lock() == texture) return it->second.id;
    if (it != textures.end()) {
        glDeleteTextures(1, &it->second.id);
        textures.erase(it);
    }
    // A texture with no size or too few bytes becomes one white pixel, so GL never reads past the
    // data: 2 by 2 needs 16 bytes, and 12 would fall back.
    const bool valid = texture->width > 0 && texture->height > 0 &&
                       texture->rgba.size() >= std::size_t(texture->width) * std::size_t(texture->height) * 4;
    const std::uint8_t white[4] = {255, 255, 255, 255};
    GLuint id = valid ? UploadTexture(texture->width, texture->height, texture->rgba.data(), true)
                      : UploadTexture(1, 1, white, false);
    textures.emplace(texture.get(), TextureEntry{texture, id});
    return id;
}

// The weak pointers keep nothing alive, so an entry expires once the last outside owner lets go.
// Erasing returns the next iterator, which keeps the loop valid.
void GpuCache::Sweep() {
    for (auto it = meshes.begin(); it != meshes.end();) {
        if (it->second.source.expired()) {
            Free(it->second.gpu);
            it = meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.source.expired()) {
            glDeleteTextures(1, &it->second.id);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Frontend
