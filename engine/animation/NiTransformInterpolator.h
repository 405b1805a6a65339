#pragma once
// The local transform of a scene object at a time, from the three key
// channels of an NiTransformData (0 translation, 1 rotation, 2 scale) or
// from fixed pose values where a channel has no keys. The pose value
// doubles as the cache of the last result.
#include <cstdint>

#include "engine/animation/NiKeyBasedInterpolator.h"
#include "engine/animation/NiTransformData.h"

class NiTransformInterpolator : public NiKeyBasedInterpolator {
  NiDeclareType

      public : NiTransformInterpolator() = default;
  explicit NiTransformInterpolator(const NiQuatTransform& pose) : m_kTransformValue(pose) {}
  ~NiTransformInterpolator() override = default;

  bool Update(float time, NiObjectNET* target, NiQuatTransform& value) override;
  bool IsTransformValueSupported() const override { return true; }
  void Collapse() override;
  void GetActiveTimeRange(float& begin, float& end) const override;
  void GuaranteeTimeRange(float start, float end) override;
  NiInterpolator* GetSequenceInterpolator(float start, float end) override;

  std::uint16_t GetKeyChannelCount() const override { return 3; }
  std::uint32_t GetKeyCount(std::uint16_t channel) const override;
  NiKeyType GetKeyType(std::uint16_t channel) const override;
  NiKeyContent GetKeyContent(std::uint16_t channel) const override;
  NiKey* GetKeyArray(std::uint16_t channel) const override;
  std::uint8_t GetKeyStride(std::uint16_t channel) const override;
  bool GetChannelPosed(std::uint16_t channel) const override;

  NiTransformData* GetTransformData() const { return m_spData; }
  // Replaces the data and starts the key searches from the first key.
  void SetTransformData(NiTransformData* data);
  const NiQuatTransform& GetPoseValue() const { return m_kTransformValue; }
  // Each valid part becomes that channel's pose and drops its keys.
  void SetPoseValue(const NiQuatTransform& pose);
  // The translation keys with their count, type and stride.
  NiKey* GetPosData(std::uint32_t& count, NiKeyType& type, std::uint8_t& stride) const;

  // Turns constant channels of the data into parts of the pose value and
  // drops their keys; the data goes when no channel keeps keys.
  static void CollapseChannels(NiTransformDataPtr& data, NiQuatTransform& value);
  // The first and last key times over the data's three channels; (0, 0)
  // without data or keys.
  static void DataTimeRange(const NiTransformData* data, float& begin, float& end);

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  NiQuatTransform m_kTransformValue;
  NiTransformDataPtr m_spData;
  std::uint32_t m_uiLastTransIdx = 0;
  std::uint32_t m_uiLastRotIdx = 0;
  std::uint32_t m_uiLastScaleIdx = 0;
};

using NiTransformInterpolatorPtr = NiPointer<NiTransformInterpolator>;
