/*
 * Makes the mirrored meshes by negating z in positions and normals and reversing the winding. The
 * two accessors build their copies on the first call, in statics that C++ initialises once even
 * with several threads, and return the same shared pointers afterwards.
 */
#include "content/game/GameMeshes.h"

#include "content/FigureMeshes.h"
#include "content/FlatFigures.h"

#include <array>
#include <memory>
#include <utility>

namespace Content {

Engine::Mesh MirroredAcrossXY(const Engine::Mesh& mesh) {
    Engine::Mesh out = mesh;
    for (Engine::Vertex& v : out.vertices) {
        v.position.z = -v.position.z;
        v.normal.z = -v.normal.z;
    }
    // A mirror turns counter-clockwise triangles clockwise; swapping two corners turns them back.
    for (std::size_t i = 0; i + 2 < out.indices.size(); i += 3)
        std::swap(out.indices[i + 1], out.indices[i + 2]);
    // Copying the mesh copied only pointers to its coarser levels, so each gets a new mirrored
    // mesh here instead of an edit that would reach the source.
    for (Engine::MeshDetail& level : out.coarser)
        level.mesh = std::make_shared<Engine::Mesh>(MirroredAcrossXY(*level.mesh));
    return out;
}

Engine::MeshPtr GameFigureMesh(Chess::Figure figure) {
    static const std::array<Engine::MeshPtr, Chess::FigureCount> meshes = [] {
        std::array<Engine::MeshPtr, Chess::FigureCount> all{};
        // Entry 0 stays null, which the range check below also returns.
        for (int f = 1; f < Chess::FigureCount; ++f)
            all[std::size_t(f)] =
                std::make_shared<Engine::Mesh>(MirroredAcrossXY(*FigureMesh(Chess::Figure(f))));
        return all;
    }();
    const int index = Chess::ToInt(figure);
    return index >= 1 && index < Chess::FigureCount ? meshes[std::size_t(index)] : nullptr;
}

Engine::MeshPtr GameFlatFigureMesh() {
    static const Engine::MeshPtr mesh = std::make_shared<Engine::Mesh>(MirroredAcrossXY(*FlatFigureMesh()));
    return mesh;
}

} // namespace Content
