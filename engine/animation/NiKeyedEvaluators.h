#pragma once
// The shared body of the single-value evaluators over one key curve
// (NiFloatEvaluator, NiPoint3Evaluator, NiQuaternionEvaluator,
// NiColorEvaluator, NiBoolEvaluator): the data reference, the channel type
// (0 without keys, the value kind with keys, posed with exactly one key),
// the scratch-pad set-up (a constant segment for a posed channel, fill data
// and a fill routine for keys), collapse, time ranges and the stored form.
// The classes themselves only name the value kind.
#include <cstdint>

#include "engine/animation/NiBoolData.h"
#include "engine/animation/NiColorData.h"
#include "engine/animation/NiEvaluatorChannelFill.h"
#include "engine/animation/NiFloatData.h"
#include "engine/animation/NiKeyBasedEvaluator.h"
#include "engine/animation/NiKeyBasedInterpolator.h"
#include "engine/animation/NiKeyOps.h"
#include "engine/animation/NiKeySearch.h"
#include "engine/animation/NiPosData.h"
#include "engine/animation/NiRotData.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

// Value traits: the data class, the key content, the channel code, the
// segment kind of a posed channel, the value of a key and the debug label
// of the data line.
template <typename Data>
struct NiKeyedEvaluatorTraits;

template <>
struct NiKeyedEvaluatorTraits<NiFloatData> {
  using Value = float;
  static constexpr NiKeyContent kContent = KEY_FLOAT;
  static constexpr std::uint8_t kChannel = NiEvaluator::EVALFLOATCHANNEL;
  static constexpr NiEvaluatorSPData::SegmentKind kPosedSegment = NiEvaluatorSPData::SPBCUBICFLOATSEGMENT;
  static constexpr const char* kDataLabel = "m_spFloatData";
  static Value KeyValue(const NiKey* key, NiKeyType) { return static_cast<const NiKeyFloat*>(key)->m_fValue; }
  static void SetKeyValue(NiKey* key, const Value& v) { static_cast<NiKeyFloat*>(key)->m_fValue = v; }
};

template <>
struct NiKeyedEvaluatorTraits<NiPosData> {
  using Value = NiPoint3;
  static constexpr NiKeyContent kContent = KEY_POS;
  static constexpr std::uint8_t kChannel = NiEvaluator::EVALPOINT3CHANNEL;
  static constexpr NiEvaluatorSPData::SegmentKind kPosedSegment = NiEvaluatorSPData::SPBCUBICPOINT3SEGMENT;
  static constexpr const char* kDataLabel = "m_spPoint3Data";
  static Value KeyValue(const NiKey* key, NiKeyType) { return static_cast<const NiKeyPos*>(key)->m_kValue; }
  static void SetKeyValue(NiKey* key, const Value& v) { static_cast<NiKeyPos*>(key)->m_kValue = v; }
};

template <>
struct NiKeyedEvaluatorTraits<NiRotData> {
  using Value = NiQuaternion;
  static constexpr NiKeyContent kContent = KEY_ROT;
  static constexpr std::uint8_t kChannel = NiEvaluator::EVALROTCHANNEL;
  static constexpr NiEvaluatorSPData::SegmentKind kPosedSegment = NiEvaluatorSPData::SPBSLERPROTSEGMENT;
  static constexpr const char* kDataLabel = "m_spQuaternionData";
  // An Euler key's value is its rotation at time 0.
  static Value KeyValue(const NiKey* key, NiKeyType type) {
    return type == INTERP_EULER ? NiKeySearch::InterpolateEuler(0.0f, static_cast<const NiKeyRotEuler*>(key))
                                : static_cast<const NiKeyRot*>(key)->m_kValue;
  }
  static void SetKeyValue(NiKey* key, const Value& v) { static_cast<NiKeyRot*>(key)->m_kValue = v; }
};

template <>
struct NiKeyedEvaluatorTraits<NiColorData> {
  using Value = NiColorA;
  static constexpr NiKeyContent kContent = KEY_COLOR;
  static constexpr std::uint8_t kChannel = NiEvaluator::EVALCOLORCHANNEL;
  static constexpr NiEvaluatorSPData::SegmentKind kPosedSegment = NiEvaluatorSPData::SPBLINEARCOLORSEGMENT;
  static constexpr const char* kDataLabel = "m_spColorData";
  static Value KeyValue(const NiKey* key, NiKeyType) { return static_cast<const NiKeyColor*>(key)->m_kValue; }
  static void SetKeyValue(NiKey* key, const Value& v) { static_cast<NiKeyColor*>(key)->m_kValue = v; }
};

// Bool values travel as floats: 1.0 for true, 0.0 for false.
template <>
struct NiKeyedEvaluatorTraits<NiBoolData> {
  using Value = float;
  static constexpr NiKeyContent kContent = KEY_BOOL;
  static constexpr std::uint8_t kChannel = NiEvaluator::EVALBOOLCHANNEL;
  static constexpr NiEvaluatorSPData::SegmentKind kPosedSegment = NiEvaluatorSPData::SPBCONSTANTBOOLSEGMENT;
  static constexpr const char* kDataLabel = "m_spBoolData";
  static Value KeyValue(const NiKey* key, NiKeyType) {
    return static_cast<const NiKeyBool*>(key)->m_ucValue != 0 ? 1.0f : 0.0f;
  }
  static void SetKeyValue(NiKey* key, const Value& v) {
    static_cast<NiKeyBool*>(key)->m_ucValue = v >= 0.5f ? 1 : 0;
  }
};

template <typename Data>
class NiKeyedValueEvaluator : public NiKeyBasedEvaluator {
 public:
  using Traits = NiKeyedEvaluatorTraits<Data>;
  using Value = typename Traits::Value;

  Data* GetData() const { return m_spData; }
  // Replaces the data and recomputes the channel type.
  void SetData(Data* data) {
    m_spData = data;
    SetEvalChannelTypes();
  }
  // 0 without keys, the value kind with keys, posed with exactly one key
  // (never for an Euler rotation key, which varies over time).
  void SetEvalChannelTypes() {
    const std::uint32_t count = GetKeyCount(0);
    std::uint8_t type = 0;
    if (count > 0) {
      type = Traits::kChannel;
      if (count == 1 && GetKeyType(0) != INTERP_EULER) type |= EVAL_POSED;
    }
    SetRawEvalChannelType(0, type);
  }

  std::uint16_t GetKeyChannelCount() const override { return 1; }
  std::uint32_t GetKeyCount(std::uint16_t channel) const override {
    return channel == 0 && m_spData != nullptr && m_spData->GetAnim() != nullptr ? m_spData->GetNumKeys() : 0;
  }
  NiKeyType GetKeyType(std::uint16_t channel) const override {
    return channel == 0 && m_spData != nullptr ? m_spData->GetType() : INTERP_NONE;
  }
  NiKeyContent GetKeyContent(std::uint16_t channel) const override {
    return channel == 0 ? Traits::kContent : NUM_KEY_CONTENTS;
  }
  NiKey* GetKeyArray(std::uint16_t channel) const override {
    return channel == 0 && m_spData != nullptr ? m_spData->GetAnim() : nullptr;
  }
  std::uint8_t GetKeyStride(std::uint16_t channel) const override {
    return channel == 0 && m_spData != nullptr ? m_spData->GetKeySize() : 0;
  }

  void Collapse() override {
    if (m_spData == nullptr) return;
    const std::uint32_t count = GetKeyCount(0);
    if (count == 0) {
      m_spData = nullptr;
    } else {
      const NiKeyType type = m_spData->GetType();
      if (NiKeyBasedInterpolator::KeysAreConstant(Traits::kContent, type, m_spData->GetAnim(), count)) {
        const Value value = Traits::KeyValue(m_spData->GetAnim(), type);
        const NiKeyType single = Traits::kContent == KEY_BOOL ? INTERP_STEP : INTERP_LINEAR;
        NiKey* key = NiKeyOps::ms_apfnCreateArray[NiKeyOps::Index(Traits::kContent, single)](1);
        key->m_fTime = 0.0f;
        Traits::SetKeyValue(key, value);
        m_spData->ReplaceKeys(key, 1, single);
      }
    }
    SetEvalChannelTypes();
  }

  bool GetChannelPosedValue(std::uint32_t channel, void* value) const override {
    if (channel != 0 || !IsEvalChannelPosed(0) || GetKeyCount(0) == 0) return false;
    *static_cast<Value*>(value) = Traits::KeyValue(m_spData->GetAnim(), m_spData->GetType());
    return true;
  }
  bool UpdateChannel(float time, std::uint32_t channel, NiEvaluatorSPData* record,
                     void* value) const override {
    if (channel != 0 || GetRawEvalChannelType(0) == 0 || record == nullptr) return false;
    if (!record->EnsureSegment(time)) return false;
    return record->EvaluateSegment(time, value);
  }
  bool GetChannelScratchPadInfo(std::uint32_t channel, bool force, NiAVObjectPalette*,
                                std::uint32_t& fillSize, bool& sharedFill,
                                NiEvaluatorSPData::SegmentKind& kind,
                                NiBSplineBasisData*& basis) const override {
    if (channel != 0 || GetRawEvalChannelType(0) == 0 || GetKeyCount(0) == 0) return false;
    sharedFill = false;
    basis = nullptr;
    if (IsEvalChannelPosed(0)) {
      if (!force && !AlwaysUpdate()) return false;
      fillSize = 0;
      kind = Traits::kPosedSegment;
      return true;
    }
    return KeyedChannelInfo(fillSize, kind);
  }
  bool InitChannelScratchPadData(std::uint32_t channel, NiEvaluatorSPData* record, NiBSplineBasisData*, bool,
                                 NiAVObjectPalette*, std::uint32_t handle) const override {
    if (channel != 0 || record == nullptr || GetKeyCount(0) == 0) return false;
    if (IsEvalChannelPosed(0)) {
      if (record->m_pvSegment == nullptr) return false;
      const Value value = Traits::KeyValue(m_spData->GetAnim(), m_spData->GetType());
      record->WriteConstantSegment(Traits::kPosedSegment, OutputIndex(handle), &value);
      return true;
    }
    return InitKeyedChannel(record, OutputIndex(handle));
  }

  void GetActiveTimeRange(float& begin, float& end) const override {
    begin = 3.4028235e38f;
    end = -3.4028235e38f;
    if (const std::uint32_t count = GetKeyCount(0)) {
      NiKeyBasedInterpolator::WidenRange(m_spData->GetAnim(), m_spData->GetType(), count,
                                         m_spData->GetKeySize(), begin, end);
    }
    if (begin > end) begin = end = 0.0f;
  }
  void GuaranteeTimeRange(float start, float end) override {
    if (m_spData != nullptr) m_spData->EnsureKeysAtRange(start, end);
  }
  NiEvaluator* GetSequenceEvaluator(float start, float end) override {
    auto* copy = static_cast<NiKeyedValueEvaluator*>(NiEvaluator::GetSequenceEvaluator(start, end));
    if (copy != nullptr && m_spData != nullptr) {
      // The range copy comes with one use, which the evaluator takes over.
      Data* range = m_spData->CopyRange(start, end);
      copy->SetData(range);
      if (range != nullptr) range->DecRefCount();
    }
    return copy;
  }

  void LoadBinary(NiObjectStream& stream) override {
    NiKeyBasedEvaluator::LoadBinary(stream);
    m_spData = stream.ReadAndResolveLinkAs<Data>();
    // A stored channel of another value kind, or extra channels, take no
    // part in a sequence.
    const std::uint8_t stored = GetRawEvalChannelType(0);
    if ((stored & 0xBF) != Traits::kChannel) SetRawEvalChannelType(0, 0);
    SetRawEvalChannelType(1, 0);
    SetRawEvalChannelType(2, 0);
    SetFlags(GetFlags() & static_cast<std::uint8_t>(~EVAL_TRANSFORM));
  }
  bool RegisterForSave(NiObjectStream& stream) override {
    if (!NiKeyBasedEvaluator::RegisterForSave(stream)) return false;
    if (m_spData != nullptr) m_spData->RegisterForSave(stream);
    return true;
  }
  void SaveBinary(NiObjectStream& stream) override {
    NiKeyBasedEvaluator::SaveBinary(stream);
    stream.WriteLinkID(m_spData);
  }
  bool IsEqualTo(const NiObject* other) const override {
    if (!NiKeyBasedEvaluator::IsEqualTo(other)) return false;
    const auto* evaluator = static_cast<const NiKeyedValueEvaluator*>(other);
    if ((m_spData == nullptr) != (evaluator->m_spData == nullptr)) return false;
    return m_spData == nullptr || m_spData->IsEqualTo(evaluator->m_spData);
  }
  void AddDebugStrings(NiDebugStringList* strings) const override {
    if (strings == nullptr) return;
    NiKeyBasedEvaluator::AddDebugStrings(strings);
    strings->Add(NiDebugHeader(ValueClassName()));
    strings->Add(NiDebugPointer(Traits::kDataLabel, m_spData.Get()));
  }

 protected:
  NiKeyedValueEvaluator() = default;
  explicit NiKeyedValueEvaluator(Data* data) : m_spData(data) { SetEvalChannelTypes(); }

  // The class name of the value kind's evaluator (a subclass adds its own
  // header after it).
  virtual const char* ValueClassName() const = 0;
  // The fill size and segment kind of a keyed channel.
  virtual bool KeyedChannelInfo(std::uint32_t& fillSize, NiEvaluatorSPData::SegmentKind& kind) const {
    return NiEvaluatorChannelFill::GetKeyedChannelInfo(Traits::kContent, m_spData->GetType(), fillSize, kind);
  }
  // Fill data and fill routine of a keyed channel.
  virtual bool InitKeyedChannel(NiEvaluatorSPData* record, std::uint16_t outputIndex) const {
    return NiEvaluatorChannelFill::InitKeyedChannel(record, Traits::kContent, m_spData->GetAnim(),
                                                    m_spData->GetNumKeys(), m_spData->GetType(),
                                                    m_spData->GetKeySize(), outputIndex);
  }
  // Shares the data with the copy.
  void CopyKeyedMembers(NiKeyedValueEvaluator* copy, NiCloneContext& context) const {
    CopyMembers(copy, context);
    copy->m_spData = m_spData;
  }

  NiPointer<Data> m_spData;
};
