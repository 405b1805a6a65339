#include "engine/animation/NiMorphWeightsController.h"

#include <algorithm>
#include <string>

#include "engine/animation/NiBlendFloatInterpolator.h"
#include "engine/animation/NiConstFloatEvaluator.h"
#include "engine/animation/NiFloatInterpolator.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/mesh/NiDataStream.h"
#include "engine/mesh/NiDataStreamRef.h"
#include "engine/mesh/NiMesh.h"
#include "engine/mesh/NiMorphMeshModifier.h"
#include "engine/mesh/NiSyncArgs.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiMorphWeightsController, NiInterpController);

namespace {

constexpr float kNoTime = -3.4028235e38f;
constexpr std::uint16_t kNoIndex = 0xFFFF;

// The "MORPHWEIGHTS" stream of a mesh when it holds float weights alone.
NiDataStream* WeightsStreamOf(const NiMesh* mesh) {
  const NiDataStreamRef* ref = mesh->FindStreamRef(NiFixedString("MORPHWEIGHTS"), 0);
  NiDataStream* stream = ref != nullptr ? ref->GetDataStream() : nullptr;
  if (stream == nullptr || stream->GetElementDescCount() != 1 ||
      stream->GetFormat() != NiDataStream::F_FLOAT32_1)
    return nullptr;
  return stream;
}

}  // namespace

NiObject* NiMorphWeightsController::CreateObject(const char**, std::uint32_t) {
  return new NiMorphWeightsController;
}

NiMorphWeightsController::NiMorphWeightsController() = default;

NiMorphWeightsController::NiMorphWeightsController(std::uint32_t targetCount) { SetTargetCount(targetCount); }

NiMorphWeightsController::~NiMorphWeightsController() = default;

void NiMorphWeightsController::SetTargetCount(std::uint32_t count) {
  m_uiTargetCount = count;
  m_kInterpolators.assign(count, nullptr);
  m_kTargetNames.assign(count, NiFixedString());
  m_kWeights.assign(count, 0.0f);
}

NiMesh* NiMorphWeightsController::GetMesh() const { return NiDynamicCast<NiMesh>(m_pkTarget); }

NiMorphMeshModifier* NiMorphWeightsController::GetModifier() const { return m_spModifier; }

NiDataStream* NiMorphWeightsController::GetWeightsStream() const { return m_spWeightsStream; }

void NiMorphWeightsController::ClearCachedTargetData() {
  m_spModifier = nullptr;
  m_spWeightsStream = nullptr;
}

bool NiMorphWeightsController::FindModifierAndStream() {
  if (m_spModifier != nullptr && m_spWeightsStream != nullptr) return true;
  NiMesh* mesh = GetMesh();
  if (mesh == nullptr) return false;
  m_spWeightsStream = WeightsStreamOf(mesh);
  m_spModifier =
      NiDynamicCast<NiMorphMeshModifier>(mesh->FindModifierFor(NiMorphMeshModifier::ms_kTypeRecord));
  return m_spModifier != nullptr;
}

bool NiMorphWeightsController::TargetIsRequiredType() const {
  const NiMesh* mesh = GetMesh();
  return mesh != nullptr && WeightsStreamOf(mesh) != nullptr;
}

void NiMorphWeightsController::SetTarget(NiObjectNET* target) {
  ClearCachedTargetData();
  auto* mesh = NiDynamicCast<NiMesh>(target);
  if (mesh == nullptr) {
    NiInterpController::SetTarget(nullptr);
    return;
  }
  NiDataStream* stream = WeightsStreamOf(mesh);
  m_spModifier =
      NiDynamicCast<NiMorphMeshModifier>(mesh->FindModifierFor(NiMorphMeshModifier::ms_kTypeRecord));
  if (stream != nullptr && stream->GetCount() != m_uiTargetCount) {
    // A weights stream of another length cannot hold this controller's
    // weights.
    ClearCachedTargetData();
    NiInterpController::SetTarget(nullptr);
    return;
  }
  m_spWeightsStream = stream;
  NiInterpController::SetTarget(mesh);
}

void NiMorphWeightsController::PrepareModifier() {
  m_spModifier->SetFlags(
      static_cast<std::uint8_t>(m_spModifier->GetFlags() | NiMorphMeshModifier::NEEDS_UPDATE));
  NiModifierSyncArgs args;
  args.m_uiSubmitPoint = SyncAny;
  args.m_uiCompletePoint = SyncAny;
  m_spModifier->CompleteWork(GetMesh(), args);
}

void NiMorphWeightsController::Update(float time) {
  if (GetManagerControlled()) return;
  if (!FindModifierAndStream() || m_spWeightsStream == nullptr) return;
  const std::uint8_t flags = m_spModifier->GetFlags();
  const bool relative = (flags & NiMorphMeshModifier::RELATIVE_TARGETS) != 0;
  const bool always = (flags & NiMorphMeshModifier::ALWAYS_UPDATE) != 0;
  if (ShouldSkipUpdate(time) && !always) return;
  PrepareModifier();
  auto* weights = static_cast<float*>(m_spWeightsStream->Lock(NiDataStream::LOCK_WRITE));
  if (weights == nullptr) return;
  const std::uint32_t count = std::min(m_uiTargetCount, m_spWeightsStream->GetCount());
  for (std::uint32_t i = 0; i < count; ++i) {
    if (relative && i == 0) {
      weights[0] = 1.0f;
      continue;
    }
    float value = 0.0f;
    NiInterpolator* interpolator = i < m_kInterpolators.size() ? m_kInterpolators[i].Get() : nullptr;
    if (interpolator != nullptr && interpolator->Update(m_fLastScaledTime, m_pkTarget, value))
      weights[i] = value;
  }
  m_spWeightsStream->Unlock(NiDataStream::LOCK_WRITE);
}

bool NiMorphWeightsController::UpdateValue(float time, float value, std::uint16_t index) {
  if (!FindModifierAndStream() || m_spWeightsStream == nullptr) return true;
  if (index >= m_uiTargetCount) return true;
  m_kWeights[index] = value;
  if (time != m_fPendingTime) {
    m_fPendingTime = time;
    m_usLastIndex = index == 0 ? static_cast<std::uint16_t>(m_uiTargetCount - 1) : 0;
  }
  if (index != m_usLastIndex) return true;
  if ((m_spModifier->GetFlags() & NiMorphMeshModifier::RELATIVE_TARGETS) != 0) m_kWeights[0] = 1.0f;
  PrepareModifier();
  if (auto* weights = static_cast<float*>(m_spWeightsStream->Lock(NiDataStream::LOCK_WRITE))) {
    const std::uint32_t count = std::min(m_uiTargetCount, m_spWeightsStream->GetCount());
    for (std::uint32_t i = 0; i < count; ++i) weights[i] = m_kWeights[i];
    m_spWeightsStream->Unlock(NiDataStream::LOCK_WRITE);
  }
  m_fPendingTime = kNoTime;
  m_usLastIndex = kNoIndex;
  return true;
}

float NiMorphWeightsController::GetWeight(std::uint32_t index) {
  if (!FindModifierAndStream() && m_spWeightsStream == nullptr) {
    if (NiMesh* mesh = GetMesh()) m_spWeightsStream = WeightsStreamOf(mesh);
  }
  if (m_spWeightsStream == nullptr || index >= m_spWeightsStream->GetCount()) return 0.0f;
  const auto* weights = static_cast<const float*>(m_spWeightsStream->Lock(NiDataStream::LOCK_READ));
  if (weights == nullptr) return 0.0f;
  const float weight = weights[index];
  m_spWeightsStream->Unlock(NiDataStream::LOCK_READ);
  return weight;
}

const char* NiMorphWeightsController::GetInterpolatorID(std::uint16_t index) {
  return index < m_kTargetNames.size() ? m_kTargetNames[index].GetText() : nullptr;
}

std::uint16_t NiMorphWeightsController::GetInterpolatorIndex(const char* id) const {
  if (id == nullptr) return kNoIndex;
  for (std::size_t i = 0; i < m_kTargetNames.size() && i < kNoIndex; ++i) {
    if (m_kTargetNames[i].EqualsNoCase(id)) return static_cast<std::uint16_t>(i);
  }
  return kNoIndex;
}

NiInterpolator* NiMorphWeightsController::GetInterpolator(std::uint16_t index) const {
  return index < m_kInterpolators.size() ? m_kInterpolators[index].Get() : nullptr;
}

void NiMorphWeightsController::SetInterpolator(NiInterpolator* interpolator, std::uint16_t index) {
  if (index >= m_kInterpolators.size()) m_kInterpolators.resize(static_cast<std::size_t>(index) + 1);
  m_kInterpolators[index] = interpolator;
}

void NiMorphWeightsController::SetTargetName(std::uint32_t index, const NiFixedString& name) {
  if (index >= m_kTargetNames.size()) m_kTargetNames.resize(static_cast<std::size_t>(index) + 1);
  m_kTargetNames[index] = name;
}

void NiMorphWeightsController::ResetTimeExtrema() {
  if (GetManagerControlled()) return;
  m_fLoKeyTime = 3.4028235e38f;
  m_fHiKeyTime = -3.4028235e38f;
  for (const NiInterpolatorPtr& interpolator : m_kInterpolators) {
    if (interpolator == nullptr) continue;
    float begin = 0.0f, end = 0.0f;
    interpolator->GetActiveTimeRange(begin, end);
    if (begin < m_fLoKeyTime) m_fLoKeyTime = begin;
    if (end > m_fHiKeyTime) m_fHiKeyTime = end;
  }
}

NiEvaluator* NiMorphWeightsController::CreatePoseEvaluator(std::uint16_t index) {
  return new NiConstFloatEvaluator(GetWeight(index));
}

NiInterpolator* NiMorphWeightsController::CreatePoseInterpolator(std::uint16_t index) {
  return new NiFloatInterpolator(GetWeight(index));
}

void NiMorphWeightsController::SynchronizePoseInterpolator(NiInterpolator* interpolator,
                                                           std::uint16_t index) {
  if (auto* pose = NiDynamicCast<NiFloatInterpolator>(interpolator)) pose->SetPoseValue(GetWeight(index));
}

NiBlendInterpolator* NiMorphWeightsController::CreateBlendInterpolator(std::uint16_t, bool managerControlled,
                                                                       float weightThreshold,
                                                                       std::uint8_t arraySize) const {
  return new NiBlendFloatInterpolator(managerControlled, weightThreshold, arraySize);
}

void NiMorphWeightsController::GuaranteeTimeRange(float start, float end) {
  for (const NiInterpolatorPtr& interpolator : m_kInterpolators) {
    if (interpolator != nullptr) interpolator->GuaranteeTimeRange(start, end);
  }
}

bool NiMorphWeightsController::InterpolatorIsCorrectType(NiInterpolator* interpolator, std::uint16_t) const {
  return interpolator != nullptr && interpolator->IsFloatValueSupported();
}

NiObject* NiMorphWeightsController::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiMorphWeightsController(m_uiTargetCount);
  CopyMembers(copy, context);
  copy->m_kInterpolators.assign(m_kInterpolators.size(), nullptr);
  for (std::size_t i = 0; i < m_kInterpolators.size(); ++i) {
    if (m_kInterpolators[i] != nullptr)
      copy->m_kInterpolators[i] =
          static_cast<NiInterpolator*>(m_kInterpolators[i]->FindOrCreateCopy(context));
  }
  copy->m_kTargetNames = m_kTargetNames;
  return copy;
}

void NiMorphWeightsController::FixUpCopy(NiCloneContext& context) {
  NiInterpController::FixUpCopy(context);
  for (const NiInterpolatorPtr& interpolator : m_kInterpolators) {
    if (interpolator != nullptr) interpolator->FixUpCopy(context);
  }
}

void NiMorphWeightsController::LoadBinary(NiObjectStream& stream) {
  NiInterpController::LoadBinary(stream);
  std::uint32_t targets = 0;
  stream.ReadValue(targets);
  std::uint32_t count = 0;
  stream.ReadValue(count);
  // Target indexes are 16-bit, and every interpolator needs a link.
  if (targets > 0xFFFF) {
    stream.MarkInvalid();
    return;
  }
  if (!stream.CheckCount(count, 4)) return;
  SetTargetCount(targets);
  m_kInterpolators.clear();
  for (std::uint32_t i = 0; i < count && !stream.IsInvalid(); ++i)
    m_kInterpolators.push_back(stream.ReadAndResolveLinkAs<NiInterpolator>());
  stream.ReadValue(count);
  if (!stream.CheckCount(count, 4)) return;
  m_kTargetNames.clear();
  for (std::uint32_t i = 0; i < count && !stream.IsInvalid(); ++i) {
    NiFixedString name;
    stream.ReadString(name);
    m_kTargetNames.push_back(name);
  }
}

void NiMorphWeightsController::ResolveLinks(NiObjectStream& stream) {
  NiInterpController::ResolveLinks(stream);
  if (GetMesh() != nullptr) ClearCachedTargetData();
}

bool NiMorphWeightsController::RegisterForSave(NiObjectStream& stream) {
  if (!NiInterpController::RegisterForSave(stream)) return false;
  for (const NiInterpolatorPtr& interpolator : m_kInterpolators) {
    if (interpolator != nullptr) interpolator->RegisterForSave(stream);
  }
  for (const NiFixedString& name : m_kTargetNames) stream.RegisterString(name);
  return true;
}

void NiMorphWeightsController::SaveBinary(NiObjectStream& stream) {
  NiInterpController::SaveBinary(stream);
  stream.WriteValue(m_uiTargetCount);
  stream.WriteValue(static_cast<std::uint32_t>(m_kInterpolators.size()));
  for (const NiInterpolatorPtr& interpolator : m_kInterpolators) stream.WriteLinkID(interpolator);
  stream.WriteValue(static_cast<std::uint32_t>(m_kTargetNames.size()));
  for (const NiFixedString& name : m_kTargetNames) stream.WriteString(name);
}

bool NiMorphWeightsController::IsEqualTo(const NiObject* other) const {
  if (!NiInterpController::IsEqualTo(other)) return false;
  const auto* controller = NiDynamicCast<NiMorphWeightsController>(other);
  if (controller == nullptr || controller->m_uiTargetCount != m_uiTargetCount) return false;
  if (controller->m_kInterpolators.size() != m_kInterpolators.size() ||
      controller->m_kTargetNames.size() != m_kTargetNames.size())
    return false;
  for (std::size_t i = 0; i < m_kInterpolators.size(); ++i) {
    const NiInterpolator* a = m_kInterpolators[i];
    const NiInterpolator* b = controller->m_kInterpolators[i];
    if ((a == nullptr) != (b == nullptr)) return false;
    if (a != nullptr && !a->IsEqualTo(b)) return false;
  }
  for (std::size_t i = 0; i < m_kTargetNames.size(); ++i) {
    if (!(m_kTargetNames[i] == controller->m_kTargetNames[i])) return false;
  }
  return true;
}

void NiMorphWeightsController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiInterpController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiMorphWeightsController"));
  strings->Add(NiDebugPointer("Modifier ", m_spModifier.Get()));
  strings->Add(NiDebugPointer("Weights Stream ", m_spWeightsStream.Get()));
  strings->Add(NiDebugUInt("Num Targets ", m_uiTargetCount));
  for (std::uint32_t i = 0; i < m_uiTargetCount; ++i) {
    const std::string interpolator = "Interpolator " + std::to_string(i);
    const std::string name = "Name " + std::to_string(i);
    strings->Add(NiDebugPointer(interpolator.c_str(),
                                i < m_kInterpolators.size() ? m_kInterpolators[i].Get() : nullptr));
    strings->Add(
        NiDebugText(name.c_str(), i < m_kTargetNames.size() ? m_kTargetNames[i].GetText() : nullptr));
  }
}
