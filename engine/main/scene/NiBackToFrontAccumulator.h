#pragma once
// Draws everything it collected sorted from far to near along the camera's
// view direction. The sort arrays live on between frames and only grow, so
// a steady scene allocates nothing per frame.
#include <cstdint>

#include "engine/main/scene/NiAccumulator.h"
#include "engine/system/NiTPointerList.h"

class NiAVObject;
class NiPoint3;

class NiBackToFrontAccumulator : public NiAccumulator {
  NiDeclareType

      public : NiBackToFrontAccumulator() = default;
  ~NiBackToFrontAccumulator() override;

  // Appends every object of the array to the pending list.
  void RegisterObjectArray(NiVisibleArray& visible) override;
  // Fills the item and depth arrays from the pending list and sorts them by
  // ascending depth.
  void Sort() override;
  // Sorts, draws from the farthest item to the nearest and empties the
  // pending list; nothing without a current renderer.
  void FinishAccumulating() override;

  std::uint32_t GetPendingCount() const { return m_kItems.GetSize(); }
  std::int32_t GetItemCount() const { return m_iNumItems; }
  NiAVObject* GetSortedItem(std::int32_t index) const {
    return index >= 0 && index < m_iNumItems ? m_ppkItems[index] : nullptr;
  }
  float GetSortedDepth(std::int32_t index) const {
    return index >= 0 && index < m_iNumItems ? m_pfDepths[index] : 0.0f;
  }

  NiObject* CreateCopy(NiCloneContext& context) override;

 protected:
  // The sort key of an object for the view direction.
  virtual float Depth(const NiAVObject* object, const NiPoint3& direction) const;
  void SortRange(std::int32_t low, std::int32_t high);

  NiTPointerList<NiAVObject> m_kItems;
  std::int32_t m_iNumItems = 0;
  std::int32_t m_iMaxItems = 0;
  NiAVObject** m_ppkItems = nullptr;
  float* m_pfDepths = nullptr;
  std::int32_t m_iCurrItem = 0;
};
