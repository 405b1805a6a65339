#include "engine/main/scene/NiSkinPartition.h"

#include <cstring>

#include "engine/main/object/NiObjectStream.h"

NiImplementType(NiSkinPartition, NiObject);

namespace {

// Per partition at least: five counts and four present flags.
constexpr std::uint32_t kMinPartitionBytes = 5 * 2 + 4;

template <typename T>
T* NewZeroedArray(std::uint32_t count) {
  if (count == 0) return nullptr;
  auto* array = static_cast<T*>(NiRawAlloc(sizeof(T) * count));
  if (array != nullptr) std::memset(array, 0, sizeof(T) * count);
  return array;
}

// `count` elements from the stream into a new array (null for none); the
// count is checked against what the file still holds before allocating.
template <typename T>
bool ReadNewArray(NiObjectStream& stream, std::uint32_t count, T*& array) {
  array = nullptr;
  if (count == 0) return !stream.IsInvalid();
  if (!stream.CheckCount(count, sizeof(T))) return false;
  array = static_cast<T*>(NiRawAlloc(sizeof(T) * count));
  if (array == nullptr) {
    stream.MarkInvalid();
    return false;
  }
  return stream.ReadArray(array, count, sizeof(T));
}

// A present flag, then the array when it is set.
template <typename T>
bool ReadOptionalArray(NiObjectStream& stream, std::uint32_t count, T*& array) {
  array = nullptr;
  bool present = false;
  if (!stream.ReadBool(present)) return false;
  return !present || ReadNewArray(stream, count, array);
}

template <typename T>
void WriteOptionalArray(NiObjectStream& stream, std::uint32_t count, const T* array) {
  stream.WriteBool(array != nullptr);
  if (array != nullptr) stream.WriteArray(array, count, sizeof(T));
}

// Both absent, or both present with equal bytes.
bool SameBytes(const void* a, const void* b, std::size_t bytes) {
  if (a == nullptr || b == nullptr) return a == b;
  return bytes == 0 || std::memcmp(a, b, bytes) == 0;
}

}  // namespace

NiObject* NiSkinPartition::CreateObject(const char**, std::uint32_t) { return new NiSkinPartition; }

// --- Partition -----------------------------------------------------------------------------

NiSkinPartition::Partition::~Partition() { Free(); }

void NiSkinPartition::Partition::Free() {
  NiRawFree(m_pusBones);
  NiRawFree(m_pfWeights);
  NiRawFree(m_pusVertexMap);
  NiRawFree(m_pucBonePalette);
  NiRawFree(m_pusTriList);
  NiRawFree(m_pusStripLengths);
  m_pusBones = nullptr;
  m_pfWeights = nullptr;
  m_pusVertexMap = nullptr;
  m_pucBonePalette = nullptr;
  m_pusTriList = nullptr;
  m_pusStripLengths = nullptr;
  m_usVertices = m_usTriangles = m_usBones = m_usStrips = m_usBonesPerVertex = 0;
}

std::uint32_t NiSkinPartition::Partition::GetIndexCount() const {
  if (m_usStrips == 0) return static_cast<std::uint32_t>(m_usTriangles) * 3u;
  if (m_pusStripLengths == nullptr) return 0;
  std::uint32_t sum = 0;
  for (std::uint32_t i = 0; i < m_usStrips; ++i) sum += m_pusStripLengths[i];
  return sum;
}

bool NiSkinPartition::Partition::Create(std::uint16_t vertices, std::uint16_t triangles, std::uint16_t bones,
                                        std::uint16_t bonesPerVertex, std::uint16_t strips,
                                        const std::uint16_t* stripLengths) {
  Free();
  const std::uint32_t slots = static_cast<std::uint32_t>(vertices) * bonesPerVertex;
  m_usVertices = vertices;
  m_usTriangles = triangles;
  m_usBones = bones;
  m_usBonesPerVertex = bonesPerVertex;
  m_usStrips = strips;
  m_pusBones = NewZeroedArray<std::uint16_t>(bones);
  m_pfWeights = NewZeroedArray<float>(slots);
  m_pusVertexMap = NewZeroedArray<std::uint16_t>(vertices);
  m_pucBonePalette = NewZeroedArray<std::uint8_t>(slots);
  m_pusStripLengths = NewZeroedArray<std::uint16_t>(strips);
  if (m_pusStripLengths != nullptr && stripLengths != nullptr) {
    std::memcpy(m_pusStripLengths, stripLengths, sizeof(std::uint16_t) * strips);
  }
  const std::uint32_t indexCount = GetIndexCount();
  m_pusTriList = NewZeroedArray<std::uint16_t>(indexCount);
  const bool failed = (bones != 0 && m_pusBones == nullptr) ||
                      (slots != 0 && (m_pfWeights == nullptr || m_pucBonePalette == nullptr)) ||
                      (vertices != 0 && m_pusVertexMap == nullptr) ||
                      (strips != 0 && m_pusStripLengths == nullptr) ||
                      (indexCount != 0 && m_pusTriList == nullptr);
  if (failed) Free();
  return !failed;
}

bool NiSkinPartition::Partition::Load(NiObjectStream& stream) {
  Free();
  stream.ReadValue(m_usVertices);
  stream.ReadValue(m_usTriangles);
  stream.ReadValue(m_usBones);
  stream.ReadValue(m_usStrips);
  stream.ReadValue(m_usBonesPerVertex);
  if (stream.IsInvalid()) return false;
  const std::uint32_t slots = static_cast<std::uint32_t>(m_usVertices) * m_usBonesPerVertex;
  if (!ReadNewArray(stream, m_usBones, m_pusBones)) return false;
  if (!ReadOptionalArray(stream, m_usVertices, m_pusVertexMap)) return false;
  if (!ReadOptionalArray(stream, slots, m_pfWeights)) return false;
  if (m_usStrips != 0 && !ReadNewArray(stream, m_usStrips, m_pusStripLengths)) return false;
  // Every strip makes at least one triangle.
  for (std::uint32_t i = 0; i < m_usStrips; ++i) {
    if (m_pusStripLengths[i] < 3) {
      stream.MarkInvalid();
      return false;
    }
  }
  const std::uint32_t indexCount = GetIndexCount();
  if (!ReadOptionalArray(stream, indexCount, m_pusTriList)) return false;
  if (!ReadOptionalArray(stream, slots, m_pucBonePalette)) return false;

  // The triangles index this partition's vertices and the bone indexes its
  // bone list: a value past either would lead the skinning code outside
  // the arrays.
  if (m_pusTriList != nullptr) {
    for (std::uint32_t i = 0; i < indexCount; ++i) {
      if (m_pusTriList[i] >= m_usVertices) {
        stream.MarkInvalid();
        return false;
      }
    }
  }
  if (m_pucBonePalette != nullptr) {
    for (std::uint32_t i = 0; i < slots; ++i) {
      if (m_pucBonePalette[i] >= m_usBones) {
        stream.MarkInvalid();
        return false;
      }
    }
  }
  return true;
}

void NiSkinPartition::Partition::Save(NiObjectStream& stream) const {
  stream.WriteValue(m_usVertices);
  stream.WriteValue(m_usTriangles);
  stream.WriteValue(m_usBones);
  stream.WriteValue(m_usStrips);
  stream.WriteValue(m_usBonesPerVertex);
  const std::uint32_t slots = static_cast<std::uint32_t>(m_usVertices) * m_usBonesPerVertex;
  // The counts promise the bones; a partition built without them writes
  // zeros in their place.
  for (std::uint32_t i = 0; i < m_usBones; ++i) {
    stream.WriteValue(m_pusBones != nullptr ? m_pusBones[i] : std::uint16_t{0});
  }
  WriteOptionalArray(stream, m_usVertices, m_pusVertexMap);
  WriteOptionalArray(stream, slots, m_pfWeights);
  for (std::uint32_t i = 0; i < m_usStrips; ++i) {
    stream.WriteValue(m_pusStripLengths != nullptr ? m_pusStripLengths[i] : std::uint16_t{0});
  }
  WriteOptionalArray(stream, GetIndexCount(), m_pusTriList);
  WriteOptionalArray(stream, slots, m_pucBonePalette);
}

bool NiSkinPartition::Partition::IsEqual(const Partition& other) const {
  if (m_usVertices != other.m_usVertices || m_usTriangles != other.m_usTriangles ||
      m_usBones != other.m_usBones || m_usStrips != other.m_usStrips ||
      m_usBonesPerVertex != other.m_usBonesPerVertex) {
    return false;
  }
  const std::size_t slots = static_cast<std::size_t>(m_usVertices) * m_usBonesPerVertex;
  if (!SameBytes(m_pusBones, other.m_pusBones, sizeof(std::uint16_t) * m_usBones) ||
      !SameBytes(m_pusVertexMap, other.m_pusVertexMap, sizeof(std::uint16_t) * m_usVertices) ||
      !SameBytes(m_pfWeights, other.m_pfWeights, sizeof(float) * slots)) {
    return false;
  }
  if (m_usStrips != 0 &&
      !SameBytes(m_pusStripLengths, other.m_pusStripLengths, sizeof(std::uint16_t) * m_usStrips)) {
    return false;
  }
  if (!SameBytes(m_pusTriList, other.m_pusTriList, sizeof(std::uint16_t) * GetIndexCount())) {
    return false;
  }
  return SameBytes(m_pucBonePalette, other.m_pucBonePalette, slots);
}

// --- Skin partition ------------------------------------------------------------------------

NiSkinPartition::~NiSkinPartition() { FreePartitions(); }

void NiSkinPartition::FreePartitions() {
  delete[] m_pkPartitions;
  m_pkPartitions = nullptr;
  m_uiPartitions = 0;
}

bool NiSkinPartition::SetPartitionCount(std::uint32_t count) {
  FreePartitions();
  if (count == 0) return true;
  m_pkPartitions = new Partition[count];
  if (m_pkPartitions == nullptr) return false;
  m_uiPartitions = count;
  return true;
}

bool NiSkinPartition::BonesBelow(std::uint32_t boneCount) const {
  for (std::uint32_t p = 0; p < m_uiPartitions; ++p) {
    const Partition& partition = m_pkPartitions[p];
    if (partition.m_pusBones == nullptr) continue;
    for (std::uint32_t i = 0; i < partition.m_usBones; ++i) {
      if (partition.m_pusBones[i] >= boneCount) return false;
    }
  }
  return true;
}

bool NiSkinPartition::VertexMapsBelow(std::uint32_t vertexCount) const {
  for (std::uint32_t p = 0; p < m_uiPartitions; ++p) {
    const Partition& partition = m_pkPartitions[p];
    if (partition.m_pusVertexMap == nullptr) continue;
    for (std::uint32_t i = 0; i < partition.m_usVertices; ++i) {
      if (partition.m_pusVertexMap[i] >= vertexCount) return false;
    }
  }
  return true;
}

void NiSkinPartition::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  FreePartitions();
  std::uint32_t count = 0;
  if (!stream.ReadValue(count) || count == 0) return;
  if (!stream.CheckCount(count, kMinPartitionBytes)) return;
  if (!SetPartitionCount(count)) {
    stream.MarkInvalid();
    return;
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    if (!m_pkPartitions[i].Load(stream)) return;
  }
}

void NiSkinPartition::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  stream.WriteValue(m_uiPartitions);
  for (std::uint32_t i = 0; i < m_uiPartitions; ++i) m_pkPartitions[i].Save(stream);
}

bool NiSkinPartition::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* partition = NiDynamicCast<NiSkinPartition>(other);
  if (partition == nullptr || partition->m_uiPartitions != m_uiPartitions) return false;
  for (std::uint32_t i = 0; i < m_uiPartitions; ++i) {
    if (!m_pkPartitions[i].IsEqual(partition->m_pkPartitions[i])) return false;
  }
  return true;
}
