#pragma once
// The scene builder's mesh records: meshes with their data streams and
// screen-element quads, built in code and written through the scene-file
// writer (scenetools::SceneBuilder::Save). Used by the tests, the fuzz
// seeds and the loading benchmark.
#include <cstdint>

#include "engine/main/scene/NiNode.h"
#include "engine/mesh/NiMesh.h"
#include "engine/mesh/NiMeshScreenElements.h"

namespace scenetools {

class MeshSceneBuilder {
 public:
  // Processor-readable, GPU-readable, static-write: the access of the
  // streams the builder makes.
  static constexpr std::uint8_t kAccess =
      NiDataStream::ACCESS_CPU_READ | NiDataStream::ACCESS_GPU_READ | NiDataStream::ACCESS_CPU_WRITE_STATIC;

  // A flat grid of `columns` x `rows` unit quads in the XY plane from
  // `origin` as an indexed triangle list: positions, normals (0, 0, 1),
  // one texture-coordinate set and 16-bit indices; its model bound set
  // from the positions and its primitive count computed.
  static NiMeshPtr MakeGridMesh(const char* name, std::uint16_t columns, std::uint16_t rows,
                                const NiPoint3& origin = NiPoint3::ZERO);
  // The same grid split into two sub-meshes that share the vertices and
  // use two regions of the index stream.
  static NiMeshPtr MakeSplitGridMesh(const char* name, std::uint16_t columns, std::uint16_t rows);
  // A screen-elements mesh with colours and one texture set holding
  // `quads` rectangles across the top of the screen.
  static NiMeshScreenElementsPtr MakeScreenQuads(std::uint16_t quads, bool bgra = false);
  // `meshes` grid meshes of `quadsPerMesh` quads (rows of eight) below one
  // root, spread along x.
  static NiNodePtr MakeGeneratedMeshes(std::uint32_t meshes, std::uint32_t quadsPerMesh);
};

}  // namespace scenetools
