#include "engine/mesh/NiMesh.h"

#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/mesh/NiDataStreamElementLock.h"

NiImplementType(NiMesh, NiRenderObject);

NiMesh::NiMesh() = default;
NiMesh::~NiMesh() = default;

void NiMesh::SetSubmeshCount(std::uint16_t count, std::uint16_t fillRegion) {
  m_usSubmeshCount = count;
  for (auto& ref : m_kStreamRefs) ref->SetSubmeshCount(count, fillRegion);
}

NiDataStreamRef* NiMesh::AddNewStream(const NiFixedString& semantic, std::uint32_t semanticIndex,
                                      std::uint32_t format, std::uint32_t count, std::uint8_t access,
                                      std::uint32_t usage, const void* initialData, bool defaultRegion) {
  NiDataStreamPtr stream =
      NiDataStream::CreateDataStream(format, count, access, usage, initialData, defaultRegion);
  if (stream == nullptr) return nullptr;
  NiDataStreamRef* ref = AddStreamRef(stream, semantic, semanticIndex);
  if (defaultRegion) ref->BindRegionToSubmesh(0, 0);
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

NiDataStreamRef* NiMesh::FindStreamRef(const NiFixedString& semantic, std::uint32_t semanticIndex,
                                       std::uint32_t format) const {
  for (const auto& ref : m_kStreamRefs) {
    if (ref->GetSemantic() == semantic && ref->GetSemanticIndex() == semanticIndex) {
      if (format != 0 && ref->GetFormat() != format) return nullptr;
      return ref.get();
    }
  }
  return nullptr;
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
  if (FindStreamRef(NiCommonSemantics::GetString(NiCommonSemantics::E_INDEX), 0) != nullptr) {
    elements = GetElementCount(0, NiCommonSemantics::GetString(NiCommonSemantics::E_INDEX), 0);
  } else {
    elements = GetElementCount(0, NiCommonSemantics::POSITION(), 0);
  }
  m_iPrimitiveCount = static_cast<std::int32_t>(GetPrimitiveCountFor(m_uiPrimitiveType, elements));
}

std::uint32_t NiMesh::GetTotalPrimitiveCount() const {
  const NiFixedString& index = NiCommonSemantics::GetString(NiCommonSemantics::E_INDEX);
  const bool hasIndex = FindStreamRef(index, 0) != nullptr;
  std::uint32_t total = 0;
  for (std::uint16_t submesh = 0; submesh < m_usSubmeshCount; ++submesh) {
    if (submesh == 0 && m_iPrimitiveCount != -1) {
      total += static_cast<std::uint32_t>(m_iPrimitiveCount);
      continue;
    }
    const std::uint32_t elements = hasIndex ? GetElementCount(submesh, index, 0)
                                            : GetElementCount(submesh, NiCommonSemantics::POSITION(), 0);
    total += GetPrimitiveCountFor(m_uiPrimitiveType, elements);
  }
  return total;
}

std::uint32_t NiMesh::GetVertexCount() const {
  const NiDataStreamRef* ref = FindStreamRef(NiCommonSemantics::POSITION(), 0);
  if (ref == nullptr) return 0;
  std::vector<const NiDataStream::Region*> counted;
  std::uint32_t total = 0;
  for (std::uint16_t submesh = 0; submesh < m_usSubmeshCount; ++submesh) {
    const NiDataStream::Region* region = ref->GetRegionForSubmesh(submesh);
    if (region == nullptr) continue;
    bool seen = false;
    for (const auto* other : counted) seen = seen || other == region;
    if (seen) continue;
    counted.push_back(region);
    total += region->m_uiRange;
  }
  return total;
}

void NiMesh::UpdateModelBound() {
  NiDataStreamElementLock lock(this, NiCommonSemantics::POSITION(), 0, NiDataStream::F_FLOAT32_3,
                               NiDataStream::LOCK_READ | NiDataStream::LOCK_TOOL_READ);
  if (!lock.IsLocked()) return;
  NiDataStream* stream = lock.GetDataStreamRef()->GetDataStream();
  m_kModelBound.ComputeFromPoints(stream->GetCount(), static_cast<const NiPoint3*>(lock.GetData()));
}

void NiMesh::UpdateWorldBound() { m_kWorldBound.Transform(m_kModelBound, m_kWorld); }
