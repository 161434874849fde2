#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include "app/Gl.h"

#include <memory>
#include <unordered_map>

namespace Frontend {

struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei indexCount = 0;
};

// Uploads each engine mesh and texture once and keeps it while the engine still holds it. The weak
// pointer tells a dead mesh from a new one that happens to get the same address.
class GpuCache {
public:
    GpuCache() = default;
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    const GpuMesh& Mesh(const Engine::MeshPtr& mesh);
    GLuint Texture(const Engine::TexturePtr& texture);
    // Frees what the engine no longer holds; call once a frame.
    void Sweep();

    std::size_t MeshCount() const { return meshes.size(); }

private:
    struct MeshEntry {
        std::weak_ptr<const Engine::Mesh> source;
        GpuMesh gpu;
    };
    struct TextureEntry {
        std::weak_ptr<const Engine::Texture> source;
        GLuint id = 0;
    };
    std::unordered_map<const Engine::Mesh*, MeshEntry> meshes;
    std::unordered_map<const Engine::Texture*, TextureEntry> textures;
};

// A GL texture from RGBA8 pixels, row 0 at the bottom; linear filtering with mipmaps.
GLuint UploadTexture(int width, int height, const void* rgba, bool mipmaps);

} // namespace Frontend
