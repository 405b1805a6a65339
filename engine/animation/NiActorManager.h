#pragma once
// A playing actor built from a .kfm description: it loads the model scene
// file and the animation files, owns the model's controller manager and
// moves the actor, frame by frame, towards the one target sequence the game
// asks for, along the transition the description defines from the current
// sequence (blend at matching text keys, morph, cross-fade, or a chain
// through intermediate sequences). Animation events (activated,
// deactivated, completed, text keys, end of sequence) reach one callback
// object at the time they occur, inside Update.
//
// A manager has no locks: it is used by one thread at a time, and may be
// created on a loading thread and handed over.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/animation/NiControllerManager.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiKFMTool.h"
#include "engine/animation/NiSequenceData.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiRefObject.h"

class NiActorManager : public NiRefObject, public NiSequenceData::ActivationCallback {
 public:
  using SequenceID = std::uint32_t;
  static constexpr SequenceID INVALID_SEQUENCE_ID = 0xFFFFFFFEu;  // -2
  static constexpr SequenceID ANY_SEQUENCE_ID = 0xFFFFFFFFu;      // -1
  static constexpr float INVALID_TIME = NiControllerSequence::INVALID;
  static constexpr float MAX_TIME = 3.4028235e38f;
  // An intermediate of a chain with no stay of its own leaves this long
  // before its "end" key.
  static constexpr float kChainEndLead = 0.0333f;

  enum EventType : std::int32_t {
    ANIM_ACTIVATED = 0,
    ANIM_DEACTIVATED = 1,
    ANIM_COMPLETED = 2,
    TEXT_KEY_EVENT = 3,
    END_OF_SEQUENCE = 4
  };
  enum TransitionState : std::int32_t { NO_TRANSITION = 0, BLENDING = 1, MORPHING = 2, CROSSFADING = 3 };

  class CallbackObject {
   public:
    virtual ~CallbackObject() = default;
    virtual void AnimActivated(NiActorManager* manager, SequenceID id, float currentTime,
                               float eventTime) = 0;
    virtual void AnimDeactivated(NiActorManager* manager, SequenceID id, float currentTime,
                                 float eventTime) = 0;
    virtual void AnimCompleted(NiActorManager* manager, SequenceID id, float currentTime,
                               float eventTime) = 0;
    virtual void TextKeyEvent(NiActorManager* manager, SequenceID id, const NiFixedString& textKey,
                              float currentTime, float eventTime) = 0;
    virtual void EndOfSequence(NiActorManager* manager, SequenceID id, float currentTime,
                               float eventTime) = 0;
  };

  // None when the .kfm file cannot be read or, loading now, the model
  // cannot be loaded or set up.
  static NiPointer<NiActorManager> Create(const char* kfmPath, bool cumulative = false,
                                          bool loadFilesNow = true, NiObjectStream* stream = nullptr);
  static NiPointer<NiActorManager> CreateFromTool(NiKFMTool* tool, const char* kfmPath,
                                                  bool cumulative = false, bool loadFilesNow = true,
                                                  NiObjectStream* stream = nullptr);

  NiActorManager(NiKFMTool* tool, bool cumulative);
  ~NiActorManager() override;

  bool LoadFiles(NiObjectStream& stream);
  bool SetModelRoot(NiAVObject* modelRoot);
  bool LoadSequences(NiObjectStream& stream);
  bool LoadSequence(SequenceID id, NiObjectStream& stream, bool loadFile);
  bool AddSequenceData(SequenceID id, NiSequenceData* data);
  void UnloadSequence(SequenceID id);

  bool SetTargetAnimation(SequenceID id);
  SequenceID GetTargetAnimation() const { return m_uiTargetID; }
  SequenceID GetCurrentAnimation() const { return m_uiCurrentID; }
  SequenceID GetNextAnimation() const { return m_uiNextID; }
  TransitionState GetTransitionState() const { return m_eTransitionState; }
  float GetTransitionStartTime() const { return m_fTransStartTime; }
  float GetTransitionEndTime() const { return m_fTransEndTime; }
  float GetNextEventTime() const { return m_fNextEventTime; }
  NiControllerSequence* GetCurrentSequence() const { return m_spCurSequence; }
  NiControllerSequence* GetNextSequence() const { return m_spNextSequence; }
  void Update(float time);
  void Reset();

  bool RegisterCallback(EventType type, SequenceID id, const char* textKey = nullptr);
  void UnregisterCallback(EventType type, SequenceID id, const char* textKey = nullptr);
  void SetCallbackObject(CallbackObject* callback) { m_pkCallbackObject = callback; }
  CallbackObject* GetCallbackObject() const { return m_pkCallbackObject; }

  NiKFMTool* GetKFMTool() const { return m_spKFMTool; }
  NiAVObject* GetNIFRoot() const { return m_spNIFRoot; }
  NiControllerManager* GetControllerManager() const { return m_spManager; }
  NiSequenceData* GetSequenceData(SequenceID id) const;
  SequenceID FindSequenceID(const char* name) const;

  // A sequence this manager started became inactive.
  void ActivationChanged(NiObject* sequence, std::uint32_t state) override;

 private:
  struct CallbackData {
    EventType m_eType;
    SequenceID m_uiID;
    NiFixedString m_kTextKey;
  };
  struct CallbackEvent {
    float m_fTime;
    EventType m_eType;
    SequenceID m_uiID;
    NiFixedString m_kTextKey;
  };

  void DeliverEvents();
  void Deliver(const CallbackEvent& event);
  void DeliverNow(EventType type, SequenceID id);
  void Reschedule();
  float Predict(const CallbackData& registration, SequenceID id);
  float PredictTextKey(SequenceID id, const NiFixedString& text);
  void StartBlendNow(float duration);
  void Listen(NiControllerSequence* sequence);

  NiKFMToolPtr m_spKFMTool;
  NiPointer<NiAVObject> m_spNIFRoot;
  NiControllerManagerPtr m_spManager;
  CallbackObject* m_pkCallbackObject = nullptr;
  bool m_bCumulative = false;

  SequenceID m_uiTargetID = INVALID_SEQUENCE_ID;
  float m_fTime = INVALID_TIME;
  float m_fNextEventTime = MAX_TIME;
  bool m_bReschedule = false;
  bool m_bWaitingForBlend = false;
  TransitionState m_eTransitionState = NO_TRANSITION;
  float m_fTransStartTime = MAX_TIME;
  float m_fTransEndTime = INVALID_TIME;
  float m_fSourceLocalTime = INVALID_TIME;
  NiFixedString m_kDestKey;
  float m_fBlendDuration = 0.0f;

  SequenceID m_uiCurrentID = INVALID_SEQUENCE_ID;
  NiControllerSequencePtr m_spCurSequence;
  SequenceID m_uiNextID = INVALID_SEQUENCE_ID;
  NiSequenceDataPtr m_spNextData;
  NiControllerSequencePtr m_spNextSequence;

  std::vector<SequenceID> m_kChainIDs;
  std::vector<float> m_kChainDurations;
  float m_fChainStepTime = INVALID_TIME;
  bool m_bChainActive = false;

  std::map<SequenceID, NiSequenceDataPtr> m_kSeqData;
  std::vector<CallbackData> m_kCallbacks;
  std::vector<CallbackEvent> m_kEvents;
  // The events delivered at the time m_fDeliveredAt.
  std::vector<CallbackEvent> m_kDelivered;
  float m_fDeliveredAt = INVALID_TIME;
};

using NiActorManagerPtr = NiPointer<NiActorManager>;
