#include "engine/animation/NiControllerSequence.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/NiControllerManager.h"

NiImplementType(NiControllerSequence, NiObject);

NiControllerSequence::~NiControllerSequence() { ReleaseResources(); }

void NiControllerSequence::AddActivationCallback(ActivationCallback* callback) {
  if (callback == nullptr) return;
  if (std::find(m_kCallbacks.begin(), m_kCallbacks.end(), callback) == m_kCallbacks.end())
    m_kCallbacks.push_back(callback);
}

void NiControllerSequence::RemoveActivationCallback(ActivationCallback* callback) {
  auto it = std::find(m_kCallbacks.begin(), m_kCallbacks.end(), callback);
  if (it != m_kCallbacks.end()) m_kCallbacks.erase(it);
}

void NiControllerSequence::NotifyCallbacks() {
  // A callback may remove itself (or others) while it is told; walk a copy
  // of the list by index against the live list.
  NiControllerSequencePtr keep = this;
  for (std::size_t i = 0; i < m_kCallbacks.size();) {
    ActivationCallback* callback = m_kCallbacks[i];
    callback->ActivationChanged(this, m_eState);
    if (i < m_kCallbacks.size() && m_kCallbacks[i] == callback) ++i;
  }
  if (m_eState == STATE_INACTIVE) m_kCallbacks.clear();
}

float NiControllerSequence::ComputeScaledTime(float time, float& unwrapped) const {
  unwrapped = m_fLastTime != INVALID ? m_fFrequency * (time - m_fLastTime) + m_fLastUnwrappedTime
                                     : m_fFrequency * time;
  float scaled = unwrapped;
  if (m_eCycleType == NiSequenceData::LOOP) {
    if (m_fDuration == 0.0f) {
      scaled = 0.0f;
    } else if (scaled != m_fDuration) {
      scaled = std::fmod(scaled, m_fDuration);
      if (scaled < 0.0f) scaled += m_fDuration;
    }
  }
  if (!(scaled >= 0.0f)) scaled = 0.0f;
  if (scaled > m_fDuration) scaled = m_fDuration;
  return scaled;
}

float NiControllerSequence::ScaleTime(float time, bool store) {
  float unwrapped = 0.0f;
  const float scaled = ComputeScaledTime(time, unwrapped);
  if (store) {
    m_fLastUnwrappedTime = unwrapped;
    m_fLastTime = time;
    m_fLastScaledTime = scaled;
  }
  return scaled;
}

bool NiControllerSequence::IsInPartnerChain(const NiControllerSequence* other) const {
  // A chain that loops back on itself ends after as many steps as a chain
  // can hold distinct sequences; 64 is far beyond any real one.
  const NiControllerSequence* walk = other != nullptr ? other->m_spPartner.Get() : nullptr;
  for (std::uint32_t steps = 0; walk != nullptr && steps < 64; ++steps) {
    if (walk == this) return true;
    walk = walk->m_spPartner;
  }
  return false;
}

bool NiControllerSequence::HasMatchingMorphKeys(const NiControllerSequence* other) const {
  return other != nullptr && NiSequenceData::MorphKeysMatch(m_spTextKeys, other->m_spTextKeys);
}

float NiControllerSequence::MapMorphTime(const NiControllerSequence* other, float otherTime) const {
  if (other == nullptr) return 0.0f;
  float unwrapped = 0.0f;
  return NiSequenceData::MapMorphTime(m_spTextKeys, m_fDuration, other->m_spTextKeys, other->m_fDuration,
                                      other->ComputeScaledTime(otherTime, unwrapped));
}

bool NiControllerSequence::Activate(std::int32_t priority, float weight, float easeIn,
                                    NiControllerSequence* partner, float destFrame, bool transition,
                                    bool processCallbacks) {
  if (m_eState != STATE_INACTIVE) return false;
  m_spPartner = nullptr;
  if (partner != nullptr) {
    if (partner->m_spPartner == this || IsInPartnerChain(partner)) return false;
    if (!HasMatchingMorphKeys(partner)) return false;
    m_spPartner = partner;
  }
  m_fWeight = weight < 0.0f ? 0.0f : weight;
  m_iPriority = priority;
  if (easeIn > 0.0f) {
    m_fStartTime = INVALID;
    m_fEndTime = easeIn;
    m_eState = transition ? STATE_TRANSITION_IN : STATE_EASE_IN;
  } else {
    m_eState = STATE_PLAYING;
  }
  if (destFrame != INVALID) {
    m_fOffset = INVALID;
    m_fDestFrame = destFrame / m_fFrequency;
  }
  m_fLastTime = INVALID;
  if (processCallbacks) NotifyCallbacks();
  return true;
}

bool NiControllerSequence::Deactivate(float easeOut, bool transition, bool holdFrame, bool processCallbacks) {
  if (m_eState == STATE_INACTIVE) return false;
  m_bHoldDestFrame = false;
  if (easeOut > 0.0f) {
    if (transition) {
      m_eState = STATE_TRANSITION_OUT;
      if (holdFrame) {
        m_bHoldDestFrame = true;
        if (m_fDestFrame == INVALID)
          m_fDestFrame = m_fLastScaledTime != INVALID ? m_fLastScaledTime / m_fFrequency : 0.0f;
      }
    } else {
      m_eState = STATE_EASE_OUT;
    }
    m_fStartTime = INVALID;
    m_fEndTime = easeOut;
  } else {
    // The local time runs on: a later activation without a destination
    // frame continues where this one would have been.
    if (m_fLastTime != INVALID && m_fOffset != INVALID && m_fLastUnwrappedTime != INVALID)
      m_fOffset = m_fOffset + m_fLastUnwrappedTime / m_fFrequency - m_fLastTime;
    m_eState = STATE_INACTIVE;
    m_spPartner = nullptr;
    m_fDestFrame = INVALID;
  }
  if (processCallbacks) NotifyCallbacks();
  return true;
}

float NiControllerSequence::PartnerLocalTime(float time) const {
  return MapMorphTime(m_spPartner, time + m_spPartner->m_fOffset) / m_fFrequency;
}

void NiControllerSequence::Update(float time, std::int16_t lod, bool evaluate) {
  if (m_eState == STATE_INACTIVE) return;
  if (m_fOffset == INVALID) m_fOffset = -time;
  if (m_fDestFrame != INVALID && !m_bHoldDestFrame) {
    m_fOffset += m_fDestFrame;
    m_fDestFrame = INVALID;
  }
  if (m_fStartTime == INVALID) {
    m_fStartTime = time;
    m_fEndTime = time + m_fEndTime;
  }
  m_fEaseSpinner = 1.0f;
  m_fTransSpinner = 1.0f;
  const float span = m_fEndTime - m_fStartTime;
  switch (m_eState) {
    case STATE_EASE_IN:
      if (time < m_fEndTime) {
        m_fEaseSpinner = (time - m_fStartTime) / span;
      } else {
        m_eState = STATE_PLAYING;
        NotifyCallbacks();
      }
      break;
    case STATE_TRANSITION_IN:
      if (time < m_fEndTime) {
        m_fTransSpinner = (time - m_fStartTime) / span;
      } else {
        m_eState = STATE_PLAYING;
        if (m_fDestFrame != INVALID) {
          m_bHoldDestFrame = false;
          m_fOffset = m_fDestFrame - time;
          m_fDestFrame = INVALID;
        }
        NotifyCallbacks();
      }
      break;
    case STATE_MORPH_OUT:
      if (m_spPartner != nullptr)
        m_spPartner->m_fOffset =
            m_spPartner->MapMorphTime(this, time + m_fOffset) / m_spPartner->m_fFrequency - time;
      m_eState = STATE_TRANSITION_OUT;
      [[fallthrough]];
    case STATE_TRANSITION_OUT:
    case STATE_EASE_OUT:
      if (time < m_fEndTime) {
        const float spinner = (m_fEndTime - time) / span;
        (m_eState == STATE_EASE_OUT ? m_fEaseSpinner : m_fTransSpinner) = spinner;
      } else {
        Deactivate(0.0f, false, false, true);
        return;
      }
      break;
    default:
      break;
  }
  if (!evaluate) return;
  float local;
  if (m_fDestFrame != INVALID) {
    local = m_fDestFrame;
  } else if (m_spPartner != nullptr) {
    if (time + m_spPartner->m_fOffset != m_spPartner->m_fLastTime) m_spPartner->Update(time, lod, false);
    local = PartnerLocalTime(time);
  } else {
    local = time + m_fOffset;
  }
  const float scaled = ScaleTime(local, true);
  if (m_spScratchPad != nullptr)
    m_spScratchPad->Update(time, scaled, lod, m_spPoseBuffer,
                           m_pkOwner != nullptr ? m_pkOwner->GetPoseHandlerTime() : INVALID);
}

float NiControllerSequence::FindTextKeyTime(const char* text) const {
  if (m_spTextKeys == nullptr || text == nullptr || text[0] == '\0') return INVALID;
  const NiFixedString match(text);
  for (std::uint32_t i = 0; i < m_spTextKeys->GetNumKeys(); ++i) {
    const NiTextKey& key = m_spTextKeys->GetKeys()[i];
    if (key.m_kText == match) return key.m_fTime;
  }
  return INVALID;
}

float NiControllerSequence::GetTimeOfTextKey(const char* text, float time) {
  float unwrapped = 0.0f;
  const float current = ComputeScaledTime(m_fOffset + time, unwrapped);
  if (m_spTextKeys == nullptr || text == nullptr || text[0] == '\0') return INVALID;
  const NiFixedString match(text);
  const bool loops = m_eCycleType == NiSequenceData::LOOP;
  float found = INVALID;
  float nextCycle = INVALID;
  for (std::uint32_t i = 0; i < m_spTextKeys->GetNumKeys(); ++i) {
    const NiTextKey& key = m_spTextKeys->GetKeys()[i];
    if (!(key.m_kText == match)) continue;
    if (key.m_fTime >= current) {
      found = key.m_fTime;
      break;
    }
    if (loops && nextCycle == INVALID) nextCycle = key.m_fTime;
  }
  bool fromNextCycle = false;
  if (found == INVALID) {
    if (nextCycle == INVALID) return INVALID;
    found = nextCycle;
    fromNextCycle = true;
  }
  if (m_spPartner != nullptr) {
    NiControllerSequence* last = m_spPartner;
    for (std::uint32_t steps = 0; last->m_spPartner != nullptr && steps < 64; ++steps)
      last = last->m_spPartner;
    const float mapped = last->MapMorphTime(this, found / m_fFrequency);
    float delta = mapped - last->ComputeScaledTime(time + last->m_fOffset, unwrapped);
    if (delta < 0.0f) delta += last->m_fDuration;
    return time + delta / last->m_fFrequency;
  }
  if (fromNextCycle) found += m_fDuration;
  return (found - current) / m_fFrequency + time;
}

NiControllerSequence* NiControllerSequence::StartBlend(NiSequenceData* data, float duration, float destFrame,
                                                       std::int32_t priority, float sourceWeight,
                                                       float destWeight, NiControllerSequence* timeSync,
                                                       float frequency) {
  if (m_eState == STATE_INACTIVE || m_pkOwner == nullptr) return nullptr;
  NiControllerSequence* dest = m_pkOwner->ActivateInternal(data, priority, destWeight, duration, timeSync,
                                                           frequency, destFrame, true, true);
  if (dest == nullptr) return nullptr;
  Deactivate(0.0f, false, false, false);
  m_spPartner = nullptr;
  m_iPriority = priority;
  m_fWeight = sourceWeight < 0.0f ? 0.0f : sourceWeight;
  m_eState = STATE_PLAYING;
  m_fLastTime = INVALID;
  Deactivate(duration, true, true, true);
  return dest;
}

NiControllerSequence* NiControllerSequence::StartBlend(NiSequenceData* data, float duration,
                                                       const char* destFrameText, std::int32_t priority,
                                                       float sourceWeight, float destWeight,
                                                       NiControllerSequence* timeSync, float frequency) {
  float destFrame = data != nullptr ? data->FindTextKeyTime(destFrameText) : INVALID;
  if (destFrame == INVALID) destFrame = 0.0f;
  return StartBlend(data, duration, destFrame, priority, sourceWeight, destWeight, timeSync, frequency);
}

NiControllerSequence* NiControllerSequence::StartMorph(NiSequenceData* data, float duration,
                                                       std::int32_t priority, float sourceWeight,
                                                       float destWeight, float frequency) {
  if (m_eState == STATE_INACTIVE || m_pkOwner == nullptr) return nullptr;
  NiControllerSequencePtr dest = m_pkOwner->ActivateInternal(data, priority, destWeight, duration, nullptr,
                                                             frequency, 0.0f, true, false);
  if (dest == nullptr) return nullptr;
  Deactivate(0.0f, false, false, false);
  if (!Activate(priority, sourceWeight, duration, dest, INVALID, true, true)) {
    dest->Deactivate(0.0f, false, false, true);
    return nullptr;
  }
  m_eState = STATE_MORPH_OUT;
  return dest;
}

void NiControllerSequence::ReleaseResources() {
  m_kCallbacks.clear();
  if (m_spScratchPad != nullptr) m_spScratchPad->Shutdown();
  m_spPartner = nullptr;
  m_spTextKeys = nullptr;
}
