#pragma once

#include "engine/render/Mesh.h"

namespace Content::MeshTools {

// Small operations on meshes under construction; the figure and board builders assemble their
// meshes from closed parts with these.

void Append(Engine::Mesh& into, const Engine::Mesh& part);

// Moves positions by `matrix` and turns normals with its inverse transpose.
void Transform(Engine::Mesh& mesh, const Engine::Mat4& matrix);

// Area-weighted vertex normals from the triangles; vertices that share a position but not an index
// keep their own normals, which is how a builder asks for a crease.
void ComputeNormals(Engine::Mesh& mesh);

// The enclosed volume by the divergence theorem: positive when triangles wind counter-clockwise seen
// from outside.
float SignedVolume(const Engine::Mesh& mesh);

// Axis-aligned extent of the positions.
void Extent(const Engine::Mesh& mesh, Engine::Vec3& min, Engine::Vec3& max);

} // namespace Content::MeshTools
