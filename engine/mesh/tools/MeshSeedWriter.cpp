// Writes the seed scene files of the mesh fuzz target with the scene
// builder: vm_mesh_seeds <corpus folder>.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/main/init/NiInit.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/mesh/NiMeshSDM.h"
#include "engine/mesh/tools/MeshSceneBuilder.h"

int main(int argc, char** argv) {
  if (argc != 2 || !NiInit()) {
    std::fprintf(stderr, "usage: vm_mesh_seeds <corpus folder>\n");
    return 1;
  }
  using scenetools::MeshSceneBuilder;
  using scenetools::SceneBuilder;
  const std::string folder = argv[1];
  struct Seed {
    const char* name;
    std::vector<NiObject*> objects;
  };
  NiMeshPtr grid = MeshSceneBuilder::MakeGridMesh("Grid", 2, 2);
  NiMeshPtr split = MeshSceneBuilder::MakeSplitGridMesh("Split", 2, 4);
  NiMeshScreenElementsPtr screen = MeshSceneBuilder::MakeScreenQuads(3, false);
  NiMeshScreenElementsPtr bgra = MeshSceneBuilder::MakeScreenQuads(2, true);
  NiNodePtr meshes = MeshSceneBuilder::MakeGeneratedMeshes(3, 16);
  NiDataStreamPtr stream =
      NiDataStream::CreateDataStream(NiDataStream::F_FLOAT32_3, 3, 0x13, 1, nullptr, true);
  const Seed seeds[] = {{"grid-mesh.nif", {grid}},      {"split-grid-mesh.nif", {split}},
                        {"screen-quads.nif", {screen}}, {"screen-quads-bgra.nif", {bgra}},
                        {"three-meshes.nif", {meshes}}, {"lone-stream.nif", {stream}}};
  for (const Seed& seed : seeds) {
    if (!SceneBuilder::SaveFile(seed.objects, (folder + "/" + seed.name).c_str())) {
      std::fprintf(stderr, "cannot write %s\n", seed.name);
      return 1;
    }
  }
  return 0;
}
