#pragma once
// The stored, shareable description of one animation clip: a named list of
// evaluators, the text keys that mark events in it, its duration, cycle
// type and frequency, and the name of the accumulation root. It holds no
// playback state; many characters can play one data at once.
//
// Files from 20.5.0.2 store evaluator links. Older files store the clip as
// a controller sequence of interpolator blocks with identities ("NiControllerSequence"
// loads into this class); identities stored as string-palette offsets are
// turned into texts after linking. Files older than 10.1.0.113 carry no
// palette for those offsets and are refused.
#include <cstdint>

#include "engine/animation/NiEvaluator.h"
#include "engine/animation/NiInterpolator.h"
#include "engine/animation/NiStringPalette.h"
#include "engine/animation/NiTextKeyExtraData.h"
#include "engine/main/object/NiObject.h"
#include "engine/system/NiFixedString.h"

class NiAVObjectPalette;
class NiObjectStream;

class NiSequenceData : public NiObject {
  NiDeclareType

      public : enum CycleType : std::uint32_t {
        LOOP = 0,
        REVERSE = 1,
        CLAMP = 2
      };
  // Accumulation flag: the data is temporary (not saved by its manager).
  static constexpr std::uint32_t TEMP_DATA = 0x4000;

  // Receives a sequence's activation changes; a manager copies the
  // callbacks registered for it (or for every manager) into the sequences
  // it activates.
  class ActivationCallback {
   public:
    virtual ~ActivationCallback() = default;
    virtual void ActivationChanged(NiObject* sequence, std::uint32_t state) = 0;
  };
  struct CallbackPair {
    ActivationCallback* m_pkCallback = nullptr;
    NiObject* m_pkManager = nullptr;
  };

  NiSequenceData();
  ~NiSequenceData() override;

  const NiFixedString& GetName() const { return m_kName; }
  void SetName(const NiFixedString& name) { m_kName = name; }
  std::uint32_t GetNumEvaluators() const { return m_uiNumEvaluators; }
  std::uint32_t GetEvaluatorCapacity() const { return m_uiEvaluatorArraySize; }
  NiEvaluator* GetEvaluatorAt(std::uint32_t index) const {
    return index < m_uiNumEvaluators ? m_pspEvaluatorArray[index].Get() : nullptr;
  }
  // Appends an evaluator (the array grows as needed); null is ignored.
  void AddEvaluator(NiEvaluator* evaluator);
  // Exactly `size` slots, keeping the first min(capacity, size) references;
  // the count is clamped to the new size.
  void ResizeEvaluatorArray(std::uint32_t size);
  NiTextKeyExtraData* GetTextKeys() const { return m_spTextKeys; }
  void SetTextKeys(NiTextKeyExtraData* keys) { m_spTextKeys = keys; }
  float GetDuration() const { return m_fDuration; }
  void SetDuration(float duration) { m_fDuration = duration; }
  CycleType GetCycleType() const { return static_cast<CycleType>(m_eCycleType); }
  void SetCycleType(CycleType type) { m_eCycleType = type; }
  float GetFrequency() const { return m_fFrequency; }
  void SetFrequency(float frequency) { m_fFrequency = frequency; }
  const NiFixedString& GetAccumRootName() const { return m_kAccumRootName; }
  void SetAccumRootName(const NiFixedString& name) { m_kAccumRootName = name; }
  std::uint32_t GetAccumFlags() const { return m_uiAccumFlags; }
  void SetAccumFlags(std::uint32_t flags) { m_uiAccumFlags = flags; }
  bool GetTempData() const { return (m_uiAccumFlags & TEMP_DATA) != 0; }

  void AddActivationCallback(ActivationCallback* callback, NiObject* manager);
  // Removes the manager's pairs (and only those of `callback` when given).
  void RemoveActivationCallbacks(NiObject* manager, ActivationCallback* callback = nullptr);
  std::uint32_t GetActivationCallbackCount() const { return m_uiNumCallbacks; }
  const CallbackPair& GetActivationCallbackAt(std::uint32_t index) const { return m_pkCallbacks[index]; }

  // -3.4028235e38 for an empty text or no matching key; else the time of
  // the first key whose text is the same interned string.
  float FindTextKeyTime(const char* text) const;
  float ScaleTime(float time) const;
  bool HasMatchingMorphKeys(const NiTextKeyExtraData* other) const;
  // The time in this data that corresponds by morph keys to `time` in
  // `other` (callers test HasMatchingMorphKeys first).
  float MapMorphTime(const NiSequenceData* other, float time) const;
  // The same on bare key sets: the time in `mine` (of length `duration`)
  // for the scaled time `otherScaled` of `other` (of length
  // `otherDuration`).
  static float MapMorphTime(const NiTextKeyExtraData* mine, float duration, const NiTextKeyExtraData* other,
                            float otherDuration, float otherScaled);
  // Both sets hold morph keys and every morph key of each is in the other.
  static bool MorphKeysMatch(const NiTextKeyExtraData* mine, const NiTextKeyExtraData* other);
  // Reorders the evaluators by kind, dropping empty entries.
  void SortEvaluatorsByKind();
  // Bytes of scratch pad the data needs; `uniqueBasisCount` counts the
  // distinct B-spline bases.
  std::uint32_t ComputeScratchPadSize(bool cumulative, NiAVObjectPalette* palette,
                                      std::uint32_t& uniqueBasisCount) const;

  // The first top-level object of a loaded stream that is sequence data
  // with that name, or the top-level object at an index when it is sequence
  // data; a new reference or null.
  static NiPointer<NiSequenceData> FindInStream(const NiObjectStream& stream, const char* name);
  static NiPointer<NiSequenceData> TakeFromStream(const NiObjectStream& stream, std::uint32_t index);

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;
  void FixUpCopy(NiCloneContext& context) override;
  // The conversion of older data after linking.
  void AfterLinks(NiObjectStream& stream) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  struct LegacyBlock {
    NiInterpolatorPtr m_spInterpolator;
    IDTag m_kIDTag;
    std::uint32_t m_auiOffsets[5] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
  };
  void FreeLegacy();

  NiFixedString m_kName;
  std::uint32_t m_uiEvaluatorArraySize = 0;
  std::uint32_t m_uiNumEvaluators = 0;
  NiEvaluatorPtr* m_pspEvaluatorArray = nullptr;
  NiTextKeyExtraDataPtr m_spTextKeys;
  float m_fDuration = 0.0f;
  std::uint32_t m_eCycleType = LOOP;
  float m_fFrequency = 1.0f;
  CallbackPair* m_pkCallbacks = nullptr;
  std::uint32_t m_uiNumCallbacks = 0;
  std::uint32_t m_uiCallbackCapacity = 0;
  NiFixedString m_kAccumRootName;
  std::uint32_t m_uiAccumFlags = 0;
  NiStringPalettePtr m_spLegacyPalette;
  LegacyBlock* m_pkLegacyBlocks = nullptr;
  std::uint32_t m_uiNumLegacyBlocks = 0;
  std::uint32_t m_uiLoadVersion = 0;
};

using NiSequenceDataPtr = NiPointer<NiSequenceData>;
