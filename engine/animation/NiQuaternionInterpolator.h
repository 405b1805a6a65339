#pragma once
// A rotation at a time, from the keys of an NiRotData (Euler keys composed
// from their three axis curves) or from a fixed pose value. The pose value doubles as the cache of the last
// result; it counts as valid when any component differs from the invalid
// marker.
#include <cstdint>

#include "engine/animation/NiKeyBasedInterpolator.h"
#include "engine/animation/NiRotData.h"

class NiQuaternionInterpolator : public NiKeyBasedInterpolator {
  NiDeclareType

      public : NiQuaternionInterpolator() = default;
  ~NiQuaternionInterpolator() override = default;

  bool Update(float time, NiObjectNET* target, NiQuaternion& value) override;
  bool IsQuaternionValueSupported() const override { return true; }
  void Collapse() override;
  void GetActiveTimeRange(float& begin, float& end) const override;
  void GuaranteeTimeRange(float start, float end) override;
  NiInterpolator* GetSequenceInterpolator(float start, float end) override;

  std::uint16_t GetKeyChannelCount() const override { return 1; }
  std::uint32_t GetKeyCount(std::uint16_t channel) const override;
  NiKeyType GetKeyType(std::uint16_t channel) const override;
  NiKeyContent GetKeyContent(std::uint16_t) const override { return KEY_ROT; }
  NiKey* GetKeyArray(std::uint16_t channel) const override;
  std::uint8_t GetKeyStride(std::uint16_t channel) const override;
  bool GetChannelPosed(std::uint16_t channel) const override;

  NiRotData* GetData() const { return m_spQuaternionData; }
  // Replaces the data and starts the key search from the first key.
  void SetData(NiRotData* data) {
    m_spQuaternionData = data;
    m_uiLastIdx = 0;
  }
  const NiQuaternion& GetPoseValue() const { return m_kQuaternionValue; }
  bool IsPoseValid() const;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  NiQuaternion m_kQuaternionValue = NiQuatTransform::INVALID_QUATERNION;
  NiPointer<NiRotData> m_spQuaternionData;
  std::uint32_t m_uiLastIdx = 0;
};

using NiQuaternionInterpolatorPtr = NiPointer<NiQuaternionInterpolator>;
