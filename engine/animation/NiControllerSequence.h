#pragma once
// One playing instance of a sequence data on a controller manager: its
// priority and weight, its own time base (offset from the manager's time,
// frequency, loop or clamp), the ease-in/out, transition and morph state,
// and the pose buffer and scratch pad it evaluates into. Sequences are
// made and pooled by their manager (ActivateSequence, CrossFade); callers
// hold the returned sequence to change its state, blend or morph to another
// clip, or ask when a text key will be reached. Sequences are not stored.
//
// Local time = manager time + offset; ScaleTime integrates the local time
// over frequency changes and wraps or clamps it into the duration.
#include <cstdint>
#include <vector>

#include "engine/animation/NiPoseBuffer.h"
#include "engine/animation/NiQuatTransform.h"
#include "engine/animation/NiScratchPad.h"
#include "engine/animation/NiSequenceData.h"
#include "engine/animation/NiTextKeyExtraData.h"
#include "engine/main/object/NiObject.h"

class NiControllerManager;

class NiControllerSequence : public NiObject {
  NiDeclareType

      public : enum AnimState : std::uint32_t {
        STATE_INACTIVE = 0,
        STATE_PLAYING = 1,
        STATE_EASE_IN = 2,
        STATE_EASE_OUT = 3,
        STATE_TRANSITION_OUT = 4,
        STATE_TRANSITION_IN = 5,
        STATE_MORPH_OUT = 6
      };
  static constexpr float INVALID = NiQuatTransform::INVALID;
  using ActivationCallback = NiSequenceData::ActivationCallback;

  NiControllerSequence() = default;
  ~NiControllerSequence() override;

  // Playing from the inactive state. `partner` (time-sync) must share the
  // morph keys and not lead back here; `destFrame` (INVALID: none) is a
  // local time to start from.
  bool Activate(std::int32_t priority, float weight, float easeIn, NiControllerSequence* partner,
                float destFrame, bool transition, bool processCallbacks);
  // Easing or transitioning out over `easeOut` seconds, or stopping at once
  // (keeping the offset so a later activation runs on) for 0.
  bool Deactivate(float easeOut, bool transition, bool holdFrame, bool processCallbacks);
  void Update(float time, std::int16_t lod, bool evaluate);
  float ScaleTime(float time, bool store);
  // ScaleTime without storing; `unwrapped` receives the time before wrapping.
  float ComputeScaledTime(float time, float& unwrapped) const;

  float FindTextKeyTime(const char* text) const;
  // The manager time at which the sequence next reaches a key of that text
  // (INVALID for none), seen from manager time `time`.
  float GetTimeOfTextKey(const char* text, float time);
  bool HasMatchingMorphKeys(const NiControllerSequence* other) const;
  // This sequence's time for `otherTime` (local) of `other`, by morph keys.
  float MapMorphTime(const NiControllerSequence* other, float otherTime) const;

  // Blends from this (active) sequence into `data` over `duration`: the
  // destination starts frozen at `destFrame` and plays on from there.
  NiControllerSequence* StartBlend(NiSequenceData* data, float duration, float destFrame,
                                   std::int32_t priority, float sourceWeight, float destWeight,
                                   NiControllerSequence* timeSync, float frequency);
  // The same, starting at the destination's key of that text (0 without).
  NiControllerSequence* StartBlend(NiSequenceData* data, float duration, const char* destFrameText,
                                   std::int32_t priority, float sourceWeight, float destWeight,
                                   NiControllerSequence* timeSync, float frequency);
  // Morphs from this (active) sequence into `data`: the two clips are
  // aligned by their "morph:" keys; null when they share none.
  NiControllerSequence* StartMorph(NiSequenceData* data, float duration, std::int32_t priority,
                                   float sourceWeight, float destWeight, float frequency);
  void ReleaseResources();
  // True when following partners from other's partner on reaches this.
  bool IsInPartnerChain(const NiControllerSequence* other) const;

  void AddActivationCallback(ActivationCallback* callback);
  void RemoveActivationCallback(ActivationCallback* callback);
  std::uint32_t GetActivationCallbackCount() const { return static_cast<std::uint32_t>(m_kCallbacks.size()); }

  std::uint32_t GetSerial() const { return m_uiSerial; }
  NiControllerManager* GetOwner() const { return m_pkOwner; }
  NiSequenceData* GetSequenceData() const { return m_spSeqData; }
  NiPoseBuffer* GetPoseBuffer() const { return m_spPoseBuffer; }
  NiScratchPad* GetScratchPad() const { return m_spScratchPad; }
  NiTextKeyExtraData* GetTextKeys() const { return m_spTextKeys; }
  std::int32_t GetPriority() const { return m_iPriority; }
  void SetPriority(std::int32_t priority) { m_iPriority = priority; }
  float GetWeight() const { return m_fWeight; }
  void SetWeight(float weight) { m_fWeight = weight < 0.0f ? 0.0f : weight; }
  float GetTransitionSpinner() const { return m_fTransSpinner; }
  float GetEaseSpinner() const { return m_fEaseSpinner; }
  float GetSpinnedWeight() const { return m_fEaseSpinner * m_fTransSpinner * m_fWeight; }
  float GetDuration() const { return m_fDuration; }
  NiSequenceData::CycleType GetCycleType() const {
    return static_cast<NiSequenceData::CycleType>(m_eCycleType);
  }
  void SetCycleType(NiSequenceData::CycleType type) { m_eCycleType = type; }
  float GetFrequency() const { return m_fFrequency; }
  void SetFrequency(float frequency) { m_fFrequency = frequency; }
  float GetLastTime() const { return m_fLastTime; }
  float GetLastScaledTime() const { return m_fLastScaledTime; }
  AnimState GetState() const { return static_cast<AnimState>(m_eState); }
  float GetOffset() const { return m_fOffset; }
  void SetOffset(float offset) { m_fOffset = offset; }
  float GetStartTime() const { return m_fStartTime; }
  float GetEndTime() const { return m_fEndTime; }
  float GetDestFrame() const { return m_fDestFrame; }
  bool GetHoldDestFrame() const { return m_bHoldDestFrame; }
  NiControllerSequence* GetPartner() const { return m_spPartner; }

 private:
  friend class NiControllerManager;

  // Every callback is told the new state; an inactive sequence then forgets
  // its callbacks.
  void NotifyCallbacks();
  // The morph-aligned local time of this sequence when its partner stands
  // at manager time `time`.
  float PartnerLocalTime(float time) const;

  std::uint32_t m_uiSerial = 0;
  NiControllerManager* m_pkOwner = nullptr;
  NiPoseBufferPtr m_spPoseBuffer;
  NiScratchPadPtr m_spScratchPad;
  NiSequenceDataPtr m_spSeqData;
  NiTextKeyExtraDataPtr m_spTextKeys;
  std::int32_t m_iPriority = 0;
  float m_fWeight = 1.0f;
  float m_fTransSpinner = 0.0f;
  float m_fEaseSpinner = 0.0f;
  float m_fDuration = 0.0f;
  std::uint32_t m_eCycleType = NiSequenceData::LOOP;
  float m_fFrequency = 1.0f;
  float m_fLastTime = INVALID;
  float m_fLastUnwrappedTime = INVALID;
  float m_fLastScaledTime = INVALID;
  std::uint32_t m_eState = STATE_INACTIVE;
  float m_fOffset = INVALID;
  float m_fStartTime = INVALID;
  float m_fEndTime = INVALID;
  float m_fDestFrame = INVALID;
  bool m_bHoldDestFrame = false;
  NiPointer<NiControllerSequence> m_spPartner;
  std::vector<ActivationCallback*> m_kCallbacks;
};

using NiControllerSequencePtr = NiPointer<NiControllerSequence>;
