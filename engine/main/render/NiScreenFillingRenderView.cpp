#include "engine/main/render/NiScreenFillingRenderView.h"

#include "engine/main/render/NiRenderer.h"

NiImplementType(NiScreenFillingRenderView, NiRenderView);

NiScreenFillingRenderView::Creator NiScreenFillingRenderView::ms_pfnCreator = nullptr;

void NiScreenFillingRenderView::AttachEffect(NiDynamicEffect* effect) {
  if (effect == nullptr) return;
  for (const auto& held : m_kEffects) {
    if (held == effect) return;
  }
  m_kEffects.emplace_back(effect);
  m_bEffectsChanged = true;
}

void NiScreenFillingRenderView::DetachEffect(NiDynamicEffect* effect) {
  for (auto it = m_kEffects.begin(); it != m_kEffects.end(); ++it) {
    if (*it == effect) {
      m_kEffects.erase(it);
      m_bEffectsChanged = true;
      return;
    }
  }
}

NiScreenFillingRenderView::~NiScreenFillingRenderView() {
  m_spScreenFillingQuad = nullptr;
  DetachAllProperties();
}

void NiScreenFillingRenderView::SetCameraData(const NiRect<float>& viewport) {
  NiRenderer* renderer = NiRenderer::GetRenderer();
  if (renderer == nullptr) return;
  const NiRenderer::FrameState state = renderer->GetFrameState();
  const bool inFrame =
      state == NiRenderer::FRAMESTATE_INSIDE_FRAME || state == NiRenderer::FRAMESTATE_INSIDE_OFFSCREEN_FRAME;
  if ((inFrame && renderer->IsRenderTargetGroupActive()) || state == NiRenderer::FRAMESTATE_INTERNAL_FRAME) {
    renderer->Do_SetScreenSpaceCameraData(viewport);
  }
}

void NiScreenFillingRenderView::AttachProperty(NiProperty* property) {
  if (property == nullptr) return;
  if (m_kProperties.AddTail(property)) property->IncRefCount();
  m_bPropertiesChanged = true;
}

void NiScreenFillingRenderView::DetachAllProperties() {
  while (!m_kProperties.IsEmpty()) m_kProperties.RemoveHead()->DecRefCount();
  m_bPropertiesChanged = true;
}
