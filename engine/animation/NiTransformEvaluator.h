#pragma once
// The transform of a scene object for the sequence runtime: the three key
// channels of an NiTransformData (0 translation, 1 rotation, 2 scale), or
// pose values where a channel has no keys, evaluated channel by channel
// through scratch-pad segments.
#include <cstdint>

#include "engine/animation/NiKeyBasedEvaluator.h"
#include "engine/animation/NiQuatTransform.h"
#include "engine/animation/NiTransformData.h"

class NiTransformEvaluator : public NiKeyBasedEvaluator {
  NiDeclareType

      public : NiTransformEvaluator();
  NiTransformEvaluator(const NiQuatTransform& pose, NiTransformData* data);

  NiTransformData* GetTransformData() const { return m_spData; }
  // Replaces the data and recomputes the channel types.
  void SetTransformData(NiTransformData* data);
  const NiQuatTransform& GetPoseValue() const { return m_kTransformValue; }
  // Writes the pose directly; callers then recompute the channel types.
  void SetPoseValueDirect(const NiQuatTransform& pose) { m_kTransformValue = pose; }
  // Channel types from data and pose: keyed, posed or absent.
  void SetEvalChannelTypes();

  std::uint16_t GetKeyChannelCount() const override { return 3; }
  std::uint32_t GetKeyCount(std::uint16_t channel) const override;
  NiKeyType GetKeyType(std::uint16_t channel) const override;
  NiKeyContent GetKeyContent(std::uint16_t channel) const override;
  NiKey* GetKeyArray(std::uint16_t channel) const override;
  std::uint8_t GetKeyStride(std::uint16_t channel) const override;

  void Collapse() override;
  bool GetChannelPosedValue(std::uint32_t channel, void* value) const override;
  bool UpdateChannel(float time, std::uint32_t channel, NiEvaluatorSPData* record,
                     void* value) const override;
  bool GetChannelScratchPadInfo(std::uint32_t channel, bool forceAlwaysUpdate, NiAVObjectPalette* palette,
                                std::uint32_t& fillSize, bool& sharedFill,
                                NiEvaluatorSPData::SegmentKind& segmentKind,
                                NiBSplineBasisData*& basis) const override;
  bool InitChannelScratchPadData(std::uint32_t channel, NiEvaluatorSPData* record, NiBSplineBasisData* basis,
                                 bool initSharedData, NiAVObjectPalette* palette,
                                 std::uint32_t poseSlotHandle) const override;
  void GetActiveTimeRange(float& begin, float& end) const override;
  void GuaranteeTimeRange(float start, float end) override;
  NiEvaluator* GetSequenceEvaluator(float start, float end) override;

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
};

using NiTransformEvaluatorPtr = NiPointer<NiTransformEvaluator>;
