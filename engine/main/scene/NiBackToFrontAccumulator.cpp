#include "engine/main/scene/NiBackToFrontAccumulator.h"

#include <utility>

#include "engine/main/render/NiRenderObject.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiVisibleArray.h"

NiImplementType(NiBackToFrontAccumulator, NiAccumulator);

NiBackToFrontAccumulator::~NiBackToFrontAccumulator() {
  NiRawFree(m_ppkItems);
  NiRawFree(m_pfDepths);
}

void NiBackToFrontAccumulator::RegisterObjectArray(NiVisibleArray& visible) {
  for (std::uint32_t i = 0; i < visible.GetCount(); ++i) m_kItems.AddTail(visible.GetAt(i));
}

float NiBackToFrontAccumulator::Depth(const NiAVObject* object, const NiPoint3& direction) const {
  return direction * object->GetWorldBound().m_kCenter;
}

void NiBackToFrontAccumulator::Sort() {
  m_iNumItems = static_cast<std::int32_t>(m_kItems.GetSize());
  if (m_iNumItems == 0) return;
  if (m_iNumItems > m_iMaxItems) {
    NiRawFree(m_ppkItems);
    NiRawFree(m_pfDepths);
    m_ppkItems = static_cast<NiAVObject**>(NiRawAlloc(sizeof(NiAVObject*) * m_iNumItems));
    m_pfDepths = static_cast<float*>(NiRawAlloc(sizeof(float) * m_iNumItems));
    if (m_ppkItems == nullptr || m_pfDepths == nullptr) {
      NiRawFree(m_ppkItems);
      NiRawFree(m_pfDepths);
      m_ppkItems = nullptr;
      m_pfDepths = nullptr;
      m_iMaxItems = 0;
      m_iNumItems = 0;
      return;
    }
    m_iMaxItems = m_iNumItems;
  }
  const NiPoint3 direction = m_pkCamera != nullptr ? m_pkCamera->GetWorldDirection() : NiPoint3::UNIT_X;
  std::int32_t i = 0;
  for (auto position = m_kItems.GetHeadPos(); position != nullptr;
       position = NiTPointerList<NiAVObject>::GetNextPos(position), ++i) {
    NiAVObject* object = NiTPointerList<NiAVObject>::Get(position);
    m_ppkItems[i] = object;
    const float depth = Depth(object, direction);
    // A bound that is not a number sorts as depth 0.
    m_pfDepths[i] = depth == depth ? depth : 0.0f;
  }
  SortRange(0, m_iNumItems - 1);
}

void NiBackToFrontAccumulator::SortRange(std::int32_t low, std::int32_t high) {
  while (low < high) {
    // Hoare partition around the median of the first, middle and last depth.
    const std::int32_t middle = low + (high - low) / 2;
    float a = m_pfDepths[low];
    float b = m_pfDepths[middle];
    float c = m_pfDepths[high];
    const float pivot = (a < b) ? ((b < c) ? b : (a < c ? c : a)) : ((a < c) ? a : (b < c ? c : b));
    std::int32_t i = low - 1;
    std::int32_t j = high + 1;
    for (;;) {
      do {
        ++i;
      } while (m_pfDepths[i] < pivot);
      do {
        --j;
      } while (m_pfDepths[j] > pivot);
      if (i >= j) break;
      std::swap(m_pfDepths[i], m_pfDepths[j]);
      std::swap(m_ppkItems[i], m_ppkItems[j]);
    }
    // The smaller side recursively, the larger one in the loop.
    if (j - low < high - j) {
      SortRange(low, j);
      low = j + 1;
    } else {
      SortRange(j + 1, high);
      high = j;
    }
  }
}

void NiBackToFrontAccumulator::FinishAccumulating() {
  NiRenderer* renderer = NiRenderer::GetRenderer();
  if (renderer == nullptr) return;
  Sort();
  for (m_iCurrItem = m_iNumItems - 1; m_iCurrItem >= 0; --m_iCurrItem) {
    NiAVObject* object = m_ppkItems[m_iCurrItem];
    if (object == nullptr) break;
    if (auto* drawable = NiDynamicCast<NiRenderObject>(object)) drawable->RenderImmediate(renderer);
  }
  m_kItems.RemoveAll();
  NiAccumulator::FinishAccumulating();
}

NiObject* NiBackToFrontAccumulator::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiBackToFrontAccumulator;
  if (copy != nullptr) CopyMembers(copy, context);
  return copy;
}
