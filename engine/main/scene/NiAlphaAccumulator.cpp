#include "engine/main/scene/NiAlphaAccumulator.h"

#include "engine/main/property/NiAlphaProperty.h"
#include "engine/main/render/NiRenderObject.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiVisibleArray.h"

NiImplementType(NiAlphaAccumulator, NiBackToFrontAccumulator);

NiObject* NiAlphaAccumulator::CreateObject(const char**, std::uint32_t) { return new NiAlphaAccumulator; }

void NiAlphaAccumulator::RegisterObjectArray(NiVisibleArray& visible) {
  for (std::uint32_t i = 0; i < visible.GetCount(); ++i) {
    NiAVObject* object = visible.GetAt(i);
    if (object == nullptr) continue;
    auto* drawable = NiDynamicCast<NiRenderObject>(object);
    const NiPropertySet* state = drawable != nullptr ? drawable->GetPropertyState() : nullptr;
    const auto* alpha =
        state != nullptr ? NiDynamicCast<NiAlphaProperty>(state->GetAt(NiProperty::ALPHA)) : nullptr;
    const bool blended = alpha != nullptr && alpha->GetAlphaBlending();
    const bool drawNow = !blended || (m_bObserveNoSortHint && alpha->GetNoSorter()) || object->GetNotSorted();
    if (!drawNow) {
      m_kItems.AddTail(object);
    } else if (drawable != nullptr) {
      drawable->RenderImmediate(NiRenderer::GetRenderer());
    }
  }
}

float NiAlphaAccumulator::Depth(const NiAVObject* object, const NiPoint3& direction) const {
  const float center = NiBackToFrontAccumulator::Depth(object, direction);
  return m_bSortByClosestPoint ? center - object->GetWorldBound().m_fRadius : center;
}

NiObject* NiAlphaAccumulator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiAlphaAccumulator;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->m_bObserveNoSortHint = m_bObserveNoSortHint;
  copy->m_bSortByClosestPoint = m_bSortByClosestPoint;
  return copy;
}
