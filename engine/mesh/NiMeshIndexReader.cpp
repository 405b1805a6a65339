#include "engine/mesh/NiMeshIndexReader.h"

#include <cstring>

#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/mesh/NiDataStreamRef.h"
#include "engine/mesh/NiMesh.h"

NiMeshIndexReader::NiMeshIndexReader(const NiMesh* mesh, std::uint8_t lockMask) {
  if (mesh == nullptr) return;
  m_usSubmeshCount = mesh->GetSubmeshCount();
  m_uiPrimitiveType = mesh->GetPrimitiveType();
  std::int32_t element = -1;
  NiDataStreamRef* ref =
      mesh->FindStreamRef(NiCommonSemantics::GetString(NiCommonSemantics::E_INDEX), 0, 0, &element);
  if (ref != nullptr && ref->GetDataStream() != nullptr) {
    m_pkStreamRef = ref;
    const NiDataStream::ElementRef* desc =
        ref->GetDataStream()->GetElementDescAt(static_cast<std::uint32_t>(element));
    if (desc != nullptr) m_kElement = *desc;
    m_bHasIndex = true;
    m_ucLockMask = lockMask;
    m_pvIndices = ref->GetDataStream()->Lock(lockMask);
    return;
  }
  m_pkStreamRef = mesh->GetFirstVertexStreamRef();
}

NiMeshIndexReader::~NiMeshIndexReader() {
  if (m_pvIndices != nullptr) m_pkStreamRef->GetDataStream()->Unlock(m_ucLockMask);
}

std::uint32_t NiMeshIndexReader::GetEntryCount(std::uint16_t submesh) const {
  if (m_pkStreamRef == nullptr || submesh >= m_usSubmeshCount) return 0;
  if (m_bHasIndex && m_pvIndices == nullptr) return 0;
  const NiDataStream::Region* region = m_pkStreamRef->GetRegionForSubmesh(submesh);
  return region != nullptr ? region->m_uiRange : 0;
}

bool NiMeshIndexReader::ReadEntry(std::uint16_t submesh, std::uint32_t position, std::uint32_t& value) const {
  if (position >= GetEntryCount(submesh)) return false;
  const NiDataStream::Region* region = m_pkStreamRef->GetRegionForSubmesh(submesh);
  if (!m_bHasIndex) {
    value = position;
    return true;
  }
  const NiDataStream* stream = m_pkStreamRef->GetDataStream();
  const std::uint32_t stride = stream->GetStride();
  const std::uint64_t byte =
      (static_cast<std::uint64_t>(region->m_uiStartIndex) + position) * stride + m_kElement.m_uiOffset;
  const auto* bytes = static_cast<const std::uint8_t*>(m_pvIndices);
  if (m_kElement.m_uiFormat == NiDataStream::F_UINT16_1) {
    if (byte + 2 > stream->GetSize()) return false;
    std::uint16_t v = 0;
    std::memcpy(&v, bytes + byte, 2);
    value = v;
    return true;
  }
  if (m_kElement.m_uiFormat == NiDataStream::F_UINT32_1) {
    if (byte + 4 > stream->GetSize()) return false;
    std::memcpy(&value, bytes + byte, 4);
    return true;
  }
  return false;
}

std::uint32_t NiMeshIndexReader::GetTriangleCount(std::uint16_t submesh) const {
  if (m_uiPrimitiveType != NiMesh::PRIMITIVE_TRIANGLES && m_uiPrimitiveType != NiMesh::PRIMITIVE_TRISTRIPS)
    return 0;
  return NiMesh::GetPrimitiveCountFor(m_uiPrimitiveType, GetEntryCount(submesh));
}

bool NiMeshIndexReader::GetTriangle(std::uint16_t submesh, std::uint32_t triangle,
                                    std::array<std::uint32_t, 3>& vertices) const {
  if (triangle >= GetTriangleCount(submesh)) return false;
  std::array<std::uint32_t, 3> positions{};
  if (m_uiPrimitiveType == NiMesh::PRIMITIVE_TRIANGLES) {
    positions = {triangle * 3, triangle * 3 + 1, triangle * 3 + 2};
  } else if ((triangle & 1U) == 0) {
    positions = {triangle, triangle + 1, triangle + 2};
  } else {
    positions = {triangle + 1, triangle, triangle + 2};
  }
  for (int i = 0; i < 3; ++i) {
    if (!ReadEntry(submesh, positions[i], vertices[i])) return false;
  }
  return true;
}
