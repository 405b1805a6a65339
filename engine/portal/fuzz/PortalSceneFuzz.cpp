// Scene files with portals, rooms, room groups and older walls under
// arbitrary bytes. A file that loads is updated, culled from a few camera
// places through its room groups, and saved and loaded again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/main/init/NiInit.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiVisibleArray.h"
#include "engine/mesh/NiMeshCullingProcess.h"
#include "engine/portal/NiPortalSDM.h"
#include "engine/portal/NiRoomGroup.h"

namespace {

bool StartEngine() { return NiInit(); }

void Exercise(NiObjectStream& stream) {
  NiPointer<NiCamera> camera = new NiCamera;
  for (std::uint32_t i = 0; i < stream.GetTopLevelObjectCount() && i < 8; ++i) {
    auto* scene = NiDynamicCast<NiAVObject>(stream.GetTopLevelObjectAt(i));
    if (scene == nullptr) continue;
    scene->Update(0.0f);
    for (const NiPoint3& eye : {NiPoint3::ZERO, NiPoint3(5, 0, 0), NiPoint3(-50, 3, 1)}) {
      camera->SetTranslate(eye);
      camera->Update(0.0f);
      NiVisibleArray visible;
      NiMeshCullingProcess culler(&visible);
      culler.Cull(camera, scene, &visible);
      // Room groups are culled directly as well, whatever their bound.
      if (auto* group = NiDynamicCast<NiRoomGroup>(scene)) {
        culler.Cull(camera, group, &visible);
        for (const NiRoomPtr& room : group->GetRooms()) {
          if (room != nullptr) static_cast<void>(room->ContainsPoint(eye));
        }
      }
    }
  }
  NiObjectStream writer;
  for (std::uint32_t i = 0; i < stream.GetTopLevelObjectCount() && i < 8; ++i) {
    if (NiObject* object = stream.GetTopLevelObjectAt(i)) writer.AddTopLevelObject(object);
  }
  void* buffer = nullptr;
  std::uint32_t size = 0;
  if (writer.SaveToMemory(buffer, size) && buffer != nullptr) {
    NiObjectStream again;
    if (again.LoadFromMemory(buffer, size)) {
      for (std::uint32_t i = 0; i < again.GetTopLevelObjectCount() && i < stream.GetTopLevelObjectCount();
           ++i) {
        NiObject* before = stream.GetTopLevelObjectAt(i);
        NiObject* after = again.GetTopLevelObjectAt(i);
        if (before != nullptr && after != nullptr) static_cast<void>(before->IsEqualTo(after));
      }
    }
  }
  NiRawFree(buffer);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = StartEngine();
  if (!started || size > (1u << 20)) return 0;
  NiObjectStream stream;
  // The stream keeps every loaded object (and so every portal's target)
  // alive while the scene is culled.
  if (stream.LoadFromMemory(data, static_cast<std::uint32_t>(size))) Exercise(stream);
  return 0;
}
