#include "engine/main/scene/NiSpotLight.h"

#include <cmath>

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiSpotLight, NiPointLight);

namespace {

constexpr std::uint32_t kVersion20_2_0_5 = NiObjectStream::MakeVersion(20, 2, 0, 5);

float CosOfDegrees(float degrees) { return std::cos(degrees * 3.1415927f / 180.0f); }

}  // namespace

NiObject* NiSpotLight::CreateObject(const char**, std::uint32_t) { return new NiSpotLight; }

NiSpotLight::NiSpotLight() { m_ucEffectType = SPOT_LIGHT; }

void NiSpotLight::SetSpotAngle(float degrees) {
  m_fOuterSpotAngle = degrees;
  m_fCosOuterSpotAngle = CosOfDegrees(degrees);
  IncRevisionID();
}

void NiSpotLight::SetInnerSpotAngle(float degrees) {
  m_fInnerSpotAngle = degrees;
  m_fCosInnerSpotAngle = CosOfDegrees(degrees);
  IncRevisionID();
}

void NiSpotLight::UpdateWorldData() {
  NiPointLight::UpdateWorldData();
  m_kWorldDir = m_kWorld.m_Rotate.GetCol(0);
  IncRevisionID();
}

NiObject* NiSpotLight::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiSpotLight;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->m_kWorldDir = m_kWorldDir;
  copy->m_fOuterSpotAngle = m_fOuterSpotAngle;
  copy->m_fInnerSpotAngle = m_fInnerSpotAngle;
  copy->m_fSpotExponent = m_fSpotExponent;
  copy->m_fCosOuterSpotAngle = m_fCosOuterSpotAngle;
  copy->m_fCosInnerSpotAngle = m_fCosInnerSpotAngle;
  return copy;
}

void NiSpotLight::LoadBinary(NiObjectStream& stream) {
  NiPointLight::LoadBinary(stream);
  float outer = 0.0f;
  float inner = 0.0f;
  stream.ReadValue(outer);
  if (stream.GetFileVersion() >= kVersion20_2_0_5) stream.ReadValue(inner);
  stream.ReadValue(m_fSpotExponent);
  SetSpotAngle(outer);
  SetInnerSpotAngle(inner);
}

void NiSpotLight::SaveBinary(NiObjectStream& stream) {
  NiPointLight::SaveBinary(stream);
  stream.WriteValue(m_fOuterSpotAngle);
  stream.WriteValue(m_fInnerSpotAngle);
  stream.WriteValue(m_fSpotExponent);
}

bool NiSpotLight::IsEqualTo(const NiObject* other) const {
  if (!NiPointLight::IsEqualTo(other)) return false;
  const auto* light = NiDynamicCast<NiSpotLight>(other);
  return light != nullptr && m_fOuterSpotAngle == light->m_fOuterSpotAngle &&
         m_fSpotExponent == light->m_fSpotExponent && m_fInnerSpotAngle == light->m_fInnerSpotAngle;
}

void NiSpotLight::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiPointLight::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiSpotLight"));
  strings->Add(m_kWorldDir.GetViewerString("m_kWorldDir"));
  strings->Add(NiDebugFloat("m_fOuterSpotAngle", m_fOuterSpotAngle));
  strings->Add(NiDebugFloat("m_fInnerSpotAngle", m_fInnerSpotAngle));
  strings->Add(NiDebugFloat("m_fSpotExponent", m_fSpotExponent));
}
