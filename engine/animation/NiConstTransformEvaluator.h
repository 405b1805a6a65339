#pragma once
// An evaluator of one constant transform: channels 0 translation (0x44),
// 1 rotation (0x45), 2 scale (0x43), each 0 when that part is invalid;
// the transform flag is always set.
#include "engine/animation/NiEvaluator.h"
#include "engine/animation/NiQuatTransform.h"

class NiConstTransformEvaluator : public NiEvaluator {
  NiDeclareType

      public : NiConstTransformEvaluator();
  explicit NiConstTransformEvaluator(const NiQuatTransform& value);

  const NiQuatTransform& GetValue() const { return m_kTransformValue; }

  bool GetChannelPosedValue(std::uint32_t channel, void* value) const override;
  bool UpdateChannel(float time, std::uint32_t channel, NiEvaluatorSPData* record,
                     void* value) const override;
  bool GetChannelScratchPadInfo(std::uint32_t channel, bool force, NiAVObjectPalette* palette,
                                std::uint32_t& fillSize, bool& sharedFill,
                                NiEvaluatorSPData::SegmentKind& kind,
                                NiBSplineBasisData*& basis) const override;
  bool InitChannelScratchPadData(std::uint32_t channel, NiEvaluatorSPData* record, NiBSplineBasisData* basis,
                                 bool initSharedData, NiAVObjectPalette* palette,
                                 std::uint32_t handle) const override;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  static NiEvaluatorSPData::SegmentKind KindOf(std::uint32_t channel);
  const void* PartOf(std::uint32_t channel) const;

  NiQuatTransform m_kTransformValue;
};
