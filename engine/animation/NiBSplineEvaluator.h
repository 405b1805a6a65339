#pragma once
// The base of the B-spline evaluators: a time range, the control-point data
// and the basis, and one curve handle per channel (0xFFFF: no curve). A
// curve channel's segment holds four control points and a reference to the
// sequence's copy of the basis; its fill routine copies the points of the
// basis interval that holds the time whenever that interval changes. A
// channel without points but with a fixed value is posed.
#include <cstdint>

#include "engine/animation/NiBSplineBasisData.h"
#include "engine/animation/NiBSplineData.h"
#include "engine/animation/NiEvaluator.h"

class NiBSplineEvaluator : public NiEvaluator {
  NiDeclareType

      public : static constexpr std::uint32_t INVALID_HANDLE = 0xFFFF;
  static constexpr float kNoQuantisation = 3.4028235e38f;

  // Fill data of a curve channel.
  struct FillData {
    std::uint32_t m_uiHandle = INVALID_HANDLE;
    float m_fStartTime = 0.0f;
    float m_fInvDeltaTime = 0.0f;
    std::int32_t m_iCachedMin = static_cast<std::int32_t>(0x80000001u);
    const NiBSplineData* m_pkData = nullptr;
    float m_fOffset = 0.0f;
    float m_fHalfRange = 0.0f;
    std::uint8_t m_ucDimension = 0;
    bool m_bCompact = false;
  };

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
  void GuaranteeTimeRange(float, float) override {}
  NiEvaluator* GetSequenceEvaluator(float start, float end) override;

  virtual std::uint16_t CurveChannelCount() const = 0;
  virtual std::uint32_t CurveDimension(std::uint16_t channel) const = 0;
  virtual std::uint32_t CurveDegree(std::uint16_t channel) const {
    return channel < CurveChannelCount() ? 3 : 0;
  }
  // The basis quantity for a channel with a curve, data and basis; else 0.
  std::uint32_t CurvePointCount(std::uint16_t channel) const;
  virtual bool IsCompact() const { return false; }
  std::uint32_t CurveStorageSize(std::uint16_t channel) const;
  virtual std::uint32_t GetCurveHandle(std::uint16_t channel) const = 0;
  virtual void SetCurveHandle(std::uint32_t handle, std::uint16_t channel) = 0;
  virtual float GetQuantOffset(std::uint16_t) const { return kNoQuantisation; }
  virtual float GetQuantHalfRange(std::uint16_t) const { return kNoQuantisation; }

  float GetStartTime() const { return m_fStartTime; }
  float GetEndTime() const { return m_fEndTime; }
  void SetTimeRange(float start, float end) {
    m_fStartTime = start;
    m_fEndTime = end;
  }
  NiBSplineData* GetData() const { return m_spData; }
  NiBSplineBasisData* GetBasisData() const { return m_spBasisData; }
  // Replaces data and basis and recomputes the channel types.
  void SetCurveData(NiBSplineData* data, NiBSplineBasisData* basis);
  // Channel types from curves and fixed values.
  virtual void SetEvalChannelTypes() = 0;

  // Control point `index` of a channel as floats (dequantised in the
  // compact classes); false outside the data.
  bool ControlPoint(std::uint16_t channel, std::uint32_t index, float* out) const;

  void LoadBinary(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  // Copies the four control points of the interval that holds the time.
  static bool BSplineFill(float time, NiEvaluatorSPData* record);

 protected:
  NiBSplineEvaluator() = default;
  void CopyMembers(NiBSplineEvaluator* copy, NiCloneContext& context) const;
  // The channel's value kind (EVALPOINT3CHANNEL and the others).
  virtual std::uint8_t ChannelKind(std::uint16_t channel) const = 0;
  // The fixed value of a posed channel.
  virtual bool PosedValue(std::uint16_t channel, void* value) const = 0;
  // Clears stored channel types of another value kind.
  void SanitizeChannelTypes();
  // Whether every control point of a single-value channel is the same.
  bool PointsAllEqual(std::uint16_t channel) const;

  float m_fStartTime = 3.4028235e38f;
  float m_fEndTime = -3.4028235e38f;
  NiPointer<NiBSplineData> m_spData;
  NiPointer<NiBSplineBasisData> m_spBasisData;
};

using NiBSplineEvaluatorPtr = NiPointer<NiBSplineEvaluator>;
