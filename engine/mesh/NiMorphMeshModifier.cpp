#include "engine/mesh/NiMorphMeshModifier.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/floodgate/NiFloodgateBatchMap.h"
#include "engine/floodgate/NiFloodgateManager.h"
#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/shader/NiShaderSystem.h"
#include "engine/mesh/NiFloat16.h"
#include "engine/mesh/NiMesh.h"
#include "engine/mesh/NiMeshRequirements.h"
#include "engine/mesh/NiRecomputeMeshNormals.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiMorphMeshModifier, NiMeshModifier);

namespace {

using Sem = NiCommonSemantics;

NiFixedString TargetName(const NiFixedString& semantic) {
  const char* text = semantic;
  return NiFixedString((std::string("MORPH_") + (text != nullptr ? text : "")).c_str());
}

// The data stream and element of (semantic, index), and the reference
// when asked for; false when absent.
bool Find(NiMesh* mesh, const NiFixedString& semantic, std::uint32_t index, NiDataStream*& stream,
          const NiDataStream::ElementRef*& element, NiDataStreamRef** found = nullptr) {
  std::int32_t position = -1;
  NiDataStreamRef* ref = mesh->FindStreamRef(semantic, index, 0, &position);
  if (ref == nullptr || ref->GetDataStream() == nullptr || position < 0) return false;
  if (found != nullptr) *found = ref;
  stream = ref->GetDataStream();
  element = stream->GetElementDescAt(static_cast<std::uint32_t>(position));
  return element != nullptr && stream->GetStride() != 0 && stream->GetStride() <= 0xFFFF;
}

// The regions of the output stream to morph, one per distinct region its
// sub-meshes use; a stream with at most one region is morphed through
// region 0 (the whole stream when it has none).
std::vector<std::uint32_t> OutputRegions(const NiDataStreamRef& ref) {
  std::vector<std::uint32_t> regions;
  const NiDataStream* stream = ref.GetDataStream();
  if (stream->GetRegionCount() > 1) {
    for (std::uint16_t s = 0; s < ref.GetSubmeshCount(); ++s) {
      const std::uint16_t region = ref.GetRegionIndexForSubmesh(s);
      if (region == NiDataStreamRef::kNoRegion || region >= stream->GetRegionCount()) continue;
      if (std::find(regions.begin(), regions.end(), region) == regions.end()) regions.push_back(region);
    }
  }
  if (regions.empty()) regions.push_back(0);
  return regions;
}

// The region of a target stream matching output region `region`: the one
// its reference binds to the first sub-mesh that uses that output region,
// else region 0.
std::uint32_t TargetRegion(const NiDataStreamRef& output, const NiDataStreamRef& target,
                           std::uint32_t region) {
  if (output.GetDataStream()->GetRegionCount() <= 1) return 0;
  for (std::uint16_t s = 0; s < output.GetSubmeshCount(); ++s) {
    if (output.GetRegionIndexForSubmesh(s) != region) continue;
    const std::uint16_t match = target.GetRegionIndexForSubmesh(s);
    return match == NiDataStreamRef::kNoRegion ? 0u : match;
  }
  return 0;
}

}  // namespace

NiMorphMeshModifier::NiMorphMeshModifier(std::uint16_t targetCount) : m_usTargetCount(targetCount) {}

NiMorphMeshModifier::~NiMorphMeshModifier() { ReleaseElementTasks(); }

std::int32_t NiMorphMeshModifier::AddMorphedElement(const NiFixedString& semantic,
                                                    std::uint32_t semanticIndex) {
  if (m_kElements.size() >= kMaxElements) return -1;
  auto element = std::make_unique<Element>();
  element->m_kSemantic = semantic;
  element->m_uiSemanticIndex = semanticIndex;
  element->m_uiNormalize = semantic == Sem::NORMAL() ? 1u : 0u;
  m_kElements.push_back(std::move(element));
  return static_cast<std::int32_t>(m_kElements.size() - 1);
}

bool NiMorphMeshModifier::SelectSyncPoints() {
  m_kSubmitPoints.clear();
  m_kCompletePoints.clear();
  if (m_ucFlags & ALWAYS_UPDATE) {
    AddSubmitSyncPoint(SyncUpdate);
  } else if (m_ucFlags & EARLY) {
    AddSubmitSyncPoint(SyncPostUpdate);
  } else {
    AddSubmitSyncPoint(SyncVisible);
  }
  AddCompleteSyncPoint((m_ucFlags & EARLY) ? SyncVisible : SyncRender);
  return true;
}

bool NiMorphMeshModifier::ComputeMorphedBound(NiMesh* mesh) {
  if (mesh == nullptr) return false;
  // Positions, or the bind-pose positions of a skinned mesh.
  const NiFixedString& bindPose = Sem::GetString(Sem::E_POSITION_BP);
  const auto position = std::find_if(m_kElements.begin(), m_kElements.end(), [&](const auto& e) {
    return e->m_kSemantic == Sem::POSITION() || e->m_kSemantic == bindPose;
  });
  if (position == m_kElements.end()) return false;
  const NiFixedString name = TargetName((*position)->m_kSemantic);
  auto lockTarget = [&](std::uint32_t t, NiDataStream*& stream, const NiDataStream::ElementRef*& element) {
    if (!Find(mesh, name, t, stream, element)) return static_cast<const std::uint8_t*>(nullptr);
    const std::uint32_t format = element->m_uiFormat;
    if (format != NiDataStream::F_FLOAT32_3 && format != NiDataStream::F_FLOAT16_4 &&
        format != NiDataStream::F_FLOAT16_3) {
      return static_cast<const std::uint8_t*>(nullptr);
    }
    const auto* data = static_cast<const std::uint8_t*>(stream->Lock(NiDataStream::LOCK_READ));
    return data != nullptr ? data + element->m_uiOffset : nullptr;
  };
  auto point = [](const std::uint8_t* p, std::uint32_t format, std::uint32_t c) {
    if (format == NiDataStream::F_FLOAT32_3) {
      float v;
      std::memcpy(&v, p + 4 * c, 4);
      return v;
    }
    std::uint16_t h;
    std::memcpy(&h, p + 2 * c, 2);
    return NiFloat16::ToFloat(h);
  };
  NiDataStream* base = nullptr;
  const NiDataStream::ElementRef* baseElement = nullptr;
  const std::uint8_t* first = lockTarget(0, base, baseElement);
  if (first == nullptr) {
    if (base != nullptr) base->Unlock(NiDataStream::LOCK_READ);
    return false;
  }
  const std::uint32_t count = base->GetCount();
  std::vector<NiPoint3> points(count);
  for (std::uint32_t v = 0; v < count; ++v) {
    const std::uint8_t* p = first + static_cast<std::size_t>(v) * base->GetStride();
    points[v] = NiPoint3(point(p, baseElement->m_uiFormat, 0), point(p, baseElement->m_uiFormat, 1),
                         point(p, baseElement->m_uiFormat, 2));
  }
  NiSphereBound bound;
  bound.ComputeFromPoints(count, points.data());
  std::vector<NiPoint3> scratch(count);
  for (std::uint32_t t = 1; t < m_usTargetCount; ++t) {
    NiDataStream* target = nullptr;
    const NiDataStream::ElementRef* element = nullptr;
    const std::uint8_t* data = lockTarget(t, target, element);
    if (data != nullptr) {
      const std::uint32_t n = std::min(count, target->GetCount());
      for (std::uint32_t v = 0; v < n; ++v) {
        const std::uint8_t* p = data + static_cast<std::size_t>(v) * target->GetStride();
        NiPoint3 q(point(p, element->m_uiFormat, 0), point(p, element->m_uiFormat, 1),
                   point(p, element->m_uiFormat, 2));
        scratch[v] = (m_ucFlags & RELATIVE_TARGETS) != 0 ? points[v] + q : q;
      }
      NiSphereBound other;
      other.ComputeFromPoints(n, scratch.data());
      if (n > 0) bound.Merge(other);
    }
    if (target != nullptr) target->Unlock(NiDataStream::LOCK_READ);
  }
  base->Unlock(NiDataStream::LOCK_READ);
  mesh->SetModelBound(bound);
  return true;
}

void NiMorphMeshModifier::ReleaseElementTasks() {
  for (auto& element : m_kElements) {
    element->m_kRegions.clear();
    element->m_uiCode = 0;
  }
  m_spWeights.reset();
  m_kWeightsAccess.Clear();
}

bool NiMorphMeshModifier::Attach(NiMesh* mesh) {
  if (mesh == nullptr) return false;
  SelectSyncPoints();
  ReleaseElementTasks();
  NiDataStream* weights = nullptr;
  const NiDataStream::ElementRef* weightElement = nullptr;
  const NiFixedString& weightsName = Sem::GetString(Sem::E_MORPHWEIGHTS);
  if (!Find(mesh, weightsName, 0, weights, weightElement)) return false;
  // The kernel reads one float per target from the weights.
  if (weightElement->m_uiFormat != NiDataStream::F_FLOAT32_1 || weights->GetCount() < m_usTargetCount ||
      m_usTargetCount > NiMorphingKernel::kMaxTargets) {
    return false;
  }
  m_spWeights =
      std::make_unique<NiFloodgateStream>(nullptr, static_cast<std::uint16_t>(weights->GetStride()), 0, true);
  m_kWeightsAccess.Bind(*m_spWeights, weights, weightElement->m_uiOffset, NiDataStream::LOCK_READ);

  struct Target {
    NiDataStream* m_pkStream;
    const NiDataStream::ElementRef* m_pkElement;
    NiDataStreamRef* m_pkRef;
  };
  std::vector<Target> targets;
  for (auto& element : m_kElements) {
    NiDataStream* out = nullptr;
    const NiDataStream::ElementRef* outElement = nullptr;
    NiDataStreamRef* outRef = nullptr;
    if (!Find(mesh, element->m_kSemantic, element->m_uiSemanticIndex, out, outElement, &outRef)) return false;
    const std::uint32_t outComponent = NiDataStreamFormatInfo::GetComponentSize(outElement->m_uiFormat);
    if (NiDataStreamFormatInfo::GetComponentCount(outElement->m_uiFormat) < 3 ||
        (outComponent != 2 && outComponent != 4)) {
      return false;
    }
    const NiFixedString targetName = TargetName(element->m_kSemantic);
    std::uint32_t targetFormat = 0;
    targets.clear();
    for (std::uint32_t t = 0; t < m_usTargetCount; ++t) {
      Target target{};
      if (!Find(mesh, targetName, t, target.m_pkStream, target.m_pkElement, &target.m_pkRef)) return false;
      if (t == 0) targetFormat = target.m_pkElement->m_uiFormat;
      // Every target must have the first one's format (the kernel reads
      // them all alike) and three components at least.
      if (target.m_pkElement->m_uiFormat != targetFormat) return false;
      targets.push_back(target);
    }
    const std::uint32_t targetComponent = NiDataStreamFormatInfo::GetComponentSize(targetFormat);
    if (m_usTargetCount > 0 && (NiDataStreamFormatInfo::GetComponentCount(targetFormat) < 3 ||
                                (targetComponent != 2 && targetComponent != 4))) {
      return false;
    }
    element->m_uiCode = (outComponent == 2 ? 1u : 2u) + (targetComponent == 2 ? 4u : 8u) +
                        (element->m_uiNormalize != 0 ? 0x10u : 0u);
    for (const std::uint32_t region : OutputRegions(*outRef)) {
      auto work = std::make_unique<RegionTask>();
      work->m_spTask = NiFloodgateTask::Acquire(m_usTargetCount + 2u, 1);
      if (work->m_spTask == nullptr) return false;
      work->m_spKernel = std::make_unique<NiMorphingKernel>();
      work->m_spTask->SetKernel(work->m_spKernel.get());
      work->m_spOutput =
          std::make_unique<NiFloodgateStream>(nullptr, static_cast<std::uint16_t>(out->GetStride()), 0);
      work->m_kOutputAccess.Bind(*work->m_spOutput, out, outElement->m_uiOffset, NiDataStream::LOCK_WRITE,
                                 region);
      work->m_spTask->AddOutput(work->m_spOutput.get());
      for (const Target& target : targets) {
        work->m_kTargets.push_back(std::make_unique<NiFloodgateStream>(
            nullptr, static_cast<std::uint16_t>(target.m_pkStream->GetStride()), 0));
        work->m_kTargetAccess.push_back(std::make_unique<NiDataStreamRegionAccess>());
        work->m_kTargetAccess.back()->Bind(*work->m_kTargets.back(), target.m_pkStream,
                                           target.m_pkElement->m_uiOffset, NiDataStream::LOCK_READ,
                                           TargetRegion(*outRef, *target.m_pkRef, region));
        work->m_spTask->AddInput(work->m_kTargets.back().get());
      }
      work->m_spTask->AddInput(m_spWeights.get());
      work->m_spCode = std::make_unique<NiFloodgateStream>(&element->m_uiCode, 4, 1, true);
      work->m_spTask->AddInput(work->m_spCode.get());
      element->m_kRegions.push_back(std::move(work));
    }
  }
  m_ucFlags &= static_cast<std::uint8_t>(~(NEEDS_UPDATE | WORK_PENDING));
  return true;
}

bool NiMorphMeshModifier::Detach(NiMesh*) {
  m_kSubmitPoints.clear();
  m_kCompletePoints.clear();
  ReleaseElementTasks();
  return true;
}

bool NiMorphMeshModifier::SubmitWork(NiMesh* mesh, const NiModifierSyncArgs&, NiFloodgateBatchMap* table) {
  if ((m_ucFlags & NEEDS_UPDATE) == 0 || table == nullptr || m_kSubmitPoints.empty() ||
      m_kCompletePoints.empty()) {
    return false;
  }
  const NiSyncPoint submit = m_kSubmitPoints[0];
  const NiSyncPoint complete = m_kCompletePoints[0];
  if (m_ucFlags & WORK_PENDING) {
    const bool pending = std::any_of(m_kElements.begin(), m_kElements.end(), [](const auto& element) {
      return std::any_of(element->m_kRegions.begin(), element->m_kRegions.end(),
                         [](const auto& work) { return work->m_spWorkflow != nullptr; });
    });
    if (pending) CompleteWork(mesh, {submit, complete});
  }
  const std::uint32_t key = static_cast<std::uint32_t>(submit) << 16 | complete;
  bool any = false;
  for (auto& element : m_kElements) {
    for (auto& work : element->m_kRegions) {
      if (work->m_spTask == nullptr) continue;
      work->m_spWorkflow = table->AddTask(work->m_spTask, key, submit == SyncPostUpdate);
      any = any || work->m_spWorkflow != nullptr;
    }
  }
  m_ucFlags |= WORK_PENDING;
  m_ucFlags &= static_cast<std::uint8_t>(~NEEDS_UPDATE);
  return any;
}

void NiMorphMeshModifier::CompleteWork(NiMesh* mesh, const NiModifierSyncArgs&) {
  if ((m_ucFlags & WORK_PENDING) == 0) return;
  NiFloodgateManager* manager = NiFloodgateManager::Get();
  for (auto& element : m_kElements) {
    for (auto& work : element->m_kRegions) {
      if (work->m_spWorkflow == nullptr) continue;
      if (manager != nullptr) manager->Wait(work->m_spWorkflow);
      work->m_spWorkflow = nullptr;
    }
  }
  if ((m_ucFlags & UPDATE_NORMALS) != 0 && mesh != nullptr) {
    const bool skinned = (m_ucFlags & SKINNED) != 0;
    NiRecomputeNormalsRequest request;
    request.m_pkMesh = mesh;
    request.m_kPositionSemantic = Sem::GetString(skinned ? Sem::E_POSITION_BP : Sem::E_POSITION);
    request.m_kNormalSemantic = Sem::GetString(skinned ? Sem::E_NORMAL_BP : Sem::E_NORMAL);
    NiRecomputeMeshNormals(request);
  }
  m_ucFlags &= static_cast<std::uint8_t>(~WORK_PENDING);
}

bool NiMorphMeshModifier::GetMaterialOption(const NiFixedString& option, std::uint32_t& value) const {
  if (option != NiShaderSystem::GetMaterialOption(NiShaderSystem::OPTION_MORPHING)) return false;
  value = 0;
  return true;
}

bool NiMorphMeshModifier::MeetsRequirements(NiMesh* mesh, std::uint32_t platform) const {
  if (mesh == nullptr) return false;
  using DS = NiDataStream;
  NiDataStream* weights = nullptr;
  const NiDataStream::ElementRef* weightElement = nullptr;
  if (!Find(mesh, Sem::GetString(Sem::E_MORPHWEIGHTS), 0, weights, weightElement) ||
      weights->GetAccessMask() == 0 || weights->GetCount() < m_usTargetCount ||
      weightElement->m_uiFormat != DS::F_FLOAT32_1) {
    return false;
  }
  const std::vector<std::uint32_t> anyFormat;
  auto readable = [mesh](Sem::Semantic s, std::uint8_t demand) {
    NiDataStream* stream = nullptr;
    const NiDataStream::ElementRef* element = nullptr;
    if (!Find(mesh, Sem::GetString(s), 0, stream, element)) return false;
    const std::uint8_t access = stream->GetAccessMask();
    return (access & demand) == demand;
  };
  if (m_ucFlags & UPDATE_NORMALS) {
    const bool skinned = (m_ucFlags & SKINNED) != 0;
    if (!readable(Sem::E_INDEX, DS::ACCESS_CPU_READ) ||
        !readable(skinned ? Sem::E_POSITION_BP : Sem::E_POSITION, DS::ACCESS_CPU_READ) ||
        !readable(skinned ? Sem::E_NORMAL_BP : Sem::E_NORMAL,
                  DS::ACCESS_CPU_READ | DS::ACCESS_CPU_WRITE_MUTABLE)) {
      return false;
    }
  }
  std::vector<std::uint32_t> formats = {DS::F_FLOAT32_3, DS::F_FLOAT16_4};
  if (platform == 1 || platform == 5) formats.push_back(DS::F_FLOAT16_3);
  const std::uint32_t limit = (platform == 1 || platform == 5) ? 20u : 32u;
  for (const auto& element : m_kElements) {
    if (!NiMeshRequirements::CheckStream(mesh, element->m_kSemantic, element->m_uiSemanticIndex, formats,
                                         0x0C)) {
      return false;
    }
    const NiFixedString targetName = TargetName(element->m_kSemantic);
    if (mesh->GetHighestSemanticIndex(targetName) != static_cast<std::int32_t>(m_usTargetCount) - 1)
      return false;
    if (m_usTargetCount > limit) return false;
    std::uint32_t first = 0;
    for (std::uint32_t t = 0; t < m_usTargetCount; ++t) {
      NiDataStream* target = nullptr;
      const NiDataStream::ElementRef* targetElement = nullptr;
      if (!Find(mesh, targetName, t, target, targetElement)) return false;
      if (t == 0) first = targetElement->m_uiFormat;
      if (targetElement->m_uiFormat != first) return false;
      if (std::find(formats.begin(), formats.end(), first) == formats.end()) return false;
    }
  }
  return true;
}

// --- Objects -------------------------------------------------------------------

void NiMorphMeshModifier::CopyMembers(NiMorphMeshModifier* copy, NiCloneContext& context) {
  NiMeshModifier::CopyMembers(copy, context);
  copy->m_ucFlags = m_ucFlags;
  copy->m_usTargetCount = m_usTargetCount;
  for (const auto& element : m_kElements) {
    const std::int32_t at = copy->AddMorphedElement(element->m_kSemantic, element->m_uiSemanticIndex);
    if (at >= 0) copy->m_kElements[static_cast<std::size_t>(at)]->m_uiNormalize = element->m_uiNormalize;
  }
}

NiObject* NiMorphMeshModifier::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiMorphMeshModifier(0);
  CopyMembers(copy, context);
  return copy;
}

void NiMorphMeshModifier::LoadBinary(NiObjectStream& stream) {
  NiMeshModifier::LoadBinary(stream);
  if (stream.IsInvalid()) return;
  std::uint32_t count = 0;
  if (!stream.ReadValue(m_ucFlags) || !stream.ReadValue(m_usTargetCount) || !stream.ReadValue(count)) return;
  if (!stream.CheckCount(count, 12)) return;
  m_kElements.clear();
  for (std::uint32_t i = 0; i < count; ++i) {
    NiFixedString semantic;
    stream.LoadFixedString(semantic);
    std::uint32_t index = 0, normalize = 0;
    if (!stream.ReadValue(index) || !stream.ReadValue(normalize)) return;
    const std::int32_t at = AddMorphedElement(semantic, index);
    if (at >= 0) m_kElements[static_cast<std::size_t>(at)]->m_uiNormalize = normalize;
  }
}

bool NiMorphMeshModifier::RegisterForSave(NiObjectStream& stream) {
  if (!NiMeshModifier::RegisterForSave(stream)) return false;
  for (const auto& element : m_kElements) stream.RegisterString(element->m_kSemantic);
  return true;
}

void NiMorphMeshModifier::SaveBinary(NiObjectStream& stream) {
  NiMeshModifier::SaveBinary(stream);
  stream.WriteValue(m_ucFlags);
  stream.WriteValue(m_usTargetCount);
  stream.WriteValue(static_cast<std::uint32_t>(m_kElements.size()));
  for (const auto& element : m_kElements) {
    stream.WriteString(element->m_kSemantic);
    stream.WriteValue(element->m_uiSemanticIndex);
    stream.WriteValue(element->m_uiNormalize);
  }
}

bool NiMorphMeshModifier::IsEqualTo(const NiObject* other) const {
  if (!NiMeshModifier::IsEqualTo(other)) return false;
  const auto* morph = NiDynamicCast<NiMorphMeshModifier>(other);
  if (morph == nullptr) return false;
  constexpr std::uint8_t kCompared = ALWAYS_UPDATE | RELATIVE_TARGETS | UPDATE_NORMALS;
  if ((m_ucFlags & kCompared) != (morph->m_ucFlags & kCompared) ||
      m_usTargetCount != morph->m_usTargetCount || m_kElements.size() != morph->m_kElements.size()) {
    return false;
  }
  for (std::size_t i = 0; i < m_kElements.size(); ++i) {
    const Element& a = *m_kElements[i];
    const Element& b = *morph->m_kElements[i];
    if (a.m_kSemantic != b.m_kSemantic || a.m_uiSemanticIndex != b.m_uiSemanticIndex ||
        a.m_uiNormalize != b.m_uiNormalize) {
      return false;
    }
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
  strings->Add(NiDebugUShort("NumTargets", m_usTargetCount));
  for (std::size_t i = 0; i < m_kElements.size(); ++i) {
    char label[40];
    std::snprintf(label, sizeof(label), "Morphed Semantic %d", static_cast<int>(i));
    strings->Add(NiDebugText(label, m_kElements[i]->m_kSemantic));
    std::snprintf(label, sizeof(label), "Morphed Semantic Index %d", static_cast<int>(i));
    strings->Add(NiDebugUInt(label, m_kElements[i]->m_uiSemanticIndex));
  }
}
