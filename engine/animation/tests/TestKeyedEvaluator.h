#pragma once
// A float evaluator over one key curve, for driving the scratch pad and
// the channel fill routines in tests and benchmarks.
#include "engine/animation/NiEvaluatorChannelFill.h"
#include "engine/animation/NiKeyBasedEvaluator.h"
#include "engine/animation/NiKeyOps.h"

class TestKeyedEvaluator : public NiKeyBasedEvaluator {
 public:
  TestKeyedEvaluator(const char* name, NiKeyContent content, NiKey* keys, std::uint32_t count, NiKeyType type)
      : m_eContent(content), m_pkKeys(keys), m_uiCount(count), m_eType(type) {
    SetIDTag(IDTag(NiFixedString(name), NiFixedString(), NiFixedString("NiFloatController"), NiFixedString(),
                   NiFixedString()));
    static constexpr std::uint8_t kChannel[] = {
        EVALFLOATCHANNEL, EVALPOINT3CHANNEL, EVALROTCHANNEL, EVALCOLORCHANNEL, 0, EVALBOOLCHANNEL};
    SetRawEvalChannelType(0, kChannel[content]);
  }
  ~TestKeyedEvaluator() override { NiKeyOps::FreeArray(m_eContent, m_eType, m_pkKeys, m_uiCount); }

  std::uint16_t GetKeyChannelCount() const override { return 1; }
  std::uint32_t GetKeyCount(std::uint16_t) const override { return m_uiCount; }
  NiKeyType GetKeyType(std::uint16_t) const override { return m_eType; }
  NiKeyContent GetKeyContent(std::uint16_t) const override { return m_eContent; }
  NiKey* GetKeyArray(std::uint16_t) const override { return m_pkKeys; }
  std::uint8_t GetKeyStride(std::uint16_t) const override { return NiKeyOps::KeySize(m_eContent, m_eType); }

  bool GetChannelScratchPadInfo(std::uint32_t channel, bool, NiAVObjectPalette*, std::uint32_t& fillSize,
                                bool& sharedFill, NiEvaluatorSPData::SegmentKind& kind,
                                NiBSplineBasisData*& basis) const override {
    if (channel != 0 || GetRawEvalChannelType(0) == 0) return false;
    sharedFill = false;
    basis = nullptr;
    return NiEvaluatorChannelFill::GetKeyedChannelInfo(m_eContent, m_eType, fillSize, kind);
  }
  bool InitChannelScratchPadData(std::uint32_t, NiEvaluatorSPData* record, NiBSplineBasisData*, bool,
                                 NiAVObjectPalette*, std::uint32_t handle) const override {
    return NiEvaluatorChannelFill::InitKeyedChannel(record, m_eContent, m_pkKeys, m_uiCount, m_eType,
                                                    GetKeyStride(0), OutputIndex(handle));
  }
  bool UpdateChannel(float time, std::uint32_t channel, NiEvaluatorSPData* record,
                     void* value) const override {
    if (channel != 0 || record == nullptr || !record->EnsureSegment(time)) return false;
    return record->EvaluateSegment(time, value);
  }

 private:
  NiKeyContent m_eContent;
  NiKey* m_pkKeys;
  std::uint32_t m_uiCount;
  NiKeyType m_eType;
};
