#include "engine/mesh/NiSkinningMeshModifier.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/floodgate/NiFloodgateBatchMap.h"
#include "engine/floodgate/NiFloodgateManager.h"
#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/main/object/NiCloneContext.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiUpdateProcess.h"
#include "engine/main/shader/NiShaderSystem.h"
#include "engine/mesh/NiCalculateBoneMatricesKernel.h"
#include "engine/mesh/NiDataStreamElementLock.h"
#include "engine/mesh/NiMesh.h"
#include "engine/mesh/NiMeshRequirements.h"
#include "engine/mesh/NiSkinningKernelP.h"
#include "engine/mesh/NiSkinningKernelPN16.h"
#include "engine/mesh/NiSkinningKernelPN32.h"
#include "engine/mesh/NiSkinningKernelPNBT16.h"
#include "engine/mesh/NiSkinningKernelPNBT32.h"
#include "engine/mesh/NiSkinningRoutines.h"
#include "engine/mesh/NiSkinningSelector.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiSkinningMeshModifier, NiMeshModifier);

namespace {

using Sem = NiCommonSemantics;

const NiFixedString& Semantic(Sem::Semantic s) { return Sem::GetString(s); }

// The format and element size of (semantic, 0); false when absent.
bool FindElement(const NiMesh* mesh, const NiFixedString& semantic, std::uint32_t& format,
                 const NiDataStreamRef** ref = nullptr) {
  std::int32_t element = -1;
  const NiDataStreamRef* found = mesh->FindStreamRef(semantic, 0, 0, &element);
  if (found == nullptr || found->GetDataStream() == nullptr || element < 0) return false;
  const NiDataStream::ElementRef* desc =
      found->GetDataStream()->GetElementDescAt(static_cast<std::uint32_t>(element));
  if (desc == nullptr) return false;
  format = desc->m_uiFormat;
  if (ref != nullptr) *ref = found;
  return true;
}

bool OneOf(std::uint32_t format, std::initializer_list<std::uint32_t> formats) {
  for (std::uint32_t f : formats) {
    if (f == format) return true;
  }
  return false;
}

constexpr float kNoTime = -1.0f;

}  // namespace

NiSkinningMeshModifier::NiSkinningMeshModifier() { m_kRootParentToSkin.MakeIdentity(); }

NiSkinningMeshModifier::NiSkinningMeshModifier(std::uint32_t boneCount) : NiSkinningMeshModifier() {
  SetBoneCount(boneCount);
  m_usFlags &= static_cast<std::uint16_t>(~(SOFTWARE_SKINNED | RECOMPUTE_BOUNDS));
}

NiSkinningMeshModifier::~NiSkinningMeshModifier() {
  m_spBoneMatrixWorkflow = nullptr;
  m_spSkinningWorkflow = nullptr;
  ReleaseTasks();
}

void NiSkinningMeshModifier::SetBoneCount(std::uint32_t count) {
  m_uiBoneCount = count;
  m_kBones.assign(count, nullptr);
  NiPlacement identity;
  identity.MakeIdentity();
  m_kSkinToBone.assign(count, identity);
  if (!m_kBoneBounds.empty()) m_kBoneBounds.assign(count, NiSphereBound());
}

void NiSkinningMeshModifier::SetSoftwareSkinned(bool software) {
  if (software) {
    m_usFlags |= SOFTWARE_SKINNED;
  } else {
    m_usFlags &= static_cast<std::uint16_t>(~SOFTWARE_SKINNED);
  }
}

void NiSkinningMeshModifier::EnableRecomputeBounds() {
  if (m_kBoneBounds.size() != m_uiBoneCount) m_kBoneBounds.assign(m_uiBoneCount, NiSphereBound());
  m_usFlags |= RECOMPUTE_BOUNDS;
}

void NiSkinningMeshModifier::GetWorldToSkinTransform(NiPlacement& out) const {
  NiPlacement inverse;
  inverse.MakeIdentity();
  if (m_pkRootBoneParent != nullptr) m_pkRootBoneParent->GetWorldTransform().Invert(inverse);
  out = m_kRootParentToSkin * inverse;
}

void NiSkinningMeshModifier::RecomputeModelBound(NiMesh* mesh) {
  if (mesh == nullptr || m_uiBoneCount == 0 || m_kBoneBounds.size() < m_uiBoneCount) return;
  NiSphereBound merged;
  bool any = false;
  for (std::uint32_t i = 0; i < m_uiBoneCount; ++i) {
    if (m_kBones[i] == nullptr) continue;
    NiSphereBound placed;
    placed.Transform(m_kBoneBounds[i], m_kBones[i]->GetWorldTransform());
    if (!any) {
      merged = placed;
      any = true;
    } else {
      merged.Merge(placed);
    }
  }
  if (!any) return;
  NiPlacement worldToSkin;
  GetWorldToSkinTransform(worldToSkin);
  NiSphereBound model;
  model.Transform(merged, worldToSkin);
  mesh->SetModelBound(model);
}

// --- Tasks -------------------------------------------------------------------

void NiSkinningMeshModifier::ReleaseTasks() {
  m_spSkinningTask = nullptr;
  m_spBoneMatrixTask = nullptr;
  m_spSkinningKernel.reset();
  m_spBoneMatrixKernel.reset();
  m_spSelectorStream.reset();
  m_spBoneInputStream.reset();
  for (std::uint32_t i = 0; i < VS_COUNT; ++i) {
    m_aspVertexStreams[i].reset();
    m_akVertexAccess[i].Clear();
  }
  m_spParameterStream.reset();
  m_spWorldStream.reset();
  m_spSkinToBoneStream.reset();
  m_spMatrixStream.reset();
  m_kBoneMatrices.clear();
  m_kBoneWorlds.clear();
  m_bAttached = false;
}

bool NiSkinningMeshModifier::CreateBoneMatrixTask() {
  m_spBoneMatrixTask = NiFloodgateTask::Acquire(3, 1);
  if (m_spBoneMatrixTask == nullptr) return false;
  m_spBoneMatrixKernel = std::make_unique<NiCalculateBoneMatricesKernel>();
  m_spBoneMatrixTask->SetKernel(m_spBoneMatrixKernel.get());
  m_kParameters.m_ucSoftware = GetSoftwareSkinned() ? 1 : 0;
  m_spParameterStream = std::make_unique<NiFloodgateStream>(
      &m_kParameters, static_cast<std::uint16_t>(sizeof(BoneMatrixParameters)), 1, true);
  m_spWorldStream = std::make_unique<NiFloodgateStream>(
      m_kBoneWorlds.data(), static_cast<std::uint16_t>(sizeof(const NiPlacement*)), m_uiBoneCount);
  m_spSkinToBoneStream = std::make_unique<NiFloodgateStream>(
      m_kSkinToBone.data(), static_cast<std::uint16_t>(sizeof(NiPlacement)), m_uiBoneCount);
  m_spMatrixStream = std::make_unique<NiFloodgateStream>(
      m_kBoneMatrices.data(), static_cast<std::uint16_t>(sizeof(NiMatrix3x4)), m_uiBoneCount);
  return m_spBoneMatrixTask->AddInput(m_spParameterStream.get()) &&
         m_spBoneMatrixTask->AddInput(m_spWorldStream.get()) &&
         m_spBoneMatrixTask->AddInput(m_spSkinToBoneStream.get()) &&
         m_spBoneMatrixTask->AddOutput(m_spMatrixStream.get());
}

bool NiSkinningMeshModifier::BindVertexStream(NiMesh* mesh, VertexStream which, const NiFixedString& semantic,
                                              bool output) {
  std::int32_t element = -1;
  NiDataStreamRef* ref = mesh->FindStreamRef(semantic, 0, 0, &element);
  if (ref == nullptr || ref->GetDataStream() == nullptr || element < 0) return false;
  NiDataStream* stream = ref->GetDataStream();
  const NiDataStream::ElementRef* desc = stream->GetElementDescAt(static_cast<std::uint32_t>(element));
  if (desc == nullptr || stream->GetStride() == 0 || stream->GetStride() > 0xFFFF) return false;
  m_aspVertexStreams[which] =
      std::make_unique<NiFloodgateStream>(nullptr, static_cast<std::uint16_t>(stream->GetStride()), 0);
  m_akVertexAccess[which].Bind(*m_aspVertexStreams[which], stream, desc->m_uiOffset,
                               output ? NiDataStream::LOCK_WRITE : NiDataStream::LOCK_READ);
  return output ? m_spSkinningTask->AddOutput(m_aspVertexStreams[which].get())
                : m_spSkinningTask->AddInput(m_aspVertexStreams[which].get());
}

bool NiSkinningMeshModifier::BlendIndicesFit(NiMesh* mesh) const {
  NiDataStreamElementLock lock(mesh, Semantic(Sem::E_BLENDINDICES), 0, 0, NiDataStream::LOCK_READ);
  if (!lock.IsLocked()) return false;
  const NiDataStream* stream = lock.GetDataStream();
  const auto* data = static_cast<const std::uint8_t*>(lock.GetData());
  const std::uint32_t stride = lock.GetStride();
  const std::uint32_t count = stream->GetCount();
  const bool bytes = lock.GetFormat() == NiDataStream::F_UINT8_4;
  for (std::uint32_t v = 0; v < count; ++v) {
    std::uint32_t index[4];
    if (bytes) {
      NiSkinningRoutines::ReadIndices<4>(data + static_cast<std::size_t>(v) * stride, index);
    } else {
      NiSkinningRoutines::ReadIndices<8>(data + static_cast<std::size_t>(v) * stride, index);
    }
    for (std::uint32_t j : index) {
      if (j >= m_uiBoneCount) return false;
    }
  }
  return true;
}

bool NiSkinningMeshModifier::CreateSkinningTask(NiMesh* mesh) {
  std::uint32_t positionFormat = 0, positionBPFormat = 0, indexFormat = 0, weightFormat = 0;
  if (!FindElement(mesh, Semantic(Sem::E_POSITION), positionFormat) ||
      !FindElement(mesh, Semantic(Sem::E_POSITION_BP), positionBPFormat) ||
      !FindElement(mesh, Semantic(Sem::E_BLENDINDICES), indexFormat) ||
      !FindElement(mesh, Semantic(Sem::E_BLENDWEIGHT), weightFormat)) {
    return false;
  }
  // The routines read and write fixed element sizes: every stream must be
  // of a listed format, each output of its bind-pose input's format, and
  // every blend index must name a bone.
  const auto vectorFormats = {NiDataStream::F_FLOAT32_3, NiDataStream::F_FLOAT16_4};
  if (!OneOf(weightFormat,
             {NiDataStream::F_FLOAT32_3, NiDataStream::F_FLOAT32_4, NiDataStream::F_FLOAT16_4}) ||
      !OneOf(indexFormat, {NiDataStream::F_UINT8_4, NiDataStream::F_INT16_4}) ||
      !OneOf(positionBPFormat, vectorFormats) || positionFormat != positionBPFormat) {
    return false;
  }
  if (!BlendIndicesFit(mesh)) return false;

  m_spSkinningTask = NiFloodgateTask::Acquire(8, 4);
  if (m_spSkinningTask == nullptr) return false;
  m_spSelectorStream = std::make_unique<NiFloodgateStream>(&m_uiSelector, 4, 1, true);
  m_spBoneInputStream = std::make_unique<NiFloodgateStream>(
      m_kBoneMatrices.data(), static_cast<std::uint16_t>(sizeof(NiMatrix3x4)), m_uiBoneCount, true);
  if (!m_spSkinningTask->AddInput(m_spSelectorStream.get()) ||
      !m_spSkinningTask->AddInput(m_spBoneInputStream.get()) ||
      !BindVertexStream(mesh, VS_WEIGHTS, Semantic(Sem::E_BLENDWEIGHT), false) ||
      !BindVertexStream(mesh, VS_INDICES, Semantic(Sem::E_BLENDINDICES), false) ||
      !BindVertexStream(mesh, VS_POSITION_BP, Semantic(Sem::E_POSITION_BP), false) ||
      !BindVertexStream(mesh, VS_POSITION, Semantic(Sem::E_POSITION), true)) {
    return false;
  }
  const NiDataStream* positions = m_akVertexAccess[VS_POSITION].GetDataStream();
  const std::uint32_t outputStride = positions->GetStride();

  std::uint32_t normalFormat = 0, normalBPFormat = 0;
  if (FindElement(mesh, Semantic(Sem::E_NORMAL), normalFormat) &&
      FindElement(mesh, Semantic(Sem::E_NORMAL_BP), normalBPFormat)) {
    if (!OneOf(normalBPFormat, vectorFormats) || normalFormat != normalBPFormat) return false;
    if (!BindVertexStream(mesh, VS_NORMAL_BP, Semantic(Sem::E_NORMAL_BP), false) ||
        !BindVertexStream(mesh, VS_NORMAL, Semantic(Sem::E_NORMAL), true)) {
      return false;
    }
    const std::uint32_t normalStride = m_akVertexAccess[VS_NORMAL].GetDataStream()->GetStride();
    std::uint32_t f[4] = {0, 0, 0, 0};
    if (FindElement(mesh, Semantic(Sem::E_BINORMAL), f[0]) &&
        FindElement(mesh, Semantic(Sem::E_TANGENT), f[1]) &&
        FindElement(mesh, Semantic(Sem::E_TANGENT_BP), f[2]) &&
        FindElement(mesh, Semantic(Sem::E_BINORMAL_BP), f[3])) {
      for (std::uint32_t format : f) {
        if (format != normalBPFormat) return false;
      }
      if (!BindVertexStream(mesh, VS_BINORMAL_BP, Semantic(Sem::E_BINORMAL_BP), false) ||
          !BindVertexStream(mesh, VS_BINORMAL, Semantic(Sem::E_BINORMAL), true) ||
          !BindVertexStream(mesh, VS_TANGENT_BP, Semantic(Sem::E_TANGENT_BP), false) ||
          !BindVertexStream(mesh, VS_TANGENT, Semantic(Sem::E_TANGENT), true)) {
        return false;
      }
      if (m_akVertexAccess[VS_BINORMAL].GetDataStream()->GetStride() != normalStride ||
          m_akVertexAccess[VS_TANGENT].GetDataStream()->GetStride() != normalStride) {
        return false;
      }
    }
  }
  switch (m_spSkinningTask->GetInputCount()) {
    case 5:
      m_spSkinningKernel = std::make_unique<NiSkinningKernelP>();
      break;
    case 6:
      if (outputStride == 12) {
        m_spSkinningKernel = std::make_unique<NiSkinningKernelPN32>();
      } else {
        m_spSkinningKernel = std::make_unique<NiSkinningKernelPN16>();
      }
      break;
    case 8:
      if (outputStride == 12) {
        m_spSkinningKernel = std::make_unique<NiSkinningKernelPNBT32>();
      } else {
        m_spSkinningKernel = std::make_unique<NiSkinningKernelPNBT16>();
      }
      break;
    default:
      break;
  }
  m_spSkinningTask->SetKernel(m_spSkinningKernel.get());
  return true;
}

// --- Modifier ----------------------------------------------------------------

bool NiSkinningMeshModifier::Attach(NiMesh* mesh) {
  if (mesh == nullptr || m_pkRootBoneParent == nullptr) return false;
  for (std::uint32_t i = 0; i < m_uiBoneCount; ++i) {
    if (m_kBones[i] == nullptr) return false;
  }
  std::uint32_t positionBP = 0, normalBP = 0, indices = 0, weights = 0;
  if (!FindElement(mesh, Semantic(Sem::E_POSITION_BP), positionBP)) return false;
  const std::uint32_t d = NiDataStreamFormatInfo::GetFormatSize(positionBP);
  const std::uint32_t e = FindElement(mesh, Semantic(Sem::E_NORMAL_BP), normalBP)
                              ? NiDataStreamFormatInfo::GetFormatSize(normalBP)
                              : 12;
  if (!FindElement(mesh, Semantic(Sem::E_BLENDINDICES), indices)) return false;
  const std::uint32_t b = NiDataStreamFormatInfo::GetFormatSize(indices);
  if (!FindElement(mesh, Semantic(Sem::E_BLENDWEIGHT), weights)) return false;
  const std::uint32_t a = NiDataStreamFormatInfo::GetComponentCount(weights);
  const std::uint32_t c = NiDataStreamFormatInfo::GetFormatSize(weights);

  ReleaseTasks();
  NiSkinningSelector selector;
  selector.Set(a, b, c, d, e);
  m_uiSelector = selector.Get();
  AddSubmitSyncPoint(SyncPostUpdate);
  AddCompleteSyncPoint(SyncRender);

  NiMatrix3x4 identity{};
  identity.m_afRow[0][0] = identity.m_afRow[1][1] = identity.m_afRow[2][2] = 1.0f;
  m_kBoneMatrices.assign(m_uiBoneCount, identity);
  m_kBoneWorlds.resize(m_uiBoneCount);
  for (std::uint32_t i = 0; i < m_uiBoneCount; ++i) m_kBoneWorlds[i] = &m_kBones[i]->GetWorldTransform();
  if (!CreateBoneMatrixTask()) return false;

  if (GetSoftwareSkinned()) {
    AddSubmitSyncPoint(SyncVisible);
    AddCompleteSyncPoint(SyncVisible);
    if (!CreateSkinningTask(mesh)) return false;
  }
  m_fLastUpdateTime = kNoTime;
  m_bAttached = true;
  return true;
}

bool NiSkinningMeshModifier::Detach(NiMesh*) {
  m_kSubmitPoints.clear();
  m_kCompletePoints.clear();
  m_spBoneMatrixWorkflow = nullptr;
  m_spSkinningWorkflow = nullptr;
  ReleaseTasks();
  m_ucSkinPending = 0;
  return true;
}

bool NiSkinningMeshModifier::SubmitWork(NiMesh* mesh, const NiModifierSyncArgs& args,
                                        NiFloodgateBatchMap* table) {
  if (!m_bAttached || mesh == nullptr || table == nullptr) return false;
  if (args.m_uiSubmitPoint == SyncPostUpdate) {
    if (args.m_pkUpdateProcess != nullptr) {
      const float time = args.m_pkUpdateProcess->GetTime();
      if (time == m_fLastUpdateTime) return false;
      m_fLastUpdateTime = time;
    }
    if (m_spBoneMatrixWorkflow != nullptr || m_spSkinningWorkflow != nullptr) {
      CompleteWork(mesh, {SyncAny, SyncAny});
    }
    NiPlacement worldToSkin;
    GetWorldToSkinTransform(worldToSkin);
    NiSyncPoint complete = SyncVisible;
    if (GetSoftwareSkinned()) {
      m_kParameters.m_kTransform = worldToSkin;
    } else {
      const NiPlacement world = mesh->GetParent() != nullptr
                                    ? mesh->GetParent()->GetWorldTransform() * mesh->GetLocalTransform()
                                    : mesh->GetLocalTransform();
      m_kParameters.m_kTransform = world * worldToSkin;
      complete = SyncRender;
    }
    if (GetRecomputeBounds()) RecomputeModelBound(mesh);
    const std::uint32_t key = static_cast<std::uint32_t>(SyncPostUpdate) << 16 | complete;
    m_spBoneMatrixWorkflow = table->AddTask(m_spBoneMatrixTask, key, true);
    if (m_spBoneMatrixWorkflow == nullptr) return false;
    ++m_uiBoneMatrixSubmissions;
    m_ucSkinPending = 1;
    return true;
  }
  if (args.m_uiSubmitPoint == SyncVisible) {
    if (m_spSkinningTask == nullptr || m_ucSkinPending == 0) return false;
    const std::uint32_t key = static_cast<std::uint32_t>(SyncVisible) << 16 | SyncRender;
    m_spSkinningWorkflow = table->AddTask(m_spSkinningTask, key, false);
    m_ucSkinPending = 0;
    return m_spSkinningWorkflow != nullptr;
  }
  return false;
}

void NiSkinningMeshModifier::CompleteWork(NiMesh*, const NiModifierSyncArgs& args) {
  NiFloodgateManager* manager = NiFloodgateManager::Get();
  const NiSyncPoint submit = args.m_uiSubmitPoint;
  const NiSyncPoint complete = args.m_uiCompletePoint;
  const NiSyncPoint own = GetSoftwareSkinned() ? SyncVisible : SyncRender;
  if (m_spBoneMatrixWorkflow != nullptr && (submit == SyncPostUpdate || submit == SyncAny) &&
      (complete == SyncAny || complete == own)) {
    if (manager != nullptr) manager->Wait(m_spBoneMatrixWorkflow);
    m_spBoneMatrixWorkflow = nullptr;
  }
  if (m_spSkinningWorkflow != nullptr && (submit == SyncVisible || submit == SyncAny) &&
      (complete == SyncRender || complete == SyncAny)) {
    if (manager != nullptr) manager->Wait(m_spSkinningWorkflow);
    m_spSkinningWorkflow = nullptr;
  }
}

bool NiSkinningMeshModifier::GetMaterialOption(const NiFixedString& option, std::uint32_t& value) const {
  if (option != NiShaderSystem::GetMaterialOption(NiShaderSystem::OPTION_TRANSFORM_SKINNED)) return false;
  value = GetSoftwareSkinned() ? 0u : 1u;
  return true;
}

// --- Requirements ------------------------------------------------------------

namespace {

// Whether (semantic, 0) sits in a data stream of exactly one element; true
// when the mesh does not bind it.
bool AloneInStream(const NiMesh* mesh, Sem::Semantic semantic) {
  const NiDataStreamRef* ref = mesh->FindStreamRef(Semantic(semantic), 0);
  return ref == nullptr || ref->GetDataStream() == nullptr ||
         ref->GetDataStream()->GetElementDescCount() == 1;
}

bool Has(const NiMesh* mesh, Sem::Semantic semantic) {
  return mesh->FindStreamRef(Semantic(semantic), 0) != nullptr;
}

bool SameRef(const NiMesh* mesh, Sem::Semantic a, Sem::Semantic b) {
  const NiDataStreamRef* first = mesh->FindStreamRef(Semantic(a), 0);
  return first != nullptr && first == mesh->FindStreamRef(Semantic(b), 0);
}

}  // namespace

bool NiSkinningMeshModifier::MeetsRequirements(NiMesh* mesh, std::uint32_t platform) const {
  if (mesh == nullptr) return false;
  using DS = NiDataStream;
  auto check = [mesh](Sem::Semantic s, const std::vector<std::uint32_t>& formats, std::uint8_t demand) {
    return NiMeshRequirements::CheckStream(mesh, Semantic(s), 0, formats, demand);
  };
  bool ok = true;
  if (GetSoftwareSkinned()) {
    if (platform == 4) {
      ok = SameRef(mesh, Sem::E_POSITION_BP, Sem::E_NORMAL_BP) ==
           SameRef(mesh, Sem::E_POSITION, Sem::E_NORMAL);
    } else {
      for (Sem::Semantic s : {Sem::E_POSITION_BP, Sem::E_NORMAL_BP, Sem::E_BINORMAL_BP, Sem::E_TANGENT_BP,
                              Sem::E_POSITION, Sem::E_NORMAL, Sem::E_BINORMAL, Sem::E_TANGENT}) {
        ok = AloneInStream(mesh, s) && ok;
      }
    }
    ok = AloneInStream(mesh, Sem::E_BLENDINDICES) && ok;
    ok = AloneInStream(mesh, Sem::E_BLENDWEIGHT) && ok;
    std::vector<std::uint32_t> list = {DS::F_FLOAT32_3};
    if (platform != 4) list.push_back(DS::F_FLOAT16_4);
    if (platform == 1) list.push_back(DS::F_FLOAT16_3);
    ok = check(Sem::E_POSITION, list, 0x0C) && ok;
    ok = check(Sem::E_POSITION_BP, list, 0x01) && ok;
    if (platform == 4) list.push_back(DS::F_NORMINT16_3);
    if (Has(mesh, Sem::E_NORMAL) && Has(mesh, Sem::E_NORMAL_BP)) {
      ok = check(Sem::E_NORMAL, list, 0x0C) && ok;
      ok = check(Sem::E_NORMAL_BP, list, 0x01) && ok;
      if (Has(mesh, Sem::E_TANGENT) && Has(mesh, Sem::E_BINORMAL) && Has(mesh, Sem::E_TANGENT_BP) &&
          Has(mesh, Sem::E_BINORMAL_BP)) {
        ok = check(Sem::E_TANGENT, list, 0x0C) && ok;
        ok = check(Sem::E_BINORMAL, list, 0x0C) && ok;
        ok = check(Sem::E_TANGENT_BP, list, 0x01) && ok;
        ok = check(Sem::E_BINORMAL_BP, list, 0x01) && ok;
      }
    }
    std::vector<std::uint32_t> weights = {DS::F_FLOAT32_3};
    if (platform == 4) {
      weights.push_back(DS::F_NORMUINT8_4);
    } else {
      weights.push_back(DS::F_FLOAT32_4);
      weights.push_back(DS::F_FLOAT16_4);
      if (platform == 1) weights.push_back(DS::F_FLOAT16_3);
    }
    ok = check(Sem::E_BLENDWEIGHT, weights, 0x01) && ok;
    std::vector<std::uint32_t> indices = {DS::F_UINT8_4};
    if (platform != 4) indices.push_back(DS::F_INT16_4);
    ok = check(Sem::E_BLENDINDICES, indices, 0x01) && ok;
    return ok;
  }
  std::vector<std::uint32_t> list = {DS::F_FLOAT32_3, DS::F_FLOAT16_4};
  if (platform == 1) list.push_back(DS::F_FLOAT16_3);
  ok = check(Sem::E_POSITION_BP, list, 0x10) && ok;
  if (Has(mesh, Sem::E_NORMAL_BP)) {
    ok = check(Sem::E_NORMAL_BP, list, 0x10) && ok;
    if (Has(mesh, Sem::E_TANGENT_BP) && Has(mesh, Sem::E_BINORMAL_BP)) {
      ok = check(Sem::E_TANGENT_BP, list, 0x10) && ok;
      ok = check(Sem::E_BINORMAL_BP, list, 0x10) && ok;
    }
  }
  std::vector<std::uint32_t> weights = {DS::F_FLOAT32_3, DS::F_FLOAT32_4, DS::F_FLOAT16_4};
  if (platform == 1) weights.push_back(DS::F_FLOAT16_3);
  ok = check(Sem::E_BLENDWEIGHT, weights, 0x10) && ok;
  ok = check(Sem::E_BLENDINDICES, {DS::F_UINT8_4, DS::F_INT16_4, DS::F_NORMUINT8_4_BGRA}, 0x10) && ok;
  ok = check(Sem::E_BONE_PALETTE, {DS::F_UINT16_1}, 0x01) && ok;
  return ok;
}

void NiSkinningMeshModifier::CollectRequirements(NiMeshRequirements& requirements) const {
  using DS = NiDataStream;
  const std::uint32_t p = requirements.GetPlatform();
  const bool p4 = p == 4;
  const std::uint32_t setA = requirements.AddRequirementSet();
  const std::uint32_t setA2 = p4 ? requirements.AddRequirementSet() : 0xFFFFFFFFu;
  const std::uint32_t setB = requirements.AddRequirementSet();
  const std::uint32_t setB2 = p4 ? requirements.AddRequirementSet() : 0xFFFFFFFFu;
  const std::uint32_t setC = requirements.AddRequirementSet();
  std::vector<std::uint32_t> same = {DS::F_FLOAT32_3};
  if (!p4) same.push_back(DS::F_FLOAT16_4);
  if (p == 1) same.push_back(DS::F_FLOAT16_3);
  auto add = [&](Sem::Semantic s, std::uint32_t mode, std::uint32_t id, std::uint32_t usage,
                 std::uint8_t access, const std::vector<std::uint32_t>& formats,
                 std::initializer_list<std::uint32_t> sets) {
    NiMeshStreamRequirementPtr requirement =
        new NiMeshStreamRequirement(Semantic(s), 0, mode, id, usage, access, formats.front());
    requirement->SetFormats(formats);
    for (std::uint32_t set : sets) {
      if (set != 0xFFFFFFFFu) requirements.AddRequirement(set, requirement);
    }
  };
  if (GetSoftwareSkinned()) {
    add(Sem::E_POSITION, 0, 1, 1, 0x18, same, {setA, setB, setC, setA2, setB2});
    add(Sem::E_POSITION_BP, 0, p4 ? 2 : 5, 1, 0x03, same, {setA, setB, setC, setA2, setB2});
    add(Sem::E_NORMAL, 0, p4 ? 1 : 2, 1, 0x18, same, {setA, setB});
    if (p4) add(Sem::E_NORMAL, 0, 3, 1, 0x18, {DS::F_NORMINT16_3}, {setA2, setB2});
    add(Sem::E_NORMAL_BP, 0, p4 ? 2 : 6, 1, 0x03, same, {setA, setB});
    if (p4) add(Sem::E_NORMAL_BP, 0, 4, 1, 0x03, {DS::F_NORMINT16_3}, {setA2, setB2});
    add(Sem::E_BINORMAL, 0, p4 ? 1 : 3, 1, 0x18, same, {setA});
    if (p4) add(Sem::E_BINORMAL, 0, 3, 1, 0x18, {DS::F_NORMINT16_3}, {setA2});
    add(Sem::E_TANGENT, 0, p4 ? 1 : 4, 1, 0x18, same, {setA});
    if (p4) add(Sem::E_TANGENT, 0, 3, 1, 0x18, {DS::F_NORMINT16_3}, {setA2});
    add(Sem::E_BINORMAL_BP, 0, p4 ? 2 : 7, 1, 0x03, same, {setA});
    if (p4) add(Sem::E_BINORMAL_BP, 0, 4, 1, 0x03, {DS::F_NORMINT16_3}, {setA2});
    add(Sem::E_TANGENT_BP, 0, p4 ? 2 : 8, 1, 0x03, same, {setA});
    if (p4) add(Sem::E_TANGENT_BP, 0, 4, 1, 0x03, {DS::F_NORMINT16_3}, {setA2});
    std::vector<std::uint32_t> weights = {DS::F_FLOAT32_3};
    if (p4) {
      weights.push_back(DS::F_NORMUINT8_4);
    } else {
      weights.push_back(DS::F_FLOAT32_4);
      weights.push_back(DS::F_FLOAT16_4);
      if (p == 1) weights.push_back(DS::F_FLOAT16_3);
    }
    add(Sem::E_BLENDWEIGHT, 0, 9, 1, 0x03, weights, {setA, setC, setB, setA2, setB2});
    std::vector<std::uint32_t> indices = {DS::F_UINT8_4};
    if (!p4) indices.push_back(DS::F_INT16_4);
    add(Sem::E_BLENDINDICES, 0, 10, 1, 0x03, indices, {setA, setC, setB, setA2, setB2});
    return;
  }
  std::vector<std::uint32_t> list = {DS::F_FLOAT32_3, DS::F_FLOAT16_4};
  if (p == 1) list.push_back(DS::F_FLOAT16_3);
  add(Sem::E_POSITION_BP, 2, 0, 1, 0x12, list, {setA, setB, setC});
  add(Sem::E_NORMAL_BP, 2, 0, 1, 0x12, list, {setA, setB});
  add(Sem::E_TANGENT_BP, 2, 0, 1, 0x12, list, {setA});
  add(Sem::E_BINORMAL_BP, 2, 0, 1, 0x12, list, {setA});
  std::vector<std::uint32_t> weights = {DS::F_FLOAT32_3, DS::F_FLOAT32_4, DS::F_FLOAT16_4};
  if (p == 1) weights.push_back(DS::F_FLOAT16_3);
  add(Sem::E_BLENDWEIGHT, 2, 0, 1, 0x12, weights, {setA, setC, setB});
  add(Sem::E_BLENDINDICES, 2, 0, 1, 0x12, {DS::F_UINT8_4, DS::F_NORMUINT8_4_BGRA, DS::F_INT16_4},
      {setA, setC, setB});
  add(Sem::E_BONE_PALETTE, 2, 0, 3, 0x03, {DS::F_UINT16_1}, {setA, setC, setB});
}

// --- Per-vertex query ---------------------------------------------------------

namespace {

constexpr std::uint32_t kQueryWords[24] = {0x496, 0x49A, 0x4A5, 0x4A6, 0x4A9, 0x4AA, 0x516, 0x51A,
                                           0x525, 0x526, 0x529, 0x52A, 0x896, 0x89A, 0x8A5, 0x8A6,
                                           0x8A9, 0x8AA, 0x916, 0x91A, 0x925, 0x926, 0x929, 0x92A};

struct QueryInput {
  NiMesh* m_pkMesh;
  std::uint16_t m_usSubmesh;
  std::uint32_t m_uiVertex;
  std::uint32_t m_uiBoneCount;
  const NiPlacement* const* m_ppkWorlds;
  const NiPlacement* m_pkSkinToBone;
  NiPlacement m_kWorldToSkin;
};

// The element of the vertex in a held lock; null when the sub-mesh has no
// region or the vertex lies outside it.
const std::uint8_t* VertexElement(const NiDataStreamElementLock& lock, const QueryInput& in) {
  if (!lock.IsLocked()) return nullptr;
  const std::uint8_t* first = lock.Begin(in.m_usSubmesh);
  if (first == nullptr || in.m_uiVertex >= lock.Count(in.m_usSubmesh)) return nullptr;
  return first + static_cast<std::size_t>(in.m_uiVertex) * lock.GetStride();
}

template <std::uint32_t Word>
bool Query(const QueryInput& in, NiPoint3& position, NiPoint3& normal) {
  using namespace NiSkinningRoutines;
  constexpr Layout kLayout = Decode(Word);
  using DS = NiDataStream;
  constexpr std::uint32_t kWeightFormat =
      kLayout.m_bWeights16 ? DS::F_FLOAT16_4
                           : (kLayout.m_uiWeightStep == 12 ? DS::F_FLOAT32_3 : DS::F_FLOAT32_4);
  constexpr std::uint32_t kIndexFormat = kLayout.m_uiIndexStep == 4 ? DS::F_UINT8_4 : DS::F_INT16_4;
  constexpr std::uint32_t kPositionFormat = kLayout.m_bPositions16 ? DS::F_FLOAT16_4 : DS::F_FLOAT32_3;
  constexpr std::uint32_t kNormalFormat = kLayout.m_bNormals16 ? DS::F_FLOAT16_4 : DS::F_FLOAT32_3;
  NiDataStreamElementLock weights(in.m_pkMesh, Semantic(Sem::E_BLENDWEIGHT), 0, kWeightFormat, DS::LOCK_READ);
  NiDataStreamElementLock indices(in.m_pkMesh, Semantic(Sem::E_BLENDINDICES), 0, kIndexFormat, DS::LOCK_READ);
  NiDataStreamElementLock positions(in.m_pkMesh, Semantic(Sem::E_POSITION_BP), 0, kPositionFormat,
                                    DS::LOCK_READ);
  NiDataStreamElementLock normals(in.m_pkMesh, Semantic(Sem::E_NORMAL_BP), 0, kNormalFormat, DS::LOCK_READ);
  NiDataStreamElementLock palette(in.m_pkMesh, Semantic(Sem::E_BONE_PALETTE), 0, DS::F_UINT16_1,
                                  DS::LOCK_READ);
  const std::uint8_t* w = VertexElement(weights, in);
  const std::uint8_t* i = VertexElement(indices, in);
  const std::uint8_t* p = VertexElement(positions, in);
  if (w == nullptr || i == nullptr || p == nullptr) return false;
  std::uint32_t bone[4];
  ReadIndices<kLayout.m_uiIndexStep>(i, bone);
  if (palette.IsLocked()) {
    const std::uint8_t* first = palette.Begin(in.m_usSubmesh);
    const std::uint32_t entries = palette.Count(in.m_usSubmesh);
    for (std::uint32_t& b : bone) {
      if (first == nullptr || b >= entries) return false;
      std::uint16_t global;
      std::memcpy(&global, first + static_cast<std::size_t>(b) * palette.GetStride(), 2);
      b = global;
    }
  }
  for (std::uint32_t b : bone) {
    if (b >= in.m_uiBoneCount || in.m_ppkWorlds[b] == nullptr) return false;
  }
  const float w0 = ReadComponent<kLayout.m_bWeights16>(w, 0);
  const float w1 = ReadComponent<kLayout.m_bWeights16>(w, 1);
  const float w2 = ReadComponent<kLayout.m_bWeights16>(w, 2);
  const float weight[4] = {w0, w1, w2, ((1.0f - w0) - w1) - w2};
  NiMatrix3x4 m;
  for (int k = 0; k < 4; ++k) {
    NiMatrix3x4 bm;
    bm.SetFromPlacement((in.m_kWorldToSkin * *in.m_ppkWorlds[bone[k]]) * in.m_pkSkinToBone[bone[k]]);
    if (k == 0) {
      bm.Scaled(m, weight[0]);
    } else {
      NiMatrix3x4 part;
      bm.Scaled(part, weight[k]);
      m.Add(part);
    }
  }
  m.TransformPoint(position, ReadPoint<kLayout.m_bPositions16>(p));
  if (const std::uint8_t* n = VertexElement(normals, in)) {
    m.m_afRow[0][3] = m.m_afRow[1][3] = m.m_afRow[2][3] = 0.0f;
    m.TransformPoint(normal, ReadPoint<kLayout.m_bNormals16>(n));
    normal.Unitize();
  }
  return true;
}

template <std::size_t... I>
bool QueryDispatch(std::uint32_t word, const QueryInput& in, NiPoint3& position, NiPoint3& normal,
                   std::index_sequence<I...>) {
  bool result = false;
  (void)((word == kQueryWords[I] && ((result = Query<kQueryWords[I]>(in, position, normal)), true)) || ...);
  return result;
}

}  // namespace

bool NiSkinningMeshModifier::SkinVertex(NiPoint3& position, NiPoint3& normal, NiMesh* mesh,
                                        std::uint16_t submesh, std::uint32_t vertex) const {
  if (!m_bAttached || mesh == nullptr || m_kBoneWorlds.size() != m_uiBoneCount) return false;
  QueryInput in{mesh, submesh, vertex, m_uiBoneCount, m_kBoneWorlds.data(), m_kSkinToBone.data(), {}};
  GetWorldToSkinTransform(in.m_kWorldToSkin);
  return QueryDispatch(m_uiSelector, in, position, normal, std::make_index_sequence<24>());
}

// --- Objects -------------------------------------------------------------------

void NiSkinningMeshModifier::CopyMembers(NiSkinningMeshModifier* copy, NiCloneContext& context) {
  NiMeshModifier::CopyMembers(copy, context);
  copy->m_usFlags = m_usFlags;
  copy->SetBoneCount(m_uiBoneCount);
  copy->m_pkRootBoneParent = m_pkRootBoneParent;
  copy->m_kRootParentToSkin = m_kRootParentToSkin;
  copy->m_kBones = m_kBones;
  copy->m_kSkinToBone = m_kSkinToBone;
  if (GetRecomputeBounds()) {
    copy->EnableRecomputeBounds();
    copy->m_kBoneBounds = m_kBoneBounds;
  }
}

NiObject* NiSkinningMeshModifier::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiSkinningMeshModifier;
  CopyMembers(copy, context);
  return copy;
}

void NiSkinningMeshModifier::FixUpCopy(NiCloneContext& context) {
  NiMeshModifier::FixUpCopy(context);
  NiObject* found = nullptr;
  if (!context.m_kCopies.GetAt(this, found) || found == nullptr) return;
  auto* copy = static_cast<NiSkinningMeshModifier*>(found);
  auto swap = [&context](NiAVObject*& object) {
    NiObject* clone = nullptr;
    if (object != nullptr && context.m_kCopies.GetAt(object, clone) && clone != nullptr) {
      object = static_cast<NiAVObject*>(clone);
    }
  };
  swap(copy->m_pkRootBoneParent);
  for (NiAVObject*& bone : copy->m_kBones) swap(bone);
}

void NiSkinningMeshModifier::LoadBinary(NiObjectStream& stream) {
  NiMeshModifier::LoadBinary(stream);
  if (stream.IsInvalid()) return;
  std::uint16_t flags = 0;
  if (!stream.ReadValue(flags)) return;
  m_usFlags = flags;
  stream.ReadLinkID();
  m_kRootParentToSkin.LoadBinary(stream);
  std::uint32_t count = 0;
  if (!stream.ReadValue(count)) return;
  // A link id and a placement per bone, at the least.
  if (!stream.CheckCount(count, 4 + 13 * 4)) return;
  m_kBoneBounds.clear();
  SetBoneCount(count);
  for (std::uint32_t i = 0; i < count; ++i) stream.ReadLinkID();
  for (std::uint32_t i = 0; i < count && !stream.IsInvalid(); ++i) m_kSkinToBone[i].LoadBinary(stream);
  if (GetRecomputeBounds()) {
    if (!stream.CheckCount(count, 16)) return;
    EnableRecomputeBounds();
    for (std::uint32_t i = 0; i < count; ++i) {
      float values[4] = {0, 0, 0, 0};
      for (float& value : values) {
        if (!stream.ReadValue(value)) return;
      }
      m_kBoneBounds[i] = NiSphereBound(NiPoint3(values[0], values[1], values[2]), values[3]);
    }
  }
}

void NiSkinningMeshModifier::ResolveLinks(NiObjectStream& stream) {
  NiMeshModifier::ResolveLinks(stream);
  m_pkRootBoneParent = stream.ResolveNextLinkAs<NiAVObject>();
  for (std::uint32_t i = 0; i < m_uiBoneCount; ++i) m_kBones[i] = stream.ResolveNextLinkAs<NiAVObject>();
}

void NiSkinningMeshModifier::AfterLinks(NiObjectStream& stream) {
  NiMeshModifier::AfterLinks(stream);
  DropBonesTheFileDoesNotKeep(stream);
}

void NiSkinningMeshModifier::DropBonesTheFileDoesNotKeep(const NiObjectStream& stream) {
  if (m_pkRootBoneParent != nullptr && !m_pkRootBoneParent->IsBelowTopLevelObject(stream))
    m_pkRootBoneParent = nullptr;
  for (NiAVObject*& bone : m_kBones) {
    if (bone != nullptr && !bone->IsBelowTopLevelObject(stream)) bone = nullptr;
  }
}

void NiSkinningMeshModifier::SaveBinary(NiObjectStream& stream) {
  NiMeshModifier::SaveBinary(stream);
  stream.WriteValue(m_usFlags);
  stream.WriteLinkIDOf(m_pkRootBoneParent);
  m_kRootParentToSkin.SaveBinary(stream);
  stream.WriteValue(m_uiBoneCount);
  for (std::uint32_t i = 0; i < m_uiBoneCount; ++i) stream.WriteLinkIDOf(m_kBones[i]);
  for (std::uint32_t i = 0; i < m_uiBoneCount; ++i) m_kSkinToBone[i].SaveBinary(stream);
  if (GetRecomputeBounds() && m_uiBoneCount > 0) {
    for (std::uint32_t i = 0; i < m_uiBoneCount; ++i) {
      const NiSphereBound& bound = i < m_kBoneBounds.size() ? m_kBoneBounds[i] : NiSphereBound();
      stream.WriteValue(bound.m_kCenter.x);
      stream.WriteValue(bound.m_kCenter.y);
      stream.WriteValue(bound.m_kCenter.z);
      stream.WriteValue(bound.m_fRadius);
    }
  }
}

bool NiSkinningMeshModifier::IsEqualTo(const NiObject* other) const {
  if (!NiMeshModifier::IsEqualTo(other)) return false;
  const auto* skin = NiDynamicCast<NiSkinningMeshModifier>(other);
  if (skin == nullptr) return false;
  // A bone's subtree can hold the mesh this modifier deforms: a modifier met
  // again while it is being compared counts as equal there instead of being
  // compared without end.
  thread_local std::vector<const NiSkinningMeshModifier*> comparing;
  if (std::find(comparing.begin(), comparing.end(), this) != comparing.end()) return true;
  comparing.push_back(this);
  struct Leave {
    std::vector<const NiSkinningMeshModifier*>& list;
    ~Leave() { list.pop_back(); }
  } leave{comparing};
  if (m_usFlags != skin->m_usFlags || m_uiBoneCount != skin->m_uiBoneCount ||
      m_kRootParentToSkin != skin->m_kRootParentToSkin) {
    return false;
  }
  for (std::uint32_t i = 0; i < m_uiBoneCount; ++i) {
    const NiAVObject* mine = m_kBones[i];
    const NiAVObject* theirs = skin->m_kBones[i];
    if (mine != nullptr && m_pkRootBoneParent != nullptr &&
        mine->GetParent() == static_cast<const NiAVObject*>(m_pkRootBoneParent)) {
      if (theirs == nullptr || theirs->GetParent() == nullptr ||
          theirs->GetParent() != static_cast<const NiAVObject*>(skin->m_pkRootBoneParent)) {
        return false;
      }
      continue;
    }
    if (mine == nullptr || theirs == nullptr) {
      if (mine != theirs) return false;
    } else if (!mine->IsEqualTo(theirs)) {
      return false;
    }
    if (m_kSkinToBone[i] != skin->m_kSkinToBone[i]) return false;
    if (GetRecomputeBounds() && i < m_kBoneBounds.size() && i < skin->m_kBoneBounds.size() &&
        !(m_kBoneBounds[i] == skin->m_kBoneBounds[i])) {
      return false;
    }
  }
  return true;
}

void NiSkinningMeshModifier::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiMeshModifier::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiSkinningMeshModifier"));
  strings->Add(NiDebugBool("Software Skinned", GetSoftwareSkinned()));
  strings->Add(NiDebugBool("Recompute Bounds", GetRecomputeBounds()));
  if (m_pkRootBoneParent != nullptr) {
    strings->Add(NiDebugText("Root Bone Parent", m_pkRootBoneParent->GetName()));
  } else {
    strings->Add(NiDebugText("Root Bone Parent", "(null)"));
  }
  strings->Add(NiDebugUInt("Bone Count", m_uiBoneCount));
  for (std::uint32_t i = 0; i < m_uiBoneCount; ++i) {
    char label[10];
    std::snprintf(label, sizeof(label), "  %3u", i);
    const NiAVObject* bone = m_kBones[i];
    const char* name = bone != nullptr && bone->GetName() != nullptr
                           ? static_cast<const char*>(bone->GetName())
                           : "<noname>";
    strings->Add(NiDebugText(label, name));
  }
}
