#include "engine/main/geometry/NiTriShapeData.h"

#include <cstring>

#include "engine/main/object/NiObjectStream.h"

NiImplementType(NiTriShapeData, NiTriBasedGeomData);

NiObject* NiTriShapeData::CreateObject(const char**, std::uint32_t) { return new NiTriShapeData; }

NiTriShapeData::~NiTriShapeData() {
  FreeTriangleList();
  FreeSharedNormals();
}

void NiTriShapeData::FreeTriangleList() {
  NiRawFree(m_pusTriList);
  m_pusTriList = nullptr;
  m_uiTriListLength = 0;
}

void NiTriShapeData::FreeSharedNormals() {
  NiRawFree(m_pkSharedNormals);
  m_pkSharedNormals = nullptr;
  m_usSharedNormalsArraySize = 0;
  while (m_pkIndexPool != nullptr) {
    PoolBlock* next = m_pkIndexPool->m_pkNext;
    NiRawFree(m_pkIndexPool->m_pusStart);
    NiRawFree(m_pkIndexPool);
    m_pkIndexPool = next;
  }
}

bool NiTriShapeData::IndicesBelowVertexCount(const std::uint16_t* indices, std::uint32_t count) const {
  for (std::uint32_t i = 0; i < count; ++i) {
    if (indices[i] >= m_usVertices) return false;
  }
  return true;
}

bool NiTriShapeData::SetTriangles(std::uint16_t triangleCount, const std::uint16_t* list) {
  const std::uint32_t length = 3u * triangleCount;
  std::uint16_t* copy = nullptr;
  if (list != nullptr && length != 0) {
    if (!IndicesBelowVertexCount(list, length)) return false;
    copy = static_cast<std::uint16_t*>(NiRawAlloc(length * sizeof(std::uint16_t)));
    if (copy == nullptr) return false;
    std::memcpy(copy, list, length * sizeof(std::uint16_t));
  }
  FreeTriangleList();
  m_pusTriList = copy;
  m_uiTriListLength = length;
  SetTriangleCount(triangleCount);
  return true;
}

bool NiTriShapeData::GetTriangleIndices(std::uint16_t triangle, std::uint16_t& i0, std::uint16_t& i1,
                                        std::uint16_t& i2) const {
  const std::uint32_t first = 3u * triangle;
  if (m_pusTriList == nullptr || triangle >= m_usTriangles || first + 3 > m_uiTriListLength) {
    return false;
  }
  i0 = m_pusTriList[first];
  i1 = m_pusTriList[first + 1];
  i2 = m_pusTriList[first + 2];
  return true;
}

bool NiTriShapeData::AddPoolBlock(std::uint32_t capacity) {
  auto* block = static_cast<PoolBlock*>(NiRawAlloc(sizeof(PoolBlock)));
  if (block == nullptr) return false;
  block->m_pusStart = static_cast<std::uint16_t*>(NiRawAlloc(capacity * sizeof(std::uint16_t)));
  if (block->m_pusStart == nullptr) {
    NiRawFree(block);
    return false;
  }
  block->m_pusNext = block->m_pusStart;
  block->m_uiCapacity = capacity;
  block->m_uiFree = capacity;
  block->m_pkNext = m_pkIndexPool;
  m_pkIndexPool = block;
  return true;
}

std::uint16_t* NiTriShapeData::TakeFromPool(std::uint16_t count) {
  PoolBlock* block = m_pkIndexPool;
  while (block != nullptr && block->m_uiFree < count) block = block->m_pkNext;
  if (block == nullptr) {
    const std::uint32_t doubled = m_pkIndexPool != nullptr ? 2u * m_pkIndexPool->m_uiCapacity : 0u;
    if (!AddPoolBlock(doubled > count ? doubled : count)) return nullptr;
    block = m_pkIndexPool;
  }
  std::uint16_t* place = block->m_pusNext;
  block->m_pusNext += count;
  block->m_uiFree -= count;
  return place;
}

std::uint32_t NiTriShapeData::GetIndexPoolBlockCount() const {
  std::uint32_t count = 0;
  for (const PoolBlock* block = m_pkIndexPool; block != nullptr; block = block->m_pkNext) ++count;
  return count;
}

std::uint32_t NiTriShapeData::GetIndexPoolBlockCapacity(std::uint32_t index) const {
  const PoolBlock* block = m_pkIndexPool;
  for (; block != nullptr && index > 0; --index) block = block->m_pkNext;
  return block != nullptr ? block->m_uiCapacity : 0;
}

bool NiTriShapeData::SetSharedNormals(std::uint16_t groupCount, const std::uint16_t* sizes,
                                      const std::uint16_t* indices) {
  std::uint32_t total = 0;
  for (std::uint16_t i = 0; sizes != nullptr && i < groupCount; ++i) total += sizes[i];
  if (total != 0 && (indices == nullptr || !IndicesBelowVertexCount(indices, total))) return false;
  FreeSharedNormals();
  if (groupCount == 0 || sizes == nullptr) return true;
  m_pkSharedNormals = static_cast<SharedNormalGroup*>(NiRawAlloc(groupCount * sizeof(SharedNormalGroup)));
  if (m_pkSharedNormals == nullptr || !AddPoolBlock(groupCount)) {
    FreeSharedNormals();
    return false;
  }
  for (std::uint16_t i = 0; i < groupCount; ++i) m_pkSharedNormals[i] = SharedNormalGroup();
  m_usSharedNormalsArraySize = groupCount;
  for (std::uint16_t i = 0; i < groupCount; ++i) {
    if (sizes[i] == 0) continue;
    std::uint16_t* place = TakeFromPool(sizes[i]);
    if (place == nullptr) {
      FreeSharedNormals();
      return false;
    }
    std::memcpy(place, indices, sizes[i] * sizeof(std::uint16_t));
    indices += sizes[i];
    m_pkSharedNormals[i].m_usCount = sizes[i];
    m_pkSharedNormals[i].m_pusIndices = place;
  }
  return true;
}

// --- Stream --------------------------------------------------------------------------------

void NiTriShapeData::LoadBinary(NiObjectStream& stream) {
  NiTriBasedGeomData::LoadBinary(stream);
  FreeTriangleList();
  FreeSharedNormals();
  stream.ReadValue(m_uiTriListLength);
  bool hasList = false;
  stream.ReadBool(hasList);
  if (hasList && m_uiTriListLength > 0) {
    if (!stream.CheckCount(m_uiTriListLength, 2)) return;
    m_pusTriList = static_cast<std::uint16_t*>(NiRawAlloc(m_uiTriListLength * sizeof(std::uint16_t)));
    if (m_pusTriList == nullptr) {
      stream.MarkInvalid();
      return;
    }
    stream.ReadArray(m_pusTriList, m_uiTriListLength, 2);
    // The list holds whole triangles, at least the triangle count of them
    // (dynamic data may use fewer than it has), and names only existing
    // vertices.
    if (m_uiTriListLength % 3 != 0 || m_uiTriListLength < 3u * m_usTriangles ||
        !IndicesBelowVertexCount(m_pusTriList, m_uiTriListLength)) {
      stream.MarkInvalid();
      return;
    }
  }

  std::uint16_t groupCount = 0;
  stream.ReadValue(groupCount);
  if (groupCount == 0 || !stream.CheckCount(groupCount, 2)) return;
  m_pkSharedNormals = static_cast<SharedNormalGroup*>(NiRawAlloc(groupCount * sizeof(SharedNormalGroup)));
  if (m_pkSharedNormals == nullptr || !AddPoolBlock(groupCount)) {
    stream.MarkInvalid();
    return;
  }
  for (std::uint16_t i = 0; i < groupCount; ++i) m_pkSharedNormals[i] = SharedNormalGroup();
  m_usSharedNormalsArraySize = groupCount;
  for (std::uint16_t i = 0; i < groupCount && !stream.IsInvalid(); ++i) {
    std::uint16_t count = 0;
    stream.ReadValue(count);
    if (count == 0) continue;
    if (!stream.CheckCount(count, 2)) return;
    std::uint16_t* place = TakeFromPool(count);
    if (place == nullptr) {
      stream.MarkInvalid();
      return;
    }
    stream.ReadArray(place, count, 2);
    m_pkSharedNormals[i].m_usCount = count;
    m_pkSharedNormals[i].m_pusIndices = place;
    if (!IndicesBelowVertexCount(place, count)) {
      stream.MarkInvalid();
      return;
    }
  }
}

void NiTriShapeData::SaveBinary(NiObjectStream& stream) {
  NiTriBasedGeomData::SaveBinary(stream);
  stream.WriteValue(m_uiTriListLength);
  stream.WriteBool(m_pusTriList != nullptr);
  if (m_pusTriList != nullptr) stream.WriteArray(m_pusTriList, m_uiTriListLength, 2);
  stream.WriteValue(m_usSharedNormalsArraySize);
  for (std::uint16_t i = 0; i < m_usSharedNormalsArraySize; ++i) {
    const SharedNormalGroup& group = m_pkSharedNormals[i];
    stream.WriteValue(group.m_usCount);
    if (group.m_usCount > 0) stream.WriteArray(group.m_pusIndices, group.m_usCount, 2);
  }
}

bool NiTriShapeData::IsEqualTo(const NiObject* other) const {
  if (!NiTriBasedGeomData::IsEqualTo(other)) return false;
  const auto* data = NiDynamicCast<NiTriShapeData>(other);
  if (data == nullptr || data->m_uiTriListLength != m_uiTriListLength) return false;
  if ((m_pusTriList == nullptr) != (data->m_pusTriList == nullptr)) return false;
  return m_pusTriList == nullptr ||
         std::memcmp(m_pusTriList, data->m_pusTriList, m_uiTriListLength * sizeof(std::uint16_t)) == 0;
}
