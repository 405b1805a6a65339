#include "engine/mesh/tools/MeshSceneBuilder.h"

#include <string>
#include <vector>

#include "engine/main/geometry/NiCommonSemantics.h"

namespace scenetools {

namespace {

struct Grid {
  std::vector<float> m_kPositions;
  std::vector<float> m_kNormals;
  std::vector<float> m_kTexCoords;
  std::vector<std::uint16_t> m_kIndices;
};

Grid BuildGrid(std::uint16_t columns, std::uint16_t rows, const NiPoint3& origin) {
  Grid grid;
  for (std::uint32_t y = 0; y <= rows; ++y) {
    for (std::uint32_t x = 0; x <= columns; ++x) {
      grid.m_kPositions.insert(grid.m_kPositions.end(), {origin.x + static_cast<float>(x),
                                                         origin.y + static_cast<float>(y), origin.z});
      grid.m_kNormals.insert(grid.m_kNormals.end(), {0.0f, 0.0f, 1.0f});
      grid.m_kTexCoords.insert(grid.m_kTexCoords.end(), {static_cast<float>(x) / static_cast<float>(columns),
                                                         static_cast<float>(y) / static_cast<float>(rows)});
    }
  }
  const std::uint32_t stride = columns + 1u;
  for (std::uint32_t y = 0; y < rows; ++y) {
    for (std::uint32_t x = 0; x < columns; ++x) {
      const auto a = static_cast<std::uint16_t>(y * stride + x);
      const auto b = static_cast<std::uint16_t>(a + 1);
      const auto c = static_cast<std::uint16_t>(a + stride + 1);
      const auto d = static_cast<std::uint16_t>(a + stride);
      grid.m_kIndices.insert(grid.m_kIndices.end(), {a, b, c, a, c, d});
    }
  }
  return grid;
}

NiMeshPtr MeshOf(const char* name, const Grid& grid) {
  NiMeshPtr mesh = new NiMesh;
  if (name != nullptr) mesh->SetName(name);
  mesh->SetPrimitiveType(NiMesh::PRIMITIVE_TRIANGLES);
  const auto vertices = static_cast<std::uint32_t>(grid.m_kPositions.size() / 3);
  mesh->AddNewStream(NiCommonSemantics::POSITION(), 0, NiDataStream::F_FLOAT32_3, vertices,
                     MeshSceneBuilder::kAccess, NiDataStream::USAGE_VERTEX, grid.m_kPositions.data());
  mesh->AddNewStream(NiCommonSemantics::NORMAL(), 0, NiDataStream::F_FLOAT32_3, vertices,
                     MeshSceneBuilder::kAccess, NiDataStream::USAGE_VERTEX, grid.m_kNormals.data());
  mesh->AddNewStream(NiCommonSemantics::TEXCOORD(), 0, NiDataStream::F_FLOAT32_2, vertices,
                     MeshSceneBuilder::kAccess, NiDataStream::USAGE_VERTEX, grid.m_kTexCoords.data());
  mesh->AddNewStream(NiCommonSemantics::GetString(NiCommonSemantics::E_INDEX), 0, NiDataStream::F_UINT16_1,
                     static_cast<std::uint32_t>(grid.m_kIndices.size()), MeshSceneBuilder::kAccess,
                     NiDataStream::USAGE_VERTEX_INDEX, grid.m_kIndices.data());
  mesh->RecomputeModelBound();
  mesh->RecomputePrimitiveCount();
  return mesh;
}

}  // namespace

NiMeshPtr MeshSceneBuilder::MakeGridMesh(const char* name, std::uint16_t columns, std::uint16_t rows,
                                         const NiPoint3& origin) {
  if (columns == 0 || rows == 0) return nullptr;
  return MeshOf(name, BuildGrid(columns, rows, origin));
}

NiMeshPtr MeshSceneBuilder::MakeSplitGridMesh(const char* name, std::uint16_t columns, std::uint16_t rows) {
  if (columns == 0 || rows < 2) return nullptr;
  const Grid grid = BuildGrid(columns, rows, NiPoint3::ZERO);
  NiMeshPtr mesh = MeshOf(name, grid);
  mesh->SetSubmeshCount(2, 0);
  const auto indices = static_cast<std::uint32_t>(grid.m_kIndices.size());
  const std::uint32_t half = (rows / 2u) * columns * 6u;
  NiDataStreamRef* index = mesh->FindStreamRef(NiCommonSemantics::GetString(NiCommonSemantics::E_INDEX), 0);
  index->SetRegionForSubmesh(0, {0, half});
  index->SetRegionForSubmesh(1, {half, indices - half});
  mesh->RecomputeModelBound();
  mesh->RecomputePrimitiveCount();
  return mesh;
}

NiMeshScreenElementsPtr MeshSceneBuilder::MakeScreenQuads(std::uint16_t quads, bool bgra) {
  NiMeshScreenElementsPtr screen = new NiMeshScreenElements(
      false, true, 1, quads, 1, 4 * quads, 4, 2 * quads, 2,
      NiDataStream::ACCESS_CPU_READ | NiDataStream::ACCESS_GPU_READ | NiDataStream::ACCESS_CPU_WRITE_MUTABLE,
      bgra);
  const float width = quads > 0 ? 1.0f / static_cast<float>(quads) : 1.0f;
  for (std::uint16_t q = 0; q < quads; ++q) {
    const std::int32_t handle = screen->Insert(4);
    screen->SetRectangle(handle, width * static_cast<float>(q), 0.0f, width, 0.25f);
    screen->SetTextures(handle, 0, 0.0f, 0.0f, 1.0f, 1.0f);
    screen->SetColor(handle, NiColorA(1.0f, 0.5f, 0.25f, 1.0f));
  }
  screen->UpdateBound();
  return screen;
}

NiNodePtr MeshSceneBuilder::MakeGeneratedMeshes(std::uint32_t meshes, std::uint32_t quadsPerMesh) {
  NiNodePtr root = new NiNode;
  root->SetName("Meshes");
  const auto rows = static_cast<std::uint16_t>(quadsPerMesh / 8 > 0 ? quadsPerMesh / 8 : 1);
  for (std::uint32_t i = 0; i < meshes; ++i) {
    const std::string name = "Mesh" + std::to_string(i);
    NiMeshPtr mesh = MakeGridMesh(name.c_str(), 8, rows, NiPoint3(10.0f * static_cast<float>(i), 0.0f, 0.0f));
    root->AttachChild(mesh);
  }
  return root;
}

}  // namespace scenetools
