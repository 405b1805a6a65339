#include "engine/main/geometry/NiScreenPolygon.h"

#include <cstring>

#include "engine/main/geometry/NiRawArrays.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiScreenPolygon, NiObject);

NiObject* NiScreenPolygon::CreateObject(const char**, std::uint32_t) { return new NiScreenPolygon; }

NiPropertySet* NiScreenPolygon::NewEmptyState() {
  auto* state = new NiPropertySet;
  if (state == nullptr) return nullptr;
  for (std::int32_t type = 0; type < NiProperty::MAX_TYPES; ++type) state->SetAt(type, nullptr);
  return state;
}

NiScreenPolygon::NiScreenPolygon() : m_spPropertyState(NewEmptyState()) {}

NiScreenPolygon::~NiScreenPolygon() {
  m_spPropertyState = nullptr;
  FreeVertices();
}

void NiScreenPolygon::FreeVertices() {
  NiRawFree(m_pkVertex);
  NiRawFree(m_pkTexture);
  NiRawFree(m_pkColor);
  m_pkVertex = nullptr;
  m_pkTexture = nullptr;
  m_pkColor = nullptr;
  m_usVertices = 0;
}

bool NiScreenPolygon::SetVertices(std::uint16_t count, const NiPoint3* positions, const NiPoint2* textures,
                                  const NiColorA* colors) {
  NiPoint3* vertex = NiRawArrays::Copy(positions, count);
  NiPoint2* texture = NiRawArrays::Copy(textures, count);
  NiColorA* color = NiRawArrays::Copy(colors, count);
  if ((positions != nullptr && count != 0 && vertex == nullptr) ||
      (textures != nullptr && count != 0 && texture == nullptr) ||
      (colors != nullptr && count != 0 && color == nullptr)) {
    NiRawFree(vertex);
    NiRawFree(texture);
    NiRawFree(color);
    return false;
  }
  FreeVertices();
  m_usVertices = count;
  m_pkVertex = vertex;
  m_pkTexture = texture;
  m_pkColor = color;
  return true;
}

void NiScreenPolygon::AttachProperty(NiProperty* property) {
  if (m_spPropertyState != nullptr) m_spPropertyState->SetProperty(property);
}

NiProperty* NiScreenPolygon::GetProperty(std::int32_t type) const {
  return m_spPropertyState != nullptr ? m_spPropertyState->GetAt(type) : nullptr;
}

NiObject* NiScreenPolygon::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiScreenPolygon;
  if (copy == nullptr) return nullptr;
  RegisterCopy(context, copy);
  copy->m_spPropertyState =
      m_spPropertyState != nullptr ? new NiPropertySet(*m_spPropertyState) : NewEmptyState();
  copy->SetVertices(m_usVertices, m_pkVertex, m_pkTexture, m_pkColor);
  return copy;
}

// --- Stream --------------------------------------------------------------------------------

void NiScreenPolygon::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  FreeVertices();
  stream.ReadValue(m_usVertices);
  m_pkVertex = NiRawArrays::ReadFloats<NiPoint3>(stream, m_usVertices, 3);
  bool present = false;
  stream.ReadBool(present);
  if (present) m_pkTexture = NiRawArrays::ReadFloats<NiPoint2>(stream, m_usVertices, 2);
  present = false;
  stream.ReadBool(present);
  if (present) m_pkColor = NiRawArrays::ReadFloats<NiColorA>(stream, m_usVertices, 4);
  stream.ReadLinkIDList();
}

void NiScreenPolygon::ResolveLinks(NiObjectStream& stream) {
  NiObject::ResolveLinks(stream);
  m_spPropertyState = NewEmptyState();
  const std::uint32_t count = stream.NextLinkCount();
  for (std::uint32_t i = 0; i < count; ++i) {
    NiProperty* property = stream.ResolveNextLinkAs<NiProperty>();
    if (property != nullptr && m_spPropertyState != nullptr) m_spPropertyState->SetProperty(property);
  }
}

bool NiScreenPolygon::RegisterForSave(NiObjectStream& stream) {
  if (!NiObject::RegisterForSave(stream)) return false;
  for (std::int32_t type = 0; type < NiProperty::MAX_TYPES; ++type) {
    if (NiProperty* property = GetProperty(type)) property->RegisterForSave(stream);
  }
  return true;
}

void NiScreenPolygon::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  stream.WriteValue(m_usVertices);
  // The positions are not optional: a polygon without them writes zeros.
  for (std::uint16_t i = 0; i < m_usVertices; ++i) {
    const NiPoint3 point = m_pkVertex != nullptr ? m_pkVertex[i] : NiPoint3::ZERO;
    stream.WriteFloats(&point.x, 3);
  }
  stream.WriteBool(m_pkTexture != nullptr);
  if (m_pkTexture != nullptr) stream.WriteFloats(&m_pkTexture->x, 2u * m_usVertices);
  stream.WriteBool(m_pkColor != nullptr);
  if (m_pkColor != nullptr) stream.WriteFloats(&m_pkColor->r, 4u * m_usVertices);
  stream.WriteValue(static_cast<std::uint32_t>(NiProperty::MAX_TYPES));
  for (std::int32_t type = 0; type < NiProperty::MAX_TYPES; ++type) stream.WriteLinkID(GetProperty(type));
}

bool NiScreenPolygon::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* polygon = NiDynamicCast<NiScreenPolygon>(other);
  if (polygon == nullptr || polygon->m_usVertices != m_usVertices) return false;
  if (!NiRawArrays::Same(m_pkVertex, polygon->m_pkVertex, m_usVertices) ||
      !NiRawArrays::Same(m_pkTexture, polygon->m_pkTexture, m_usVertices) ||
      !NiRawArrays::Same(m_pkColor, polygon->m_pkColor, m_usVertices)) {
    return false;
  }
  for (std::int32_t type = 0; type < NiProperty::MAX_TYPES; ++type) {
    if (GetProperty(type) != polygon->GetProperty(type)) return false;
  }
  return true;
}

void NiScreenPolygon::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiScreenPolygon"));
  strings->Add(NiDebugUShort("m_usVertices", m_usVertices));
  strings->Add(NiDebugPointer("m_pkVertex", m_pkVertex));
  strings->Add(NiDebugPointer("m_pkTexture", m_pkTexture));
  strings->Add(NiDebugPointer("m_pkColor", m_pkColor));
  for (std::int32_t type = 0; type < NiProperty::MAX_TYPES; ++type) {
    if (const NiProperty* property = GetProperty(type)) {
      strings->Add(NiDebugPointer(property->GetTypeRecord()->GetName(), property));
    }
  }
}
