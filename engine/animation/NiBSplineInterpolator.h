#pragma once
// The base of interpolators that read cubic B-spline curves instead of
// keys: the time range the curves span, the shared control-point data and
// the basis. A channel is addressed by a handle into the data's arrays;
// 0xFFFF means the channel has no curve. Compact classes read 16-bit
// control points, each channel with an offset and a half range.
#include <cstdint>

#include "engine/animation/NiBSplineBasisData.h"
#include "engine/animation/NiBSplineData.h"
#include "engine/animation/NiInterpolator.h"

class NiBSplineInterpolator : public NiInterpolator {
  NiDeclareType

      public : static constexpr std::uint32_t INVALID_HANDLE = 0xFFFF;
  static constexpr float kNoQuantisation = 3.4028235e38f;

  ~NiBSplineInterpolator() override = default;

  void GetActiveTimeRange(float& begin, float& end) const override;
  void GuaranteeTimeRange(float, float) override {}
  // B-spline curves are not cut to ranges: null.
  NiInterpolator* GetSequenceInterpolator(float start, float end) override;

  virtual std::uint16_t CurveChannelCount() const = 0;
  // Control points of the channel (0 without a curve).
  std::uint32_t CurvePointCount(std::uint16_t channel) const;
  virtual std::uint32_t CurveDimension(std::uint16_t channel) const = 0;
  virtual std::uint32_t CurveDegree(std::uint16_t channel) const {
    return channel < CurveChannelCount() ? 3 : 0;
  }
  virtual bool IsChannelConstant(std::uint16_t channel) const;
  virtual bool IsCompact() const { return false; }
  std::uint32_t CurveStorageSize(std::uint16_t channel) const;
  virtual std::uint32_t GetCurveHandle(std::uint16_t channel) const = 0;
  virtual void SetCurveHandle(std::uint32_t handle, std::uint16_t channel) = 0;
  // The quantisation of a compact channel (3.4028235e38 otherwise).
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
  void SetCurveData(NiBSplineData* data, NiBSplineBasisData* basis) {
    m_spData = data;
    m_spBasisData = basis;
  }

  void LoadBinary(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

 protected:
  NiBSplineInterpolator() = default;

  void CopyMembers(NiBSplineInterpolator* copy, NiCloneContext& context);
  // The curve parameter of a time: (time - start) / (end - start); 0 for
  // an empty range or a result that is not finite.
  float CurveParameter(float time) const;
  // The channel's curve at parameter u; false without a curve.
  bool EvaluateChannel(std::uint16_t channel, float u, float* out) const;

  float m_fStartTime = 3.4028235e38f;
  float m_fEndTime = -3.4028235e38f;
  NiPointer<NiBSplineData> m_spData;
  NiPointer<NiBSplineBasisData> m_spBasisData;
};

using NiBSplineInterpolatorPtr = NiPointer<NiBSplineInterpolator>;
