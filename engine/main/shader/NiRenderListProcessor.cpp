#include "engine/main/shader/NiRenderListProcessor.h"

#include "engine/main/render/NiRenderObject.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiVisibleArray.h"

NiImplementRootType(NiRenderListProcessor);

void NiRenderListProcessor::PreRenderProcessList(const NiVisibleArray* input, NiVisibleArray&, void*) {
  if (input == nullptr) return;
  NiRenderer* renderer = NiRenderer::GetRenderer();
  if (renderer == nullptr) return;
  const std::uint32_t count = input->GetCount();
  for (std::uint32_t i = 0; i < count; ++i) {
    if (auto* object = NiDynamicCast<NiRenderObject>(input->GetAt(i))) {
      object->RenderImmediate(renderer);
    }
  }
}
