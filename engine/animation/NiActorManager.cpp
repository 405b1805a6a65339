#include "engine/animation/NiActorManager.h"

#include <algorithm>
#include <string>

#include "engine/system/NiPath.h"

namespace {

NiFixedString EndKey() { return NiFixedString("end"); }

bool SameEvent(float time, NiActorManager::EventType type, NiActorManager::SequenceID id,
               const NiFixedString& key, float otherTime, NiActorManager::EventType otherType,
               NiActorManager::SequenceID otherID, const NiFixedString& otherKey) {
  return time == otherTime && type == otherType && id == otherID && key == otherKey;
}

}  // namespace

// --- Creation ---------------------------------------------------------------------------------

NiActorManagerPtr NiActorManager::Create(const char* kfmPath, bool cumulative, bool loadFilesNow,
                                         NiObjectStream* stream) {
  NiKFMToolPtr tool = new NiKFMTool;
  if (tool->LoadFile(kfmPath) != NiKFMTool::KFM_SUCCESS) return nullptr;
  return CreateFromTool(tool, kfmPath, cumulative, loadFilesNow, stream);
}

NiActorManagerPtr NiActorManager::CreateFromTool(NiKFMTool* tool, const char* kfmPath, bool cumulative,
                                                 bool loadFilesNow, NiObjectStream* stream) {
  if (tool == nullptr) return nullptr;
  if (kfmPath != nullptr) {
    NiPathParts parts;
    NiSplitPath(parts, kfmPath);
    const std::string folder = std::string(parts.m_acDrive) + parts.m_acDir;
    tool->SetBasePath(folder.c_str());
  }
  NiActorManagerPtr manager = new NiActorManager(tool, cumulative);
  if (loadFilesNow) {
    NiObjectStream temporary;
    if (!manager->LoadFiles(stream != nullptr ? *stream : temporary)) return nullptr;
  }
  return manager;
}

NiActorManager::NiActorManager(NiKFMTool* tool, bool cumulative)
    : m_spKFMTool(tool), m_bCumulative(cumulative) {}

NiActorManager::~NiActorManager() {
  if (m_spManager != nullptr) {
    // The controller manager lives on in the scene: none of its sequences
    // may call back into this manager.
    m_spManager->SetPoolLimit(0);
    for (std::uint32_t i = m_spManager->GetActiveSlotCount(); i-- > 0;) {
      if (NiControllerSequence* sequence = m_spManager->GetActiveSequenceAt(i)) {
        sequence->RemoveActivationCallback(this);
        m_spManager->RemoveSequence(sequence);
      }
    }
  }
  m_pkCallbackObject = nullptr;
  Reset();
}

bool NiActorManager::LoadFiles(NiObjectStream& stream) {
  const NiFixedString model = m_spKFMTool != nullptr ? m_spKFMTool->GetFullModelPath() : NiFixedString();
  if (!model.Exists() || !stream.Load(model) || stream.GetTopLevelObjectCount() == 0) return false;
  auto* root = NiDynamicCast<NiAVObject>(stream.GetTopLevelObjectAt(0));
  if (root == nullptr || !SetModelRoot(root)) return false;
  LoadSequences(stream);
  return true;
}

bool NiActorManager::SetModelRoot(NiAVObject* modelRoot) {
  if (modelRoot == nullptr || m_spKFMTool == nullptr || !m_spKFMTool->GetModelRootName().Exists())
    return false;
  NiAVObject* node = modelRoot->GetObjectByName(m_spKFMTool->GetModelRootName());
  if (node == nullptr) return false;
  Reset();
  NiControllerManagerPtr previous = m_spManager;
  m_spManager = new NiControllerManager(node, m_bCumulative);
  if (previous != nullptr) {
    for (std::uint32_t i = 0; i < previous->GetSequenceDataCount(); ++i) {
      NiSequenceData* data = previous->GetSequenceDataAt(i);
      if (data != nullptr && !data->GetTempData()) m_spManager->AddSequenceData(data);
    }
    previous->RemoveAllSequenceData();
  }
  m_spNIFRoot = modelRoot;
  return true;
}

bool NiActorManager::LoadSequences(NiObjectStream& stream) {
  if (m_spKFMTool == nullptr) return false;
  bool all = true;
  NiFixedString previous;
  for (SequenceID id : m_spKFMTool->GetSequenceIDs()) {
    const NiFixedString file = m_spKFMTool->GetFullSequenceFilename(id);
    const bool load = !(file == previous) || !previous.Exists();
    if (!LoadSequence(id, stream, load)) all = false;
    previous = file;
  }
  return all;
}

bool NiActorManager::LoadSequence(SequenceID id, NiObjectStream& stream, bool loadFile) {
  const NiKFMTool::Sequence* sequence = m_spKFMTool != nullptr ? m_spKFMTool->GetSequence(id) : nullptr;
  if (m_spManager == nullptr || sequence == nullptr) return false;
  if (loadFile) {
    const NiFixedString file = m_spKFMTool->GetFullSequenceFilename(id);
    if (!file.Exists() || !stream.Load(file)) return false;
  }
  NiSequenceDataPtr data =
      sequence->m_kSequenceName.Exists()
          ? NiSequenceData::FindInStream(stream, sequence->m_kSequenceName)
          : NiSequenceData::TakeFromStream(stream, static_cast<std::uint32_t>(sequence->m_iAnimIndex));
  return data != nullptr && AddSequenceData(id, data);
}

bool NiActorManager::AddSequenceData(SequenceID id, NiSequenceData* data) {
  UnloadSequence(id);
  if (m_spManager == nullptr || data == nullptr || !m_spManager->AddSequenceData(data)) return false;
  m_kSeqData[id] = data;
  return true;
}

void NiActorManager::UnloadSequence(SequenceID id) {
  auto it = m_kSeqData.find(id);
  if (it == m_kSeqData.end()) return;
  if (id == m_uiCurrentID || id == m_uiNextID || id == m_uiTargetID) Reset();
  if (m_spManager != nullptr) m_spManager->RemoveSequenceData(it->second);
  m_kSeqData.erase(it);
}

NiSequenceData* NiActorManager::GetSequenceData(SequenceID id) const {
  auto it = m_kSeqData.find(id);
  return it != m_kSeqData.end() ? it->second.Get() : nullptr;
}

NiActorManager::SequenceID NiActorManager::FindSequenceID(const char* name) const {
  if (name == nullptr) return INVALID_SEQUENCE_ID;
  const NiFixedString match(name);
  for (const auto& [id, data] : m_kSeqData)
    if (data->GetName() == match) return id;
  return INVALID_SEQUENCE_ID;
}

// --- Playing ------------------------------------------------------------------------------------

bool NiActorManager::SetTargetAnimation(SequenceID id) {
  if (id == m_uiTargetID) return true;
  if (id != INVALID_SEQUENCE_ID && m_kSeqData.find(id) == m_kSeqData.end()) return false;
  m_uiTargetID = id;
  m_bReschedule = true;
  return true;
}

void NiActorManager::Reset() {
  if (m_spManager != nullptr) m_spManager->DeactivateAll(0.0f);
  m_uiTargetID = INVALID_SEQUENCE_ID;
  m_uiCurrentID = INVALID_SEQUENCE_ID;
  m_uiNextID = INVALID_SEQUENCE_ID;
  m_fTime = INVALID_TIME;
  m_fNextEventTime = MAX_TIME;
  m_fTransStartTime = MAX_TIME;
  m_fTransEndTime = INVALID_TIME;
  m_fSourceLocalTime = INVALID_TIME;
  m_fChainStepTime = INVALID_TIME;
  m_eTransitionState = NO_TRANSITION;
  m_bReschedule = false;
  m_bWaitingForBlend = false;
  m_bChainActive = false;
  m_kDestKey = NiFixedString();
  m_spCurSequence = nullptr;
  m_spNextSequence = nullptr;
  m_spNextData = nullptr;
  m_kChainIDs.clear();
  m_kChainDurations.clear();
  m_kEvents.clear();
}

void NiActorManager::Listen(NiControllerSequence* sequence) {
  if (sequence != nullptr) sequence->AddActivationCallback(this);
}

void NiActorManager::StartBlendNow(float duration) {
  if (m_spCurSequence == nullptr) return;
  m_spNextSequence = m_spCurSequence->StartBlend(
      m_spNextData, duration, m_kDestKey.Exists() ? static_cast<const char*>(m_kDestKey) : nullptr, 0, 1.0f,
      1.0f, nullptr, -1.0f);
  Listen(m_spNextSequence);
}

void NiActorManager::Update(float time) {
  m_fTime = time;
  DeliverEvents();

  if (m_eTransitionState != NO_TRANSITION) {
    if (m_bWaitingForBlend && time >= m_fTransStartTime) {
      const float duration = m_fTransEndTime - m_fTransStartTime;
      StartBlendNow(duration);
      m_fTransStartTime = time;
      m_fTransEndTime = time + duration;
      m_bWaitingForBlend = false;
    }
    if (!(time > m_fTransEndTime)) return;
    NiControllerSequencePtr old = m_spCurSequence;
    if (old != nullptr && old->GetState() != NiControllerSequence::STATE_INACTIVE)
      old->Deactivate(0.0f, false, false, true);
    m_uiCurrentID = m_uiNextID;
    m_spCurSequence = m_spNextSequence;
    m_uiNextID = INVALID_SEQUENCE_ID;
    m_spNextData = nullptr;
    m_spNextSequence = nullptr;
    m_eTransitionState = NO_TRANSITION;
    m_bReschedule = true;
    return;
  }

  if (time > m_fNextEventTime) {
    m_bReschedule = false;
    Reschedule();
  }

  SequenceID wanted = m_uiTargetID;
  if (m_bChainActive) {
    if (m_fChainStepTime == INVALID_TIME) {
      if (m_kChainIDs.empty()) {
        m_bChainActive = false;
        return;
      }
      const SequenceID popped = m_kChainIDs.front();
      const float stay = m_kChainDurations.front();
      m_kChainIDs.erase(m_kChainIDs.begin());
      m_kChainDurations.erase(m_kChainDurations.begin());
      if (!m_kChainIDs.empty()) {
        float seconds = stay;
        if (stay == NiKFMTool::kMaxDuration) {
          const float end =
              m_spCurSequence != nullptr ? m_spCurSequence->GetTimeOfTextKey(EndKey(), time) : time;
          seconds = end == INVALID_TIME ? 0.0f : std::max(end - time - kChainEndLead, 0.0f);
        }
        m_fChainStepTime = time + seconds;
        return;
      }
      m_bChainActive = false;
      m_fChainStepTime = INVALID_TIME;
      wanted = popped;
    } else {
      if (!(time > m_fChainStepTime)) return;
      wanted = m_kChainIDs.front();
      m_fChainStepTime = INVALID_TIME;
    }
  }

  if (wanted == m_uiCurrentID) {
    if (m_bReschedule) {
      m_bReschedule = false;
      Reschedule();
    }
    return;
  }
  if (wanted == INVALID_SEQUENCE_ID) {
    DeliverNow(ANIM_DEACTIVATED, m_uiCurrentID);
    m_uiCurrentID = INVALID_SEQUENCE_ID;
    NiControllerSequencePtr current = m_spCurSequence;
    m_spCurSequence = nullptr;
    if (current != nullptr) current->Deactivate(0.0f, false, false, true);
    return;
  }
  NiSequenceData* data = GetSequenceData(wanted);
  if (m_uiCurrentID == INVALID_SEQUENCE_ID) {
    if (data == nullptr || m_spManager == nullptr) return;
    m_spCurSequence = m_spManager->ActivateSequence(data, 0, 1.0f, 0.0f, nullptr, -1.0f, 0.0f);
    if (m_spCurSequence == nullptr) return;
    m_uiCurrentID = wanted;
    Listen(m_spCurSequence);
    DeliverNow(ANIM_ACTIVATED, wanted);
    m_spManager->Update(time);
    m_bReschedule = false;
    Reschedule();
    DeliverEvents();
    return;
  }

  const NiKFMTool::Transition* transition =
      m_spKFMTool != nullptr ? m_spKFMTool->GetTransition(m_uiCurrentID, wanted) : nullptr;
  if (transition == nullptr || m_spCurSequence == nullptr) return;
  if (transition->m_eType == NiKFMTool::TYPE_CHAIN) {
    m_kChainIDs.clear();
    m_kChainDurations.clear();
    for (const NiKFMTool::ChainInfo& info : transition->m_kChainInfo) {
      m_kChainIDs.push_back(info.m_uiSequenceID);
      m_kChainDurations.push_back(info.m_fDuration);
    }
    m_kChainIDs.push_back(wanted);
    m_kChainDurations.push_back(NiKFMTool::kMaxDuration);
    wanted = m_kChainIDs.front();
    data = GetSequenceData(wanted);
    transition = m_spKFMTool->GetTransition(m_uiCurrentID, wanted);
    m_fChainStepTime = INVALID_TIME;
    m_bChainActive = true;
    if (transition == nullptr || transition->m_eType == NiKFMTool::TYPE_CHAIN) {
      m_bChainActive = false;
      return;
    }
  }
  if (data == nullptr) return;
  m_fTransStartTime = time;
  m_kDestKey = NiFixedString();
  if (transition->m_eType == NiKFMTool::TYPE_BLEND && !transition->m_kBlendPairs.empty()) {
    m_spCurSequence->Update(time, 0, false);
    m_fTransStartTime = MAX_TIME;
    for (const NiKFMTool::BlendPair& pair : transition->m_kBlendPairs) {
      if (!pair.m_kStartKey.Exists()) {
        m_fTransStartTime = time;
        m_kDestKey = pair.m_kTargetKey;
        break;
      }
      const float at = m_spCurSequence->GetTimeOfTextKey(pair.m_kStartKey, time);
      if (at != INVALID_TIME && at >= time && at < m_fTransStartTime) {
        m_fTransStartTime = at;
        m_kDestKey = pair.m_kTargetKey;
      }
    }
  }
  m_fTransEndTime = m_fTransStartTime + transition->m_fDuration;
  m_spNextData = data;
  m_spNextSequence = nullptr;
  switch (transition->m_eType) {
    case NiKFMTool::TYPE_BLEND:
      m_fSourceLocalTime = m_spCurSequence->GetLastScaledTime();
      if (m_fTransStartTime == time) {
        StartBlendNow(transition->m_fDuration);
      } else {
        m_bWaitingForBlend = true;
        m_fSourceLocalTime += m_spCurSequence->ScaleTime(m_fTransStartTime - time, false);
      }
      m_eTransitionState = BLENDING;
      break;
    case NiKFMTool::TYPE_MORPH:
      m_fSourceLocalTime = m_spCurSequence->GetLastScaledTime();
      m_spNextSequence = m_spCurSequence->StartMorph(data, transition->m_fDuration, 0, 1.0f, 1.0f, -1.0f);
      Listen(m_spNextSequence);
      m_eTransitionState = MORPHING;
      break;
    case NiKFMTool::TYPE_CROSSFADE:
      m_spNextSequence = m_spManager->CrossFade(m_spCurSequence, data, transition->m_fDuration, 0, 1.0f);
      Listen(m_spNextSequence);
      m_eTransitionState = CROSSFADING;
      break;
    default:
      break;
  }
  m_uiNextID = wanted;
  m_bReschedule = true;
  Reschedule();
}

void NiActorManager::ActivationChanged(NiObject* object, std::uint32_t state) {
  if (state != NiControllerSequence::STATE_INACTIVE) return;
  auto* sequence = static_cast<NiControllerSequence*>(object);
  SequenceID id = INVALID_SEQUENCE_ID;
  if (sequence == m_spNextSequence)
    id = m_uiNextID;
  else if (sequence == m_spCurSequence)
    id = m_uiCurrentID;
  if (id != INVALID_SEQUENCE_ID) DeliverNow(ANIM_COMPLETED, id);
  sequence->RemoveActivationCallback(this);
}

// --- Events -----------------------------------------------------------------------------------

bool NiActorManager::RegisterCallback(EventType type, SequenceID id, const char* textKey) {
  const bool needsKey = type == TEXT_KEY_EVENT;
  if (needsKey && (textKey == nullptr || textKey[0] == '\0')) return false;
  UnregisterCallback(type, id, textKey);
  m_kCallbacks.push_back({type, id, needsKey ? NiFixedString(textKey) : NiFixedString()});
  m_bReschedule = true;
  return true;
}

void NiActorManager::UnregisterCallback(EventType type, SequenceID id, const char* textKey) {
  const NiFixedString key =
      type == TEXT_KEY_EVENT && textKey != nullptr ? NiFixedString(textKey) : NiFixedString();
  auto same = std::find_if(m_kCallbacks.begin(), m_kCallbacks.end(), [&](const CallbackData& c) {
    return c.m_eType == type && c.m_uiID == id && c.m_kTextKey == key;
  });
  if (same != m_kCallbacks.end()) m_kCallbacks.erase(same);
  m_kEvents.erase(std::remove_if(m_kEvents.begin(), m_kEvents.end(),
                                 [&](const CallbackEvent& e) {
                                   return e.m_eType == type && (id == ANY_SEQUENCE_ID || e.m_uiID == id) &&
                                          e.m_kTextKey == key;
                                 }),
                  m_kEvents.end());
}

void NiActorManager::Deliver(const CallbackEvent& event) {
  CallbackObject* callback = m_pkCallbackObject;
  if (callback == nullptr) return;
  switch (event.m_eType) {
    case ANIM_ACTIVATED:
      callback->AnimActivated(this, event.m_uiID, m_fTime, event.m_fTime);
      break;
    case ANIM_DEACTIVATED:
      callback->AnimDeactivated(this, event.m_uiID, m_fTime, event.m_fTime);
      break;
    case ANIM_COMPLETED:
      callback->AnimCompleted(this, event.m_uiID, m_fTime, event.m_fTime);
      break;
    case TEXT_KEY_EVENT:
      callback->TextKeyEvent(this, event.m_uiID, event.m_kTextKey, m_fTime, event.m_fTime);
      break;
    case END_OF_SEQUENCE:
      callback->EndOfSequence(this, event.m_uiID, m_fTime, event.m_fTime);
      break;
  }
}

void NiActorManager::DeliverNow(EventType type, SequenceID id) {
  if (m_pkCallbackObject == nullptr || id == INVALID_SEQUENCE_ID) return;
  for (std::size_t i = 0; i < m_kCallbacks.size(); ++i) {
    const CallbackData registration = m_kCallbacks[i];
    if (registration.m_eType == type && (registration.m_uiID == id || registration.m_uiID == ANY_SEQUENCE_ID))
      Deliver({m_fTime, type, id, NiFixedString()});
  }
}

void NiActorManager::DeliverEvents() {
  if (m_pkCallbackObject == nullptr || m_kEvents.empty()) return;
  bool delivered = false;
  if (m_fDeliveredAt != m_fTime) {
    m_kDelivered.clear();
    m_fDeliveredAt = m_fTime;
  }
  while (!m_kEvents.empty() && m_kEvents.front().m_fTime <= m_fTime) {
    const CallbackEvent event = m_kEvents.front();
    m_kDelivered.push_back(event);
    Deliver(event);
    delivered = true;
    // A callback may have changed the list: the event leaves it only when
    // it is still at the front.
    if (!m_kEvents.empty()) {
      const CallbackEvent& front = m_kEvents.front();
      if (SameEvent(front.m_fTime, front.m_eType, front.m_uiID, front.m_kTextKey, event.m_fTime,
                    event.m_eType, event.m_uiID, event.m_kTextKey))
        m_kEvents.erase(m_kEvents.begin());
    }
  }
  if (delivered || m_kEvents.empty()) m_bReschedule = true;
}

void NiActorManager::Reschedule() {
  m_kEvents.clear();
  for (const CallbackData& registration : m_kCallbacks) {
    auto add = [&](SequenceID id) {
      const float at = Predict(registration, id);
      if (at == INVALID_TIME) return;
      // An event delivered in this update is not predicted again for the
      // same moment.
      if (at == m_fDeliveredAt) {
        for (const CallbackEvent& done : m_kDelivered)
          if (SameEvent(done.m_fTime, done.m_eType, done.m_uiID, done.m_kTextKey, at, registration.m_eType,
                        id, registration.m_kTextKey))
            return;
      }
      auto later = std::find_if(m_kEvents.begin(), m_kEvents.end(),
                                [&](const CallbackEvent& e) { return e.m_fTime > at; });
      m_kEvents.insert(later, {at, registration.m_eType, id, registration.m_kTextKey});
    };
    if (registration.m_uiID == ANY_SEQUENCE_ID) {
      for (const auto& [id, data] : m_kSeqData) add(id);
    } else {
      add(registration.m_uiID);
    }
  }
  m_fNextEventTime = m_kEvents.empty() ? MAX_TIME : m_kEvents.front().m_fTime;
}

float NiActorManager::Predict(const CallbackData& registration, SequenceID id) {
  if (id == INVALID_SEQUENCE_ID) return INVALID_TIME;
  switch (registration.m_eType) {
    case ANIM_ACTIVATED:
      return id == m_uiNextID && m_eTransitionState != NO_TRANSITION ? m_fTransEndTime : INVALID_TIME;
    case ANIM_DEACTIVATED:
      return id == m_uiCurrentID && m_eTransitionState != NO_TRANSITION && m_fTransStartTime > m_fTime
                 ? m_fTransStartTime
                 : INVALID_TIME;
    case TEXT_KEY_EVENT:
      return PredictTextKey(id, registration.m_kTextKey);
    case END_OF_SEQUENCE:
      return PredictTextKey(id, EndKey());
    default:
      return INVALID_TIME;
  }
}

float NiActorManager::PredictTextKey(SequenceID id, const NiFixedString& text) {
  if (!text.Exists() || m_fTime == INVALID_TIME) return INVALID_TIME;
  NiControllerSequence* sequence = nullptr;
  if (id == m_uiCurrentID)
    sequence = m_spCurSequence;
  else if (id == m_uiNextID)
    sequence = m_spNextSequence;
  if (sequence == nullptr || sequence->GetState() == NiControllerSequence::STATE_INACTIVE)
    return INVALID_TIME;
  const float at = sequence->GetTimeOfTextKey(text, m_fTime);
  if (at == INVALID_TIME || at < m_fTime) return INVALID_TIME;
  if (id == m_uiCurrentID) {
    if (at == m_fTime && sequence->FindTextKeyTime(text) == sequence->GetDuration()) return INVALID_TIME;
    if (m_eTransitionState != NO_TRANSITION && at > m_fTransStartTime) return INVALID_TIME;
  }
  return at;
}
