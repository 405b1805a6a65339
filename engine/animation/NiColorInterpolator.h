#pragma once
// A colour with alpha at a time, from the keys of an NiColorData or from a
// fixed pose value. The pose value doubles as the cache of the last
// result; it counts as valid when any component differs from the invalid
// marker.
#include <cstdint>

#include "engine/animation/NiColorData.h"
#include "engine/animation/NiKeyBasedInterpolator.h"

class NiColorInterpolator : public NiKeyBasedInterpolator {
  NiDeclareType

      public : NiColorInterpolator() = default;
  explicit NiColorInterpolator(const NiColorA& pose) : m_kColorValue(pose) {}
  ~NiColorInterpolator() override = default;

  bool Update(float time, NiObjectNET* target, NiColorA& value) override;
  bool IsColorValueSupported() const override { return true; }
  void Collapse() override;
  void GuaranteeTimeRange(float start, float end) override;
  NiInterpolator* GetSequenceInterpolator(float start, float end) override;

  std::uint16_t GetKeyChannelCount() const override { return 1; }
  std::uint32_t GetKeyCount(std::uint16_t channel) const override;
  NiKeyType GetKeyType(std::uint16_t channel) const override;
  NiKeyContent GetKeyContent(std::uint16_t) const override { return KEY_COLOR; }
  NiKey* GetKeyArray(std::uint16_t channel) const override;
  std::uint8_t GetKeyStride(std::uint16_t channel) const override;
  bool GetChannelPosed(std::uint16_t channel) const override;

  NiColorData* GetData() const { return m_spColorData; }
  // Replaces the data and starts the key search from the first key.
  void SetData(NiColorData* data) {
    m_spColorData = data;
    m_uiLastIdx = 0;
  }
  const NiColorA& GetPoseValue() const { return m_kColorValue; }
  bool IsPoseValid() const;
  // Drops the data and holds the value as pose.
  void SetPoseValue(const NiColorA& pose);

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  NiColorA m_kColorValue = NiQuatTransform::INVALID_COLORA;
  NiPointer<NiColorData> m_spColorData;
  std::uint32_t m_uiLastIdx = 0;
};

using NiColorInterpolatorPtr = NiPointer<NiColorInterpolator>;
