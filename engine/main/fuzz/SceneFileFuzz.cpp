// Scene-file loading under arbitrary bytes. A file that loads is also
// described, copied, compared, updated and saved and loaded again, so the
// objects a hostile file builds are exercised as game code would.
#include <cstddef>
#include <cstdint>

#include "engine/main/geometry/NiTriBasedGeom.h"
#include "engine/main/geometry/NiTriBasedGeomData.h"
#include "engine/main/init/NiInit.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiAlphaAccumulator.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiCullingProcess.h"
#include "engine/main/scene/NiDefaultAVObjectPalette.h"
#include "engine/main/scene/NiDynamicEffect.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiTimeController.h"
#include "engine/main/scene/NiUpdateProcess.h"
#include "engine/main/scene/NiVisibleArray.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemObject.h"

namespace {

class FuzzUpdateProcess : public NiUpdateProcess {
 public:
  void PreUpdate(NiAVObject*) override {}
  void PostUpdate(NiAVObject*) override {}
};

class FuzzCuller : public NiCullingProcess {
 public:
  explicit FuzzCuller(NiVisibleArray* visible) : NiCullingProcess(visible) {}
  void Process(const NiCamera* camera, NiAVObject* scene, NiVisibleArray* visible) override {
    DoProcess(camera, scene, visible);
  }
  void PreProcess() override {}
  void PostProcess() override {}
};

bool StartEngine() {
  if (!NiInit()) return false;
  NiUpdateProcess::SetDefault(new FuzzUpdateProcess);
  return true;
}

// Every triangle of the geometry below `object` is asked for its three
// vertices and every bone of a skin is looked at, as drawing would.
void WalkGeometry(NiAVObject* object, std::uint32_t depth) {
  if (object == nullptr || depth > 64) return;
  if (auto* node = NiDynamicCast<NiNode>(object)) {
    for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) WalkGeometry(node->GetAt(i), depth + 1);
    return;
  }
  auto* geometry = NiDynamicCast<NiGeometry>(object);
  if (geometry == nullptr) return;
  volatile float sum = 0.0f;
  if (auto* triangles = NiDynamicCast<NiTriBasedGeom>(geometry)) {
    const NiTriBasedGeomData* data = triangles->GetTriangleData();
    const std::uint16_t count = data != nullptr ? data->GetTriangleCount() : 0;
    for (std::uint16_t t = 0; t < count; ++t) {
      const NiPoint3* a = nullptr;
      const NiPoint3* b = nullptr;
      const NiPoint3* c = nullptr;
      if (triangles->GetTriangleVertices(t, a, b, c)) sum = sum + a->x + b->y + c->z;
    }
  }
  if (NiSkinInstance* skin = geometry->GetSkinInstance()) {
    for (std::uint32_t i = 0; i < skin->GetBoneCount(); ++i) {
      if (NiAVObject* bone = skin->GetBone(i)) sum = sum + bone->GetWorldTranslate().x;
    }
  }
  geometry->GetActiveMaterial();
}

// Every object a palette names is looked up by name, and a missing name
// searched below its root, as animation code would.
void LookUpPaletteEntries(NiDefaultAVObjectPalette* palette) {
  std::uint32_t count = 0;
  const char* names[8] = {};
  palette->ForEach([&](const char* name, NiAVObject*) {
    if (count < 8) names[count++] = name;
  });
  volatile float sum = 0.0f;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (NiAVObject* found = palette->GetAVObject(names[i])) sum = sum + found->GetWorldTranslate().x;
  }
  if (NiAVObject* found = palette->GetAVObject("not in the palette")) sum = sum + found->GetWorldTranslate().y;
}

// The nodes an effect excludes are looked at, as the shadow code does.
void LookAtExcludedNodes(NiDynamicEffect* effect) {
  volatile std::uint32_t sum = 0;
  const NiDynamicEffect::NodeList& nodes = effect->GetUnaffectedNodeList();
  for (auto position = nodes.GetHeadPos(); position != nullptr;
       position = NiDynamicEffect::NodeList::GetNextPos(position)) {
    sum = sum + NiDynamicEffect::NodeList::Get(position)->GetArrayCount();
  }
}

// Effects below `object`, to the depth drawing goes.
void WalkEffects(NiAVObject* object, std::uint32_t depth) {
  if (object == nullptr || depth > 64) return;
  if (auto* effect = NiDynamicCast<NiDynamicEffect>(object)) LookAtExcludedNodes(effect);
  if (auto* node = NiDynamicCast<NiNode>(object)) {
    for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) WalkEffects(node->GetAt(i), depth + 1);
  }
}

void Exercise(NiObject* object) {
  if (object == nullptr) return;
  if (auto* palette = NiDynamicCast<NiDefaultAVObjectPalette>(object)) LookUpPaletteEntries(palette);
  if (auto* scene = NiDynamicCast<NiAVObject>(object)) WalkEffects(scene, 0);
  {
    NiDebugStringList strings;
    object->AddDebugStrings(&strings);
  }
  NiObjectPtr copy = object->Clone();
  if (copy != nullptr) copy->IsEqualTo(object);
  if (auto* net = NiDynamicCast<NiObjectNET>(object)) NiTimeController::StartAllInTreeAt(net, 0.0f);
  if (auto* scene = NiDynamicCast<NiAVObject>(object)) {
    if (scene->GetParent() == nullptr) {
      scene->Update(0.5f);
      scene->RefreshProperties();
      scene->RefreshEffects();
      // Culled from a camera that looks at its bound, and sorted.
      NiCameraPtr camera = new NiCamera;
      camera->SetTranslate(scene->GetWorldBound().m_kCenter - NiPoint3(50.0f, 0.0f, 0.0f));
      camera->UpdateWorldData();
      NiVisibleArray visible;
      FuzzCuller culler(&visible);
      culler.Cull(camera, scene, nullptr);
      NiPointer<NiAlphaAccumulator> sorter = new NiAlphaAccumulator;
      sorter->StartAccumulating(camera);
      sorter->RegisterObjectArray(visible);
      sorter->Sort();
      sorter->FinishAccumulating();
      WalkGeometry(scene, 0);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = StartEngine();
  if (!started || size > 0x7FFFFFFF) return 0;
  NiObjectStream stream;
  if (!stream.LoadFromMemory(data, static_cast<std::uint32_t>(size))) return 0;
  for (std::uint32_t i = 0; i < stream.GetTopLevelObjectCount(); ++i) Exercise(stream.GetTopLevelObjectAt(i));

  // What loaded saves, and the saved file loads to equal objects.
  void* buffer = nullptr;
  std::uint32_t saved = 0;
  NiObjectStream writer;
  for (std::uint32_t i = 0; i < stream.GetTopLevelObjectCount(); ++i) {
    writer.AddTopLevelObject(stream.GetTopLevelObjectAt(i));
  }
  if (writer.SaveToMemory(buffer, saved)) {
    NiObjectStream again;
    if (again.LoadFromMemory(buffer, saved)) {
      for (std::uint32_t i = 0; i < again.GetTopLevelObjectCount(); ++i) {
        NiObject* first = stream.GetTopLevelObjectAt(i);
        NiObject* second = again.GetTopLevelObjectAt(i);
        if (first != nullptr) first->IsEqualTo(second);
      }
    }
    NiRawFree(buffer);
  }
  return 0;
}
