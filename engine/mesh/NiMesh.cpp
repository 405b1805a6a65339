#include "engine/mesh/NiMesh.h"

#include "engine/floodgate/NiFloodgateBatchMap.h"
#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/scene/NiCullingProcess.h"
#include "engine/main/scene/NiUpdateProcess.h"
#include "engine/main/scene/NiVisibleArray.h"
#include "engine/mesh/NiComputeMeshModelBound.h"
#include "engine/mesh/NiInstancingUtilities.h"
#include "engine/mesh/NiSkinningMeshModifier.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiMesh, NiRenderObject);

namespace {

const NiFixedString& IndexSemantic() { return NiCommonSemantics::GetString(NiCommonSemantics::E_INDEX); }

}  // namespace

NiMesh::NiMesh() = default;

NiMesh::~NiMesh() {
  for (std::uint32_t i = 0; i < m_ucModifierCount; ++i) {
    NiMeshModifier* modifier = m_aspModifiers[i];
    if (IsModifierAttached(i) && !modifier->GetSubmitPoints().empty() &&
        !modifier->GetCompletePoints().empty()) {
      modifier->CompleteWork(this, {SyncAny, SyncAny});
    }
  }
  while (m_ucModifierCount > 0) RemoveModifierAt(m_ucModifierCount - 1u);
}

void NiMesh::SetSubmeshCount(std::uint16_t count, std::uint16_t fillRegion) {
  m_usSubmeshCount = count;
  for (auto& ref : m_kStreamRefs) ref->SetSubmeshCount(count, fillRegion);
}

// --- Streams ---------------------------------------------------------------

NiDataStreamRef* NiMesh::AddNewStream(const NiFixedString& semantic, std::uint32_t semanticIndex,
                                      std::uint32_t format, std::uint32_t count, std::uint8_t access,
                                      std::uint32_t usage, const void* initialData, bool defaultRegion,
                                      bool forceTool) {
  NiDataStreamPtr stream =
      NiDataStream::CreateDataStream(format, count, access, usage, initialData, defaultRegion, forceTool);
  if (stream == nullptr) return nullptr;
  NiDataStreamRef* ref = AddStreamRef(stream, semantic, semanticIndex);
  if (defaultRegion) {
    if (ref->GetSubmeshCount() < 1) ref->SetSubmeshCount(1, NiDataStreamRef::kNoRegion);
    ref->BindRegionToSubmesh(0, 0);
  }
  return ref;
}

NiDataStreamRef* NiMesh::AddStreamRef(NiDataStream* stream, const NiFixedString& semantic,
                                      std::uint32_t semanticIndex, bool perInstance) {
  auto ref = std::make_unique<NiDataStreamRef>();
  ref->SetSubmeshCount(m_usSubmeshCount, 0);
  ref->SetDataStream(stream);
  ref->SetSemantic(semantic, semanticIndex);
  ref->SetPerInstance(perInstance);
  m_kStreamRefs.push_back(std::move(ref));
  return m_kStreamRefs.back().get();
}

NiDataStreamRef* NiMesh::AddStreamRef(const NiDataStreamRef& source) {
  auto ref = std::make_unique<NiDataStreamRef>(source);
  ref->SetSubmeshCount(m_usSubmeshCount, 0);
  m_kStreamRefs.push_back(std::move(ref));
  return m_kStreamRefs.back().get();
}

bool NiMesh::RemoveStreamRef(const NiFixedString& semantic, std::uint32_t semanticIndex) {
  for (auto it = m_kStreamRefs.begin(); it != m_kStreamRefs.end(); ++it) {
    if ((*it)->FindElement(semantic, semanticIndex) < 0) continue;
    m_kStreamRefs.erase(it);
    return true;
  }
  return false;
}

NiDataStreamRef* NiMesh::FindStreamRef(const NiFixedString& semantic, std::uint32_t semanticIndex,
                                       std::uint32_t format, std::int32_t* element) const {
  for (const auto& ref : m_kStreamRefs) {
    const std::int32_t found = ref->FindElement(semantic, semanticIndex);
    if (found < 0) continue;
    if (format != 0) {
      const NiDataStream* stream = ref->GetDataStream();
      const NiDataStream::ElementRef* desc =
          stream != nullptr ? stream->GetElementDescAt(static_cast<std::uint32_t>(found)) : nullptr;
      if (desc == nullptr || desc->m_uiFormat != format) return nullptr;
    }
    if (element != nullptr) *element = found;
    return ref.get();
  }
  if (element != nullptr) *element = -1;
  return nullptr;
}

std::uint32_t NiMesh::GetSemanticIndexCount(const NiFixedString& semantic) const {
  std::uint32_t count = 0;
  for (const auto& ref : m_kStreamRefs) count += ref->CountSemantic(semantic);
  return count;
}

std::uint32_t NiMesh::GetElementCount(std::uint16_t submesh, const NiFixedString& semantic,
                                      std::uint32_t semanticIndex) const {
  const NiDataStreamRef* ref = FindStreamRef(semantic, semanticIndex);
  if (ref == nullptr) return 0;
  const NiDataStream::Region* region = ref->GetRegionForSubmesh(submesh);
  return region != nullptr ? region->m_uiRange : 0;
}

std::uint32_t NiMesh::GetPrimitiveCountFor(std::uint32_t type, std::uint32_t elements) {
  switch (type) {
    case PRIMITIVE_TRIANGLES:
      return elements / 3;
    case PRIMITIVE_TRISTRIPS:
      return elements >= 2 ? elements - 2 : 0;
    case PRIMITIVE_LINES:
      return elements / 2;
    case PRIMITIVE_LINESTRIPS:
      return elements >= 1 ? elements - 1 : 0;
    case PRIMITIVE_QUADS:
      return elements / 4;
    case PRIMITIVE_POINTS:
      return elements;
    default:
      return 0;
  }
}

void NiMesh::RecomputePrimitiveCount() {
  std::uint32_t elements = 0;
  if (FindStreamRef(IndexSemantic(), 0) != nullptr) {
    elements = GetElementCount(0, IndexSemantic(), 0);
  } else if (FindStreamRef(NiCommonSemantics::POSITION(), 0) != nullptr) {
    elements = GetElementCount(0, NiCommonSemantics::POSITION(), 0);
  }
  m_iPrimitiveCount = static_cast<std::int32_t>(GetPrimitiveCountFor(m_uiPrimitiveType, elements));
}

std::uint32_t NiMesh::GetTotalPrimitiveCount() const {
  const bool hasIndex = FindStreamRef(IndexSemantic(), 0) != nullptr;
  std::uint32_t total = 0;
  for (std::uint16_t submesh = 0; submesh < m_usSubmeshCount; ++submesh) {
    const std::uint32_t elements = hasIndex ? GetElementCount(submesh, IndexSemantic(), 0)
                                            : GetElementCount(submesh, NiCommonSemantics::POSITION(), 0);
    total += GetPrimitiveCountFor(m_uiPrimitiveType, elements);
  }
  return total;
}

namespace {

const NiDataStreamRef* FirstVertexRef(const std::vector<std::unique_ptr<NiDataStreamRef>>& refs) {
  for (const auto& ref : refs) {
    const NiDataStream* stream = ref->GetDataStream();
    if (stream != nullptr && stream->GetUsage() == NiDataStream::USAGE_VERTEX && !ref->IsPerInstance()) {
      return ref.get();
    }
  }
  return nullptr;
}

}  // namespace

NiDataStreamRef* NiMesh::GetFirstVertexStreamRef() const {
  return const_cast<NiDataStreamRef*>(FirstVertexRef(m_kStreamRefs));
}

std::uint32_t NiMesh::GetSubmeshVertexCount(std::uint16_t submesh) const {
  const NiDataStreamRef* ref = FirstVertexRef(m_kStreamRefs);
  if (ref == nullptr) return 0;
  const NiDataStream::Region* region = ref->GetRegionForSubmesh(submesh);
  return region != nullptr ? region->m_uiRange : 0;
}

std::uint32_t NiMesh::GetTotalVertexCount() const {
  const NiDataStreamRef* ref = FirstVertexRef(m_kStreamRefs);
  if (ref == nullptr) return 0;
  std::vector<std::uint16_t> counted;
  std::uint32_t total = 0;
  for (std::uint16_t submesh = 0; submesh < m_usSubmeshCount; ++submesh) {
    const NiDataStream::Region* region = ref->GetRegionForSubmesh(submesh);
    if (region == nullptr) continue;
    const std::uint16_t index = ref->GetRegionIndexForSubmesh(submesh);
    bool seen = false;
    for (std::uint16_t other : counted) seen = seen || other == index;
    if (seen) continue;
    counted.push_back(index);
    total += region->m_uiRange;
  }
  return total;
}

// --- Bounds ----------------------------------------------------------------

void NiMesh::RecomputeModelBound() { NiComputeMeshModelBound(this, false); }

void NiMesh::UpdateModelBound() { NiComputeMeshModelBound(this, true); }

void NiMesh::UpdateWorldBound() {
  if (!m_bInstanced) m_kWorldBound.Transform(m_kModelBound, m_kWorld);
}

// --- Modifiers -------------------------------------------------------------

bool NiMesh::TryAttach(NiMeshModifier* modifier) {
  return modifier->MeetsRequirementsOnCurrentPlatform(this) && modifier->Attach(this);
}

bool NiMesh::AddModifierAt(std::uint32_t place, NiMeshModifier* modifier, bool attach) {
  if (modifier == nullptr || m_ucModifierCount >= kMaxModifiers) return false;
  if (place > m_ucModifierCount) place = m_ucModifierCount;
  for (std::uint32_t i = m_ucModifierCount; i > place; --i) {
    m_aspModifiers[i] = m_aspModifiers[i - 1];
    const bool attached = (m_ucAttachedMask & (1u << (i - 1))) != 0;
    m_ucAttachedMask = static_cast<std::uint8_t>((m_ucAttachedMask & ~(1u << i)) | (attached ? 1u << i : 0u));
  }
  ++m_ucModifierCount;
  m_aspModifiers[place] = modifier;
  m_ucAttachedMask &= static_cast<std::uint8_t>(~(1u << place));
  if (attach && TryAttach(modifier)) m_ucAttachedMask |= static_cast<std::uint8_t>(1u << place);
  return true;
}

bool NiMesh::AttachModifier(NiMeshModifier* modifier) {
  for (std::uint32_t i = 0; i < m_ucModifierCount; ++i) {
    if (m_aspModifiers[i] != modifier) continue;
    if (IsModifierAttached(i)) return true;
    if (!TryAttach(modifier)) return false;
    m_ucAttachedMask |= static_cast<std::uint8_t>(1u << i);
    return true;
  }
  return false;
}

bool NiMesh::DetachModifier(NiMeshModifier* modifier) {
  for (std::uint32_t i = 0; i < m_ucModifierCount; ++i) {
    if (m_aspModifiers[i] != modifier) continue;
    if (!IsModifierAttached(i)) return true;
    modifier->CompleteWork(this, {SyncAny, SyncAny});
    if (!modifier->Detach(this)) return false;
    m_ucAttachedMask &= static_cast<std::uint8_t>(~(1u << i));
    return true;
  }
  return false;
}

bool NiMesh::RemoveModifierAt(std::uint32_t place) {
  if (place >= m_ucModifierCount) return false;
  NiMeshModifierPtr modifier = m_aspModifiers[place];
  if (IsModifierAttached(place)) {
    modifier->CompleteWork(this, {SyncAny, SyncAny});
    modifier->Detach(this);
  }
  for (std::uint32_t i = place; i + 1 < m_ucModifierCount; ++i) {
    m_aspModifiers[i] = m_aspModifiers[i + 1];
    const bool attached = (m_ucAttachedMask & (1u << (i + 1))) != 0;
    m_ucAttachedMask = static_cast<std::uint8_t>((m_ucAttachedMask & ~(1u << i)) | (attached ? 1u << i : 0u));
  }
  --m_ucModifierCount;
  m_aspModifiers[m_ucModifierCount] = nullptr;
  m_ucAttachedMask &= static_cast<std::uint8_t>(~(1u << m_ucModifierCount));
  return true;
}

bool NiMesh::RemoveModifier(NiMeshModifier* modifier) {
  for (std::uint32_t i = 0; i < m_ucModifierCount; ++i) {
    if (m_aspModifiers[i] == modifier) return RemoveModifierAt(i);
  }
  return false;
}

NiMeshModifier* NiMesh::FindModifierFor(const NiTypeRecord& kind) const {
  for (std::uint32_t i = 0; i < m_ucModifierCount; ++i) {
    if (m_aspModifiers[i]->IsKindOf(kind)) return m_aspModifiers[i];
  }
  return nullptr;
}

bool NiMesh::RemoveStreamRef(const NiDataStreamRef* ref) {
  for (auto it = m_kStreamRefs.begin(); it != m_kStreamRefs.end(); ++it) {
    if (it->get() != ref) continue;
    for (NiDataStreamRef*& instanceRef : m_apkInstanceRefs) {
      if (instanceRef == ref) instanceRef = nullptr;
    }
    m_kStreamRefs.erase(it);
    return true;
  }
  return false;
}

std::int32_t NiMesh::GetHighestSemanticIndex(const NiFixedString& semantic) const {
  std::int32_t highest = -1;
  for (const auto& ref : m_kStreamRefs) {
    const std::int32_t index = ref->GetHighestSemanticIndex(semantic);
    if (index > highest) highest = index;
  }
  return highest;
}

void NiMesh::CompleteModifierWork(const NiModifierSyncArgs& args) {
  for (std::uint32_t i = 0; i < m_ucModifierCount; ++i) {
    NiMeshModifier* modifier = m_aspModifiers[i];
    if (IsModifierAttached(i) && modifier->SubmitsAt(args.m_uiSubmitPoint) &&
        modifier->CompletesAt(args.m_uiCompletePoint)) {
      modifier->CompleteWork(this, args);
    }
  }
}

void NiMesh::SubmitModifierWork(const NiModifierSyncArgs& args, NiFloodgateBatchMap* table) {
  bool any = false;
  for (std::uint32_t i = 0; i < m_ucModifierCount; ++i) {
    NiMeshModifier* modifier = m_aspModifiers[i];
    if (IsModifierAttached(i) && modifier->SubmitsAt(args.m_uiSubmitPoint) &&
        modifier->CompletesAt(args.m_uiCompletePoint)) {
      any = modifier->SubmitWork(this, args, table) || any;
    }
  }
  if (any && table != nullptr) table->SubmitAll(args.GetKey(), args.GetMask());
}

void NiMesh::CompleteUpdateWork() {
  for (std::uint32_t i = 0; i < m_ucModifierCount; ++i) {
    NiMeshModifier* modifier = m_aspModifiers[i];
    if (!IsModifierAttached(i)) continue;
    if (NiMeshModifier::ListMatches(modifier->GetCompletePoints(), SyncUpdate)) {
      modifier->CompleteWork(this, {SyncAny, SyncUpdate});
    }
    if (NiMeshModifier::ListMatches(modifier->GetCompletePoints(), SyncPostUpdate)) {
      modifier->CompleteWork(this, {SyncAny, SyncPostUpdate});
    }
  }
}

void NiMesh::SubmitUpdateWork(NiUpdateProcess& process) {
  if (!process.GetSubmitModifiers()) return;
  NiFloodgateBatchMap* table = process.GetSyncTable();
  bool update = false;
  bool postUpdate = false;
  for (std::uint32_t i = 0; i < m_ucModifierCount; ++i) {
    NiMeshModifier* modifier = m_aspModifiers[i];
    if (!IsModifierAttached(i)) continue;
    if (NiMeshModifier::ListMatches(modifier->GetSubmitPoints(), SyncUpdate)) {
      NiModifierSyncArgs args{SyncUpdate, SyncAny, &process, nullptr};
      update = modifier->SubmitWork(this, args, table) || update;
    }
    if (NiMeshModifier::ListMatches(modifier->GetSubmitPoints(), SyncPostUpdate)) {
      NiModifierSyncArgs args{SyncPostUpdate, SyncAny, &process, nullptr};
      postUpdate = modifier->SubmitWork(this, args, table) || postUpdate;
    }
  }
  if (table == nullptr) return;
  if (update) table->SubmitAll(static_cast<std::uint32_t>(SyncUpdate) << 16 | SyncAny, 0xFFFF0000u);
  if (postUpdate) table->SubmitAll(static_cast<std::uint32_t>(SyncPostUpdate) << 16 | SyncAny, 0xFFFF0000u);
}

bool NiMesh::RequiresMaterialOption(const NiFixedString& option) const {
  for (std::uint32_t i = 0; i < m_ucModifierCount; ++i) {
    std::uint32_t value = 0;
    if (IsModifierAttached(i) && m_aspModifiers[i]->GetMaterialOption(option, value)) return value != 0;
  }
  return false;
}

// --- Scene passes ----------------------------------------------------------

void NiMesh::SetSelectiveUpdateFlags(bool& selectiveUpdate, bool selectiveUpdateTransforms, bool& rigid) {
  NiRenderObject::SetSelectiveUpdateFlags(selectiveUpdate, selectiveUpdateTransforms, rigid);
  bool transforms = selectiveUpdateTransforms;
  for (std::uint32_t i = 0; i < m_ucModifierCount; ++i) {
    bool needsUpdate = false;
    bool needsTransforms = false;
    bool isRigid = true;
    m_aspModifiers[i]->GetUpdateNeeds(needsUpdate, needsTransforms, isRigid);
    selectiveUpdate = selectiveUpdate || needsUpdate;
    transforms = transforms || needsTransforms;
    if (!isRigid) rigid = false;
  }
  if (selectiveUpdate) SetBit(true, SELECTIVE_UPDATE_MASK);
  if (transforms) SetBit(true, SELECTIVE_XFORMS_MASK);
}

void NiMesh::UpdateDownwardPass(NiUpdateProcess& process) {
  CompleteUpdateWork();
  if (process.GetUpdateControllers()) UpdateControllers(process.GetTime());
  SubmitUpdateWork(process);
  UpdateWorldData();
  UpdateWorldBound();
}

void NiMesh::UpdateSelectedDownwardPass(NiUpdateProcess& process) {
  CompleteUpdateWork();
  if (GetSelectiveUpdatePropertyControllers()) UpdateControllers(process.GetTime());
  SubmitUpdateWork(process);
  if (GetSelectiveUpdateTransforms()) {
    UpdateWorldData();
    UpdateWorldBound();
  }
}

void NiMesh::UpdateRigidDownwardPass(NiUpdateProcess& process) { UpdateSelectedDownwardPass(process); }

void NiMesh::Cull(NiCullingProcess& culler) {
  NiRenderObject::Cull(culler);
  CompleteModifierWork({SyncAny, SyncVisible, nullptr, &culler});
  if (culler.GetSubmitModifiers()) {
    SubmitModifierWork({SyncVisible, SyncAny, nullptr, &culler}, culler.GetSyncTable());
  }
}

void NiMesh::RenderImmediate(NiRenderer* renderer) {
  CompleteModifierWork({SyncAny, SyncRender});
  if (renderer == nullptr) return;
  renderer->RenderObject(this);
}

// --- Objects ---------------------------------------------------------------

void NiMesh::CopyMembers(NiMesh* copy, NiCloneContext& context) {
  NiRenderObject::CopyMembers(copy, context);
  copy->m_uiPrimitiveType = m_uiPrimitiveType;
  copy->m_usSubmeshCount = m_usSubmeshCount;
  for (const auto& ref : m_kStreamRefs) {
    auto refCopy = std::make_unique<NiDataStreamRef>(*ref);
    if (NiDataStream* stream = ref->GetDataStream()) {
      auto* streamCopy = static_cast<NiDataStream*>(stream->FindOrCreateCopy(context));
      refCopy->SetDataStream(streamCopy != nullptr ? streamCopy : stream);
    }
    copy->m_kStreamRefs.push_back(std::move(refCopy));
  }
  if (copy->m_bInstanced != m_bInstanced) copy->SetMaterialNeedsUpdate(true);
  copy->m_bInstanced = m_bInstanced;
  copy->m_kModelBound = m_kModelBound;
  copy->m_iPrimitiveCount = m_iPrimitiveCount;
  for (std::uint32_t i = 0; i < m_ucModifierCount; ++i) m_aspModifiers[i]->FindOrCreateCopy(context);
}

NiObject* NiMesh::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiMesh;
  CopyMembers(copy, context);
  return copy;
}

void NiMesh::FixUpCopy(NiCloneContext& context) {
  NiRenderObject::FixUpCopy(context);
  NiObject* found = nullptr;
  if (context.m_kCopies.GetAt(this, found) && found != nullptr && found != this &&
      found->IsKindOf(*GetTypeRecord())) {
    auto* copy = static_cast<NiMesh*>(found);
    for (std::uint32_t i = 0; i < m_ucModifierCount; ++i) {
      NiMeshModifier* modifier = m_aspModifiers[i];
      modifier->FixUpCopy(context);
      NiObject* modifierCopy = nullptr;
      if (context.m_kCopies.GetAt(modifier, modifierCopy) && modifierCopy != nullptr) {
        copy->AddModifier(static_cast<NiMeshModifier*>(modifierCopy), true);
      }
    }
  }
  RecomputePrimitiveCount();
}

void NiMesh::LoadBinary(NiObjectStream& stream) {
  NiRenderObject::LoadBinary(stream);
  std::uint8_t instanced = 0;
  if (!stream.ReadValue(m_uiPrimitiveType) || !stream.ReadValue(m_usSubmeshCount) ||
      !stream.ReadValue(instanced)) {
    return;
  }
  m_bInstanced = instanced != 0;
  float bound[4] = {};
  if (!stream.ReadArray(bound, 4, 4)) return;
  m_kModelBound.SetCenterAndRadius(NiPoint3(bound[0], bound[1], bound[2]), bound[3]);
  std::uint32_t refCount = 0;
  if (!stream.ReadValue(refCount)) return;
  // A reference takes at least 4 + 1 + 2 + 4 bytes.
  if (!stream.CheckCount(refCount, 11)) return;
  m_kStreamRefs.clear();
  m_kStreamRefs.reserve(refCount);
  for (std::uint32_t r = 0; r < refCount && !stream.IsInvalid(); ++r) {
    auto ref = std::make_unique<NiDataStreamRef>();
    NiObject* linked = stream.ReadAndResolveLink();
    auto* dataStream = NiDynamicCast<NiDataStream>(linked);
    if (linked != nullptr && dataStream == nullptr) {
      stream.MarkInvalid();
      return;
    }
    std::uint8_t perInstance = 0;
    std::uint16_t mapSize = 0;
    if (!stream.ReadValue(perInstance) || !stream.ReadValue(mapSize)) return;
    if (!stream.CheckCount(mapSize, 2)) return;
    ref->SetPerInstance(perInstance != 0);
    ref->SetSubmeshCount(mapSize, NiDataStreamRef::kNoRegion);
    for (std::uint16_t s = 0; s < mapSize; ++s) {
      std::uint16_t region = 0;
      if (!stream.ReadValue(region)) return;
      ref->BindRegionToSubmesh(s, region);
    }
    std::uint32_t elementCount = 0;
    if (!stream.ReadValue(elementCount)) return;
    if (elementCount > NiDataStream::kMaxComponents || !stream.CheckCount(elementCount, 8)) {
      stream.MarkInvalid();
      return;
    }
    // The stream may load after the mesh: the semantic table is sized from
    // the record and checked against the stream once every object is read.
    ref->SetDataStream(nullptr);
    std::vector<NiDataStreamRef::Semantic> semantics(elementCount);
    for (auto& semantic : semantics) {
      stream.ReadString(semantic.m_kName);
      if (!stream.ReadValue(semantic.m_uiIndex)) return;
    }
    ref->LoadSemantics(dataStream, std::move(semantics));
    m_kStreamRefs.push_back(std::move(ref));
  }
  stream.ReadLinkIDList();
}

void NiMesh::ResolveLinks(NiObjectStream& stream) {
  NiRenderObject::ResolveLinks(stream);
  // Every reference must fit its stream: one semantic per element, every
  // region index inside the stream's regions.
  for (const auto& ref : m_kStreamRefs) {
    const NiDataStream* dataStream = ref->GetDataStream();
    if (dataStream == nullptr) continue;
    if (ref->GetElementCount() != dataStream->GetElementDescCount()) {
      stream.MarkInvalid();
      return;
    }
    for (std::uint16_t s = 0; s < ref->GetSubmeshCount(); ++s) {
      const std::uint16_t region = ref->GetRegionIndexForSubmesh(s);
      if (region != NiDataStreamRef::kNoRegion && region >= dataStream->GetRegionCount()) {
        stream.MarkInvalid();
        return;
      }
    }
  }
  const std::uint32_t count = stream.NextLinkCount();
  for (std::uint32_t i = 0; i < count && !stream.IsInvalid(); ++i) {
    NiMeshModifier* modifier = stream.ResolveNextLinkAs<NiMeshModifier>();
    if (modifier != nullptr && !AddModifierAt(m_ucModifierCount, modifier, false)) {
      stream.MarkInvalid();
      return;
    }
  }
}

void NiMesh::AfterLinks(NiObjectStream& stream) {
  NiRenderObject::AfterLinks(stream);
  // An instanced mesh takes the index layout of the platform, or becomes a
  // plain mesh where the renderer cannot instance.
  if (m_bInstanced) NiInstancingUtilities::ConfigureForPlatform(this);
  for (std::uint32_t i = 0; i < m_ucModifierCount; ++i) {
    if (auto* skin = NiDynamicCast<NiSkinningMeshModifier>(m_aspModifiers[i].Get())) {
      skin->DropBonesTheFileDoesNotKeep(stream);
    }
    AttachModifier(m_aspModifiers[i]);
  }
  RecomputePrimitiveCount();
}

bool NiMesh::RegisterForSave(NiObjectStream& stream) {
  if (!NiRenderObject::RegisterForSave(stream)) return false;
  for (const auto& ref : m_kStreamRefs) {
    NiDataStream* dataStream = ref->GetDataStream();
    if (dataStream == nullptr || !dataStream->GetStreamable()) continue;
    dataStream->RegisterForSave(stream);
    for (std::uint32_t e = 0; e < ref->GetElementCount(); ++e)
      stream.RegisterString(ref->GetSemanticNameAt(e));
  }
  for (std::uint32_t i = 0; i < m_ucModifierCount; ++i) m_aspModifiers[i]->RegisterForSave(stream);
  return true;
}

void NiMesh::SaveBinary(NiObjectStream& stream) {
  NiRenderObject::SaveBinary(stream);
  stream.WriteValue(m_uiPrimitiveType);
  stream.WriteValue(m_usSubmeshCount);
  stream.WriteValue(static_cast<std::uint8_t>(m_bInstanced ? 1 : 0));
  const float bound[4] = {m_kModelBound.GetCenter().x, m_kModelBound.GetCenter().y,
                          m_kModelBound.GetCenter().z, m_kModelBound.GetRadius()};
  stream.WriteArray(bound, 4, 4);
  std::uint32_t saved = 0;
  for (const auto& ref : m_kStreamRefs) {
    if (ref->GetDataStream() != nullptr && ref->GetDataStream()->GetStreamable()) ++saved;
  }
  stream.WriteValue(saved);
  for (const auto& ref : m_kStreamRefs) {
    NiDataStream* dataStream = ref->GetDataStream();
    if (dataStream == nullptr || !dataStream->GetStreamable()) continue;
    stream.WriteLinkIDOf(dataStream);
    stream.WriteValue(static_cast<std::uint8_t>(ref->IsPerInstance() ? 1 : 0));
    stream.WriteValue(ref->GetSubmeshCount());
    for (std::uint16_t s = 0; s < ref->GetSubmeshCount(); ++s)
      stream.WriteValue(ref->GetRegionIndexForSubmesh(s));
    const std::uint32_t elements = dataStream->GetElementDescCount();
    stream.WriteValue(elements);
    for (std::uint32_t e = 0; e < elements; ++e) {
      stream.WriteString(ref->GetSemanticNameAt(e));
      stream.WriteValue(ref->GetSemanticIndexAt(e));
    }
  }
  stream.WriteValue(static_cast<std::uint32_t>(m_ucModifierCount));
  for (std::uint32_t i = 0; i < m_ucModifierCount; ++i) stream.WriteLinkIDOf(m_aspModifiers[i]);
}

bool NiMesh::IsEqualTo(const NiObject* other) const {
  if (!NiRenderObject::IsEqualTo(other)) return false;
  const auto* mesh = NiDynamicCast<NiMesh>(other);
  if (mesh == nullptr) return false;
  if (m_uiPrimitiveType != mesh->m_uiPrimitiveType || m_usSubmeshCount != mesh->m_usSubmeshCount ||
      m_bInstanced != mesh->m_bInstanced || m_ucCompareFlag != mesh->m_ucCompareFlag) {
    return false;
  }
  if (m_kStreamRefs.size() != mesh->m_kStreamRefs.size()) return false;
  for (std::size_t i = 0; i < m_kStreamRefs.size(); ++i) {
    if (!m_kStreamRefs[i]->IsEqualTo(*mesh->m_kStreamRefs[i])) return false;
  }
  if (m_kModelBound != mesh->m_kModelBound || m_ucModifierCount != mesh->m_ucModifierCount) return false;
  for (std::uint32_t i = 0; i < m_ucModifierCount; ++i) {
    if (!m_aspModifiers[i]->IsEqualTo(mesh->m_aspModifiers[i])) return false;
  }
  return true;
}

void NiMesh::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiRenderObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiMesh"));
  strings->Add(NiDebugText("Primitive Type", NiPrimitiveTypeName(m_uiPrimitiveType)));
}
