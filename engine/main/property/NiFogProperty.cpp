#include "engine/main/property/NiFogProperty.h"

#include <cstdio>

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemObject.h"

NiImplementType(NiFogProperty, NiProperty);

NiPointer<NiFogProperty> NiFogProperty::ms_spDefault;

namespace {

const char* const kFunctionNames[] = {"FOG_Z_LINEAR", "FOG_RANGE_SQ", "FOG_VERTEX_ALPHA"};

}  // namespace

NiFogProperty::NiFogProperty() : m_kColor(NiColor::BLACK) {}

NiObject* NiFogProperty::CreateObject(const char**, std::uint32_t) { return new NiFogProperty; }

void NiFogProperty::StartUp() { ms_spDefault = new NiFogProperty; }

void NiFogProperty::ShutDown() { ms_spDefault = nullptr; }

NiObject* NiFogProperty::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiFogProperty;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->m_usFlags = m_usFlags;
  copy->m_fDepth = m_fDepth;
  copy->m_kColor = m_kColor;
  return copy;
}

void NiFogProperty::LoadBinary(NiObjectStream& stream) {
  NiProperty::LoadBinary(stream);
  stream.ReadValue(m_usFlags);
  stream.ReadValue(m_fDepth);
  m_kColor.LoadBinary(stream);
  if (GetFogFunction() >= FOG_MAX) stream.MarkInvalid();
}

void NiFogProperty::SaveBinary(NiObjectStream& stream) {
  NiProperty::SaveBinary(stream);
  stream.WriteValue(m_usFlags);
  stream.WriteValue(m_fDepth);
  m_kColor.SaveBinary(stream);
}

bool NiFogProperty::IsEqualTo(const NiObject* other) const {
  if (!NiProperty::IsEqualTo(other)) return false;
  const auto* fog = NiDynamicCast<NiFogProperty>(other);
  return fog != nullptr && fog->GetFog() == GetFog() && fog->m_fDepth == m_fDepth &&
         fog->GetFogFunction() == GetFogFunction() && fog->m_kColor.r == m_kColor.r &&
         fog->m_kColor.g == m_kColor.g && fog->m_kColor.b == m_kColor.b;
}

void NiFogProperty::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiProperty::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiFogProperty"));
  strings->Add(NiDebugBool("Enable", GetFog()));
  strings->Add(NiDebugFloat("Depth", m_fDepth));
  strings->Add(NiDebugEnum("Function", GetFogFunction(), kFunctionNames, FOG_MAX));
  strings->Add(m_kColor.GetViewerString("Color"));
}
