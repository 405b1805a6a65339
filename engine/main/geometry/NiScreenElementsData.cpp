#include "engine/main/geometry/NiScreenElementsData.h"

#include <cstring>

#include "engine/main/object/NiObjectStream.h"

NiImplementType(NiScreenElementsData, NiTriShapeData);

NiObject* NiScreenElementsData::CreateObject(const char**, std::uint32_t) { return new NiScreenElementsData; }

NiScreenElementsData::~NiScreenElementsData() { FreePolygons(); }

void NiScreenElementsData::FreePolygons() {
  NiRawFree(m_pucPolygons);
  NiRawFree(m_pusPIndexer);
  m_pucPolygons = nullptr;
  m_pusPIndexer = nullptr;
  m_usMaxPQuantity = 0;
}

bool NiScreenElementsData::SetPolygonCapacity(std::uint16_t capacity) {
  std::uint8_t* polygons = nullptr;
  std::uint16_t* indices = nullptr;
  if (capacity != 0) {
    polygons = static_cast<std::uint8_t*>(NiRawAlloc(capacity * kPolygonBytes));
    indices = static_cast<std::uint16_t*>(NiRawAlloc(capacity * sizeof(std::uint16_t)));
    if (polygons == nullptr || indices == nullptr) {
      NiRawFree(polygons);
      NiRawFree(indices);
      return false;
    }
    std::memset(polygons, 0, capacity * kPolygonBytes);
    std::memset(indices, 0, capacity * sizeof(std::uint16_t));
  }
  FreePolygons();
  m_pucPolygons = polygons;
  m_pusPIndexer = indices;
  m_usMaxPQuantity = capacity;
  return true;
}

void NiScreenElementsData::LoadBinary(NiObjectStream& stream) {
  NiTriShapeData::LoadBinary(stream);
  FreePolygons();
  std::uint16_t capacity = 0;
  stream.ReadValue(capacity);
  if (!stream.CheckCount(capacity, kPolygonBytes + 2) || !SetPolygonCapacity(capacity)) {
    stream.MarkInvalid();
    return;
  }
  if (capacity != 0) {
    stream.ReadArray(m_pucPolygons, capacity * kPolygonBytes, 1);
    stream.ReadArray(m_pusPIndexer, capacity, 2);
  }
  for (std::uint16_t& counter : m_ausCounters) stream.ReadValue(counter);
}

void NiScreenElementsData::SaveBinary(NiObjectStream& stream) {
  NiTriShapeData::SaveBinary(stream);
  stream.WriteValue(m_usMaxPQuantity);
  if (m_usMaxPQuantity != 0) {
    stream.WriteArray(m_pucPolygons, m_usMaxPQuantity * kPolygonBytes, 1);
    stream.WriteArray(m_pusPIndexer, m_usMaxPQuantity, 2);
  }
  for (std::uint16_t counter : m_ausCounters) stream.WriteValue(counter);
}

bool NiScreenElementsData::IsEqualTo(const NiObject* other) const {
  if (!NiTriShapeData::IsEqualTo(other)) return false;
  const auto* data = NiDynamicCast<NiScreenElementsData>(other);
  if (data == nullptr || data->m_usMaxPQuantity != m_usMaxPQuantity ||
      std::memcmp(data->m_ausCounters, m_ausCounters, sizeof(m_ausCounters)) != 0) {
    return false;
  }
  if (m_usMaxPQuantity == 0) return true;
  return std::memcmp(m_pucPolygons, data->m_pucPolygons, m_usMaxPQuantity * kPolygonBytes) == 0 &&
         std::memcmp(m_pusPIndexer, data->m_pusPIndexer, m_usMaxPQuantity * sizeof(std::uint16_t)) == 0;
}
