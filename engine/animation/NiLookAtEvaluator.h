#pragma once
// The look-at animation for the sequence runtime: names the look-at object
// and the driven object, finds both through the object palette when a
// sequence binds it, and turns the driven object's chosen axis towards the
// target (channel 1). Optional sub-evaluators give the translation
// (channel 0), the roll and the scale (channel 2). One shared fill block
// per sequence holds both objects (with a use each), the sub-evaluators'
// channel records with their fill data and segments, and the last
// translation, roll and scale; it is released when the sequence shuts its
// channels down.
#include <cstdint>

#include "engine/animation/NiBSplineBasisData.h"
#include "engine/animation/NiEvaluator.h"
#include "engine/system/NiFixedString.h"

class NiAVObject;

class NiLookAtEvaluator : public NiEvaluator {
  NiDeclareType

      public : enum SubEvaluator : std::uint32_t {
        TRANSLATION = 0,
        ROLL = 1,
        SCALE = 2,
        SUB_COUNT = 3
      };
  static constexpr std::uint32_t kSubFillSize = 192;
  static constexpr std::uint32_t kSubSegmentSize = 64;

  // One sub-evaluator's place in the shared block.
  struct SubChannel {
    NiEvaluatorSPData m_kRecord;
    NiBSplineBasisData m_kBasis;
    bool m_bActive = false;
    alignas(8) unsigned char m_aucFill[kSubFillSize];
    alignas(8) unsigned char m_aucSegment[kSubSegmentSize];
  };
  // The shared fill block of the three channels.
  struct FillBlock {
    float m_fLastTime = -3.4028235e38f;
    NiPoint3 m_kTranslation{0.0f, 0.0f, 0.0f};
    float m_fRoll = -3.4028235e38f;
    float m_fScale = 1.0f;
    std::uint16_t m_usState = 0;
    NiAVObject* m_pkLookAt = nullptr;
    NiAVObject* m_pkDriven = nullptr;
    SubChannel m_akSub[SUB_COUNT];
  };
  static constexpr std::uint16_t kShutDown = 0x80;

  NiLookAtEvaluator();
  ~NiLookAtEvaluator() override = default;

  std::uint16_t GetLookAtFlags() const { return m_usFlags; }
  void SetLookAtFlags(std::uint16_t flags) { m_usFlags = flags; }
  const NiFixedString& GetLookAtObjectName() const { return m_kLookAtObjectName; }
  const NiFixedString& GetDrivenObjectName() const { return m_kDrivenObjectName; }
  void SetLookAtObjectName(const NiFixedString& name) { m_kLookAtObjectName = name; }
  void SetDrivenObjectName(const NiFixedString& name) { m_kDrivenObjectName = name; }
  NiEvaluator* GetSubEvaluator(std::uint32_t index) const {
    return index < SUB_COUNT ? m_aspEvaluators[index].Get() : nullptr;
  }
  // Sets a sub-evaluator and recomputes the channel types.
  void SetSubEvaluator(std::uint32_t index, NiEvaluator* evaluator);
  // Channel 1 always a rotation; channels 0 and 2 from the translation and
  // scale sub-evaluators' own channel 0.
  void SetEvalChannelTypes();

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
  void ShutdownChannelScratchPadData(std::uint32_t channel, NiEvaluatorSPData* record) const override;
  void GetActiveTimeRange(float& begin, float& end) const override;
  void GuaranteeTimeRange(float start, float end) override;
  NiEvaluator* GetSequenceEvaluator(float start, float end) override;

  // Refreshes the sub-evaluators' values and writes the record's channel.
  static bool LookAtFill(float time, NiEvaluatorSPData* record);

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  // Both objects through the palette; false when a name is empty or not
  // found.
  bool FindObjects(NiAVObjectPalette* palette, NiAVObject*& lookAt, NiAVObject*& driven) const;

  std::uint16_t m_usFlags = 0;
  NiFixedString m_kLookAtObjectName;
  NiFixedString m_kDrivenObjectName;
  NiEvaluatorPtr m_aspEvaluators[SUB_COUNT];
};

using NiLookAtEvaluatorPtr = NiPointer<NiLookAtEvaluator>;
