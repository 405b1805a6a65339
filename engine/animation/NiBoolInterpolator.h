#pragma once
// A yes/no value at a time, from the keys of an NiBoolData or from a
// constant. The value byte is 0 (false), 1 (true) or 2 (no value).
#include <cstdint>

#include "engine/animation/NiBoolData.h"
#include "engine/animation/NiKeyBasedInterpolator.h"

class NiBoolInterpolator : public NiKeyBasedInterpolator {
  NiDeclareType

      public : static constexpr std::uint8_t INVALID_BOOL = 2;

  NiBoolInterpolator() = default;
  explicit NiBoolInterpolator(NiBoolData* data) : m_spBoolData(data) {}
  explicit NiBoolInterpolator(bool pose) : m_bBoolValue(pose ? 1 : 0) {}
  ~NiBoolInterpolator() override = default;

  bool Update(float time, NiObjectNET* target, bool& value) override;
  bool IsBoolValueSupported() const override { return true; }
  void Collapse() override;
  void GuaranteeTimeRange(float start, float end) override;
  NiInterpolator* GetSequenceInterpolator(float start, float end) override;

  std::uint16_t GetKeyChannelCount() const override { return 1; }
  std::uint32_t GetKeyCount(std::uint16_t channel) const override;
  NiKeyType GetKeyType(std::uint16_t channel) const override;
  NiKeyContent GetKeyContent(std::uint16_t) const override { return KEY_BOOL; }
  NiKey* GetKeyArray(std::uint16_t channel) const override;
  std::uint8_t GetKeyStride(std::uint16_t channel) const override;
  bool GetChannelPosed(std::uint16_t channel) const override;

  NiBoolData* GetBoolData() const { return m_spBoolData; }
  // Replaces the data and starts the key search from the first key.
  void SetBoolData(NiBoolData* data) {
    m_spBoolData = data;
    m_uiLastIdx = 0;
  }
  std::uint8_t GetPoseValue() const { return m_bBoolValue; }
  // Drops the data and holds the value.
  void SetPoseValue(bool pose);

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 protected:
  void CopyMembers(NiBoolInterpolator* copy, NiCloneContext& context);
  // The keyed value at the time into m_bBoolValue (the timeline class
  // keeps short changes).
  virtual void EvaluateKeys(float time);

  std::uint8_t m_bBoolValue = INVALID_BOOL;
  NiBoolDataPtr m_spBoolData;
  std::uint32_t m_uiLastIdx = 0;
};

using NiBoolInterpolatorPtr = NiPointer<NiBoolInterpolator>;
