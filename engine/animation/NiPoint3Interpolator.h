#pragma once
// A 3-vector at a time, from the keys of an NiPosData or from a fixed pose
// value. The pose value doubles as the cache of the last
// result; it counts as valid when any component differs from the invalid
// marker.
#include <cstdint>

#include "engine/animation/NiKeyBasedInterpolator.h"
#include "engine/animation/NiPosData.h"

class NiPoint3Interpolator : public NiKeyBasedInterpolator {
  NiDeclareType

      public : NiPoint3Interpolator() = default;
  explicit NiPoint3Interpolator(const NiPoint3& pose) : m_kPoint3Value(pose) {}
  ~NiPoint3Interpolator() override = default;

  bool Update(float time, NiObjectNET* target, NiPoint3& value) override;
  bool IsPoint3ValueSupported() const override { return true; }
  void Collapse() override;
  void GuaranteeTimeRange(float start, float end) override;
  NiInterpolator* GetSequenceInterpolator(float start, float end) override;

  std::uint16_t GetKeyChannelCount() const override { return 1; }
  std::uint32_t GetKeyCount(std::uint16_t channel) const override;
  NiKeyType GetKeyType(std::uint16_t channel) const override;
  NiKeyContent GetKeyContent(std::uint16_t) const override { return KEY_POS; }
  NiKey* GetKeyArray(std::uint16_t channel) const override;
  std::uint8_t GetKeyStride(std::uint16_t channel) const override;
  bool GetChannelPosed(std::uint16_t channel) const override;

  NiPosData* GetData() const { return m_spPoint3Data; }
  // Replaces the data and starts the key search from the first key.
  void SetData(NiPosData* data) {
    m_spPoint3Data = data;
    m_uiLastIdx = 0;
  }
  const NiPoint3& GetPoseValue() const { return m_kPoint3Value; }
  bool IsPoseValid() const;
  // Drops the data and holds the value as pose.
  void SetPoseValue(const NiPoint3& pose);

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  NiPoint3 m_kPoint3Value = NiQuatTransform::INVALID_POINT3;
  NiPointer<NiPosData> m_spPoint3Data;
  std::uint32_t m_uiLastIdx = 0;
};

using NiPoint3InterpolatorPtr = NiPointer<NiPoint3Interpolator>;
