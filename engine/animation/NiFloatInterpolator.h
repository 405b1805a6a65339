#pragma once
// A float at a time, from the keys of an NiFloatData or from a fixed pose
// value. The pose value doubles as the cache of the last
// result; it counts as valid when any component differs from the invalid
// marker.
#include <cstdint>

#include "engine/animation/NiFloatData.h"
#include "engine/animation/NiKeyBasedInterpolator.h"

class NiFloatInterpolator : public NiKeyBasedInterpolator {
  NiDeclareType

      public : NiFloatInterpolator() = default;
  explicit NiFloatInterpolator(float pose) : m_fFloatValue(pose) {}
  explicit NiFloatInterpolator(NiFloatData* data) : m_spFloatData(data) {}
  ~NiFloatInterpolator() override = default;

  bool Update(float time, NiObjectNET* target, float& value) override;
  bool IsFloatValueSupported() const override { return true; }
  void Collapse() override;
  void GuaranteeTimeRange(float start, float end) override;
  NiInterpolator* GetSequenceInterpolator(float start, float end) override;

  std::uint16_t GetKeyChannelCount() const override { return 1; }
  std::uint32_t GetKeyCount(std::uint16_t channel) const override;
  NiKeyType GetKeyType(std::uint16_t channel) const override;
  NiKeyContent GetKeyContent(std::uint16_t) const override { return KEY_FLOAT; }
  NiKey* GetKeyArray(std::uint16_t channel) const override;
  std::uint8_t GetKeyStride(std::uint16_t channel) const override;
  bool GetChannelPosed(std::uint16_t channel) const override;

  NiFloatData* GetData() const { return m_spFloatData; }
  // Replaces the data and starts the key search from the first key.
  void SetData(NiFloatData* data) {
    m_spFloatData = data;
    m_uiLastIdx = 0;
  }
  float GetPoseValue() const { return m_fFloatValue; }
  bool IsPoseValid() const;
  // The keys with their count, type and stride (null and zeros without
  // data).
  NiKey* GetFloatKeys(std::uint32_t& count, NiKeyType& type, std::uint8_t& stride) const;
  // Hands the keys to the data (made when there is none); a count of 0
  // removes the data's keys and keeps the data object.
  void SetKeys(NiKey* keys, std::uint32_t count, NiKeyType type);
  // Drops the data and holds the value as pose.
  void SetPoseValue(float pose);

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  float m_fFloatValue = NiQuatTransform::INVALID;
  NiPointer<NiFloatData> m_spFloatData;
  std::uint32_t m_uiLastIdx = 0;
};

using NiFloatInterpolatorPtr = NiPointer<NiFloatInterpolator>;
