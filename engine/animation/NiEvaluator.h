#pragma once
// The read-only animation source of the sequence runtime: one animated
// property of a character, named by its identity (IDTag), with up to three
// channel types and a flag byte. A controller sequence never asks an
// evaluator for a value directly: the scratch pad asks it, channel by
// channel, what segments it needs, lets it write the first one and
// evaluates them every frame.
//
// Stored after the NiObject part as five string-table references and four
// bytes (channel types 0 to 2, flags).
#include <cstdint>

#include "engine/animation/NiEvaluatorIDTag.h"
#include "engine/animation/NiEvaluatorSPData.h"
#include "engine/main/object/NiObject.h"

class NiAVObjectPalette;
class NiBSplineBasisData;

class NiEvaluator : public NiObject {
  NiDeclareType

      public :
      // Channel value kinds (entries 0 to 2); EVAL_POSED marks a channel
      // constant over the whole sequence.
      enum EvalChannelType : std::uint8_t {
        EVALINVALIDCHANNEL = 0,
        EVALCOLORCHANNEL = 1,
        EVALBOOLCHANNEL = 2,
        EVALFLOATCHANNEL = 3,
        EVALPOINT3CHANNEL = 4,
        EVALROTCHANNEL = 5,
        EVALMAXCHANNELS = 6
      };
  static constexpr std::uint8_t EVAL_POSED = 0x40;
  // Flag byte (entry 3).
  static constexpr std::uint8_t EVAL_REFERENCED = 0x01;
  static constexpr std::uint8_t EVAL_TRANSFORM = 0x02;
  static constexpr std::uint8_t EVAL_ALWAYS_UPDATE = 0x04;
  static constexpr std::uint8_t EVAL_NEEDS_SHUTDOWN = 0x08;
  static constexpr std::uint8_t EVALFLAGINDEX = 3;
  static constexpr std::uint8_t EVALBASEINDEX = 0;
  static constexpr std::uint8_t EVALPOSINDEX = 0;
  static constexpr std::uint8_t EVALROTINDEX = 1;
  static constexpr std::uint8_t EVALSCALEINDEX = 2;
  // Pose-buffer channel kinds.
  static constexpr std::uint16_t PBINVALIDCHANNEL = 0x7FFF;
  static constexpr std::uint16_t PBREFERENCEDCHANNEL = 32;

  // The pose-buffer kind of a channel type: 1 << (kind - 1) with the posed
  // bit dropped; PBINVALIDCHANNEL for no kind.
  static std::uint16_t GetPoseBufferKind(std::uint8_t channelType) {
    const std::uint8_t kind = channelType & 0xBF;
    return kind == 0 || kind >= EVALMAXCHANNELS ? PBINVALIDCHANNEL
                                                : static_cast<std::uint16_t>(1u << (kind - 1));
  }

  const IDTag& GetIDTag() const { return m_kIDTag; }
  void SetIDTag(const IDTag& tag) { m_kIDTag = tag; }
  std::uint8_t GetRawEvalChannelType(std::uint32_t channel) const { return m_aiEvalChannelTypes[channel]; }
  std::uint8_t GetEvalChannelType(std::uint32_t channel) const {
    return m_aiEvalChannelTypes[channel] & 0xBF;
  }
  bool IsEvalChannelPosed(std::uint32_t channel) const {
    return (m_aiEvalChannelTypes[channel] & EVAL_POSED) != 0;
  }
  std::uint8_t GetFlags() const { return m_aiEvalChannelTypes[EVALFLAGINDEX]; }
  bool IsReferencedEvaluator() const { return (GetFlags() & EVAL_REFERENCED) != 0; }
  bool IsTransformEvaluator() const { return (GetFlags() & EVAL_TRANSFORM) != 0; }
  bool AlwaysUpdate() const { return (GetFlags() & EVAL_ALWAYS_UPDATE) != 0; }
  bool NeedsShutdown() const { return (GetFlags() & EVAL_NEEDS_SHUTDOWN) != 0; }
  void SetRawEvalChannelType(std::uint32_t channel, std::uint8_t type) {
    m_aiEvalChannelTypes[channel] = type;
  }
  void SetFlags(std::uint8_t flags) { m_aiEvalChannelTypes[EVALFLAGINDEX] = flags; }
  std::uint32_t GetMaxEvalChannels() const { return IsTransformEvaluator() ? 3 : 1; }

  virtual void Collapse() {}
  virtual bool GetChannelPosedValue(std::uint32_t channel, void* value) const;
  virtual bool UpdateChannel(float time, std::uint32_t channel, NiEvaluatorSPData* record, void* value) const;
  // What the channel needs in the scratch pad: fill data size (shared by the
  // evaluator's channels when `sharedFill`), segment kind and basis data.
  virtual bool GetChannelScratchPadInfo(std::uint32_t channel, bool forceAlwaysUpdate,
                                        NiAVObjectPalette* palette, std::uint32_t& fillSize, bool& sharedFill,
                                        NiEvaluatorSPData::SegmentKind& segmentKind,
                                        NiBSplineBasisData*& basis) const = 0;
  virtual bool InitChannelScratchPadData(std::uint32_t channel, NiEvaluatorSPData* record,
                                         NiBSplineBasisData* basis, bool initSharedData,
                                         NiAVObjectPalette* palette, std::uint32_t poseSlotHandle) const = 0;
  virtual void ShutdownChannelScratchPadData(std::uint32_t, NiEvaluatorSPData*) const {}
  virtual void GetActiveTimeRange(float& begin, float& end) const;
  virtual void GuaranteeTimeRange(float, float) {}
  virtual NiEvaluator* GetSequenceEvaluator(float start, float end);

  void LoadBinary(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

 protected:
  NiEvaluator() = default;
  // Registers the copy and copies the identity and the four bytes.
  void CopyMembers(NiEvaluator* copy, NiCloneContext& context) const;
  // The output index of a segment header: -1 for a referenced evaluator,
  // else the slot index of the handle.
  std::uint16_t OutputIndex(std::uint32_t poseSlotHandle) const {
    return IsReferencedEvaluator() ? 0xFFFF : static_cast<std::uint16_t>(poseSlotHandle >> 16);
  }

  IDTag m_kIDTag;
  std::uint8_t m_aiEvalChannelTypes[4] = {0, 0, 0, 0};
};

using NiEvaluatorPtr = NiPointer<NiEvaluator>;
