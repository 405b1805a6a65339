// Writes the collision fuzz target's seed scene files into a folder:
// a scene with collision data holding every volume kind, a file of the
// older collision-mode numbering with a stored kind-3 volume, and nested
// unions.
#include <cstdio>
#include <string>

#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiCollisionSDM.h"
#include "engine/collision/NiHalfSpaceBV.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiUnionBV.h"
#include "engine/main/init/NiInit.h"
#include "engine/main/tools/SceneBuilder.h"

using scenetools::Bytes;
using scenetools::RawNifWriter;
using scenetools::SceneBuilder;

namespace {

bool WriteFile(const std::string& path, const Bytes& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

void AddVolumeChild(NiNode* parent, const char* name, NiBoundingVolume* volume, std::uint32_t mode,
                    std::uint32_t propagation) {
  NiNodePtr child = SceneBuilder::MakeNode(name, NiPoint3(0, 0, 2), 1.5f);
  auto* data = new NiCollisionData(child);
  data->SetCollisionMode(mode);
  data->SetPropagationMode(propagation);
  data->SetModelSpaceABV(volume);
  parent->AttachChild(child);
}

Bytes AllVolumes() {
  NiNodePtr root = SceneBuilder::MakeNode("Root", NiPoint3(1, 2, 3));
  AddVolumeChild(root, "Sphere", new NiSphereBV(2.0f, NiPoint3(1, 0, 0)), NiCollisionData::USE_ABV,
                 NiCollisionData::PROPAGATE_ALWAYS);
  AddVolumeChild(
      root, "Box",
      new NiBoxBV(NiPoint3(1, 2, 3), NiPoint3::ZERO, NiPoint3::UNIT_X, NiPoint3::UNIT_Y, NiPoint3::UNIT_Z),
      NiCollisionData::USE_ABV, NiCollisionData::PROPAGATE_NEVER);
  AddVolumeChild(root, "Capsule", new NiCapsuleBV(0.5f, 2.0f, NiPoint3::ZERO, NiPoint3::UNIT_Z),
                 NiCollisionData::USE_ABV, NiCollisionData::PROPAGATE_ON_SUCCESS);
  AddVolumeChild(root, "Floor", new NiHalfSpaceBV(NiPoint3(0, 0, -5), NiPoint3::UNIT_Z),
                 NiCollisionData::USE_ABV, NiCollisionData::PROPAGATE_ON_FAILURE);
  auto* inner = new NiUnionBV;
  inner->AddBoundingVolume(new NiSphereBV(0.5f, NiPoint3(0, 1, 0)));
  inner->AddBoundingVolume(new NiBoxBV);
  auto* outer = new NiUnionBV;
  outer->AddBoundingVolume(inner);
  outer->AddBoundingVolume(new NiCapsuleBV);
  outer->AddBoundingVolume(new NiHalfSpaceBV);
  AddVolumeChild(root, "Union", outer, NiCollisionData::USE_ABV, NiCollisionData::PROPAGATE_ALWAYS);
  AddVolumeChild(root, "Triangles", nullptr, NiCollisionData::USE_TRI, NiCollisionData::PROPAGATE_ALWAYS);
  return SceneBuilder::Save({root});
}

// Version 20.3.0.4: collision mode 2 (the volume) and a kind-3 record.
Bytes OlderModes() {
  RawNifWriter writer(0x14030004);
  const std::uint16_t nodeClass = writer.AddClass("NiNode");
  const std::uint16_t dataClass = writer.AddClass("NiCollisionData");
  Bytes node;
  writer.ObjectNET(node, "Old");
  writer.AVObject(node, 0x0010, NiPoint3(0, 0, 1), {}, 1);
  writer.Node(node, {});
  Bytes data;
  writer.I32(data, 0);
  writer.U32(data, NiCollisionData::PROPAGATE_ALWAYS);
  writer.U32(data, 2);
  writer.U8(data, 1);
  writer.U32(data, 3);
  for (float v : {1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 2.5f})
    writer.F32(data, v);
  writer.AddTopLevel(writer.AddObject(nodeClass, node));
  writer.AddObject(dataClass, data);
  return writer.Build();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  if (!NiInit()) return 1;
  const std::string folder = argv[1];
  bool ok = WriteFile(folder + "/all_volumes.nif", AllVolumes());
  ok = WriteFile(folder + "/older_modes_kind3.nif", OlderModes()) && ok;
  NiShutdown();
  return ok ? 0 : 1;
}
