#pragma once
// The shared body of the single-value B-spline evaluators (point3, float,
// colour) and their compact forms: one curve handle, a channel type of the
// value kind (posed when every control point is the same, control point 0
// being the posed value), and in the compact forms an offset and a half
// range. The classes themselves only name the value kind.
#include <cstdint>

#include "engine/animation/NiBSplineEvaluator.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

template <std::uint32_t Dimension, std::uint8_t Kind>
class NiBSplineValueEvaluator : public NiBSplineEvaluator {
 public:
  std::uint16_t CurveChannelCount() const override { return 1; }
  std::uint32_t CurveDimension(std::uint16_t channel) const override { return channel == 0 ? Dimension : 0; }
  std::uint32_t GetCurveHandle(std::uint16_t channel) const override {
    return channel == 0 ? m_uiHandle : INVALID_HANDLE;
  }
  void SetCurveHandle(std::uint32_t handle, std::uint16_t channel) override {
    if (channel != 0) return;
    m_uiHandle = handle;
    SetEvalChannelTypes();
  }
  void SetEvalChannelTypes() override {
    std::uint8_t type = 0;
    if (CurvePointCount(0) > 0) type = PointsAllEqual(0) ? (Kind | EVAL_POSED) : Kind;
    SetRawEvalChannelType(0, type);
  }

  void LoadBinary(NiObjectStream& stream) override {
    NiBSplineEvaluator::LoadBinary(stream);
    stream.ReadValue(m_uiHandle);
    SanitizeChannelTypes();
    SetFlags(GetFlags() & static_cast<std::uint8_t>(~EVAL_TRANSFORM));
  }
  void SaveBinary(NiObjectStream& stream) override {
    NiBSplineEvaluator::SaveBinary(stream);
    stream.WriteValue(m_uiHandle);
  }
  bool IsEqualTo(const NiObject* other) const override {
    return NiBSplineEvaluator::IsEqualTo(other) &&
           static_cast<const NiBSplineValueEvaluator*>(other)->m_uiHandle == m_uiHandle;
  }
  void AddDebugStrings(NiDebugStringList* strings) const override {
    if (strings == nullptr) return;
    NiBSplineEvaluator::AddDebugStrings(strings);
    strings->Add(NiDebugUInt(HandleLabel(), m_uiHandle));
  }

 protected:
  std::uint8_t ChannelKind(std::uint16_t channel) const override { return channel == 0 ? Kind : 0; }
  bool PosedValue(std::uint16_t channel, void* value) const override {
    return channel == 0 && ControlPoint(0, 0, static_cast<float*>(value));
  }
  static const char* HandleLabel() {
    switch (Kind) {
      case EVALPOINT3CHANNEL:
        return "m_kPoint3CPHandle";
      case EVALFLOATCHANNEL:
        return "m_kFloatCPHandle";
      default:
        return "m_kColorACPHandle";
    }
  }
  void CopyValueMembers(NiBSplineValueEvaluator* copy, NiCloneContext& context) const {
    CopyMembers(copy, context);
    copy->m_uiHandle = m_uiHandle;
  }

  std::uint32_t m_uiHandle = INVALID_HANDLE;
};

// The compact form of a single-value evaluator.
template <typename Plain>
class NiBSplineCompValueEvaluator : public Plain {
 public:
  bool IsCompact() const override { return true; }
  float GetQuantOffset(std::uint16_t channel) const override {
    return channel == 0 ? m_fOffset : NiBSplineEvaluator::kNoQuantisation;
  }
  float GetQuantHalfRange(std::uint16_t channel) const override {
    return channel == 0 ? m_fHalfRange : NiBSplineEvaluator::kNoQuantisation;
  }
  void SetQuantization(float offset, float halfRange) {
    m_fOffset = offset;
    m_fHalfRange = halfRange;
  }

  void LoadBinary(NiObjectStream& stream) override {
    Plain::LoadBinary(stream);
    stream.ReadValue(m_fOffset);
    stream.ReadValue(m_fHalfRange);
  }
  void SaveBinary(NiObjectStream& stream) override {
    Plain::SaveBinary(stream);
    stream.WriteValue(m_fOffset);
    stream.WriteValue(m_fHalfRange);
  }
  bool IsEqualTo(const NiObject* other) const override {
    if (!Plain::IsEqualTo(other)) return false;
    const auto* evaluator = static_cast<const NiBSplineCompValueEvaluator*>(other);
    return m_fOffset == evaluator->m_fOffset && m_fHalfRange == evaluator->m_fHalfRange;
  }

 protected:
  void CopyCompactMembers(NiBSplineCompValueEvaluator* copy, NiCloneContext& context) const {
    this->CopyValueMembers(copy, context);
    copy->m_fOffset = m_fOffset;
    copy->m_fHalfRange = m_fHalfRange;
  }

  float m_fOffset = NiBSplineEvaluator::kNoQuantisation;
  float m_fHalfRange = NiBSplineEvaluator::kNoQuantisation;
};
