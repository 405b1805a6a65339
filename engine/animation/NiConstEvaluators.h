#pragma once
// The shared body of the constant evaluators: one value after the
// evaluator fields, a posed channel code (or 0 when the value is invalid)
// and one constant segment when the scratch pad asks for one. The classes
// themselves (NiConstFloatEvaluator and the others) only name the value
// kind.
#include <cstdint>

#include "engine/animation/NiEvaluator.h"
#include "engine/animation/NiQuatTransform.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

// Value traits: the posed channel code, the segment kind, the stored form,
// the invalid test and the debug line of each value kind.
template <typename V>
struct NiConstValueTraits;

template <typename Derived, typename V>
class NiConstValueEvaluator : public NiEvaluator {
 public:
  using Traits = NiConstValueTraits<V>;

  const V& GetValue() const { return m_kValue; }

  bool GetChannelPosedValue(std::uint32_t channel, void* value) const override {
    if (channel != 0 || !IsEvalChannelPosed(0)) return false;
    *static_cast<V*>(value) = m_kValue;
    return true;
  }
  bool UpdateChannel(float time, std::uint32_t channel, NiEvaluatorSPData* record,
                     void* value) const override {
    if (channel != 0 || !IsEvalChannelPosed(0) || record == nullptr) return false;
    return record->EvaluateSegment(time, value);
  }
  bool GetChannelScratchPadInfo(std::uint32_t channel, bool force, NiAVObjectPalette*,
                                std::uint32_t& fillSize, bool& sharedFill,
                                NiEvaluatorSPData::SegmentKind& kind,
                                NiBSplineBasisData*& basis) const override {
    if (channel != 0 || GetRawEvalChannelType(0) == 0) return false;
    if (!force && !AlwaysUpdate()) return false;
    fillSize = 0;
    sharedFill = false;
    kind = Traits::kSegment;
    basis = nullptr;
    return true;
  }
  bool InitChannelScratchPadData(std::uint32_t channel, NiEvaluatorSPData* record, NiBSplineBasisData*, bool,
                                 NiAVObjectPalette*, std::uint32_t handle) const override {
    if (channel != 0 || record == nullptr) return false;
    record->WriteConstantSegment(Traits::kSegment, OutputIndex(handle), &m_kValue);
    return true;
  }

  NiObject* CreateCopy(NiCloneContext& context) override {
    auto* copy = new Derived;
    CopyMembers(copy, context);
    copy->m_kValue = m_kValue;
    return copy;
  }
  void LoadBinary(NiObjectStream& stream) override {
    NiEvaluator::LoadBinary(stream);
    Traits::Load(stream, m_kValue);
  }
  void SaveBinary(NiObjectStream& stream) override {
    NiEvaluator::SaveBinary(stream);
    Traits::Save(stream, m_kValue);
  }
  bool IsEqualTo(const NiObject* other) const override {
    return NiEvaluator::IsEqualTo(other) &&
           static_cast<const NiConstValueEvaluator*>(other)->m_kValue == m_kValue;
  }
  void AddDebugStrings(NiDebugStringList* strings) const override {
    if (strings == nullptr) return;
    NiEvaluator::AddDebugStrings(strings);
    strings->Add(NiDebugHeader(GetTypeRecord()->GetName()));
    Traits::Debug(strings, m_kValue);
  }

 protected:
  NiConstValueEvaluator() : m_kValue(Traits::Invalid()) {}
  explicit NiConstValueEvaluator(const V& value) : m_kValue(value) {
    SetRawEvalChannelType(0, Traits::IsInvalid(value) ? 0 : static_cast<std::uint8_t>(Traits::kPosedCode));
  }

  V m_kValue;
};

template <>
struct NiConstValueTraits<float> {
  static constexpr std::uint8_t kPosedCode = NiEvaluator::EVAL_POSED | NiEvaluator::EVALFLOATCHANNEL;
  static constexpr NiEvaluatorSPData::SegmentKind kSegment = NiEvaluatorSPData::SPBCUBICFLOATSEGMENT;
  static float Invalid() { return NiQuatTransform::INVALID; }
  static bool IsInvalid(float v) { return v == NiQuatTransform::INVALID; }
  static void Load(NiObjectStream& s, float& v) { s.ReadValue(v); }
  static void Save(NiObjectStream& s, float v) { s.WriteValue(v); }
  static void Debug(NiDebugStringList* l, float v) { l->Add(NiDebugFloat("m_fFloatValue", v)); }
};

template <>
struct NiConstValueTraits<NiPoint3> {
  static constexpr std::uint8_t kPosedCode = NiEvaluator::EVAL_POSED | NiEvaluator::EVALPOINT3CHANNEL;
  static constexpr NiEvaluatorSPData::SegmentKind kSegment = NiEvaluatorSPData::SPBCUBICPOINT3SEGMENT;
  static NiPoint3 Invalid() { return NiQuatTransform::INVALID_POINT3; }
  static bool IsInvalid(const NiPoint3& v) { return v == NiQuatTransform::INVALID_POINT3; }
  static void Load(NiObjectStream& s, NiPoint3& v) { s.ReadArray(&v.x, 3, 4); }
  static void Save(NiObjectStream& s, const NiPoint3& v) { s.WriteArray(&v.x, 3, 4); }
  static void Debug(NiDebugStringList* l, const NiPoint3& v) { l->Add(v.GetViewerString("m_kPoint3Value")); }
};

template <>
struct NiConstValueTraits<NiQuaternion> {
  static constexpr std::uint8_t kPosedCode = NiEvaluator::EVAL_POSED | NiEvaluator::EVALROTCHANNEL;
  static constexpr NiEvaluatorSPData::SegmentKind kSegment = NiEvaluatorSPData::SPBSLERPROTSEGMENT;
  static NiQuaternion Invalid() { return NiQuatTransform::INVALID_QUATERNION; }
  static bool IsInvalid(const NiQuaternion& v) { return v == NiQuatTransform::INVALID_QUATERNION; }
  static void Load(NiObjectStream& s, NiQuaternion& v) { s.ReadArray(&v.m_fW, 4, 4); }
  static void Save(NiObjectStream& s, const NiQuaternion& v) { s.WriteArray(&v.m_fW, 4, 4); }
  static void Debug(NiDebugStringList* l, const NiQuaternion& v) {
    l->Add(v.GetViewerString("m_kQuaternionValue"));
  }
};

template <>
struct NiConstValueTraits<NiColorA> {
  static constexpr std::uint8_t kPosedCode = NiEvaluator::EVAL_POSED | NiEvaluator::EVALCOLORCHANNEL;
  static constexpr NiEvaluatorSPData::SegmentKind kSegment = NiEvaluatorSPData::SPBLINEARCOLORSEGMENT;
  static NiColorA Invalid() { return NiQuatTransform::INVALID_COLORA; }
  static bool IsInvalid(const NiColorA& v) { return v == NiQuatTransform::INVALID_COLORA; }
  static void Load(NiObjectStream& s, NiColorA& v) { s.ReadArray(&v.r, 4, 4); }
  static void Save(NiObjectStream& s, const NiColorA& v) { s.WriteArray(&v.r, 4, 4); }
  static void Debug(NiDebugStringList* l, const NiColorA& v) {
    l->Add(NiDebugFloat("m_kColorValue.r", v.r));
    l->Add(NiDebugFloat("m_kColorValue.g", v.g));
    l->Add(NiDebugFloat("m_kColorValue.b", v.b));
    l->Add(NiDebugFloat("m_kColorValue.a", v.a));
  }
};

// The bool evaluator holds its value as a float.
struct NiConstBoolValue {
  float m_fValue = 0.0f;
  bool operator==(const NiConstBoolValue& o) const { return m_fValue == o.m_fValue; }
};
template <>
struct NiConstValueTraits<NiConstBoolValue> {
  static constexpr std::uint8_t kPosedCode = NiEvaluator::EVAL_POSED | NiEvaluator::EVALBOOLCHANNEL;
  static constexpr NiEvaluatorSPData::SegmentKind kSegment = NiEvaluatorSPData::SPBCONSTANTBOOLSEGMENT;
  static NiConstBoolValue Invalid() { return {NiQuatTransform::INVALID}; }
  static bool IsInvalid(const NiConstBoolValue& v) { return v.m_fValue == NiQuatTransform::INVALID; }
  static void Load(NiObjectStream& s, NiConstBoolValue& v) { s.ReadValue(v.m_fValue); }
  static void Save(NiObjectStream& s, const NiConstBoolValue& v) { s.WriteValue(v.m_fValue); }
  static void Debug(NiDebugStringList* l, const NiConstBoolValue& v) {
    l->Add(NiDebugFloat("m_fBoolValue", v.m_fValue));
  }
};
