// Writes the seed scene files of the mesh fuzz target with the scene
// builder: vm_mesh_seeds <corpus folder>.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/main/geometry/NiLines.h"
#include "engine/main/geometry/NiLinesData.h"
#include "engine/main/geometry/NiScreenElements.h"
#include "engine/main/geometry/NiScreenElementsData.h"
#include "engine/main/geometry/NiTriShape.h"
#include "engine/main/geometry/NiTriShapeData.h"
#include "engine/main/geometry/NiTriStrips.h"
#include "engine/main/geometry/NiTriStripsData.h"
#include "engine/main/init/NiInit.h"
#include "engine/main/scene/NiSkinData.h"
#include "engine/main/scene/NiSkinInstance.h"
#include "engine/main/scene/NiSkinPartition.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/mesh/NiInstancingMeshModifier.h"
#include "engine/mesh/NiInstancingUtilities.h"
#include "engine/mesh/NiMeshHWInstance.h"
#include "engine/mesh/NiMeshSDM.h"
#include "engine/mesh/NiMorphMeshModifier.h"
#include "engine/mesh/NiSkinningMeshModifier.h"
#include "engine/mesh/tools/MeshSceneBuilder.h"

namespace {

using Sem = NiCommonSemantics;
using DS = NiDataStream;

// A grid mesh skinned to two bones under a root node.
NiNodePtr SkinnedGrid(bool software) {
  NiNodePtr root = new NiNode;
  NiMeshPtr mesh = scenetools::MeshSceneBuilder::MakeGridMesh("Skinned", 2, 2);
  const std::uint32_t vertices = mesh->GetVertexCount();
  std::vector<float> positions(vertices * 3, 0.5f), weights(vertices * 3, 0.25f);
  std::vector<std::uint8_t> indices(vertices * 4, 1);
  mesh->RemoveStreamRef(mesh->FindStreamRef(Sem::POSITION(), 0));
  mesh->AddNewStream(Sem::POSITION(), 0, DS::F_FLOAT32_3, vertices, 0x14, 1, positions.data());
  mesh->AddNewStream(Sem::GetString(Sem::E_POSITION_BP), 0, DS::F_FLOAT32_3, vertices, 0x13, 1,
                     positions.data());
  mesh->AddNewStream(Sem::GetString(Sem::E_BLENDWEIGHT), 0, DS::F_FLOAT32_3, vertices, 0x13, 1,
                     weights.data());
  mesh->AddNewStream(Sem::GetString(Sem::E_BLENDINDICES), 0, DS::F_UINT8_4, vertices, 0x13, 1,
                     indices.data());
  if (!software) {
    const std::uint16_t palette[2] = {0, 1};
    mesh->AddNewStream(Sem::GetString(Sem::E_BONE_PALETTE), 0, DS::F_UINT16_1, 2, 0x13, 1, palette);
  }
  NiSkinningMeshModifierPtr skin = new NiSkinningMeshModifier(2);
  skin->SetSoftwareSkinned(software);
  skin->EnableRecomputeBounds();
  skin->SetRootBoneParent(root);
  for (std::uint32_t b = 0; b < 2; ++b) {
    NiNodePtr bone = new NiNode;
    root->AttachChild(bone);
    skin->SetBone(b, bone);
    skin->SetBoneBound(b, NiSphereBound(NiPoint3(0, 0, 0), 1.0f));
  }
  mesh->AddModifier(skin, false);
  root->AttachChild(mesh);
  return root;
}

// A grid whose positions blend two targets.
NiMeshPtr MorphedGrid() {
  NiMeshPtr mesh = scenetools::MeshSceneBuilder::MakeGridMesh("Morphed", 2, 2);
  const std::uint32_t vertices = mesh->GetVertexCount();
  std::vector<float> target(vertices * 3, 1.0f);
  for (std::uint32_t t = 0; t < 2; ++t) {
    mesh->AddNewStream(NiFixedString("MORPH_POSITION"), t, DS::F_FLOAT32_3, vertices, 0x13, 1, target.data());
  }
  const float weights[2] = {0.5f, 0.5f};
  mesh->AddNewStream(Sem::GetString(Sem::E_MORPHWEIGHTS), 0, DS::F_FLOAT32_1, 2, 0x05, 3, weights);
  NiMorphMeshModifierPtr morph = new NiMorphMeshModifier(2);
  morph->AddMorphedElement(Sem::POSITION(), 0);
  morph->SetFlags(NiMorphMeshModifier::ALWAYS_UPDATE | NiMorphMeshModifier::NEEDS_UPDATE);
  mesh->AddModifier(morph, false);
  return mesh;
}

// An instanced grid of six instances, culled per instance, three of them
// placed by instance nodes.
NiNodePtr InstancedGrid() {
  NiNodePtr root = new NiNode;
  NiMeshPtr mesh = scenetools::MeshSceneBuilder::MakeGridMesh("Instanced", 1, 1);
  mesh->SetInstanced(true);
  DS::ElementSet elements;
  for (int i = 0; i < 3; ++i) elements.AddElement(DS::F_FLOAT32_4);
  NiDataStreamPtr transforms = DS::CreateFromElementSet(elements, 6, 0x05, 3, true);
  transforms->AddRegion({0, 6});
  NiDataStreamRef* ref = mesh->AddStreamRef(transforms, Sem::GetString(Sem::E_TRANSFORMS), 0, true);
  for (std::uint32_t i = 1; i < 3; ++i) ref->SetElementSemantic(i, Sem::GetString(Sem::E_TRANSFORMS), i);
  NiInstancingMeshModifierPtr instancing = new NiInstancingMeshModifier;
  instancing->SetPerInstanceCulling(true);
  instancing->SetMesh(mesh);
  mesh->AddModifier(instancing, false);
  instancing->BindMeshStreams();
  root->AttachChild(mesh);
  for (int i = 0; i < 3; ++i) {
    NiPointer<NiMeshHWInstance> node = new NiMeshHWInstance;
    root->AttachChild(node);
    instancing->AddInstanceNode(node);
  }
  return root;
}

// Legacy shapes: triangles, strips, lines, and a shape skinned with two
// partitions.
NiNodePtr LegacyShapes() {
  NiNodePtr root = new NiNode;
  const NiPoint3 points[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
  const NiPoint3 normals[4] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
  const std::uint16_t triangles[6] = {0, 1, 2, 2, 1, 3};
  NiPointer<NiTriShapeData> shapeData = new NiTriShapeData;
  shapeData->SetData(4, points, normals, nullptr, nullptr, 0, 0);
  shapeData->SetTriangles(2, triangles);
  NiPointer<NiTriShape> shape = new NiTriShape;
  shape->SetModelData(shapeData);
  root->AttachChild(shape);
  NiPointer<NiTriStripsData> stripData = new NiTriStripsData;
  stripData->SetData(4, points, nullptr, nullptr, nullptr, 0, 0);
  const std::uint16_t lengths[2] = {3, 3};
  const std::uint16_t strips[6] = {0, 1, 2, 1, 2, 3};
  stripData->SetStrips(2, lengths, strips);
  NiPointer<NiTriStrips> strip = new NiTriStrips;
  strip->SetModelData(stripData);
  root->AttachChild(strip);
  NiPointer<NiLinesData> lineData = new NiLinesData;
  lineData->SetData(4, points, nullptr, nullptr, nullptr, 0, 0);
  const std::uint8_t flags[4] = {1, 1, 0, 1};
  lineData->SetFlags(flags);
  NiPointer<NiLines> lines = new NiLines;
  lines->SetModelData(lineData);
  root->AttachChild(lines);
  // Screen elements with one quad polygon under handle 1.
  NiPointer<NiScreenElementsData> screenData = new NiScreenElementsData;
  screenData->SetData(4, points, normals, nullptr, nullptr, 0, 0);
  screenData->SetTriangles(2, triangles);
  screenData->SetPolygonCapacity(2);
  const std::uint16_t record[4] = {4, 0, 2, 0};
  std::memcpy(screenData->GetPolygonRecord(0), record, sizeof(record));
  screenData->GetPolygonIndices()[0] = 0xFFFF;
  screenData->GetPolygonIndices()[1] = 0;
  const std::uint16_t counters[NiScreenElementsData::kCounterCount] = {1, 1, 4, 1, 18, 3};
  for (std::uint32_t c = 0; c < NiScreenElementsData::kCounterCount; ++c)
    screenData->SetCounter(c, counters[c]);
  NiPointer<NiScreenElements> screenShape = new NiScreenElements;
  screenShape->SetModelData(screenData);
  root->AttachChild(screenShape);

  NiPointer<NiSkinData> skinData = new NiSkinData;
  skinData->SetBoneCount(2);
  NiPointer<NiSkinPartition> partition = new NiSkinPartition;
  partition->SetPartitionCount(2);
  for (std::uint32_t p = 0; p < 2; ++p) {
    NiSkinPartition::Partition& part = partition->GetPartitions()[p];
    part.Create(3, 1, 2, 2);
    for (std::uint16_t v = 0; v < 3; ++v) part.m_pusVertexMap[v] = static_cast<std::uint16_t>(v + p);
    for (std::uint16_t i = 0; i < 3; ++i) part.m_pusTriList[i] = i;
    part.m_pusBones[0] = 0;
    part.m_pusBones[1] = 1;
  }
  NiNodePtr bones[2] = {new NiNode, new NiNode};
  root->AttachChild(bones[0]);
  root->AttachChild(bones[1]);
  NiAVObject* boneList[2] = {bones[0], bones[1]};
  NiPointer<NiSkinInstance> skin = new NiSkinInstance(skinData, root, boneList);
  skin->SetSkinPartition(partition);
  NiPointer<NiTriShape> skinned = new NiTriShape;
  skinned->SetModelData(shapeData);
  skinned->SetSkinInstance(skin);
  root->AttachChild(skinned);
  return root;
}

}  // namespace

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
  NiNodePtr software = SkinnedGrid(true);
  NiNodePtr hardware = SkinnedGrid(false);
  NiMeshPtr morphed = MorphedGrid();
  NiNodePtr instanced = InstancedGrid();
  NiNodePtr legacy = LegacyShapes();
  const Seed seeds[] = {
      {"grid-mesh.nif", {grid}},           {"split-grid-mesh.nif", {split}},  {"screen-quads.nif", {screen}},
      {"screen-quads-bgra.nif", {bgra}},   {"three-meshes.nif", {meshes}},    {"lone-stream.nif", {stream}},
      {"software-skin.nif", {software}},   {"hardware-skin.nif", {hardware}}, {"morphed-grid.nif", {morphed}},
      {"instanced-grid.nif", {instanced}}, {"legacy-shapes.nif", {legacy}}};
  for (const Seed& seed : seeds) {
    if (!SceneBuilder::SaveFile(seed.objects, (folder + "/" + seed.name).c_str())) {
      std::fprintf(stderr, "cannot write %s\n", seed.name);
      return 1;
    }
  }
  return 0;
}
