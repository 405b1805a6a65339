#pragma once
// An interpolator that weights the values of a small array of other
// interpolators. Each slot holds an interpolator with a weight, a priority
// and an ease spinner; only the two highest priorities present take part.
// This class keeps the slots, their priorities and the normalisation of
// their weights; the six value kinds (NiBlend*Interpolator) combine the
// values.
//
// The slot count is 8-bit and 255 means "no slot": a blend never grows
// past 254 slots, and AddInterpInfo answers 255 when no slot is left.
#include <cstdint>

#include "engine/animation/NiInterpolator.h"

class NiBlendInterpolator : public NiInterpolator {
  NiDeclareType

      public : static constexpr std::uint8_t INVALID_INDEX = 255;
  static constexpr std::uint8_t kMaxArraySize = 254;
  static constexpr std::int8_t kNoPriority = -128;

  enum : std::uint8_t {
    MANAGER_CONTROLLED_MASK = 0x01,
    ONLY_USE_HIGHEST_WEIGHT_MASK = 0x02,
    COMPUTE_NORMALIZED_WEIGHTS_MASK = 0x04,
  };

  struct InterpArrayItem {
    NiInterpolatorPtr m_spInterpolator;
    float m_fWeight = 0.0f;
    float m_fNormalizedWeight = 0.0f;
    std::int8_t m_cPriority = 0;
    float m_fEaseSpinner = 0.0f;
    float m_fUpdateTime = NiQuatTransform::INVALID;

    void ClearValues();
  };

  ~NiBlendInterpolator() override;

  // The slot used, or 255 when none could be found or grown.
  // This blend, or any interpolator its slots hold, however deep.
  bool Reaches(const NiInterpolator* interpolator, std::uint32_t depth) const override;
  virtual std::uint8_t AddInterpInfo(NiInterpolator* interpolator, float weight, std::int8_t priority = 0,
                                     float easeSpinner = 1.0f);
  // The removed interpolator (null for a free or unknown slot).
  virtual NiInterpolatorPtr RemoveInterpInfo(std::uint8_t index);
  virtual bool InterpolatorIsCorrectType(NiInterpolator* interpolator) const = 0;
  // Grows the array by ms_ucArrayGrowBy slots, never past 254.
  virtual bool ReallocateArrays();

  void ComputeNormalizedWeights();
  std::uint8_t GetHighestWeightedIndex() const;

  std::uint8_t GetArraySize() const { return m_ucArraySize; }
  std::uint8_t GetInterpCount() const { return m_ucInterpCount; }
  std::uint8_t GetSingleIdx() const { return m_ucSingleIdx; }
  NiInterpolator* GetSingleInterpolator() const { return m_pkSingleInterpolator; }
  std::int8_t GetHighPriority() const { return m_cHighPriority; }
  std::int8_t GetNextHighPriority() const { return m_cNextHighPriority; }
  float GetWeightThreshold() const { return m_fWeightThreshold; }
  void SetWeightThreshold(float threshold) { m_fWeightThreshold = threshold; }
  float GetSingleTime() const { return m_fSingleTime; }
  bool GetManagerControlled() const { return (m_ucFlags & MANAGER_CONTROLLED_MASK) != 0; }
  void SetManagerControlled(bool on) { SetFlag(MANAGER_CONTROLLED_MASK, on); }
  bool GetOnlyUseHighestWeight() const { return (m_ucFlags & ONLY_USE_HIGHEST_WEIGHT_MASK) != 0; }
  void SetOnlyUseHighestWeight(bool on) {
    SetFlag(ONLY_USE_HIGHEST_WEIGHT_MASK, on);
    SetFlag(COMPUTE_NORMALIZED_WEIGHTS_MASK, true);
  }
  bool GetComputeNormalizedWeights() const { return (m_ucFlags & COMPUTE_NORMALIZED_WEIGHTS_MASK) != 0; }

  // Slot accessors (a slot outside the array gives null / 0).
  NiInterpolator* GetInterpolator(std::uint8_t index) const;
  float GetWeight(std::uint8_t index) const;
  void SetWeight(float weight, std::uint8_t index);
  float GetNormalizedWeight(std::uint8_t index) const;
  std::int8_t GetPriority(std::uint8_t index) const;
  void SetPriority(std::int8_t priority, std::uint8_t index);
  float GetEaseSpinner(std::uint8_t index) const;
  void SetEaseSpinner(float easeSpinner, std::uint8_t index);
  float GetTime(std::uint8_t index) const;
  void SetTime(float time, std::uint8_t index);
  const InterpArrayItem* GetItem(std::uint8_t index) const {
    return index < m_ucArraySize ? &m_pkInterpArray[index] : nullptr;
  }

  static std::uint8_t GetArrayGrowBy() { return ms_ucArrayGrowBy; }
  static void SetArrayGrowBy(std::uint8_t growBy) { ms_ucArrayGrowBy = growBy; }

  void Collapse() override;
  void GuaranteeTimeRange(float start, float end) override;

  void LoadBinary(NiObjectStream& stream) override;
  void AfterLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;
  void FixUpCopy(NiCloneContext& context) override;

 protected:
  NiBlendInterpolator() = default;
  NiBlendInterpolator(bool managerControlled, float weightThreshold, std::uint8_t arraySize);

  // The base part of a concrete class's CreateCopy.
  void CopyMembers(NiBlendInterpolator* copy, NiCloneContext& context);
  // The time at which slot `item` or the single interpolator is evaluated.
  float ItemTime(const InterpArrayItem& item, float time) const {
    return GetManagerControlled() ? item.m_fUpdateTime : time;
  }
  float SingleTime(float time) const { return GetManagerControlled() ? m_fSingleTime : time; }
  // True when the blend holds an interpolator.
  bool ReadyForBlend() { return m_ucInterpCount > 0; }

  void SetFlag(std::uint8_t mask, bool on) {
    m_ucFlags = static_cast<std::uint8_t>(on ? (m_ucFlags | mask) : (m_ucFlags & ~mask));
  }
  void InvalidateWeights();
  void ComputeTwoNormalizedWeights();
  void ApplyPriority(std::int8_t priority);
  void AllocateSlots(std::uint8_t size);

  std::uint8_t m_ucFlags = 0;
  std::uint8_t m_ucArraySize = 0;
  std::uint8_t m_ucInterpCount = 0;
  std::uint8_t m_ucSingleIdx = INVALID_INDEX;
  std::int8_t m_cHighPriority = kNoPriority;
  std::int8_t m_cNextHighPriority = kNoPriority;
  InterpArrayItem* m_pkInterpArray = nullptr;
  NiInterpolator* m_pkSingleInterpolator = nullptr;
  float m_fWeightThreshold = 0.0f;
  float m_fSingleTime = NiQuatTransform::INVALID;
  float m_fHighSumOfWeights = NiQuatTransform::INVALID;
  float m_fNextHighSumOfWeights = NiQuatTransform::INVALID;
  float m_fHighEaseSpinner = NiQuatTransform::INVALID;

  static std::uint8_t ms_ucArrayGrowBy;
};

using NiBlendInterpolatorPtr = NiPointer<NiBlendInterpolator>;
