#pragma once
// Animates elements i, i + 1 and i + 2 (i = m_iFloatsExtraDataIndex) of a
// named NiFloatsExtraData of the target as x, y and z; elements outside the
// array read 0 and ignore writes.
#include <cstdint>

#include "engine/animation/NiExtraDataController.h"

class NiFloatsExtraDataPoint3Controller : public NiExtraDataController {
  NiDeclareType

      public : NiFloatsExtraDataPoint3Controller() = default;
  explicit NiFloatsExtraDataPoint3Controller(const NiFixedString& name) : NiExtraDataController(name) {}

  std::int32_t GetFloatsExtraDataIndex() const { return m_iFloatsExtraDataIndex; }
  void SetFloatsExtraDataIndex(std::int32_t index) { m_iFloatsExtraDataIndex = index; }
  // "<name>[<index>]", null without a name.
  const char* GetCtlrID() override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void Update(float time) override;
  bool UpdateValue(float time, NiPoint3& value, std::uint16_t index) override;
  NiEvaluator* CreatePoseEvaluator(std::uint16_t index = 0) override;
  NiInterpolator* CreatePoseInterpolator(std::uint16_t index = 0) override;
  void SynchronizePoseInterpolator(NiInterpolator* interpolator, std::uint16_t index = 0) override;
  NiBlendInterpolator* CreateBlendInterpolator(std::uint16_t index = 0, bool managerControlled = false,
                                               float weightThreshold = 0.0f,
                                               std::uint8_t arraySize = 2) const override;
  bool InterpolatorIsCorrectType(NiInterpolator* interpolator, std::uint16_t index) const override;
  // The driven value (0 without the extra data).
  void GetTargetValue(NiPoint3& value) const;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 protected:
  bool IsDrivenKind(const NiExtraData* data) const override;

 private:
  std::int32_t m_iFloatsExtraDataIndex = -1;
  NiFixedString m_kCtlrID;
};
