#include "engine/main/render/NiDrawScene.h"

#include "engine/main/render/NiRenderObject.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiAccumulator.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiCullingProcess.h"
#include "engine/main/scene/NiVisibleArray.h"

std::uint32_t NiCullToVisibleArray(const NiCamera* camera, NiAVObject* scene, NiCullingProcess* culler,
                                   NiVisibleArray* visible, bool resetArray) {
  NiRenderer* renderer = NiRenderer::GetRenderer();
  if (renderer == nullptr || camera == nullptr || scene == nullptr || culler == nullptr || visible == nullptr)
    return 0;
  renderer->SetCameraData(camera);
  if (resetArray) visible->RemoveAll();
  const std::uint32_t before = visible->GetCount();
  culler->Cull(camera, scene, visible);
  return visible->GetCount() - before;
}

std::uint32_t NiSubmitVisibleArray(NiVisibleArray* visible) {
  NiRenderer* renderer = NiRenderer::GetRenderer();
  if (renderer == nullptr || visible == nullptr) return 0;
  // The use keeps the sorter alive should the renderer drop it meanwhile.
  NiAccumulatorPtr sorter = renderer->GetSorter();
  if (sorter != nullptr) {
    sorter->RegisterObjectArray(*visible);
  } else {
    const std::uint32_t count = visible->GetCount();
    for (std::uint32_t i = 0; i < count; ++i) {
      if (auto* object = NiDynamicCast<NiRenderObject>(visible->GetAt(i))) {
        object->RenderImmediate(renderer);
      }
    }
  }
  return visible->GetCount();
}

std::uint32_t NiDrawVisibleArray(const NiCamera* camera, NiVisibleArray* visible) {
  NiRenderer* renderer = NiRenderer::GetRenderer();
  if (renderer == nullptr || camera == nullptr) return 0;
  NiAccumulatorPtr sorter = renderer->GetSorter();
  if (sorter != nullptr) sorter->StartAccumulating(camera);
  const std::uint32_t count = NiSubmitVisibleArray(visible);
  if (sorter != nullptr) sorter->FinishAccumulating();
  return count;
}

std::uint32_t NiCullAndDrawScene(const NiCamera* camera, NiAVObject* scene, NiCullingProcess* culler,
                                 NiVisibleArray* visible) {
  if (visible == nullptr && culler != nullptr) visible = culler->GetVisibleSet();
  if (visible == nullptr) return 0;
  NiRenderer* renderer = NiRenderer::GetRenderer();
  if (renderer != nullptr && camera != nullptr && scene != nullptr && culler != nullptr) {
    renderer->SetCameraData(camera);
    visible->RemoveAll();
    culler->Cull(camera, scene, visible);
  }
  return NiDrawVisibleArray(camera, visible);
}
