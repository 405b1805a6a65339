// Scene files holding data streams, meshes, screen elements, skinning,
// morph and instancing modifiers, instance nodes and legacy geometry
// (shapes, strips, lines, skins with partitions) under arbitrary bytes.
// What loads is described, copied, compared, updated, culled, drawn, its
// normals and bound recomputed, its vertices skinned one by one, its
// instance counts changed, its screen polygons inserted and removed, its
// legacy geometry converted, and saved and loaded again.
#include <cstddef>
#include <cstdint>

#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/main/init/NiInit.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiVisibleArray.h"
#include "engine/mesh/NiComputeMeshModelBound.h"
#include "engine/mesh/NiDataStreamElementLock.h"
#include "engine/mesh/NiInstancingUtilities.h"
#include "engine/mesh/NiLegacyGeometryConverter.h"
#include "engine/mesh/NiMesh.h"
#include "engine/mesh/NiMeshCullingProcess.h"
#include "engine/mesh/NiMeshSDM.h"
#include "engine/mesh/NiMeshScreenElements.h"
#include "engine/mesh/NiRecomputeMeshNormals.h"
#include "engine/mesh/NiSkinningMeshModifier.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemObject.h"

namespace {

void ExerciseStream(NiDataStream* stream) {
  volatile std::uint32_t sum = 0;
  for (std::uint32_t r = 0; r < stream->GetRegionCount(); ++r) {
    const auto* data = static_cast<const std::uint8_t*>(stream->LockRegion(r, 5));
    const NiDataStream::Region* region = stream->GetRegion(r);
    if (data != nullptr && region->m_uiRange > 0) {
      sum = sum + data[static_cast<std::size_t>(region->m_uiRange) * stream->GetStride() - 1];
    }
    stream->Unlock(5);
  }
}

void ExerciseMesh(NiMesh* mesh) {
  volatile std::uint32_t sum = mesh->GetTotalPrimitiveCount() + mesh->GetTotalVertexCount();
  for (std::uint32_t i = 0; i < mesh->GetStreamRefCount(); ++i) {
    NiDataStreamRef* ref = mesh->GetStreamRefAt(i);
    if (NiDataStream* stream = ref->GetDataStream()) ExerciseStream(stream);
    for (std::uint16_t s = 0; s < mesh->GetSubmeshCount() && s < 8; ++s) {
      const NiDataStream::Region* region = ref->GetRegionForSubmesh(s);
      if (region != nullptr) sum = sum + region->m_uiRange;
    }
  }
  {
    NiDataStreamElementLock lock(mesh, NiCommonSemantics::POSITION(), 0, 0, 5);
    for (std::uint16_t s = 0; s < lock.GetSubmeshCount() && s < 8; ++s) {
      const std::uint8_t* first = lock.Begin(s);
      const std::uint32_t count = lock.Count(s);
      if (first != nullptr && count > 0)
        sum = sum + first[static_cast<std::size_t>(count - 1) * lock.GetStride()];
    }
  }
  NiComputeMeshModelBound(mesh, true);
  for (std::uint16_t s = 0; s < mesh->GetSubmeshCount() && s < 4; ++s) {
    NiRecomputeNormalsRequest request;
    request.m_pkMesh = mesh;
    request.m_kPositionSemantic = NiCommonSemantics::POSITION();
    request.m_kNormalSemantic = NiCommonSemantics::NORMAL();
    request.m_usSubmesh = s;
    request.m_bToolAccess = true;
    NiRecomputeMeshNormals(request);
  }
  for (std::uint32_t m = 0; m < mesh->GetModifierCount(); ++m) {
    auto* skin = NiDynamicCast<NiSkinningMeshModifier>(mesh->GetModifierAt(m));
    if (skin == nullptr) continue;
    skin->RecomputeModelBound(mesh);
    for (std::uint16_t s = 0; s < mesh->GetSubmeshCount() && s < 2; ++s) {
      for (std::uint32_t v = 0; v < 4; ++v) {
        NiPoint3 position, normal;
        skin->SkinVertex(position, normal, mesh, s, v);
      }
    }
  }
  if (mesh->GetInstanced()) {
    const std::uint32_t maximum = NiInstancingUtilities::GetMaxInstanceCount(mesh);
    sum = sum + NiInstancingUtilities::GetVisibleBatchCount(mesh) +
          NiInstancingUtilities::GetIndicesPerInstance(mesh);
    NiInstancingUtilities::SetActiveInstanceCount(mesh, maximum / 2);
    NiInstancingUtilities::ComputeBoundFromTransforms(mesh);
    NiInstancingUtilities::SetActiveInstanceCount(mesh, maximum + 1);
  }
  if (auto* screen = NiDynamicCast<NiMeshScreenElements>(mesh)) {
    float left = 0, top = 0, width = 0, height = 0;
    for (std::int32_t h = 0; h < screen->GetMaxPQuantity() && h < 16; ++h) {
      screen->GetRectangle(h, left, top, width, height);
      screen->SetColor(h, NiColorA(1.0f, 0.5f, 0.25f, 1.0f));
    }
    screen->UpdateBound();
    const std::int32_t added = screen->Insert(4);
    screen->SetRectangle(added, 0.0f, 0.0f, 0.5f, 0.5f);
    screen->Remove(0);
    screen->Remove(added);
    screen->Insert(5);
  }
}

void Exercise(NiObject* object, std::uint32_t depth) {
  if (object == nullptr || depth > 32) return;
  {
    NiDebugStringList strings;
    object->AddDebugStrings(&strings);
  }
  NiObjectPtr copy = object->Clone();
  if (copy != nullptr) copy->IsEqualTo(object);
  if (auto* stream = NiDynamicCast<NiDataStream>(object)) ExerciseStream(stream);
  if (auto* node = NiDynamicCast<NiNode>(object)) {
    for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) Exercise(node->GetAt(i), depth + 1);
  }
  if (auto* mesh = NiDynamicCast<NiMesh>(object)) {
    if (mesh->GetParent() == nullptr) {
      mesh->Update(0.5f);
      NiVisibleArray visible;
      NiMeshCullingProcess culler(&visible);
      mesh->Cull(culler);
      mesh->RenderImmediate(nullptr);
    }
    ExerciseMesh(mesh);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = NiInit();
  if (!started || size > 0x7FFFFFFF) return 0;
  NiObjectStream stream;
  if (!stream.LoadFromMemory(data, static_cast<std::uint32_t>(size))) return 0;
  for (std::uint32_t i = 0; i < stream.GetTopLevelObjectCount(); ++i)
    Exercise(stream.GetTopLevelObjectAt(i), 0);

  // The legacy pass over what loaded, as if the file were of 20.3.0.9.
  {
    NiObjectStream legacy;
    legacy.SetFileVersion(NiLegacyGeometryConverter::kLastConvertedVersion);
    // A file may name no object at a top-level place.
    for (std::uint32_t i = 0; i < stream.GetTopLevelObjectCount(); ++i) {
      if (NiObject* top = stream.GetTopLevelObjectAt(i)) legacy.AddTopLevelObject(top->Clone());
    }
    NiLegacyGeometryConverter::ConvertScene(legacy, legacy.GetTopLevelObjects());
    NiLegacyGeometryConverter::FinishScene(legacy, legacy.GetTopLevelObjects());
    for (std::uint32_t i = 0; i < legacy.GetTopLevelObjectCount(); ++i)
      Exercise(legacy.GetTopLevelObjectAt(i), 0);
    legacy.RemoveAllTopLevelObjects();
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
      for (std::uint32_t i = 0; i < again.GetTopLevelObjectCount(); ++i) {
        NiObject* first = stream.GetTopLevelObjectAt(i);
        if (first != nullptr) first->IsEqualTo(again.GetTopLevelObjectAt(i));
      }
    }
    NiRawFree(buffer);
  }
  return 0;
}
