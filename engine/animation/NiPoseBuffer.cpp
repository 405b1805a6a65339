#include "engine/animation/NiPoseBuffer.h"

#include <cstring>

#include "engine/system/NiMemObject.h"

NiImplementType(NiPoseBuffer, NiObject);

NiPoseBuffer::~NiPoseBuffer() { FreeArrays(); }

std::uint32_t NiPoseBuffer::ItemSize(std::uint32_t position) {
  static constexpr std::uint32_t kSizes[6] = {sizeof(NiColorA), sizeof(float),        sizeof(float),
                                              sizeof(NiPoint3), sizeof(NiQuaternion), sizeof(ReferencedItem)};
  return position < 6 ? kSizes[position] : 0;
}

void NiPoseBuffer::FreeArrays() {
  NiRawFree(m_puiFlagWeightArray);
  NiRawFree(m_pvValueBlock);
  m_puiFlagWeightArray = nullptr;
  m_pvValueBlock = nullptr;
  m_pkColorItems = nullptr;
  m_pfBoolItems = m_pfFloatItems = nullptr;
  m_pkPoint3Items = nullptr;
  m_pkRotItems = nullptr;
  m_pkReferencedItems = nullptr;
}

void* NiPoseBuffer::GetKindItems(std::uint32_t position) const {
  switch (position) {
    case 0:
      return m_pkColorItems;
    case 1:
      return m_pfBoolItems;
    case 2:
      return m_pfFloatItems;
    case 3:
      return m_pkPoint3Items;
    case 4:
      return m_pkRotItems;
    case 5:
      return m_pkReferencedItems;
    default:
      return nullptr;
  }
}

void NiPoseBuffer::Allocate(const std::uint16_t* counts) {
  std::uint32_t total = 0;
  // Each kind's values start on an 8-byte boundary of the value block.
  std::uint32_t offsets[6];
  std::uint32_t bytes = 0;
  std::uint16_t start = m_spBinding != nullptr ? m_spBinding->GetKindStart(0) : 0;
  for (int k = 0; k < 6; ++k) {
    m_ausCount[k] = counts[k];
    m_ausStart[k] = start;
    start = static_cast<std::uint16_t>(start + counts[k]);
    total += counts[k];
    offsets[k] = bytes;
    bytes = (bytes + counts[k] * ItemSize(k) + 7u) & ~7u;
  }
  m_usNumTotalItems = static_cast<std::uint16_t>(total);
  m_puiFlagWeightArray = total != 0 ? static_cast<std::uint32_t*>(NiRawAlloc(total * 4)) : nullptr;
  if (m_puiFlagWeightArray != nullptr) std::memset(m_puiFlagWeightArray, 0, total * 4);
  m_pvValueBlock = bytes != 0 ? NiRawAlloc(bytes) : nullptr;
  if (m_pvValueBlock != nullptr) std::memset(m_pvValueBlock, 0, bytes);
  auto* block = static_cast<char*>(m_pvValueBlock);
  auto at = [&](int k) -> char* { return counts[k] != 0 && block != nullptr ? block + offsets[k] : nullptr; };
  m_pkColorItems = reinterpret_cast<NiColorA*>(at(0));
  m_pfBoolItems = reinterpret_cast<float*>(at(1));
  m_pfFloatItems = reinterpret_cast<float*>(at(2));
  m_pkPoint3Items = reinterpret_cast<NiPoint3*>(at(3));
  m_pkRotItems = reinterpret_cast<NiQuaternion*>(at(4));
  m_pkReferencedItems = reinterpret_cast<ReferencedItem*>(at(5));
}

void NiPoseBuffer::Init(NiPoseBinding* binding) {
  FreeArrays();
  m_spBinding = binding;
  m_usNumValidItems = 0;
  std::uint16_t counts[6] = {};
  if (binding != nullptr) {
    for (int k = 0; k < 6; ++k) counts[k] = binding->GetKindCount(k);
    m_usNumAccumSlots = binding->GetNumAccumSlots();
  }
  Allocate(counts);
}

bool NiPoseBuffer::ResizeToBinding(bool keepValidity, bool keepValues) {
  if (m_spBinding == nullptr || m_usNumTotalItems >= m_spBinding->GetNumTotalBindings()) return false;
  const std::uint16_t oldCounts[6] = {m_ausCount[0], m_ausCount[1], m_ausCount[2],
                                      m_ausCount[3], m_ausCount[4], m_ausCount[5]};
  const std::uint16_t oldStarts[6] = {m_ausStart[0], m_ausStart[1], m_ausStart[2],
                                      m_ausStart[3], m_ausStart[4], m_ausStart[5]};
  std::uint32_t* oldFlags = m_puiFlagWeightArray;
  void* oldBlock = m_pvValueBlock;
  void* oldItems[6];
  for (int k = 0; k < 6; ++k) oldItems[k] = GetKindItems(k);
  m_puiFlagWeightArray = nullptr;
  m_pvValueBlock = nullptr;
  std::uint16_t counts[6];
  for (int k = 0; k < 6; ++k) counts[k] = m_spBinding->GetKindCount(k);
  Allocate(counts);
  std::uint32_t valid = 0;
  for (int k = 0; k < 6; ++k) {
    const std::uint16_t keep = oldCounts[k] < counts[k] ? oldCounts[k] : counts[k];
    if (keepValidity && keep != 0) {
      std::memcpy(m_puiFlagWeightArray + m_ausStart[k], oldFlags + oldStarts[k], keep * 4u);
      for (std::uint16_t i = 0; i < keep; ++i)
        valid += (oldFlags[oldStarts[k] + i] & VALID_FLAG) != 0 ? 1 : 0;
    }
    if (keepValues && keep != 0) std::memcpy(GetKindItems(k), oldItems[k], keep * ItemSize(k));
  }
  m_usNumValidItems = keepValidity ? static_cast<std::uint16_t>(valid) : 0;
  NiRawFree(oldFlags);
  NiRawFree(oldBlock);
  return true;
}

void NiPoseBuffer::ClearValidity() {
  if (m_usNumTotalItems == 0) return;
  std::memset(m_puiFlagWeightArray, 0, m_usNumTotalItems * 4u);
  m_usNumValidItems = 0;
}

void NiPoseBuffer::SetValid(std::uint32_t handle, bool valid) {
  const std::uint32_t p = NiPoseBinding::KindPosition(NiPoseBinding::HandleKind(handle));
  const std::uint16_t index = NiPoseBinding::HandleIndex(handle);
  if (p >= 6 || index >= m_ausCount[p]) return;
  std::uint32_t& word = m_puiFlagWeightArray[m_ausStart[p] + index];
  if ((word & VALID_FLAG) != 0) --m_usNumValidItems;
  if (valid) {
    word = VALID_FLAG;
    ++m_usNumValidItems;
  } else {
    word = 0;
  }
}

bool NiPoseBuffer::IsValid(std::uint32_t handle) const { return GetItem(handle) != nullptr; }

void* NiPoseBuffer::GetItem(std::uint32_t handle) const {
  const std::uint32_t p = NiPoseBinding::KindPosition(NiPoseBinding::HandleKind(handle));
  const std::uint16_t index = NiPoseBinding::HandleIndex(handle);
  if (p >= 6 || index >= m_ausCount[p]) return nullptr;
  if ((m_puiFlagWeightArray[m_ausStart[p] + index] & VALID_FLAG) == 0) return nullptr;
  return static_cast<char*>(GetKindItems(p)) + std::size_t{index} * ItemSize(p);
}

void NiPoseBuffer::ValidateAccumulationSecondSlots() {
  for (std::uint16_t kind : {std::uint16_t{4}, std::uint16_t{8}, std::uint16_t{16}}) {
    const std::uint32_t p = NiPoseBinding::KindPosition(kind);
    if (m_ausCount[p] > 1 && (m_puiFlagWeightArray[m_ausStart[p]] & VALID_FLAG) != 0)
      SetValid(NiPoseBinding::MakeHandle(kind, 1), true);
  }
}

NiObject* NiPoseBuffer::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiPoseBuffer;
  RegisterCopy(context, copy);
  copy->m_spBinding = m_spBinding;
  copy->m_usNumAccumSlots = m_usNumAccumSlots;
  copy->Allocate(m_ausCount);
  copy->m_usNumValidItems = m_usNumValidItems;
  if (m_usNumTotalItems != 0)
    std::memcpy(copy->m_puiFlagWeightArray, m_puiFlagWeightArray, m_usNumTotalItems * 4u);
  for (int k = 0; k < 6; ++k)
    if (m_ausCount[k] != 0) std::memcpy(copy->GetKindItems(k), GetKindItems(k), m_ausCount[k] * ItemSize(k));
  return copy;
}
