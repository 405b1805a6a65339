#include "engine/mesh/NiScreenFillingRenderViewImpl.h"

NiImplementType(NiScreenFillingRenderViewImpl, NiScreenFillingRenderView);

NiScreenFillingRenderViewImpl::NiScreenFillingRenderViewImpl() {
  m_spQuad = new NiMeshScreenElements(false, false, 1, 1, 1, 4, 4, 2, 2, 0x15, false);
  const std::int32_t handle = m_spQuad->Insert(4);
  m_spQuad->SetRectangle(handle, 0.0f, 0.0f, 1.0f, 1.0f);
  const float corners[8] = {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f};
  m_spQuad->SetTextureCoordinates(handle, 0, corners);
  m_spQuad->Update(0.0f, true);
  m_spEffectState = new NiDynamicEffectState;
}

NiScreenFillingRenderViewImpl::~NiScreenFillingRenderViewImpl() { m_spQuad = nullptr; }

void NiScreenFillingRenderViewImpl::CalculatePVGeometry() {
  if (m_bQuadPropertiesChanged) {
    m_spQuad->RefreshProperties();
    m_bQuadPropertiesChanged = false;
  }
  if (m_bEffectsChanged) {
    if (!m_kEffects.empty()) {
      for (const auto& effect : m_kEffects) m_spEffectState->Add(effect);
      m_spQuad->UpdateEffectsDownward(m_spEffectState);
    } else {
      m_spQuad->UpdateEffectsDownward(nullptr);
    }
    m_bEffectsChanged = false;
  }
  m_kPVGeometry.Add(static_cast<NiRenderObject*>(m_spQuad));
}

void NiScreenFillingRenderViewImpl::AttachProperty(NiProperty* property) {
  if (property == nullptr) return;
  m_spQuad->AttachProperty(property);
  m_bQuadPropertiesChanged = true;
}

void NiScreenFillingRenderViewImpl::DetachProperty(NiProperty* property) {
  if (property != nullptr && m_spQuad->GetProperty(property->Type()) == property) {
    m_spQuad->RemoveProperty(property->Type());
  }
  m_bQuadPropertiesChanged = true;
}

void NiScreenFillingRenderViewImpl::DetachAllProperties() {
  m_spQuad->DetachAllProperties();
  m_bQuadPropertiesChanged = true;
}

NiProperty* NiScreenFillingRenderViewImpl::GetProperty(std::int32_t type) const {
  return m_spQuad->GetProperty(type);
}

NiPropertyPtr NiScreenFillingRenderViewImpl::RemoveProperty(std::int32_t type) {
  m_bQuadPropertiesChanged = true;
  return m_spQuad->RemoveProperty(type);
}
