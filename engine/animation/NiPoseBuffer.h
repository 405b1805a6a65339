#pragma once
// One complete pose of a character: a value per slot of its pose binding,
// grouped by channel kind, with a validity word per slot (bit 31: the slot
// holds a value; in blended buffers bit 30 excludes the slot from the blend
// and bits 0 to 24 carry the sequence's weight for it, 0x1000000 = 1).
// Not stored in files.
#include <cstdint>

#include "engine/animation/NiPoseBinding.h"
#include "engine/main/object/NiObject.h"
#include "engine/math/NiColorA.h"
#include "engine/math/NiPoint3.h"
#include "engine/math/NiQuaternion.h"

class NiEvaluator;
class NiEvaluatorSPData;

class NiPoseBuffer : public NiObject {
  NiDeclareType

      public : static constexpr std::uint32_t VALID_FLAG = 0x80000000u;
  static constexpr std::uint32_t EXCLUDED_FLAG = 0x40000000u;
  static constexpr std::uint32_t WEIGHT_MASK = 0x01FFFFFFu;

  struct ReferencedItem {
    NiObject* m_pkSequence = nullptr;
    NiEvaluator* m_pkEvaluator = nullptr;
    NiEvaluatorSPData* m_apkRecords[3] = {nullptr, nullptr, nullptr};
  };

  NiPoseBuffer() = default;
  explicit NiPoseBuffer(NiPoseBinding* binding) { Init(binding); }
  ~NiPoseBuffer() override;

  void Init(NiPoseBinding* binding);
  // Grows to the binding's slot count (false when already that large),
  // keeping each kind's validity words and values when asked.
  bool ResizeToBinding(bool keepValidity, bool keepValues);
  void ClearValidity();
  void SetValid(std::uint32_t handle, bool valid);
  bool IsValid(std::uint32_t handle) const;
  // The value of a valid slot, or null.
  void* GetItem(std::uint32_t handle) const;
  // Slot 1 of float, point3 and rotation is valid wherever slot 0 is.
  void ValidateAccumulationSecondSlots();

  NiPoseBinding* GetBinding() const { return m_spBinding; }
  std::uint16_t GetNumTotalItems() const { return m_usNumTotalItems; }
  std::uint16_t GetNumValidItems() const { return m_usNumValidItems; }
  std::uint16_t GetKindCount(std::uint32_t position) const { return m_ausCount[position]; }
  std::uint16_t GetKindStart(std::uint32_t position) const { return m_ausStart[position]; }
  std::uint32_t* GetFlagArray() const { return m_puiFlagWeightArray; }
  NiColorA* GetColors() const { return m_pkColorItems; }
  float* GetBools() const { return m_pfBoolItems; }
  float* GetFloats() const { return m_pfFloatItems; }
  NiPoint3* GetPoint3s() const { return m_pkPoint3Items; }
  NiQuaternion* GetRots() const { return m_pkRotItems; }
  ReferencedItem* GetReferenced() const { return m_pkReferencedItems; }
  // The value array of a kind position (0..5), or null.
  void* GetKindItems(std::uint32_t position) const;
  static std::uint32_t ItemSize(std::uint32_t position);
  void AdjustValidCount(std::int32_t delta) {
    m_usNumValidItems = static_cast<std::uint16_t>(m_usNumValidItems + delta);
  }

  NiObject* CreateCopy(NiCloneContext& context) override;

 private:
  void Allocate(const std::uint16_t* counts);
  void FreeArrays();

  NiPoseBindingPtr m_spBinding;
  std::uint16_t m_usNumTotalItems = 0;
  std::uint16_t m_usNumValidItems = 0;
  std::uint16_t m_usNumAccumSlots = 0;
  std::uint32_t* m_puiFlagWeightArray = nullptr;
  void* m_pvValueBlock = nullptr;
  std::uint16_t m_ausCount[6] = {};
  std::uint16_t m_ausStart[6] = {};
  NiColorA* m_pkColorItems = nullptr;
  float* m_pfBoolItems = nullptr;
  float* m_pfFloatItems = nullptr;
  NiPoint3* m_pkPoint3Items = nullptr;
  NiQuaternion* m_pkRotItems = nullptr;
  ReferencedItem* m_pkReferencedItems = nullptr;
};

using NiPoseBufferPtr = NiPointer<NiPoseBuffer>;
