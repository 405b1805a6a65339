#include "engine/mesh/NiInstancingMeshModifier.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/floodgate/NiFloodgateBatchMap.h"
#include "engine/floodgate/NiFloodgateManager.h"
#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiCullingProcess.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/shader/NiShaderSystem.h"
#include "engine/mesh/NiInstancingUtilities.h"
#include "engine/mesh/NiMesh.h"
#include "engine/mesh/NiMeshHWInstance.h"
#include "engine/mesh/NiMeshRequirements.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiInstancingMeshModifier, NiMeshModifier);

namespace {
using Sem = NiCommonSemantics;
constexpr std::uint32_t kRecord = NiInstancingUtilities::kRecordBytes;
}  // namespace

NiInstancingMeshModifier::NiInstancingMeshModifier() = default;

NiInstancingMeshModifier::~NiInstancingMeshModifier() {
  std::vector<NiMeshHWInstance*> nodes;
  nodes.swap(m_kNodes);
  for (NiMeshHWInstance* node : nodes) {
    NiPointer<NiMeshHWInstance> keep = node;
    node->SetMasterMesh(nullptr);
    if (NiNode* parent = node->GetParent()) parent->DetachChild(node);
  }
  m_spOutstanding = nullptr;
  UnlockStreams();
  ReleaseTask();
}

void NiInstancingMeshModifier::ReleaseTask() {
  m_spTask = nullptr;
  for (auto& stream : m_aspStreams) stream.reset();
  m_spKernel.reset();
}

void NiInstancingMeshModifier::UnlockStreams() {
  if (!m_bStreamsLocked) return;
  m_bStreamsLocked = false;
  if (m_pkMesh == nullptr) return;
  if (NiDataStreamRef* ref = m_pkMesh->GetTransformsRef();
      ref != nullptr && ref->GetDataStream() != nullptr) {
    ref->GetDataStream()->Unlock(NiDataStream::LOCK_READ);
  }
  if (NiDataStreamRef* ref = m_pkMesh->GetDrawTransformsRef();
      ref != nullptr && ref->GetDataStream() != nullptr) {
    ref->GetDataStream()->Unlock(NiDataStream::LOCK_WRITE);
  }
}

void NiInstancingMeshModifier::AddInstanceNode(NiMeshHWInstance* node) {
  if (m_pkMesh == nullptr || node == nullptr) return;
  if (NiInstancingUtilities::GetActiveInstanceCount(m_pkMesh) >=
      NiInstancingUtilities::GetMaxInstanceCount(m_pkMesh)) {
    return;
  }
  if (std::find(m_kNodes.begin(), m_kNodes.end(), node) != m_kNodes.end()) return;
  m_kNodes.push_back(node);
  node->SetMasterMesh(m_pkMesh);
  m_bUseInstanceNodes = true;
  m_bTransformsDirty = true;
  NiInstancingUtilities::SetActiveInstanceCount(m_pkMesh, static_cast<std::uint32_t>(m_kNodes.size()));
}

std::uint32_t NiInstancingMeshModifier::RemoveInstanceNode(NiMeshHWInstance* node) {
  if (m_pkMesh == nullptr || node == nullptr) return 0;
  auto it = std::find(m_kNodes.begin(), m_kNodes.end(), node);
  if (it == m_kNodes.end()) return 0;
  node->SetMasterMesh(nullptr);
  *it = m_kNodes.back();
  m_kNodes.pop_back();
  if (m_kNodes.empty()) m_bUseInstanceNodes = false;
  m_bTransformsDirty = true;
  return NiInstancingUtilities::SetActiveInstanceCount(m_pkMesh, static_cast<std::uint32_t>(m_kNodes.size()));
}

void NiInstancingMeshModifier::BindMeshStreams() {
  if (m_pkMesh == nullptr) return;
  const NiFixedString& transforms = Sem::GetString(Sem::E_TRANSFORMS);
  const NiFixedString& draw = Sem::GetString(Sem::E_INSTANCETRANSFORMS);
  if (m_bPerInstanceCulling) {
    m_pkMesh->SetTransformsRef(m_pkMesh->FindStreamRef(transforms, 0));
    if (NiDataStreamRef* ref = m_pkMesh->FindStreamRef(draw, 0)) {
      m_pkMesh->SetDrawTransformsRef(ref);
    } else {
      const std::uint32_t maximum = NiInstancingUtilities::GetMaxInstanceCount(m_pkMesh);
      if (NiInstancingUtilities::CreateDrawTransformsStream(m_pkMesh, maximum) != nullptr) {
        NiInstancingUtilities::SetBatchRegions(m_pkMesh, draw, m_pkMesh->GetSubmeshCount(),
                                               NiInstancingUtilities::GetInstancesPerBatch(m_pkMesh),
                                               maximum);
      }
    }
    return;
  }
  NiDataStreamRef* ref = m_pkMesh->FindStreamRef(draw, 0);
  m_pkMesh->SetTransformsRef(ref);
  m_pkMesh->SetDrawTransformsRef(ref);
}

std::uint32_t NiInstancingMeshModifier::UpdateFromInstanceNodes(NiMesh* mesh, bool computeBound) {
  if (mesh == nullptr) return 0;
  if (m_kNodes.empty() || !m_bTransformsDirty) {
    const std::int32_t cached = mesh->GetCachedPrimitiveCount();
    return cached > 0 ? static_cast<std::uint32_t>(cached) : 0;
  }
  NiDataStreamRef* ref = mesh->GetTransformsRef();
  NiDataStream* stream = ref != nullptr ? ref->GetDataStream() : nullptr;
  auto* data = stream != nullptr && stream->GetStride() >= kRecord
                   ? static_cast<std::uint8_t*>(stream->Lock(NiDataStream::LOCK_WRITE))
                   : nullptr;
  NiSphereBound merged;
  bool anyBound = false;
  if (data != nullptr) {
    const std::uint32_t room = stream->GetSize() / stream->GetStride();
    for (std::uint32_t i = 0; i < m_kNodes.size() && i < room; ++i) {
      const NiPlacement& world = m_kNodes[i]->GetWorldTransform();
      float record[12];
      NiInstancingUtilities::TransformToRows(world, record);
      std::memcpy(data + static_cast<std::size_t>(i) * stream->GetStride(), record, kRecord);
      if (i < m_kScales.size()) m_kScales[i] = world.m_fScale;
      if (computeBound) {
        NiSphereBound placed;
        placed.Transform(mesh->GetModelBound(), world);
        if (i == 0) {
          merged = placed;
          anyBound = true;
        } else if (placed.GetRadius() != 0.0f) {
          merged.Merge(placed);
        }
      }
    }
    stream->Unlock(NiDataStream::LOCK_WRITE);
  }
  if (computeBound && anyBound) mesh->SetWorldBound(merged);
  m_bTransformsDirty = false;
  mesh->RecomputePrimitiveCount();
  const std::int32_t cached = mesh->GetCachedPrimitiveCount();
  return cached > 0 ? static_cast<std::uint32_t>(cached) : 0;
}

bool NiInstancingMeshModifier::Attach(NiMesh* mesh) {
  if (mesh == nullptr) return false;
  AddSubmitSyncPoint(SyncUpdate);
  AddSubmitSyncPoint(SyncVisible);
  AddCompleteSyncPoint(SyncRender);
  m_pkMesh = mesh;
  BindMeshStreams();
  if (!m_bPerInstanceCulling) return true;
  if (mesh->GetTransformsRef() == nullptr || mesh->GetDrawTransformsRef() == nullptr) return false;
  const NiDataStream* transforms = mesh->GetTransformsRef()->GetDataStream();
  const NiDataStream* draw = mesh->GetDrawTransformsRef()->GetDataStream();
  if (transforms == nullptr || draw == nullptr || transforms->GetStride() != kRecord ||
      draw->GetStride() != kRecord) {
    return false;
  }
  ReleaseTask();
  m_spTask = NiFloodgateTask::Acquire(5, 2);
  if (m_spTask == nullptr) return false;
  m_spKernel = std::make_unique<NiInstanceCullingKernel>();
  m_spTask->SetKernel(m_spKernel.get());
  m_spTask->SetBlockSize(kCullingBlockSize);
  const std::uint32_t maximum = NiInstancingUtilities::GetMaxInstanceCount(mesh);
  m_kScales.assign(maximum, 1.0f);
  m_kScratch.assign(static_cast<std::size_t>(maximum) * kRecord, 0);
  struct Layout {
    StreamSlot m_eSlot;
    std::uint16_t m_usSize;
    bool m_bUniform;
  };
  const Layout layout[SLOTS] = {{IN_RECORDS, kRecord, false}, {IN_BOUND, 16, true},
                                {IN_PLANES, 16, true},        {IN_COUNTER, 4, true},
                                {IN_SCALES, 4, false},        {OUT_DRAW, kRecord, false},
                                {OUT_GATHER, kRecord, false}};
  for (const Layout& l : layout) {
    m_aspStreams[l.m_eSlot] = std::make_unique<NiFloodgateStream>(nullptr, l.m_usSize, 0, l.m_bUniform);
    m_aspStreams[l.m_eSlot]->SetOwner(&m_akSources[l.m_eSlot], 0, true);
  }
  m_akSources[IN_BOUND] = {};
  m_akSources[IN_BOUND].m_pvData = m_afBound;
  m_akSources[IN_BOUND].m_uiCount = 1;
  m_akSources[IN_PLANES].m_pvData = m_afPlanes;
  m_akSources[IN_PLANES].m_uiCount = 6;
  m_akSources[IN_COUNTER].m_pvData = &m_uiVisible;
  m_akSources[IN_COUNTER].m_uiCount = 1;
  m_akSources[IN_SCALES].m_pvData = m_kScales.data();
  m_akSources[OUT_GATHER].m_pvData = m_kScratch.data();
  for (std::uint32_t i = IN_RECORDS; i <= IN_SCALES; ++i) m_spTask->AddInput(m_aspStreams[i].get());
  m_spTask->AddOutput(m_aspStreams[OUT_DRAW].get());
  m_spTask->AddOutput(m_aspStreams[OUT_GATHER].get());
  return true;
}

bool NiInstancingMeshModifier::Detach(NiMesh*) {
  if (!m_bPerInstanceCulling) return true;
  m_spOutstanding = nullptr;
  UnlockStreams();
  ReleaseTask();
  m_pkMesh = nullptr;
  m_kScratch.clear();
  m_kScales.clear();
  return true;
}

bool NiInstancingMeshModifier::SubmitWork(NiMesh* mesh, const NiModifierSyncArgs& args,
                                          NiFloodgateBatchMap* table) {
  if (mesh == nullptr) return false;
  if (m_spOutstanding != nullptr) CompleteWork(mesh, {SyncVisible, SyncRender});
  if (args.m_uiSubmitPoint == SyncUpdate) {
    if (m_bUseInstanceNodes) {
      UpdateFromInstanceNodes(mesh, !m_bStaticBounds);
    } else if (!m_bStaticBounds) {
      NiInstancingUtilities::ComputeBoundFromTransforms(mesh);
    }
    return false;
  }
  if (args.m_uiSubmitPoint != SyncVisible || !m_bPerInstanceCulling || m_spTask == nullptr ||
      table == nullptr) {
    return false;
  }
  const std::uint32_t maximum = std::min<std::uint32_t>(static_cast<std::uint32_t>(m_kScales.size()),
                                                        NiInstancingUtilities::GetMaxInstanceCount(mesh));
  const std::uint32_t count = std::min(NiInstancingUtilities::GetActiveInstanceCount(mesh), maximum);
  if (count == 0) {
    NiInstancingUtilities::SetDrawInstanceCount(mesh, 0);
    return false;
  }
  NiDataStream* transforms = mesh->GetTransformsRef()->GetDataStream();
  NiDataStream* draw = mesh->GetDrawTransformsRef()->GetDataStream();
  if (draw->GetCount() < count || transforms->GetCount() < count) return false;
  void* records = transforms->Lock(NiDataStream::LOCK_READ);
  void* destination = draw->Lock(NiDataStream::LOCK_WRITE);
  m_bStreamsLocked = true;
  if (records == nullptr || destination == nullptr) {
    UnlockStreams();
    return false;
  }
  m_akSources[IN_RECORDS].m_pvData = records;
  m_akSources[OUT_DRAW].m_pvData = destination;
  for (StreamSlot slot : {IN_RECORDS, IN_SCALES, OUT_DRAW, OUT_GATHER}) m_akSources[slot].m_uiCount = count;
  m_uiVisible = 0;
  m_kBound = mesh->GetModelBound();
  m_afBound[0] = m_kBound.m_kCenter.x;
  m_afBound[1] = m_kBound.m_kCenter.y;
  m_afBound[2] = m_kBound.m_kCenter.z;
  m_afBound[3] = m_kBound.m_fRadius;
  if (const NiCullingProcess* culler = args.m_pkCullingProcess) {
    for (std::uint32_t j = 0; j < 6; ++j) {
      const NiPlane& plane = culler->GetPlane(j);
      m_afPlanes[4 * j + 0] = plane.m_kNormal.x;
      m_afPlanes[4 * j + 1] = plane.m_kNormal.y;
      m_afPlanes[4 * j + 2] = plane.m_kNormal.z;
      m_afPlanes[4 * j + 3] = plane.m_fConstant;
    }
  }
  const std::uint32_t key = static_cast<std::uint32_t>(SyncVisible) << 16 | SyncRender;
  m_spOutstanding = table->AddTask(m_spTask, key, false);
  if (m_spOutstanding == nullptr) {
    UnlockStreams();
    return false;
  }
  return true;
}

void NiInstancingMeshModifier::CompleteWork(NiMesh* mesh, const NiModifierSyncArgs&) {
  if (m_spOutstanding == nullptr) return;
  if (NiFloodgateManager* manager = NiFloodgateManager::Get()) manager->Wait(m_spOutstanding);
  m_spOutstanding = nullptr;
  UnlockStreams();
  if (m_bPerInstanceCulling && mesh != nullptr)
    NiInstancingUtilities::SetDrawInstanceCount(mesh, m_uiVisible);
}

bool NiInstancingMeshModifier::GetMaterialOption(const NiFixedString& option, std::uint32_t& value) const {
  if (option != NiShaderSystem::GetMaterialOption(NiShaderSystem::OPTION_TRANSFORM_INSTANCED)) return false;
  value = 1;
  return true;
}

bool NiInstancingMeshModifier::MeetsRequirements(NiMesh* mesh, std::uint32_t) const {
  if (mesh == nullptr || !mesh->GetInstanced()) return false;
  const std::vector<std::uint32_t> formats = {NiDataStream::F_FLOAT32_4};
  auto check = [mesh, &formats](Sem::Semantic s, std::uint8_t anyOf) {
    if (!NiMeshRequirements::CheckStream(mesh, Sem::GetString(s), 0, formats, 0)) return false;
    return (mesh->FindStreamRef(Sem::GetString(s), 0)->GetDataStream()->GetAccessMask() & anyOf) != 0;
  };
  if (m_bPerInstanceCulling) return check(Sem::E_TRANSFORMS, 0x05) && check(Sem::E_INSTANCETRANSFORMS, 0x18);
  return check(Sem::E_INSTANCETRANSFORMS, 0x14);
}

void NiInstancingMeshModifier::CollectRequirements(NiMeshRequirements& requirements) const {
  const std::uint32_t set = requirements.AddRequirementSet();
  if (m_bPerInstanceCulling) {
    for (std::uint32_t i = 0; i < 3; ++i) {
      requirements.AddRequirement(set, Sem::GetString(Sem::E_TRANSFORMS), i, 2, 0, 3, 0x5,
                                  NiDataStream::F_FLOAT32_4);
    }
  }
  const std::uint8_t access = m_bPerInstanceCulling ? 0x18 : 0x14;
  for (std::uint32_t i = 0; i < 3; ++i) {
    requirements.AddRequirement(set, Sem::GetString(Sem::E_INSTANCETRANSFORMS), i, 0, 1, 1, access,
                                NiDataStream::F_FLOAT32_4);
  }
}

void NiInstancingMeshModifier::GetUpdateNeeds(bool& needsUpdate, bool& needsTransformUpdate,
                                              bool& isRigid) const {
  if (m_bStaticBounds && !m_bUseInstanceNodes) {
    needsUpdate = false;
    needsTransformUpdate = false;
    isRigid = true;
    return;
  }
  needsUpdate = true;
  needsTransformUpdate = true;
  isRigid = false;
}

// --- Objects -------------------------------------------------------------------

void NiInstancingMeshModifier::CopyMembers(NiInstancingMeshModifier* copy, NiCloneContext& context) {
  NiMeshModifier::CopyMembers(copy, context);
  copy->m_bUseInstanceNodes = m_bUseInstanceNodes;
  copy->m_bPerInstanceCulling = m_bPerInstanceCulling;
  copy->m_bStaticBounds = m_bStaticBounds;
  copy->m_kBound = m_kBound;
}

NiObject* NiInstancingMeshModifier::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiInstancingMeshModifier;
  CopyMembers(copy, context);
  copy->m_pkMesh = nullptr;
  return copy;
}

void NiInstancingMeshModifier::FixUpCopy(NiCloneContext& context) {
  NiMeshModifier::FixUpCopy(context);
  NiObject* found = nullptr;
  if (!context.m_kCopies.GetAt(this, found) || found == nullptr) return;
  auto* copy = static_cast<NiInstancingMeshModifier*>(found);
  NiObject* mesh = nullptr;
  if (m_pkMesh != nullptr && context.m_kCopies.GetAt(m_pkMesh, mesh))
    copy->m_pkMesh = static_cast<NiMesh*>(mesh);
  copy->BindMeshStreams();
  if (!m_bUseInstanceNodes) return;
  NiInstancingUtilities::SetActiveInstanceCount(copy->m_pkMesh, 0);
  m_bTransformsDirty = true;
  copy->m_bUseInstanceNodes = false;
  for (NiMeshHWInstance* node : m_kNodes) {
    NiObject* nodeCopy = nullptr;
    if (context.m_kCopies.GetAt(node, nodeCopy) && nodeCopy != nullptr) {
      copy->AddInstanceNode(static_cast<NiMeshHWInstance*>(nodeCopy));
    }
  }
}

void NiInstancingMeshModifier::LoadBinary(NiObjectStream& stream) {
  NiMeshModifier::LoadBinary(stream);
  if (stream.IsInvalid()) return;
  std::uint8_t useNodes = 0, culling = 0, staticBounds = 0;
  if (!stream.ReadValue(useNodes) || !stream.ReadValue(culling) || !stream.ReadValue(staticBounds)) return;
  m_bUseInstanceNodes = useNodes != 0;
  m_bPerInstanceCulling = culling != 0;
  m_bStaticBounds = staticBounds != 0;
  stream.ReadLinkID();
  if (m_bStaticBounds) {
    float values[4] = {0, 0, 0, 0};
    for (float& value : values) {
      if (!stream.ReadValue(value)) return;
    }
    m_kBound = NiSphereBound(NiPoint3(values[0], values[1], values[2]), values[3]);
  }
  if (m_bUseInstanceNodes) {
    stream.ReadLinkIDList();
    m_bTransformsDirty = true;
  }
}

void NiInstancingMeshModifier::ResolveLinks(NiObjectStream& stream) {
  NiMeshModifier::ResolveLinks(stream);
  m_pkMesh = stream.ResolveNextLinkAs<NiMesh>();
  if (m_bUseInstanceNodes) {
    const bool use = m_bUseInstanceNodes;
    const std::uint32_t count = stream.NextLinkCount();
    m_kNodes.clear();
    for (std::uint32_t i = 0; i < count && !stream.IsInvalid(); ++i) {
      NiMeshHWInstance* node = stream.ResolveNextLinkAs<NiMeshHWInstance>();
      if (node == nullptr || std::find(m_kNodes.begin(), m_kNodes.end(), node) != m_kNodes.end()) continue;
      m_kNodes.push_back(node);
      node->SetMasterMesh(m_pkMesh);
    }
    m_bUseInstanceNodes = use && !m_kNodes.empty();
  }
  BindMeshStreams();
}

void NiInstancingMeshModifier::AfterLinks(NiObjectStream& stream) {
  NiMeshModifier::AfterLinks(stream);
  if (m_bUseInstanceNodes) {
    NiInstancingUtilities::SetActiveInstanceCount(m_pkMesh, static_cast<std::uint32_t>(m_kNodes.size()));
  }
}

void NiInstancingMeshModifier::SaveBinary(NiObjectStream& stream) {
  NiMeshModifier::SaveBinary(stream);
  stream.WriteValue(static_cast<std::uint8_t>(m_bUseInstanceNodes ? 1 : 0));
  stream.WriteValue(static_cast<std::uint8_t>(m_bPerInstanceCulling ? 1 : 0));
  stream.WriteValue(static_cast<std::uint8_t>(m_bStaticBounds ? 1 : 0));
  stream.WriteLinkIDOf(m_pkMesh);
  if (m_bStaticBounds) {
    stream.WriteValue(m_kBound.m_kCenter.x);
    stream.WriteValue(m_kBound.m_kCenter.y);
    stream.WriteValue(m_kBound.m_kCenter.z);
    stream.WriteValue(m_kBound.m_fRadius);
  }
  if (m_bUseInstanceNodes) {
    stream.WriteValue(static_cast<std::uint32_t>(m_kNodes.size()));
    for (NiMeshHWInstance* node : m_kNodes) stream.WriteLinkIDOf(node);
  }
}

bool NiInstancingMeshModifier::IsEqualTo(const NiObject* other) const {
  if (!NiMeshModifier::IsEqualTo(other)) return false;
  const auto* instancing = NiDynamicCast<NiInstancingMeshModifier>(other);
  if (instancing == nullptr || m_bUseInstanceNodes != instancing->m_bUseInstanceNodes ||
      m_bPerInstanceCulling != instancing->m_bPerInstanceCulling ||
      m_bStaticBounds != instancing->m_bStaticBounds || m_kNodes.size() != instancing->m_kNodes.size()) {
    return false;
  }
  for (std::size_t i = 0; i < m_kNodes.size(); ++i) {
    if (!m_kNodes[i]->IsEqualTo(instancing->m_kNodes[i])) return false;
  }
  return true;
}

void NiInstancingMeshModifier::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiMeshModifier::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiInstancingMeshModifier"));
  char line[260];
  const int values[5] = {m_bUseInstanceNodes ? 1 : 0, m_bPerInstanceCulling ? 1 : 0, m_bStaticBounds ? 1 : 0,
                         static_cast<int>(NiInstancingUtilities::GetMaxInstanceCount(m_pkMesh)),
                         static_cast<int>(NiInstancingUtilities::GetActiveInstanceCount(m_pkMesh))};
  const char* formats[5] = {"Use Instance Nodes = %d", "Per Instance Culling = %d", "Static Bounds = %d",
                            "Max Instances = %d", "Active Instances = %d"};
  for (int i = 0; i < 5; ++i) {
    std::snprintf(line, sizeof(line), formats[i], values[i]);
    strings->Add(NiDebugHeader(line));
  }
  if (!m_bUseInstanceNodes) return;
  for (std::size_t i = 0; i < m_kNodes.size(); ++i) {
    char label[64];
    std::snprintf(label, sizeof(label), "Instance node[%d]", static_cast<int>(i));
    strings->Add(NiDebugPointer(label, m_kNodes[i]));
  }
}
