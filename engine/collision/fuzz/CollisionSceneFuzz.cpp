// Scene files with collision data and bounding volumes of every kind under
// arbitrary bytes. A file that loads is updated, described, copied, picked
// with every intersect type, its volumes are tested against each other and
// drawn, and it is saved and loaded again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/collision/NiBoundingVolumeNode.h"
#include "engine/collision/NiCollisionData.h"
#include "engine/collision/NiCollisionSDM.h"
#include "engine/collision/NiPick.h"
#include "engine/collision/NiRayTests.h"
#include "engine/main/init/NiInit.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiNode.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemObject.h"

namespace {

// The mesh library's start-up installs the default update context.
bool StartEngine() { return NiInit(); }

void Collect(NiAVObject* object, std::vector<NiAVObject*>& objects, std::uint32_t depth) {
  if (object == nullptr || depth > 64 || objects.size() > 4096) return;
  objects.push_back(object);
  if (auto* node = NiDynamicCast<NiNode>(object)) {
    for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) Collect(node->GetAt(i), objects, depth + 1);
  }
}

void Exercise(NiAVObject* scene) {
  scene->Update(0.0f);
  std::vector<NiAVObject*> objects;
  Collect(scene, objects, 0);
  std::vector<NiBoundingVolume*> volumes;
  for (NiAVObject* object : objects) {
    auto* data = NiDynamicCast<NiCollisionData>(object->GetCollisionObject());
    if (data == nullptr) continue;
    NiDebugStringList strings;
    data->AddDebugStrings(&strings);
    data->SetSceneObject(object);
    if (data->GetWorldSpaceABV() != nullptr) volumes.push_back(data->GetWorldSpaceABV());
    if (NiBoundingVolume* model = data->GetModelSpaceABV()) {
      NiBoundingVolume* clone = model->Clone();
      if (clone != nullptr) {
        (void)(*clone == *model);
        clone->Copy(*model);
        delete clone;
      }
      NiNode* display = NiCreateBoundingVolumeNode(model, NiPoint3(1.0f, 0.0f, 0.0f), 1.0f, object);
      delete display;
    }
  }
  // Every pair of world volumes, both ways.
  for (std::size_t i = 0; i < volumes.size() && i < 32; ++i) {
    for (std::size_t j = 0; j < volumes.size() && j < 32; ++j) {
      float time = 0.0f;
      NiPoint3 point;
      NiPoint3 normalA;
      NiPoint3 normalB;
      NiBoundingVolume::TestIntersect(1.0f, *volumes[i], NiPoint3::UNIT_X, *volumes[j], NiPoint3::ZERO);
      NiBoundingVolume::FindIntersect(1.0f, *volumes[i], NiPoint3::UNIT_X, *volumes[j], NiPoint3::ZERO, time,
                                      point, true, normalA, normalB);
    }
    NiPick::Record record;
    RayVolume(NiPoint3(0.0f, 0.0f, -10.0f), NiPoint3::UNIT_Z, *volumes[i], record);
  }
  // Picks from outside the bound, through its centre, with every setting.
  const NiSphereBound& bound = scene->GetWorldBound();
  const NiPoint3 origin = bound.m_kCenter - NiPoint3(bound.m_fRadius + 1.0f, 0.5f, 0.25f);
  const NiPoint3 direction = bound.m_kCenter - origin;
  NiPick pick;
  pick.SetTarget(scene);
  for (std::uint32_t intersect = 0; intersect < 3; ++intersect) {
    for (std::uint32_t type = 0; type < 3; ++type) {
      pick.SetIntersectType(intersect);
      pick.SetPickType(type);
      pick.SetCoordinateType(type == 1 ? NiPick::MODEL_COORDINATES : NiPick::WORLD_COORDINATES);
      pick.PickObjects(origin, direction, type == 2);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = StartEngine();
  if (!started || size > 0x7FFFFFFF) return 0;
  NiObjectStream stream;
  if (!stream.LoadFromMemory(data, static_cast<std::uint32_t>(size))) return 0;
  for (std::uint32_t i = 0; i < stream.GetTopLevelObjectCount(); ++i) {
    NiObject* object = stream.GetTopLevelObjectAt(i);
    if (object == nullptr) continue;
    NiObjectPtr copy = object->Clone();
    if (copy != nullptr) copy->IsEqualTo(object);
    auto* scene = NiDynamicCast<NiAVObject>(object);
    if (scene != nullptr && scene->GetParent() == nullptr) Exercise(scene);
  }
  void* buffer = nullptr;
  std::uint32_t saved = 0;
  NiObjectStream writer;
  for (std::uint32_t i = 0; i < stream.GetTopLevelObjectCount(); ++i) {
    writer.AddTopLevelObject(stream.GetTopLevelObjectAt(i));
  }
  if (writer.SaveToMemory(buffer, saved)) {
    NiObjectStream again;
    if (again.LoadFromMemory(buffer, saved)) {
      for (std::uint32_t i = 0; i < again.GetTopLevelObjectCount() && i < stream.GetTopLevelObjectCount();
           ++i) {
        NiObject* first = stream.GetTopLevelObjectAt(i);
        if (first != nullptr) first->IsEqualTo(again.GetTopLevelObjectAt(i));
      }
    }
    NiRawFree(buffer);
  }
  return 0;
}
