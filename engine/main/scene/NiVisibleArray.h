#pragma once
// The objects a culling pass found visible, in the order they were found.
// The array does not hold uses of the objects.
#include <cstdint>

#include "engine/system/NiMemObject.h"

class NiAVObject;

class NiVisibleArray : public NiMemObject {
 public:
  explicit NiVisibleArray(std::uint32_t allocatedSize = 0, std::uint32_t growBy = 64);
  ~NiVisibleArray();
  NiVisibleArray(const NiVisibleArray&) = delete;
  NiVisibleArray& operator=(const NiVisibleArray&) = delete;

  std::uint32_t GetCount() const { return m_uiCurrentSize; }
  std::uint32_t GetAllocatedSize() const { return m_uiAllocatedSize; }
  NiAVObject* GetAt(std::uint32_t index) const {
    return index < m_uiCurrentSize ? m_ppkArray[index] : nullptr;
  }
  // Appends the object, growing the block by the growth step when full.
  void Add(NiAVObject* object) {
    if (m_uiCurrentSize < m_uiAllocatedSize)
      m_ppkArray[m_uiCurrentSize++] = object;
    else
      AddGrowing(object);
  }
  void RemoveAll() { m_uiCurrentSize = 0; }
  void SetCount(std::uint32_t count) {
    if (count <= m_uiCurrentSize) m_uiCurrentSize = count;
  }
  // Resizes the block to `size` pointers, cutting the count when needed.
  void SetAllocatedSize(std::uint32_t size);

 private:
  void AddGrowing(NiAVObject* object);

  NiAVObject** m_ppkArray = nullptr;
  std::uint32_t m_uiCurrentSize = 0;
  std::uint32_t m_uiAllocatedSize = 0;
  std::uint32_t m_uiGrowBy;
};
