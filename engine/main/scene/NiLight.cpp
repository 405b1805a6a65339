#include "engine/main/scene/NiLight.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiLight, NiDynamicEffect);

NiLight::~NiLight() {
  if (NiRenderer* renderer = NiRenderer::GetRenderer()) renderer->PurgeEffect(this);
}

void NiLight::CopyMembers(NiLight* copy, NiCloneContext& context) {
  NiDynamicEffect::CopyMembers(copy, context);
  copy->m_fDimmer = m_fDimmer;
  copy->m_kAmb = m_kAmb;
  copy->m_kDiff = m_kDiff;
  copy->m_kSpec = m_kSpec;
}

void NiLight::LoadBinary(NiObjectStream& stream) {
  NiDynamicEffect::LoadBinary(stream);
  stream.ReadValue(m_fDimmer);
  m_kAmb.LoadBinary(stream);
  m_kDiff.LoadBinary(stream);
  m_kSpec.LoadBinary(stream);
}

void NiLight::SaveBinary(NiObjectStream& stream) {
  NiDynamicEffect::SaveBinary(stream);
  stream.WriteValue(m_fDimmer);
  m_kAmb.SaveBinary(stream);
  m_kDiff.SaveBinary(stream);
  m_kSpec.SaveBinary(stream);
}

bool NiLight::IsEqualTo(const NiObject* other) const {
  if (!NiDynamicEffect::IsEqualTo(other)) return false;
  const auto* light = NiDynamicCast<NiLight>(other);
  return light != nullptr && m_fDimmer == light->m_fDimmer && m_kAmb == light->m_kAmb &&
         m_kDiff == light->m_kDiff && m_kSpec == light->m_kSpec;
}

void NiLight::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiDynamicEffect::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiLight"));
  strings->Add(NiDebugFloat("m_fDimmer", m_fDimmer));
  strings->Add(m_kAmb.GetViewerString("m_kAmb"));
  strings->Add(m_kDiff.GetViewerString("m_kDiff"));
  strings->Add(m_kSpec.GetViewerString("m_kSpec"));
}
