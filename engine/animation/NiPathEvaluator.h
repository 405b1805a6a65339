#pragma once
// A path animation for the sequence runtime: the object moves along the
// position keys of a path (channel 0, point3) by the percentage of a float
// curve and, when following, turns with the path (channel 1, rotation).
// The path geometry and its settings are those of NiPathInterpolator; one
// shared fill block per sequence keeps the last result and the resume
// indexes, and both channels' segments are refilled at every new time.
#include <cstdint>

#include "engine/animation/NiKeyBasedEvaluator.h"
#include "engine/animation/NiPathInterpolator.h"

class NiPathEvaluator : public NiKeyBasedEvaluator {
  NiDeclareType

      public :
      // The shared fill block of both channels.
      struct FillBlock {
    float m_fLastTime = -3.4028235e38f;
    NiPoint3 m_kPosition;
    NiQuaternion m_kRotation;
    std::uint32_t m_uiPercentResume = 0;
    std::uint32_t m_uiPathResume = 0;
    bool m_bValid = false;
  };

  NiPathEvaluator();

  // The geometry: path and percentage data, flags, bank, smoothing and
  // follow axis.
  NiPathInterpolator* GetPath() const { return m_spPath; }
  void SetPathData(NiPosData* data);
  void SetPercentData(NiFloatData* data);
  // Builds the arc-length table when constant velocity needs it.
  void PrepareArcLengths() { m_spPath->PrepareArcLengths(); }
  // Channel 0 point3 and, when following, channel 1 rotation, when both
  // data have keys; otherwise none.
  void SetEvalChannelTypes();

  std::uint16_t GetKeyChannelCount() const override { return 2; }
  std::uint32_t GetKeyCount(std::uint16_t channel) const override { return m_spPath->GetKeyCount(channel); }
  NiKeyType GetKeyType(std::uint16_t channel) const override { return m_spPath->GetKeyType(channel); }
  NiKeyContent GetKeyContent(std::uint16_t channel) const override {
    return m_spPath->GetKeyContent(channel);
  }
  NiKey* GetKeyArray(std::uint16_t channel) const override { return m_spPath->GetKeyArray(channel); }
  std::uint8_t GetKeyStride(std::uint16_t channel) const override { return m_spPath->GetKeyStride(channel); }

  bool UpdateChannel(float time, std::uint32_t channel, NiEvaluatorSPData* record,
                     void* value) const override;
  bool GetChannelScratchPadInfo(std::uint32_t channel, bool forceAlwaysUpdate, NiAVObjectPalette* palette,
                                std::uint32_t& fillSize, bool& sharedFill,
                                NiEvaluatorSPData::SegmentKind& segmentKind,
                                NiBSplineBasisData*& basis) const override;
  bool InitChannelScratchPadData(std::uint32_t channel, NiEvaluatorSPData* record, NiBSplineBasisData* basis,
                                 bool initSharedData, NiAVObjectPalette* palette,
                                 std::uint32_t poseSlotHandle) const override;
  void GetActiveTimeRange(float& begin, float& end) const override {
    m_spPath->GetActiveTimeRange(begin, end);
  }
  void GuaranteeTimeRange(float start, float end) override { m_spPath->GuaranteeTimeRange(start, end); }
  NiEvaluator* GetSequenceEvaluator(float start, float end) override;

  // Computes the block's result at a new time and writes the record's
  // channel into its segment.
  static bool PathFill(float time, NiEvaluatorSPData* record);

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  NiPathInterpolatorPtr m_spPath;
};

using NiPathEvaluatorPtr = NiPointer<NiPathEvaluator>;
