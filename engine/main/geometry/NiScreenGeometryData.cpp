#include "engine/main/geometry/NiScreenGeometryData.h"

#include <cstring>

#include "engine/main/geometry/NiRawArrays.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiScreenGeometryData, NiTriShapeData);

NiObject* NiScreenGeometryData::CreateObject(const char**, std::uint32_t) { return new NiScreenGeometryData; }

NiScreenGeometryData::~NiScreenGeometryData() { RemoveAllElements(); }

void NiScreenGeometryData::RemoveAllElements() {
  for (std::uint32_t i = 0; i < m_kElements.GetSize(); ++i) {
    ScreenElementPool::ReturnToPool(m_kElements.GetAt(i));
  }
  m_kElements.RemoveAll();
}

std::int32_t NiScreenGeometryData::AddElement(std::uint16_t vertices, const NiPoint2* positions,
                                              const NiColorA* colors, std::uint16_t textureSets,
                                              const NiPoint2* textures) {
  ScreenElementPool* pool = ScreenElementPool::GetPool();
  if (pool == nullptr || vertices == 0 || positions == nullptr) return -1;
  Element* element = pool->Get();
  if (element == nullptr) return -1;
  const std::uint32_t pairs = static_cast<std::uint32_t>(vertices) * textureSets;
  element->m_usVertices = vertices;
  element->m_pkPositions = NiRawArrays::Copy(positions, vertices);
  element->m_pkColors = NiRawArrays::Copy(colors, vertices);
  if (textures != nullptr) {
    element->m_usTextureSets = textureSets;
    element->m_pkTextures = NiRawArrays::Copy(textures, pairs);
  }
  const bool complete = element->m_pkPositions != nullptr &&
                        (colors == nullptr || element->m_pkColors != nullptr) &&
                        (textures == nullptr || pairs == 0 || element->m_pkTextures != nullptr);
  const std::int32_t slot = complete ? m_kElements.Add(element) : -1;
  if (slot < 0) ScreenElementPool::ReturnToPool(element);
  return slot;
}

bool NiScreenGeometryData::RemoveElement(std::uint32_t slot) {
  Element* element = m_kElements.GetAt(slot);
  if (element == nullptr) return false;
  m_kElements.SetAt(slot, nullptr);
  ScreenElementPool::ReturnToPool(element);
  return true;
}

// --- Stream --------------------------------------------------------------------------------

void NiScreenGeometryData::LoadBinary(NiObjectStream& stream) {
  NiTriShapeData::LoadBinary(stream);
  RemoveAllElements();
  stream.ReadBool(m_bPixelAccurate);
  std::uint32_t slots = 0;
  stream.ReadValue(slots);
  // Every slot holds at least its vertex count.
  if (!stream.CheckCount(slots, 2)) return;
  ScreenElementPool* pool = ScreenElementPool::GetPool();
  if (pool == nullptr) {
    stream.MarkInvalid();
    return;
  }
  for (std::uint32_t slot = 0; slot < slots && !stream.IsInvalid(); ++slot) {
    std::uint16_t vertices = 0;
    stream.ReadValue(vertices);
    if (vertices == 0) {
      if (!m_kElements.SetAt(slot, nullptr)) stream.MarkInvalid();
      continue;
    }
    Element* element = pool->Get();
    if (element == nullptr || !m_kElements.SetAt(slot, element)) {
      ScreenElementPool::ReturnToPool(element);
      stream.MarkInvalid();
      return;
    }
    element->FreeArrays();
    element->m_usVertices = vertices;
    bool present = false;
    stream.ReadBool(present);
    if (present) element->m_pkPositions = NiRawArrays::ReadFloats<NiPoint2>(stream, vertices, 2);
    present = false;
    stream.ReadBool(present);
    if (present) element->m_pkColors = NiRawArrays::ReadFloats<NiColorA>(stream, vertices, 4);
    std::uint16_t sets = 0;
    stream.ReadValue(sets);
    const std::uint32_t pairs = static_cast<std::uint32_t>(vertices) * sets;
    element->m_pkTextures = NiRawArrays::ReadFloats<NiPoint2>(stream, pairs, 2);
    element->m_usTextureSets = element->m_pkTextures != nullptr ? sets : 0;
  }
}

void NiScreenGeometryData::SaveBinary(NiObjectStream& stream) {
  NiTriShapeData::SaveBinary(stream);
  stream.WriteBool(m_bPixelAccurate);
  stream.WriteValue(m_kElements.GetSize());
  for (std::uint32_t slot = 0; slot < m_kElements.GetSize(); ++slot) {
    const Element* element = m_kElements.GetAt(slot);
    const std::uint16_t vertices = element != nullptr ? element->m_usVertices : 0;
    stream.WriteValue(vertices);
    if (vertices == 0) continue;
    stream.WriteBool(element->m_pkPositions != nullptr);
    if (element->m_pkPositions != nullptr) stream.WriteFloats(&element->m_pkPositions->x, 2u * vertices);
    stream.WriteBool(element->m_pkColors != nullptr);
    if (element->m_pkColors != nullptr) stream.WriteFloats(&element->m_pkColors->r, 4u * vertices);
    const std::uint16_t sets = element->m_pkTextures != nullptr ? element->m_usTextureSets : 0;
    stream.WriteValue(sets);
    if (sets != 0) stream.WriteFloats(&element->m_pkTextures->x, 2u * vertices * sets);
  }
}

bool NiScreenGeometryData::IsEqualTo(const NiObject* other) const {
  if (!NiTriShapeData::IsEqualTo(other)) return false;
  const auto* data = NiDynamicCast<NiScreenGeometryData>(other);
  if (data == nullptr || data->m_bPixelAccurate != m_bPixelAccurate ||
      data->m_kElements.GetSize() != m_kElements.GetSize() ||
      data->m_kElements.GetCount() != m_kElements.GetCount()) {
    return false;
  }
  for (std::uint32_t slot = 0; slot < m_kElements.GetSize(); ++slot) {
    const Element* a = m_kElements.GetAt(slot);
    const Element* b = data->m_kElements.GetAt(slot);
    if ((a == nullptr) != (b == nullptr)) return false;
    if (a == nullptr) continue;
    if (a->m_usVertices != b->m_usVertices || a->m_usTextureSets != b->m_usTextureSets) return false;
    if (!NiRawArrays::Same(a->m_pkPositions, b->m_pkPositions, a->m_usVertices) ||
        !NiRawArrays::Same(a->m_pkColors, b->m_pkColors, a->m_usVertices) ||
        !NiRawArrays::Same(a->m_pkTextures, b->m_pkTextures,
                           static_cast<std::uint32_t>(a->m_usVertices) * a->m_usTextureSets)) {
      return false;
    }
  }
  return true;
}

void NiScreenGeometryData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiTriShapeData::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiScreenGeometryData"));
  strings->Add(NiDebugBool("m_bPixelAccurate", m_bPixelAccurate));
  strings->Add(NiDebugUInt("Num Elements", m_kElements.GetCount()));
}
