#include "engine/animation/NiGeomMorpherController.h"

#include <cstring>
#include <string>

#include "engine/animation/NiMorphWeightsController.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiSkinPartition.h"
#include "engine/mesh/NiDataStream.h"
#include "engine/mesh/NiDataStreamRef.h"
#include "engine/mesh/NiLegacyGeometryConverter.h"
#include "engine/mesh/NiMesh.h"
#include "engine/mesh/NiMorphMeshModifier.h"
#include "engine/mesh/NiSkinningMeshModifier.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiGeomMorpherController, NiInterpController);

namespace {

constexpr std::uint32_t kVersion10_1_0_104 = NiObjectStream::MakeVersion(10, 1, 0, 104);
constexpr std::uint32_t kVersion20_1_0_3 = NiObjectStream::MakeVersion(20, 1, 0, 3);
constexpr std::uint32_t kVersion20_3_0_10 = NiObjectStream::MakeVersion(20, 3, 0, 10);
constexpr std::uint16_t kNoIndex = 0xFFFF;
// Controller flags copied to the weights controller: anim type, cycle
// type, active and play backwards.
constexpr std::uint16_t kCopiedFlags = 0x0001 | 0x0006 | 0x0008 | 0x0010;

// A three-float stream bound alone to (semantic, 0) and its reference.
NiDataStreamRef* PointStreamRef(NiMesh* mesh, const NiFixedString& semantic) {
  NiDataStreamRef* ref = mesh->FindStreamRef(semantic, 0, NiDataStream::F_FLOAT32_3);
  if (ref == nullptr || ref->GetDataStream() == nullptr || ref->GetDataStream()->GetElementDescCount() != 1)
    return nullptr;
  return ref;
}

void ConvertBelow(const NiObjectStream& stream, NiAVObject* object, bool attach, std::uint32_t depth) {
  if (object == nullptr || depth > 512) return;
  if (auto* mesh = NiDynamicCast<NiMesh>(object)) {
    // A mesh made from a partitioned skin lays its targets out as the
    // partitions do.
    const NiSkinPartition* partition = NiLegacyGeometryConverter::FindLegacyPartition(stream, mesh);
    NiTimeController* controller = mesh->GetControllers();
    while (controller != nullptr) {
      NiTimeControllerPtr hold = controller;
      NiTimeController* next = controller->GetNext();
      if (auto* morpher = NiDynamicCast<NiGeomMorpherController>(controller))
        morpher->ConvertOn(mesh, attach, partition);
      controller = next;
    }
  }
  if (auto* node = NiDynamicCast<NiNode>(object)) {
    for (std::uint32_t i = 0; i < node->GetArrayCount(); ++i)
      ConvertBelow(stream, node->GetAt(i), attach, depth + 1);
  }
}

// The vertices of one target laid out through the partitions: each
// partition's vertices in the order of its vertex map (a map entry past
// the target's vertices gives the origin).
std::vector<NiPoint3> ThroughPartitions(const NiPoint3* target, std::uint32_t vertices,
                                        const NiSkinPartition& partition) {
  std::vector<NiPoint3> out;
  const NiSkinPartition::Partition* parts = partition.GetPartitions();
  for (std::uint32_t p = 0; p < partition.GetPartitionCount(); ++p) {
    for (std::uint16_t v = 0; v < parts[p].m_usVertices; ++v) {
      const std::uint32_t from = parts[p].m_pusVertexMap != nullptr ? parts[p].m_pusVertexMap[v] : vertices;
      out.push_back(target != nullptr && from < vertices ? target[from] : NiPoint3(0.0f, 0.0f, 0.0f));
    }
  }
  return out;
}

}  // namespace

NiObject* NiGeomMorpherController::CreateObject(const char**, std::uint32_t) {
  return new NiGeomMorpherController;
}

bool NiGeomMorpherController::TargetIsRequiredType() const {
  return NiDynamicCast<NiAVObject>(m_pkTarget) != nullptr;
}

void NiGeomMorpherController::SetMorphData(NiMorphData* data) {
  m_spMorphData = data;
  m_kInterpItems.resize(data != nullptr ? data->GetNumTargets() : 0);
}

std::uint16_t NiGeomMorpherController::GetInterpolatorCount() const {
  if (m_spMorphData == nullptr) return 0;
  const std::uint32_t count = m_spMorphData->GetNumTargets();
  return static_cast<std::uint16_t>(count < kNoIndex ? count : kNoIndex);
}

const char* NiGeomMorpherController::GetInterpolatorID(std::uint16_t index) {
  const NiFixedString* name = m_spMorphData != nullptr ? m_spMorphData->GetTargetName(index) : nullptr;
  return name != nullptr ? name->GetText() : nullptr;
}

std::uint16_t NiGeomMorpherController::GetInterpolatorIndex(const char* id) const {
  if (id == nullptr || m_spMorphData == nullptr) return kNoIndex;
  for (std::uint32_t i = 0; i < m_spMorphData->GetNumTargets() && i < kNoIndex; ++i) {
    if (m_spMorphData->GetTargetName(i)->EqualsNoCase(id)) return static_cast<std::uint16_t>(i);
  }
  return kNoIndex;
}

NiInterpolator* NiGeomMorpherController::GetInterpolator(std::uint16_t index) const {
  return index < m_kInterpItems.size() ? m_kInterpItems[index].m_spInterpolator.Get() : nullptr;
}

void NiGeomMorpherController::SetInterpolator(NiInterpolator* interpolator, std::uint16_t index) {
  if (index < m_kInterpItems.size()) m_kInterpItems[index].m_spInterpolator = interpolator;
}

void NiGeomMorpherController::ResetTimeExtrema() {
  if (GetManagerControlled()) return;
  m_fLoKeyTime = 3.4028235e38f;
  m_fHiKeyTime = -3.4028235e38f;
  for (const InterpItem& item : m_kInterpItems) {
    if (item.m_spInterpolator == nullptr) continue;
    float begin = 0.0f, end = 0.0f;
    item.m_spInterpolator->GetActiveTimeRange(begin, end);
    if (begin < m_fLoKeyTime) m_fLoKeyTime = begin;
    if (end > m_fHiKeyTime) m_fHiKeyTime = end;
  }
}

void NiGeomMorpherController::GuaranteeTimeRange(float start, float end) {
  for (const InterpItem& item : m_kInterpItems) {
    if (item.m_spInterpolator != nullptr) item.m_spInterpolator->GuaranteeTimeRange(start, end);
  }
}

bool NiGeomMorpherController::InterpolatorIsCorrectType(NiInterpolator* interpolator, std::uint16_t) const {
  return interpolator != nullptr && interpolator->IsFloatValueSupported();
}

// --- Conversion -----------------------------------------------------------------------

void NiGeomMorpherController::ConvertAfterLoad(NiObjectStream& stream,
                                               const NiObjectStream::TopLevelArray& topObjects) {
  if (stream.GetFileVersion() >= kVersion20_3_0_10 || !NiLegacyGeometryConverter::GetConversionSwitch())
    return;
  for (std::uint32_t i = 0; i < topObjects.GetSize(); ++i)
    ConvertBelow(stream, NiDynamicCast<NiAVObject>(topObjects.GetAt(i)), true, 0);
}

bool NiGeomMorpherController::ConvertOn(NiMesh* mesh, bool attachModifier, const NiSkinPartition* partition) {
  NiMorphData* data = m_spMorphData;
  if (mesh == nullptr || data == nullptr || data->GetNumTargets() > kNoIndex) return false;
  if (partition != nullptr &&
      (partition->GetPartitionCount() == 0 || partition->GetPartitionCount() > kNoIndex))
    partition = nullptr;
  NiGeomMorpherControllerPtr hold = this;
  NiMorphDataPtr holdData = data;
  const std::uint32_t targets = data->GetNumTargets();
  const std::uint32_t vertices = data->GetNumVertsPerTarget();
  // The controller leaves the mesh and forgets it.
  if (m_pkTarget == mesh)
    SetTarget(nullptr);
  else
    mesh->RemoveController(this);

  NiMorphMeshModifierPtr modifier = new NiMorphMeshModifier(static_cast<std::uint16_t>(targets));
  // A skinned mesh morphs its bind pose, which the skinning then deforms.
  const auto* skin =
      NiDynamicCast<NiSkinningMeshModifier>(mesh->FindModifierFor(NiSkinningMeshModifier::ms_kTypeRecord));
  const NiFixedString base(skin != nullptr ? "POSITION_BP" : "POSITION");
  const NiFixedString normal(skin != nullptr ? "NORMAL_BP" : "NORMAL");
  const NiFixedString targetSemantic((std::string("MORPH_") + base.GetText()).c_str());
  std::vector<float> weights(targets, 0.0f);
  for (std::uint32_t i = 0; i < targets; ++i) {
    weights[i] = i < m_kInterpItems.size() ? m_kInterpItems[i].m_fWeight : 0.0f;
    constexpr std::uint8_t kAccess = NiDataStream::ACCESS_CPU_READ | NiDataStream::ACCESS_CPU_WRITE_STATIC;
    if (partition == nullptr) {
      mesh->AddNewStream(targetSemantic, i, NiDataStream::F_FLOAT32_3, vertices, kAccess,
                         NiDataStream::USAGE_VERTEX, data->GetTargetVerts(i));
      continue;
    }
    const std::vector<NiPoint3> laid = ThroughPartitions(data->GetTargetVerts(i), vertices, *partition);
    NiDataStreamRef* ref = mesh->AddNewStream(targetSemantic, i, NiDataStream::F_FLOAT32_3,
                                              static_cast<std::uint32_t>(laid.size()), kAccess,
                                              NiDataStream::USAGE_VERTEX, laid.data(), false);
    if (ref == nullptr) continue;
    std::uint32_t start = 0;
    for (std::uint32_t p = 0; p < partition->GetPartitionCount(); ++p) {
      const std::uint32_t count = partition->GetPartitions()[p].m_usVertices;
      ref->SetRegionForSubmesh(static_cast<std::uint16_t>(p), {start, count});
      start += count;
    }
  }
  mesh->AddNewStream(NiFixedString("MORPHWEIGHTS"), 0, NiDataStream::F_FLOAT32_1, targets,
                     NiDataStream::ACCESS_CPU_READ | NiDataStream::ACCESS_CPU_WRITE_MUTABLE,
                     NiDataStream::USAGE_USER, weights.data());

  bool updateNormals = GetUpdateNormals();
  if (updateNormals && !BuildNormalSharing(mesh, base, normal)) updateNormals = false;

  std::uint8_t flags = 0;
  if (m_bAlwaysUpdate) flags |= NiMorphMeshModifier::ALWAYS_UPDATE;
  if (GetActive()) flags |= NiMorphMeshModifier::NEEDS_UPDATE;
  if (data->GetRelativeTargets()) flags |= NiMorphMeshModifier::RELATIVE_TARGETS;
  if (updateNormals) flags |= NiMorphMeshModifier::UPDATE_NORMALS;
  // A skinned mesh morphs before it is skinned; software skinning needs the
  // morphed positions early.
  if (skin != nullptr) {
    flags |= NiMorphMeshModifier::SKINNED;
    if (skin->GetSoftwareSkinned()) flags |= NiMorphMeshModifier::EARLY;
  }
  modifier->SetFlags(flags);
  modifier->AddMorphedElement(base, 0);
  mesh->AddModifierAt(0, modifier, attachModifier);
  modifier->ComputeMorphedBound(mesh);

  NiMorphWeightsControllerPtr weightsController = new NiMorphWeightsController(targets);
  for (std::uint16_t i = 0; i < GetInterpolatorCount(); ++i) {
    weightsController->SetInterpolator(GetInterpolator(i), i);
    weightsController->SetTargetName(i, *data->GetTargetName(i));
  }
  weightsController->SetFlags(static_cast<std::uint16_t>((weightsController->GetFlags() & ~kCopiedFlags) |
                                                         (GetFlags() & kCopiedFlags)));
  weightsController->SetFrequency(GetFrequency());
  weightsController->SetPhase(GetPhase());
  weightsController->SetBeginKeyTime(GetBeginKeyTime());
  weightsController->SetEndKeyTime(GetEndKeyTime());
  weightsController->SetTarget(mesh);
  weightsController->ResetTimeExtrema();
  return true;
}

bool NiGeomMorpherController::BuildNormalSharing(NiMesh* mesh, const NiFixedString& positionSemantic,
                                                 const NiFixedString& normalSemantic) {
  if (mesh == nullptr) return false;
  NiDataStreamRef* positionRef = PointStreamRef(mesh, positionSemantic);
  NiDataStreamRef* normalRef = PointStreamRef(mesh, normalSemantic);
  if (positionRef == nullptr || normalRef == nullptr) return false;
  NiDataStream* positionStream = positionRef->GetDataStream();
  NiDataStream* normalStream = normalRef->GetDataStream();
  const auto* positions = static_cast<const std::uint8_t*>(positionStream->Lock(NiDataStream::LOCK_READ));
  if (positions == nullptr) return false;
  const auto* normals = normalStream == positionStream
                            ? positions
                            : static_cast<const std::uint8_t*>(normalStream->Lock(NiDataStream::LOCK_READ));
  const auto unlock = [&] {
    positionStream->Unlock(NiDataStream::LOCK_READ);
    if (normals != nullptr && normalStream != positionStream) normalStream->Unlock(NiDataStream::LOCK_READ);
  };
  if (normals == nullptr) {
    unlock();
    return false;
  }
  const std::uint32_t count = positionStream->GetCount();
  const std::uint32_t normalCount = normalStream->GetCount();
  constexpr std::uint32_t kPoint = 12;
  std::vector<std::uint32_t> index(count, 0);
  std::vector<bool> grouped(count, false);
  std::vector<std::uint32_t> groups;
  groups.reserve(static_cast<std::size_t>(count) * 3 / 2 + 1);
  const std::uint16_t submeshes = mesh->GetSubmeshCount();
  std::vector<NiDataStream::Region> indexRegions, groupRegions;
  std::uint32_t indexStart = 0;
  for (std::uint16_t s = 0; s < submeshes; ++s) {
    const NiDataStream::Region* region = positionRef->GetRegionForSubmesh(s);
    std::uint32_t start = region != nullptr ? region->m_uiStartIndex : 0;
    std::uint32_t range = region != nullptr ? region->m_uiRange : 0;
    // A region outside the streams holds no vertices.
    if (start > count || range > count - start || start + range > normalCount) start = range = 0;
    const auto g0 = static_cast<std::uint32_t>(groups.size());
    groups.push_back(0);
    for (std::uint32_t j = 0; j < range; ++j) {
      const std::uint32_t vj = start + j;
      if (grouped[vj]) continue;
      index[vj] = g0;
      std::size_t open = 0;
      for (std::uint32_t k = j + 1; k < range; ++k) {
        const std::uint32_t vk = start + k;
        if (grouped[vk]) continue;
        if (std::memcmp(positions + static_cast<std::size_t>(vj) * kPoint,
                        positions + static_cast<std::size_t>(vk) * kPoint, kPoint) != 0 ||
            std::memcmp(normals + static_cast<std::size_t>(vj) * kPoint,
                        normals + static_cast<std::size_t>(vk) * kPoint, kPoint) != 0)
          continue;
        if (open == 0) {
          open = groups.size();
          groups.push_back(1);
          groups.push_back(j);
          grouped[vj] = true;
          index[vj] = static_cast<std::uint32_t>(open);
        }
        groups.push_back(k);
        ++groups[open];
        grouped[vk] = true;
        index[vk] = static_cast<std::uint32_t>(open);
      }
    }
    indexRegions.push_back({indexStart, range});
    indexStart += range;
    groupRegions.push_back({g0, 0});
  }
  unlock();
  for (std::size_t s = 0; s < groupRegions.size(); ++s) {
    const std::uint32_t next = s + 1 < groupRegions.size() ? groupRegions[s + 1].m_uiStartIndex
                                                           : static_cast<std::uint32_t>(groups.size());
    groupRegions[s].m_uiRange = next - groupRegions[s].m_uiStartIndex;
  }

  while (mesh->RemoveStreamRef(NiFixedString("NORMALSHAREINDEX"), 0)) {
  }
  while (mesh->RemoveStreamRef(NiFixedString("NORMALSHAREGROUP"), 0)) {
  }
  NiDataStreamRef* indexRef =
      mesh->AddNewStream(NiFixedString("NORMALSHAREINDEX"), 0, NiDataStream::F_UINT32_1, count,
                         NiDataStream::ACCESS_CPU_READ | NiDataStream::ACCESS_CPU_WRITE_STATIC,
                         NiDataStream::USAGE_VERTEX, index.data(), false);
  NiDataStreamRef* groupRef =
      mesh->AddNewStream(NiFixedString("NORMALSHAREGROUP"), 0, NiDataStream::F_UINT32_1,
                         static_cast<std::uint32_t>(groups.size()),
                         NiDataStream::ACCESS_CPU_READ | NiDataStream::ACCESS_CPU_WRITE_STATIC,
                         NiDataStream::USAGE_USER, groups.data(), false);
  for (std::uint16_t s = 0; s < submeshes; ++s) {
    if (indexRef != nullptr) indexRef->SetRegionForSubmesh(s, indexRegions[s]);
    if (groupRef != nullptr) groupRef->SetRegionForSubmesh(s, groupRegions[s]);
  }
  return true;
}

// --- Stream, copy, comparison -------------------------------------------------------------

NiObject* NiGeomMorpherController::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiGeomMorpherController;
  CopyMembers(copy, context);
  copy->m_uMorphFlags = m_uMorphFlags;
  copy->m_spMorphData = m_spMorphData;
  copy->m_bAlwaysUpdate = m_bAlwaysUpdate;
  copy->m_kInterpItems.resize(m_kInterpItems.size());
  for (std::size_t i = 0; i < m_kInterpItems.size(); ++i) {
    copy->m_kInterpItems[i].m_fWeight = m_kInterpItems[i].m_fWeight;
    if (m_kInterpItems[i].m_spInterpolator != nullptr)
      copy->m_kInterpItems[i].m_spInterpolator =
          static_cast<NiInterpolator*>(m_kInterpItems[i].m_spInterpolator->FindOrCreateCopy(context));
  }
  return copy;
}

void NiGeomMorpherController::LoadBinary(NiObjectStream& stream) {
  NiInterpController::LoadBinary(stream);
  stream.ReadValue(m_uMorphFlags);
  m_spMorphData = stream.ReadAndResolveLinkAs<NiMorphData>();
  std::uint8_t always = 0;
  stream.ReadValue(always);
  m_bAlwaysUpdate = always != 0;
  const std::uint32_t version = stream.GetFileVersion();
  m_kInterpItems.clear();
  m_kLegacyLinks.clear();
  std::uint32_t count = 0;
  if (version >= kVersion20_1_0_3) {
    stream.ReadValue(count);
    if (!stream.CheckCount(count, 8)) return;
    m_kInterpItems.resize(count);
    for (std::uint32_t i = 0; i < count && !stream.IsInvalid(); ++i) {
      m_kInterpItems[i].m_spInterpolator = stream.ReadAndResolveLinkAs<NiInterpolator>();
      stream.ReadValue(m_kInterpItems[i].m_fWeight);
    }
    return;
  }
  if (version < kVersion10_1_0_104) return;
  stream.ReadValue(count);
  if (!stream.CheckCount(count, 4)) return;
  for (std::uint32_t i = 0; i < count && !stream.IsInvalid(); ++i)
    m_kLegacyLinks.push_back(stream.ReadAndResolveLinkAs<NiInterpolator>());
}

void NiGeomMorpherController::AfterLinks(NiObjectStream& stream) {
  NiInterpController::AfterLinks(stream);
  if (stream.GetFileVersion() >= kVersion20_1_0_3) return;
  // Entries follow the morph data's targets: interpolator i is the i-th
  // link, and the weight is the target's legacy weight.
  const std::uint32_t targets = m_spMorphData != nullptr ? m_spMorphData->GetNumTargets() : 0;
  m_kInterpItems.assign(targets, InterpItem());
  for (std::uint32_t i = 0; i < targets; ++i) {
    if (i < m_kLegacyLinks.size()) m_kInterpItems[i].m_spInterpolator = m_kLegacyLinks[i];
    m_kInterpItems[i].m_fWeight = m_spMorphData->GetTarget(i)->m_fLegacyWeight;
  }
  m_kLegacyLinks.clear();
}

bool NiGeomMorpherController::RegisterForSave(NiObjectStream& stream) {
  return NiInterpController::RegisterForSave(stream);
}

bool NiGeomMorpherController::IsEqualTo(const NiObject* other) const {
  if (!NiInterpController::IsEqualTo(other)) return false;
  const auto* controller = NiDynamicCast<NiGeomMorpherController>(other);
  if (controller == nullptr) return false;
  if ((m_spMorphData == nullptr) != (controller->m_spMorphData == nullptr)) return false;
  if (m_spMorphData != nullptr && !m_spMorphData->IsEqualTo(controller->m_spMorphData)) return false;
  if (m_kInterpItems.size() != controller->m_kInterpItems.size()) return false;
  for (std::size_t i = 0; i < m_kInterpItems.size(); ++i) {
    const NiInterpolator* a = m_kInterpItems[i].m_spInterpolator;
    const NiInterpolator* b = controller->m_kInterpItems[i].m_spInterpolator;
    if ((a == nullptr) != (b == nullptr)) return false;
    if (a != nullptr && !a->IsEqualTo(b)) return false;
    if (m_kInterpItems[i].m_fWeight != controller->m_kInterpItems[i].m_fWeight) return false;
  }
  return true;
}

void NiGeomMorpherController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiInterpController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiGeomMorpherController"));
  strings->Add(NiDebugPointer("m_spMorphData", m_spMorphData.Get()));
}
