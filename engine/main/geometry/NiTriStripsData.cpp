#include "engine/main/geometry/NiTriStripsData.h"

#include <cstring>

#include "engine/main/object/NiObjectStream.h"

NiImplementType(NiTriStripsData, NiTriBasedGeomData);

namespace {

constexpr std::uint32_t SLOT_LENGTHS = 4;
constexpr std::uint32_t SLOT_LISTS = 5;

}  // namespace

NiObject* NiTriStripsData::CreateObject(const char**, std::uint32_t) { return new NiTriStripsData; }

NiTriStripsData::~NiTriStripsData() { FreeStrips(); }

void NiTriStripsData::FreeStrips() {
  ReleaseArray(m_pusStripLengths, SLOT_LENGTHS);
  ReleaseArray(m_pusStripLists, SLOT_LISTS);
  m_pusStripLengths = nullptr;
  m_pusStripLists = nullptr;
  m_usStrips = 0;
  m_uiIndexCount = 0;
}

bool NiTriStripsData::SetStrips(std::uint16_t stripCount, const std::uint16_t* lengths,
                                const std::uint16_t* indices) {
  std::uint32_t total = 0;
  std::uint32_t triangles = 0;
  for (std::uint16_t i = 0; lengths != nullptr && i < stripCount; ++i) {
    // Every strip makes at least one triangle (as files must).
    if (lengths[i] < 3) return false;
    total += lengths[i];
    triangles += lengths[i] - 2u;
  }
  if (stripCount != 0 && lengths == nullptr) return false;
  if (triangles > 0xFFFF) return false;
  if (indices != nullptr) {
    for (std::uint32_t i = 0; i < total; ++i) {
      if (indices[i] >= m_usVertices) return false;
    }
  }
  FreeStrips();
  if (stripCount != 0) {
    m_pusStripLengths = static_cast<std::uint16_t*>(AllocateArray(2u * stripCount, SLOT_LENGTHS));
    if (m_pusStripLengths == nullptr) return false;
    std::memcpy(m_pusStripLengths, lengths, 2u * stripCount);
    m_usStrips = stripCount;
    m_uiIndexCount = total;
    if (indices != nullptr && total != 0) {
      m_pusStripLists = static_cast<std::uint16_t*>(AllocateArray(2u * total, SLOT_LISTS));
      if (m_pusStripLists == nullptr) {
        FreeStrips();
        return false;
      }
      std::memcpy(m_pusStripLists, indices, 2u * total);
    }
  }
  SetTriangleCount(static_cast<std::uint16_t>(triangles));
  return true;
}

bool NiTriStripsData::GetTriangleIndices(std::uint16_t triangle, std::uint16_t& i0, std::uint16_t& i1,
                                         std::uint16_t& i2) const {
  if (m_pusStripLists == nullptr) return false;
  std::uint32_t remaining = triangle;
  std::uint32_t start = 0;
  for (std::uint16_t strip = 0; strip < m_usStrips; ++strip) {
    const std::uint32_t length = m_pusStripLengths[strip];
    const std::uint32_t triangles = length > 2 ? length - 2 : 0;
    if (remaining < triangles) {
      if (start + remaining + 2 >= m_uiIndexCount) return false;
      const std::uint16_t* list = m_pusStripLists + start + remaining;
      if ((remaining & 1u) == 0) {
        i0 = list[0];
        i1 = list[1];
      } else {
        i0 = list[1];
        i1 = list[0];
      }
      i2 = list[2];
      return true;
    }
    remaining -= triangles;
    start += length;
  }
  return false;
}

std::uint32_t NiTriStripsData::GetMemorySize() const {
  return NiTriBasedGeomData::GetMemorySize() + 2u * (m_usStrips + m_uiIndexCount);
}

// --- Stream --------------------------------------------------------------------------------

void NiTriStripsData::LoadBinary(NiObjectStream& stream) {
  NiTriBasedGeomData::LoadBinary(stream);
  FreeStrips();
  stream.ReadValue(m_usStrips);
  if (m_usStrips == 0) return;
  if (!stream.CheckCount(m_usStrips, 2)) {
    m_usStrips = 0;
    return;
  }
  m_pusStripLengths = static_cast<std::uint16_t*>(AllocateArray(2u * m_usStrips, SLOT_LENGTHS));
  if (m_pusStripLengths == nullptr) {
    m_usStrips = 0;
    stream.MarkInvalid();
    return;
  }
  stream.ReadArray(m_pusStripLengths, m_usStrips, 2);
  // The lengths fix how many indices follow; they must agree with the
  // triangle count the base read.
  // Every strip makes at least one triangle.
  std::uint32_t total = 0;
  bool shortStrip = false;
  for (std::uint16_t i = 0; i < m_usStrips; ++i) {
    total += m_pusStripLengths[i];
    shortStrip |= m_pusStripLengths[i] < 3;
  }
  m_uiIndexCount = total;
  if (shortStrip || total != static_cast<std::uint32_t>(m_usTriangles) + 2u * m_usStrips) {
    stream.MarkInvalid();
    return;
  }
  bool hasIndices = false;
  stream.ReadBool(hasIndices);
  if (!hasIndices || total == 0) return;
  if (!stream.CheckCount(total, 2)) return;
  m_pusStripLists = static_cast<std::uint16_t*>(AllocateArray(2u * total, SLOT_LISTS));
  if (m_pusStripLists == nullptr) {
    stream.MarkInvalid();
    return;
  }
  stream.ReadArray(m_pusStripLists, total, 2);
  for (std::uint32_t i = 0; i < total; ++i) {
    if (m_pusStripLists[i] >= m_usVertices) {
      stream.MarkInvalid();
      return;
    }
  }
}

void NiTriStripsData::SaveBinary(NiObjectStream& stream) {
  NiTriBasedGeomData::SaveBinary(stream);
  stream.WriteValue(m_usStrips);
  if (m_usStrips == 0) return;
  stream.WriteArray(m_pusStripLengths, m_usStrips, 2);
  stream.WriteBool(m_pusStripLists != nullptr);
  if (m_pusStripLists == nullptr) return;
  // The file gives the index count as the triangle count plus two per
  // strip; a triangle count changed since keeps the written record whole.
  const std::uint32_t expected = static_cast<std::uint32_t>(m_usTriangles) + 2u * m_usStrips;
  const std::uint32_t stored = expected < m_uiIndexCount ? expected : m_uiIndexCount;
  stream.WriteArray(m_pusStripLists, stored, 2);
  for (std::uint32_t i = stored; i < expected; ++i) stream.WriteValue(std::uint16_t{0});
}

bool NiTriStripsData::IsEqualTo(const NiObject* other) const {
  if (!NiTriBasedGeomData::IsEqualTo(other)) return false;
  const auto* data = NiDynamicCast<NiTriStripsData>(other);
  if (data == nullptr || data->m_usStrips != m_usStrips || data->m_uiIndexCount != m_uiIndexCount) {
    return false;
  }
  if (m_usStrips != 0 && std::memcmp(m_pusStripLengths, data->m_pusStripLengths, 2u * m_usStrips) != 0) {
    return false;
  }
  if ((m_pusStripLists == nullptr) != (data->m_pusStripLists == nullptr)) return false;
  return m_pusStripLists == nullptr ||
         std::memcmp(m_pusStripLists, data->m_pusStripLists, 2u * m_uiIndexCount) == 0;
}
