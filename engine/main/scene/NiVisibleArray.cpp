#include "engine/main/scene/NiVisibleArray.h"

#include <cstring>

NiVisibleArray::NiVisibleArray(std::uint32_t allocatedSize, std::uint32_t growBy)
    : m_uiGrowBy(growBy != 0 ? growBy : 1) {
  SetAllocatedSize(allocatedSize);
}

NiVisibleArray::~NiVisibleArray() { NiRawFree(m_ppkArray); }

void NiVisibleArray::AddGrowing(NiAVObject* object) {
  SetAllocatedSize(m_uiAllocatedSize + m_uiGrowBy);
  if (m_uiCurrentSize < m_uiAllocatedSize) m_ppkArray[m_uiCurrentSize++] = object;
}

void NiVisibleArray::SetAllocatedSize(std::uint32_t size) {
  if (size == m_uiAllocatedSize) return;
  if (m_uiCurrentSize > size) m_uiCurrentSize = size;
  NiAVObject** block = nullptr;
  if (size != 0) {
    block = static_cast<NiAVObject**>(NiRawAlloc(sizeof(NiAVObject*) * size));
    if (block == nullptr) return;
    if (m_uiCurrentSize != 0) std::memcpy(block, m_ppkArray, sizeof(NiAVObject*) * m_uiCurrentSize);
  }
  NiRawFree(m_ppkArray);
  m_ppkArray = block;
  m_uiAllocatedSize = size;
}
