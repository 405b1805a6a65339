#include "engine/mesh/NiMorphMeshModifier.h"

#include <cmath>
#include <string>

#include "engine/main/object/NiObjectStream.h"
#include "engine/mesh/NiDataStream.h"
#include "engine/mesh/NiDataStreamRef.h"
#include "engine/mesh/NiMesh.h"
#include "engine/mesh/NiRecomputeMeshNormals.h"
#include "engine/mesh/NiSyncArgs.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiMorphMeshModifier, NiMeshModifier);

namespace {

NiFixedString TargetSemantic(const NiFixedString& semantic) {
  return NiFixedString((std::string("MORPH_") + (semantic.Exists() ? semantic.GetText() : "")).c_str());
}

// The stream bound to (semantic, index) when it holds `format` and nothing
// else, else null.
NiDataStream* StreamOf(const NiMesh* mesh, const NiFixedString& semantic, std::uint32_t index,
                       std::uint32_t format) {
  const NiDataStreamRef* ref = mesh->FindStreamRef(semantic, index, format);
  NiDataStream* stream = ref != nullptr ? ref->GetDataStream() : nullptr;
  // Only streams that hold the element alone are read as packed values.
  return stream != nullptr && stream->GetElementDescCount() == 1 ? stream : nullptr;
}

}  // namespace

NiObject* NiMorphMeshModifier::CreateObject(const char**, std::uint32_t) { return new NiMorphMeshModifier; }

std::int32_t NiMorphMeshModifier::AddMorphedElement(const NiFixedString& semantic, std::uint32_t index) {
  if (m_kElements.size() >= kMaxElements) return -1;
  Element element;
  element.m_kSemantic = semantic;
  element.m_uiIndex = index;
  element.m_bNormalize = semantic.Exists() && std::string(semantic.GetText()) == "NORMAL";
  m_kElements.push_back(element);
  return static_cast<std::int32_t>(m_kElements.size() - 1);
}

bool NiMorphMeshModifier::SelectSyncPoints() {
  m_kSubmitPoints.clear();
  m_kCompletePoints.clear();
  if ((m_ucFlags & ALWAYS_UPDATE) != 0)
    AddSubmitSyncPoint(SyncUpdate);
  else if ((m_ucFlags & SUBMIT_EARLY) != 0)
    AddSubmitSyncPoint(SyncPostUpdate);
  else
    AddSubmitSyncPoint(SyncVisible);
  AddCompleteSyncPoint((m_ucFlags & SUBMIT_EARLY) != 0 ? SyncVisible : SyncRender);
  return true;
}

bool NiMorphMeshModifier::Attach(NiMesh*) {
  SelectSyncPoints();
  m_ucFlags &= static_cast<std::uint8_t>(~(NEEDS_UPDATE | WORK_SUBMITTED));
  return true;
}

bool NiMorphMeshModifier::Detach(NiMesh*) {
  m_kSubmitPoints.clear();
  m_kCompletePoints.clear();
  return true;
}

bool NiMorphMeshModifier::SubmitWork(NiMesh*, const NiModifierSyncArgs&, NiFloodgateBatchMap*) {
  if ((m_ucFlags & NEEDS_UPDATE) == 0) return false;
  m_ucFlags = static_cast<std::uint8_t>((m_ucFlags | WORK_SUBMITTED) & ~NEEDS_UPDATE);
  return true;
}

void NiMorphMeshModifier::CompleteWork(NiMesh* mesh, const NiModifierSyncArgs&) {
  if ((m_ucFlags & WORK_SUBMITTED) == 0) return;
  m_ucFlags &= static_cast<std::uint8_t>(~WORK_SUBMITTED);
  if (mesh == nullptr) return;
  NiDataStream* weightStream = StreamOf(mesh, NiFixedString("MORPHWEIGHTS"), 0, NiDataStream::F_FLOAT32_1);
  if (weightStream == nullptr || weightStream->GetCount() < m_usTargetCount) return;
  const auto* locked = static_cast<const float*>(weightStream->Lock(NiDataStream::LOCK_READ));
  if (locked == nullptr) return;
  const std::vector<float> weights(locked, locked + m_usTargetCount);
  weightStream->Unlock(NiDataStream::LOCK_READ);
  for (const Element& element : m_kElements) BlendElement(mesh, element, weights.data());
  if ((m_ucFlags & UPDATE_NORMALS) != 0) {
    const bool skinned = (m_ucFlags & SKINNED) != 0;
    NiRecomputeNormalsRequest request;
    request.m_pkMesh = mesh;
    request.m_kPositionSemantic = NiFixedString(skinned ? "POSITION_BP" : "POSITION");
    request.m_kNormalSemantic = NiFixedString(skinned ? "NORMAL_BP" : "NORMAL");
    NiRecomputeMeshNormals(request);
  }
}

bool NiMorphMeshModifier::BlendElement(NiMesh* mesh, const Element& element, const float* weights) const {
  NiDataStream* output = StreamOf(mesh, element.m_kSemantic, element.m_uiIndex, NiDataStream::F_FLOAT32_3);
  if (output == nullptr || m_usTargetCount == 0) return false;
  const std::uint32_t count = output->GetCount();
  const NiFixedString targetName = TargetSemantic(element.m_kSemantic);
  std::vector<NiDataStream*> targets(m_usTargetCount, nullptr);
  for (std::uint16_t t = 0; t < m_usTargetCount; ++t) {
    targets[t] = StreamOf(mesh, targetName, t, NiDataStream::F_FLOAT32_3);
    if (targets[t] == nullptr || targets[t]->GetCount() < count || targets[t] == output) return false;
  }
  std::vector<float> sum(static_cast<std::size_t>(count) * 3, 0.0f);
  for (std::uint16_t t = 0; t < m_usTargetCount; ++t) {
    const float weight = weights[t];
    // Targets of negligible weight add nothing.
    if (std::fabs(weight) < 0.001f) continue;
    const auto* points = static_cast<const float*>(targets[t]->Lock(NiDataStream::LOCK_READ));
    if (points == nullptr) return false;
    for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += weight * points[i];
    targets[t]->Unlock(NiDataStream::LOCK_READ);
  }
  if (element.m_bNormalize) {
    for (std::uint32_t v = 0; v < count; ++v) {
      float* n = &sum[static_cast<std::size_t>(v) * 3];
      const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
      if (length > 0.0f) {
        n[0] /= length;
        n[1] /= length;
        n[2] /= length;
      }
    }
  }
  auto* out = static_cast<float*>(output->Lock(NiDataStream::LOCK_WRITE));
  if (out == nullptr) return false;
  for (std::size_t i = 0; i < sum.size(); ++i) out[i] = sum[i];
  output->Unlock(NiDataStream::LOCK_WRITE);
  return true;
}

bool NiMorphMeshModifier::GetMaterialOption(const NiFixedString& option, std::uint32_t& value) const {
  if (!option.Exists() || std::string(option.GetText()) != "MORPHING") return false;
  value = 0;
  return true;
}

bool NiMorphMeshModifier::MeetsRequirements(NiMesh* mesh, std::uint32_t) const {
  if (mesh == nullptr) return false;
  const NiDataStream* weights = StreamOf(mesh, NiFixedString("MORPHWEIGHTS"), 0, NiDataStream::F_FLOAT32_1);
  if (weights == nullptr || weights->GetAccessMask() == 0 || weights->GetCount() < m_usTargetCount)
    return false;
  for (const Element& element : m_kElements) {
    const NiDataStream* stream =
        StreamOf(mesh, element.m_kSemantic, element.m_uiIndex, NiDataStream::F_FLOAT32_3);
    if (stream == nullptr) return false;
    if ((stream->GetAccessMask() &
         (NiDataStream::ACCESS_CPU_WRITE_MUTABLE | NiDataStream::ACCESS_CPU_WRITE_VOLATILE)) == 0)
      return false;
    const NiFixedString targetName = TargetSemantic(element.m_kSemantic);
    std::int32_t highest = -1;
    for (std::uint32_t r = 0; r < mesh->GetStreamRefCount(); ++r) {
      const std::int32_t index = mesh->GetStreamRefAt(r)->GetHighestSemanticIndex(targetName);
      if (index > highest) highest = index;
    }
    if (highest != static_cast<std::int32_t>(m_usTargetCount) - 1 || m_usTargetCount > kMaxElements)
      return false;
    for (std::uint16_t t = 0; t < m_usTargetCount; ++t) {
      if (StreamOf(mesh, targetName, t, NiDataStream::F_FLOAT32_3) == nullptr) return false;
    }
  }
  return true;
}

NiObject* NiMorphMeshModifier::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiMorphMeshModifier;
  CopyMembers(copy, context);
  copy->m_ucFlags = m_ucFlags;
  copy->m_usTargetCount = m_usTargetCount;
  copy->m_kElements = m_kElements;
  return copy;
}

void NiMorphMeshModifier::LoadBinary(NiObjectStream& stream) {
  NiMeshModifier::LoadBinary(stream);
  stream.ReadValue(m_ucFlags);
  stream.ReadValue(m_usTargetCount);
  std::uint32_t count = 0;
  stream.ReadValue(count);
  // Each element needs at least 12 bytes.
  if (!stream.CheckCount(count, 12)) return;
  for (std::uint32_t i = 0; i < count && !stream.IsInvalid(); ++i) {
    NiFixedString semantic;
    std::uint32_t index = 0, normalize = 0;
    stream.ReadString(semantic);
    stream.ReadValue(index);
    stream.ReadValue(normalize);
    // Elements beyond 32 are read and dropped.
    const std::int32_t at = AddMorphedElement(semantic, index);
    if (at >= 0) m_kElements[static_cast<std::size_t>(at)].m_bNormalize = normalize != 0;
  }
}

bool NiMorphMeshModifier::RegisterForSave(NiObjectStream& stream) {
  if (!NiMeshModifier::RegisterForSave(stream)) return false;
  for (const Element& element : m_kElements) stream.RegisterString(element.m_kSemantic);
  return true;
}

void NiMorphMeshModifier::SaveBinary(NiObjectStream& stream) {
  NiMeshModifier::SaveBinary(stream);
  stream.WriteValue(m_ucFlags);
  stream.WriteValue(m_usTargetCount);
  stream.WriteValue(static_cast<std::uint32_t>(m_kElements.size()));
  for (const Element& element : m_kElements) {
    stream.WriteString(element.m_kSemantic);
    stream.WriteValue(element.m_uiIndex);
    stream.WriteValue(static_cast<std::uint32_t>(element.m_bNormalize ? 1 : 0));
  }
}

bool NiMorphMeshModifier::IsEqualTo(const NiObject* other) const {
  if (!NiMeshModifier::IsEqualTo(other)) return false;
  const auto* modifier = NiDynamicCast<NiMorphMeshModifier>(other);
  if (modifier == nullptr) return false;
  constexpr std::uint8_t kCompared = ALWAYS_UPDATE | RELATIVE_TARGETS | UPDATE_NORMALS;
  if ((m_ucFlags & kCompared) != (modifier->m_ucFlags & kCompared)) return false;
  if (m_usTargetCount != modifier->m_usTargetCount || m_kElements.size() != modifier->m_kElements.size())
    return false;
  for (std::size_t i = 0; i < m_kElements.size(); ++i) {
    const Element& a = m_kElements[i];
    const Element& b = modifier->m_kElements[i];
    if (!(a.m_kSemantic == b.m_kSemantic) || a.m_uiIndex != b.m_uiIndex || a.m_bNormalize != b.m_bNormalize)
      return false;
  }
  return true;
}

void NiMorphMeshModifier::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiMeshModifier::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiMorphMeshModifier"));
  strings->Add(NiDebugBool("RelativeTargets", (m_ucFlags & RELATIVE_TARGETS) != 0));
  strings->Add(NiDebugBool("UpdateNormals", (m_ucFlags & UPDATE_NORMALS) != 0));
  strings->Add(NiDebugBool("AlwaysUpdate", (m_ucFlags & ALWAYS_UPDATE) != 0));
  strings->Add(NiDebugUInt("NumTargets", m_usTargetCount));
  for (std::size_t i = 0; i < m_kElements.size(); ++i) {
    const std::string semantic = "Morphed Semantic " + std::to_string(i);
    const std::string index = "Morphed Semantic Index " + std::to_string(i);
    strings->Add(NiDebugText(semantic.c_str(), m_kElements[i].m_kSemantic.GetText()));
    strings->Add(NiDebugUInt(index.c_str(), m_kElements[i].m_uiIndex));
  }
}
