#include "engine/main/property/NiMaterialProperty.h"

#include <atomic>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiMaterialProperty, NiProperty);

NiPointer<NiMaterialProperty> NiMaterialProperty::ms_spDefault;

namespace {

// The first material constructed draws 2; indexes are never reused.
std::atomic<std::int32_t> g_iMaterialIndex{1};

}  // namespace

NiMaterialProperty::NiMaterialProperty()
    : m_iIndex(g_iMaterialIndex.fetch_add(1, std::memory_order_relaxed) + 1) {}

NiMaterialProperty::~NiMaterialProperty() {
  if (NiRenderer* renderer = NiRenderer::GetRenderer()) renderer->PurgeMaterial(this);
}

NiObject* NiMaterialProperty::CreateObject(const char**, std::uint32_t) { return new NiMaterialProperty; }

void NiMaterialProperty::StartUp() { ms_spDefault = new NiMaterialProperty; }

void NiMaterialProperty::ShutDown() { ms_spDefault = nullptr; }

NiObject* NiMaterialProperty::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiMaterialProperty;
  if (copy == nullptr) return nullptr;
  CopyMembers(copy, context);
  copy->m_amb = m_amb;
  copy->m_diff = m_diff;
  copy->m_spec = m_spec;
  copy->m_emit = m_emit;
  copy->m_fShine = m_fShine;
  copy->m_fAlpha = m_fAlpha;
  return copy;
}

void NiMaterialProperty::LoadBinary(NiObjectStream& stream) {
  NiProperty::LoadBinary(stream);
  m_amb.LoadBinary(stream);
  m_diff.LoadBinary(stream);
  m_spec.LoadBinary(stream);
  m_emit.LoadBinary(stream);
  stream.ReadValue(m_fShine);
  stream.ReadValue(m_fAlpha);
}

void NiMaterialProperty::SaveBinary(NiObjectStream& stream) {
  NiProperty::SaveBinary(stream);
  m_amb.SaveBinary(stream);
  m_diff.SaveBinary(stream);
  m_spec.SaveBinary(stream);
  m_emit.SaveBinary(stream);
  stream.WriteValue(m_fShine);
  stream.WriteValue(m_fAlpha);
}

bool NiMaterialProperty::IsEqualTo(const NiObject* other) const {
  if (!NiProperty::IsEqualTo(other)) return false;
  const auto* material = NiDynamicCast<NiMaterialProperty>(other);
  return material != nullptr && material->m_amb == m_amb && material->m_diff == m_diff &&
         material->m_spec == m_spec && material->m_emit == m_emit && material->m_fShine == m_fShine &&
         material->m_fAlpha == m_fAlpha;
}

void NiMaterialProperty::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiProperty::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiMaterialProperty"));
  strings->Add(m_amb.GetViewerString("m_amb"));
  strings->Add(m_diff.GetViewerString("m_diff"));
  strings->Add(m_spec.GetViewerString("m_spec"));
  strings->Add(m_emit.GetViewerString("m_emit"));
  strings->Add(NiDebugFloat("m_fShine", m_fShine));
  strings->Add(NiDebugFloat("m_fAlpha", m_fAlpha));
}
