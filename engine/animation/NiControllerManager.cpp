#include "engine/animation/NiControllerManager.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/animation/NiSkinningLODController.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiDefaultAVObjectPalette.h"
#include "engine/main/scene/NiNode.h"

NiImplementType(NiControllerManager, NiTimeController);

namespace {

constexpr char kNonAccumSuffix[] = " NonAccum";
constexpr std::size_t kNonAccumLength = sizeof(kNonAccumSuffix) - 1;

// The manager of a loaded file waiting for its set-up, below `object`.
void SetUpLoadedManagers(NiAVObject* object, std::uint32_t depth) {
  if (object == nullptr || depth > 512) return;
  for (NiTimeController* c = object->GetControllers(); c != nullptr; c = c->GetNext()) {
    if (auto* manager = NiDynamicCast<NiControllerManager>(c)) manager->FinishLoading();
  }
  if (auto* node = NiDynamicCast<NiNode>(object)) {
    for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) SetUpLoadedManagers(node->GetAt(i), depth + 1);
  }
}

}  // namespace

NiObject* NiControllerManager::CreateObject(const char**, std::uint32_t) { return new NiControllerManager; }

NiControllerManager::NiControllerManager(NiAVObject* target, bool cumulative, NiPoseBinding* binding,
                                         bool moveAccumTransformToChild) {
  Init(target, cumulative, binding, moveAccumTransformToChild);
}

NiControllerManager::~NiControllerManager() { Shutdown(); }

bool NiControllerManager::TargetIsRequiredType() const {
  return NiDynamicCast<NiAVObject>(m_pkTarget) != nullptr;
}

void NiControllerManager::Init(NiAVObject* target, bool cumulative, NiPoseBinding* binding,
                               bool moveAccumTransformToChild) {
  NiTimeController::SetTarget(target);
  if (m_spObjectPalette == nullptr) m_spObjectPalette = new NiDefaultAVObjectPalette(target);
  m_pkLODController = NiSkinningLODController::FindSkinningLODController(target);
  NiAVObject* accumRoot = cumulative ? FindAccumRoot(target) : nullptr;
  m_bCumulative = accumRoot != nullptr;
  m_spPoseBinding =
      binding != nullptr ? binding : new NiPoseBinding(m_pkLODController, m_spObjectPalette, accumRoot);
  m_spPoseBlender = new NiPoseBlender(m_spPoseBinding);
  m_spPoseHandler = nullptr;
  m_spPoseHandler = new NiMultiTargetPoseHandler(this, moveAccumTransformToChild);
}

void NiControllerManager::Shutdown() {
  SetPoolLimit(0);
  for (std::size_t i = m_kActive.size(); i-- > 0;) {
    if (m_kActive[i] != nullptr) RemoveSequence(m_kActive[i]);
  }
  m_kActive.clear();
  RemoveAllSequenceData();
  m_spObjectPalette = nullptr;
  m_spPoseBinding = nullptr;
  if (m_spPoseBlender != nullptr) m_spPoseBlender->Shutdown();
  m_spPoseBlender = nullptr;
  if (m_spPoseHandler != nullptr) m_spPoseHandler->Shutdown();
  m_spPoseHandler = nullptr;
  m_pkLODController = nullptr;
  m_kLoadedData.clear();
  m_spLoadedBinding = nullptr;
}

NiAVObject* NiControllerManager::FindAccumRoot(NiAVObject* object) {
  auto* node = NiDynamicCast<NiNode>(object);
  if (node == nullptr) return nullptr;
  const char* name = node->GetName();
  if (name != nullptr) {
    const std::size_t nameLength = std::strlen(name);
    for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) {
      NiAVObject* child = node->GetAt(i);
      const char* childName = child != nullptr ? static_cast<const char*>(child->GetName()) : nullptr;
      if (childName == nullptr) continue;
      const std::size_t length = std::strlen(childName);
      if (length < kNonAccumLength || std::strcmp(childName + length - kNonAccumLength, kNonAccumSuffix) != 0)
        continue;
      const std::size_t prefix = length - kNonAccumLength;
      if (prefix <= nameLength && std::strncmp(childName, name, prefix) == 0) return node;
    }
  }
  for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) {
    if (NiAVObject* found = FindAccumRoot(node->GetAt(i))) return found;
  }
  return nullptr;
}

NiControllerManager* NiControllerManager::FindControllerManager(NiObjectNET* object) {
  if (object == nullptr) return nullptr;
  for (NiTimeController* c = object->GetControllers(); c != nullptr; c = c->GetNext()) {
    if (auto* manager = NiDynamicCast<NiControllerManager>(c)) return manager;
  }
  if (auto* node = NiDynamicCast<NiNode>(object)) {
    for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i) {
      if (NiControllerManager* found = FindControllerManager(node->GetAt(i))) return found;
    }
  }
  return nullptr;
}

// --- Sequence data ---------------------------------------------------------------------

bool NiControllerManager::AddSequenceData(NiSequenceData* data) {
  if (data == nullptr || m_spPoseBinding == nullptr) return false;
  if (std::find(m_kSeqData.begin(), m_kSeqData.end(), data) != m_kSeqData.end()) return true;
  auto hole = std::find(m_kSeqData.begin(), m_kSeqData.end(), nullptr);
  if (hole != m_kSeqData.end())
    *hole = data;
  else
    m_kSeqData.emplace_back(data);
  m_spPoseBinding->AddSequenceBindings(data, m_pkLODController, m_spObjectPalette);
  if (!data->GetAccumRootName().Exists()) data->SetAccumRootName(m_spPoseBinding->GetAccumRootName());
  if (m_spPoseHandler != nullptr) m_spPoseHandler->AddNewTargets();
  const std::uint32_t evaluators = data->GetNumEvaluators();
  if (evaluators > m_usMaxEvaluators)
    m_usMaxEvaluators = static_cast<std::uint16_t>(std::min(evaluators, 0xFFFFu));
  std::uint32_t bases = 0;
  const std::uint32_t size = data->ComputeScratchPadSize(m_bCumulative, m_spObjectPalette, bases);
  if (size > m_uiMaxScratchPadSize) m_uiMaxScratchPadSize = size;
  if (bases > m_usMaxUniqueBasisDatas)
    m_usMaxUniqueBasisDatas = static_cast<std::uint16_t>(std::min(bases, 0xFFFFu));
  return true;
}

NiSequenceDataPtr NiControllerManager::RemoveSequenceData(NiSequenceData* data) {
  if (data == nullptr) return nullptr;
  data->RemoveActivationCallbacks(this);
  auto it = std::find(m_kSeqData.begin(), m_kSeqData.end(), data);
  if (it == m_kSeqData.end()) return nullptr;
  NiSequenceDataPtr kept = *it;
  m_kSeqData.erase(it);
  return kept;
}

void NiControllerManager::RemoveAllSequenceData() {
  for (const NiSequenceDataPtr& data : m_kSeqData)
    if (data != nullptr) data->RemoveActivationCallbacks(this);
  m_kSeqData.clear();
}

bool NiControllerManager::HasSequenceData(const NiSequenceData* data) const {
  return data != nullptr && std::find(m_kSeqData.begin(), m_kSeqData.end(), data) != m_kSeqData.end();
}

std::uint32_t NiControllerManager::GetSequenceDataCount() const {
  return static_cast<std::uint32_t>(m_kSeqData.size() -
                                    std::count(m_kSeqData.begin(), m_kSeqData.end(), nullptr));
}

NiSequenceData* NiControllerManager::GetSequenceDataByName(const char* name) const {
  if (name == nullptr) return nullptr;
  for (const NiSequenceDataPtr& data : m_kSeqData) {
    if (data != nullptr && data->GetName().Exists() && std::strcmp(data->GetName(), name) == 0) return data;
  }
  return nullptr;
}

// --- Activation ------------------------------------------------------------------------

NiControllerSequence* NiControllerManager::ActivateSequence(NiSequenceData* data, std::int32_t priority,
                                                            float weight, float easeIn,
                                                            NiControllerSequence* timeSync, float frequency,
                                                            float startFrame) {
  return ActivateInternal(data, priority, weight, easeIn, timeSync, frequency, startFrame, false, false);
}

NiControllerSequence* NiControllerManager::ActivateInternal(NiSequenceData* data, std::int32_t priority,
                                                            float weight, float easeIn,
                                                            NiControllerSequence* timeSync, float frequency,
                                                            float startFrame, bool transition,
                                                            bool holdTransitionFrame) {
  if (!HasSequenceData(data) || m_spPoseBinding == nullptr) return nullptr;
  if (timeSync != nullptr && !data->HasMatchingMorphKeys(timeSync->GetTextKeys())) return nullptr;
  constexpr float INVALID = NiControllerSequence::INVALID;
  NiControllerSequencePtr sequence = TakeFromPool();
  if (sequence != nullptr) {
    sequence->m_fTransSpinner = 0.0f;
    sequence->m_fEaseSpinner = 0.0f;
    sequence->m_fLastUnwrappedTime = INVALID;
    sequence->m_fLastScaledTime = INVALID;
    sequence->m_fOffset = INVALID;
    sequence->m_fStartTime = INVALID;
    sequence->m_fEndTime = INVALID;
  } else {
    sequence = new NiControllerSequence;
  }
  NiControllerSequence& s = *sequence;
  s.m_uiSerial = ++m_uiSerialCounter;
  s.m_spSeqData = data;
  s.m_iPriority = priority;
  s.m_fWeight = weight < 0.0f ? 0.0f : weight;
  s.m_fDuration = data->GetDuration();
  if (data->GetCycleType() == NiSequenceData::LOOP || data->GetCycleType() == NiSequenceData::CLAMP)
    s.m_eCycleType = data->GetCycleType();
  s.m_spTextKeys = data->GetTextKeys();
  s.m_fFrequency = frequency == -1.0f ? data->GetFrequency() : frequency;
  s.m_fDestFrame = startFrame / s.m_fFrequency;
  s.m_bHoldDestFrame = false;
  if (easeIn > 0.0f) {
    if (transition) {
      s.m_eState = NiControllerSequence::STATE_TRANSITION_IN;
      s.m_bHoldDestFrame = holdTransitionFrame;
    } else {
      s.m_eState = NiControllerSequence::STATE_EASE_IN;
    }
    s.m_fStartTime = INVALID;
    s.m_fEndTime = easeIn;
  } else {
    s.m_eState = NiControllerSequence::STATE_PLAYING;
  }
  s.m_fLastTime = INVALID;
  s.m_spPartner = timeSync;

  auto hole = std::find(m_kActive.begin(), m_kActive.end(), nullptr);
  if (hole != m_kActive.end())
    *hole = sequence;
  else
    m_kActive.push_back(sequence);
  ++m_usActiveCount;
  if (s.m_pkOwner == nullptr) s.m_pkOwner = this;

  if (s.m_spPoseBuffer == nullptr) {
    s.m_spPoseBuffer = new NiPoseBuffer(m_spPoseBinding);
  } else if (!s.m_spPoseBuffer->ResizeToBinding(false, false)) {
    s.m_spPoseBuffer->ClearValidity();
  }
  NiScratchPad::Setup setup;
  setup.m_pkData = data;
  setup.m_pkBinding = m_spPoseBinding;
  setup.m_pkPoseBuffer = s.m_spPoseBuffer;
  setup.m_pkPalette = m_spObjectPalette;
  if (m_bCumulative) setup.m_kAccumRootName = data->GetAccumRootName();
  setup.m_uiBufferSize = m_uiMaxScratchPadSize;
  setup.m_pkSequence = sequence;
  if (s.m_spScratchPad != nullptr) {
    s.m_spScratchPad->Reinit(setup);
  } else {
    s.m_spScratchPad = new NiScratchPad;
    s.m_spScratchPad->Init(setup);
  }

  s.m_kCallbacks.clear();
  for (std::uint32_t i = 0; i < data->GetActivationCallbackCount(); ++i) {
    const NiSequenceData::CallbackPair& pair = data->GetActivationCallbackAt(i);
    if (pair.m_pkManager == nullptr || pair.m_pkManager == this) s.AddActivationCallback(pair.m_pkCallback);
  }
  s.NotifyCallbacks();
  return sequence;
}

NiControllerSequence* NiControllerManager::CrossFade(NiControllerSequence* source, NiSequenceData* data,
                                                     float duration, std::int32_t priority, float weight,
                                                     NiControllerSequence* timeSync, float frequency) {
  if (source == nullptr || source->GetState() == NiControllerSequence::STATE_INACTIVE) return nullptr;
  NiControllerSequence* dest =
      ActivateInternal(data, priority, weight, duration, timeSync, frequency, 0.0f, true, false);
  if (dest == nullptr) return nullptr;
  source->Deactivate(0.0f, false, false, false);
  if (!source->Activate(priority, source->GetWeight(), 0.0f, nullptr, NiControllerSequence::INVALID, false,
                        false)) {
    dest->Deactivate(0.0f, false, false, true);
    return nullptr;
  }
  source->Deactivate(duration, true, false, true);
  return dest;
}

void NiControllerManager::DeactivateAll(float easeOut) {
  for (std::size_t i = 0; i < m_kActive.size(); ++i) {
    NiControllerSequencePtr sequence = m_kActive[i];
    if (sequence != nullptr) sequence->Deactivate(easeOut, false, false, true);
  }
}

void NiControllerManager::RemoveSequence(NiControllerSequence* sequence) {
  auto it = std::find(m_kActive.begin(), m_kActive.end(), sequence);
  if (sequence == nullptr || it == m_kActive.end()) return;
  if (m_spPoseHandler != nullptr) m_spPoseHandler->ReleaseSoleSequence(sequence);
  if (sequence->GetRefCount() == 1) {
    sequence->ReleaseResources();
    ReturnToPool(sequence);
  }
  NiSequenceDataPtr data = sequence->m_spSeqData;
  sequence->m_spSeqData = nullptr;
  sequence->m_pkOwner = nullptr;
  *it = nullptr;
  --m_usActiveCount;
  if (data != nullptr && data->GetTempData()) RemoveSequenceData(data);
}

// --- Pool --------------------------------------------------------------------------------

void NiControllerManager::SetPoolLimit(std::uint16_t limit) {
  m_usPoolLimit = limit;
  while (m_kPool.size() > limit) m_kPool.pop_back();
}

std::uint32_t NiControllerManager::GetPoolCount() const { return static_cast<std::uint32_t>(m_kPool.size()); }

void NiControllerManager::ReturnToPool(NiControllerSequence* sequence) {
  if (sequence == nullptr || m_kPool.size() >= m_usPoolLimit) return;
  m_kPool.emplace_back(sequence);
}

NiControllerSequencePtr NiControllerManager::TakeFromPool() {
  if (m_kPool.empty()) return nullptr;
  NiControllerSequencePtr sequence = m_kPool.back();
  m_kPool.pop_back();
  return sequence;
}

// --- Update ---------------------------------------------------------------------------

float NiControllerManager::GetPoseHandlerTime() const {
  return m_spPoseHandler != nullptr ? m_spPoseHandler->GetLastUpdateTime() : NiControllerSequence::INVALID;
}

std::uint32_t NiControllerManager::SortAndChoose() {
  // Non-empty entries to the front, in order.
  std::size_t count = 0;
  for (std::size_t i = 0; i < m_kActive.size(); ++i) {
    if (m_kActive[i] == nullptr) continue;
    if (i != count) std::swap(m_kActive[count], m_kActive[i]);
    ++count;
  }
  auto before = [](const NiControllerSequence* a, const NiControllerSequence* b) {
    const bool aActive = a->GetState() != NiControllerSequence::STATE_INACTIVE;
    const bool bActive = b->GetState() != NiControllerSequence::STATE_INACTIVE;
    if (aActive != bActive) return aActive;
    if (!aActive) return false;
    if (a->GetPriority() != b->GetPriority()) return a->GetPriority() > b->GetPriority();
    if (a->GetEaseSpinner() != b->GetEaseSpinner()) return a->GetEaseSpinner() > b->GetEaseSpinner();
    return a->GetSpinnedWeight() > b->GetSpinnedWeight();
  };
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (std::size_t i = 1; i < count; ++i) {
      if (before(m_kActive[i], m_kActive[i - 1])) {
        std::swap(m_kActive[i], m_kActive[i - 1]);
        swapped = true;
      }
    }
  }
  const std::uint16_t slots = m_spPoseBinding->GetNumTotalBindings();
  std::uint32_t chosen = 0;
  std::uint32_t levels = 0;
  std::int32_t levelPriority = 0;
  float firstEase = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    const NiControllerSequence* sequence = m_kActive[i];
    if (sequence->GetState() == NiControllerSequence::STATE_INACTIVE) break;
    if (levels != 0 && sequence->GetPriority() < levelPriority && (firstEase >= 1.0f || levels >= 2)) break;
    ++chosen;
    const NiPoseBuffer* pose = sequence->GetPoseBuffer();
    if (pose == nullptr || pose->GetNumValidItems() != slots) continue;
    if (levels == 0) {
      levels = 1;
      levelPriority = sequence->GetPriority();
      firstEase = sequence->GetEaseSpinner();
    } else if (sequence->GetPriority() < levelPriority) {
      ++levels;
      levelPriority = sequence->GetPriority();
    }
  }
  return chosen;
}

void NiControllerManager::Update(float time) {
  if (!GetActive() || m_spPoseBinding == nullptr || m_spPoseHandler == nullptr) return;
  const std::int16_t lod =
      m_pkLODController != nullptr ? static_cast<std::int16_t>(m_pkLODController->GetCurrentLOD()) : 0;
  bool any = false;
  for (std::size_t i = 0; i < m_kActive.size(); ++i) {
    NiControllerSequence* sequence = m_kActive[i];
    if (sequence == nullptr) continue;
    any = true;
    sequence->Update(time, lod, true);
  }
  if (!any) return;
  const std::uint32_t chosen = SortAndChoose();
  m_uiLastPoseCount = chosen;
  if (chosen >= 2) {
    if (m_kBlendInputs.size() < chosen) m_kBlendInputs.resize(chosen);
    for (std::uint32_t i = 0; i < chosen; ++i) {
      const NiControllerSequence* sequence = m_kActive[i];
      m_kBlendInputs[i] = {sequence->GetPoseBuffer(), sequence->GetPriority(), sequence->GetSpinnedWeight(),
                           sequence->GetEaseSpinner(), m_kActive[i].Get()};
    }
    NiPoseBuffer* output = nullptr;
    NiObject* sole = nullptr;
    if (m_spPoseBlender->Blend(m_kBlendInputs.data(), chosen, lod, output, sole))
      m_spPoseHandler->Update(time, lod, output, static_cast<NiControllerSequence*>(sole));
  } else if (chosen == 1) {
    m_spPoseHandler->Update(time, lod, m_kActive[0]->GetPoseBuffer(), m_kActive[0]);
  }
  for (std::size_t i = m_kActive.size(); i-- > 0;) {
    NiControllerSequence* sequence = m_kActive[i];
    if (sequence != nullptr && sequence->GetState() == NiControllerSequence::STATE_INACTIVE &&
        sequence->GetRefCount() == 1)
      RemoveSequence(sequence);
  }
}

// --- Streaming ----------------------------------------------------------------------------

void NiControllerManager::LoadBinary(NiObjectStream& stream) {
  NiTimeController::LoadBinary(stream);
  stream.ReadBool(m_bCumulative);
  stream.ReadLinkIDList();
  if (stream.GetFileVersion() >= NiObjectStream::MakeVersion(10, 1, 0, 104)) stream.ReadLinkID();
  if (stream.GetFileVersion() >= NiObjectStream::MakeVersion(20, 5, 0, 1)) stream.ReadLinkID();
}

void NiControllerManager::ResolveLinks(NiObjectStream& stream) {
  NiTimeController::ResolveLinks(stream);
  const std::uint32_t count = stream.NextLinkCount();
  m_kLoadedData.clear();
  for (std::uint32_t i = 0; i < count && !stream.IsInvalid(); ++i) {
    if (NiSequenceData* data = stream.ResolveNextLinkAs<NiSequenceData>()) m_kLoadedData.emplace_back(data);
  }
  if (stream.GetFileVersion() >= NiObjectStream::MakeVersion(10, 1, 0, 104))
    m_spObjectPalette = stream.ResolveNextLinkAs<NiAVObjectPalette>();
  if (stream.GetFileVersion() >= NiObjectStream::MakeVersion(20, 5, 0, 1))
    m_spLoadedBinding = stream.ResolveNextLinkAs<NiPoseBinding>();
  m_bLoadPending = true;
}

void NiControllerManager::FinishLoading() {
  if (!m_bLoadPending) return;
  m_bLoadPending = false;
  auto* target = NiDynamicCast<NiAVObject>(m_pkTarget);
  if (target == nullptr) return;
  // The binding, blender and handler exist before any data is added.
  const bool cumulative = m_bCumulative;
  NiPoseBindingPtr binding = m_spLoadedBinding;
  m_spLoadedBinding = nullptr;
  Init(target, cumulative, binding, false);
  std::vector<NiSequenceDataPtr> data;
  data.swap(m_kLoadedData);
  for (const NiSequenceDataPtr& entry : data) AddSequenceData(entry);
}

void NiControllerManager::SetUpAfterLoad(NiObjectStream&, const NiObjectStream::TopLevelArray& topObjects) {
  for (std::uint32_t i = 0; i < topObjects.GetSize(); ++i)
    SetUpLoadedManagers(NiDynamicCast<NiAVObject>(topObjects.GetAt(i)), 0);
}

bool NiControllerManager::RegisterForSave(NiObjectStream& stream) {
  if (!NiTimeController::RegisterForSave(stream)) return false;
  for (const NiSequenceDataPtr& data : m_kSeqData)
    if (data != nullptr && !data->GetTempData()) data->RegisterForSave(stream);
  if (m_spObjectPalette != nullptr) m_spObjectPalette->RegisterForSave(stream);
  if (m_spPoseBinding != nullptr) m_spPoseBinding->RegisterForSave(stream);
  return true;
}

void NiControllerManager::SaveBinary(NiObjectStream& stream) {
  NiTimeController::SaveBinary(stream);
  stream.WriteBool(m_bCumulative);
  std::uint32_t saved = 0;
  for (const NiSequenceDataPtr& data : m_kSeqData)
    if (data != nullptr && !data->GetTempData()) ++saved;
  stream.WriteValue(saved);
  for (const NiSequenceDataPtr& data : m_kSeqData)
    if (data != nullptr && !data->GetTempData()) stream.WriteLinkID(data);
  stream.WriteLinkID(m_spObjectPalette);
  stream.WriteLinkID(m_spPoseBinding);
}

bool NiControllerManager::IsEqualTo(const NiObject* other) const {
  if (!NiTimeController::IsEqualTo(other)) return false;
  const auto* manager = static_cast<const NiControllerManager*>(other);
  std::vector<const NiSequenceData*> mine, theirs;
  for (const NiSequenceDataPtr& data : m_kSeqData)
    if (data != nullptr) mine.push_back(data);
  for (const NiSequenceDataPtr& data : manager->m_kSeqData)
    if (data != nullptr) theirs.push_back(data);
  if (mine.size() != theirs.size()) return false;
  for (std::size_t i = 0; i < mine.size(); ++i)
    if (mine[i] != theirs[i] && !mine[i]->IsEqualTo(theirs[i])) return false;
  const NiPoseBinding* a = m_spPoseBinding;
  const NiPoseBinding* b = manager->m_spPoseBinding;
  if (a == b) return true;
  return a != nullptr && b != nullptr && a->IsEqualTo(b);
}
