#include "engine/main/render/Ni3DRenderView.h"

#include "engine/main/render/NiRenderer.h"

NiImplementType(Ni3DRenderView, NiRenderView);

Ni3DRenderView::Ni3DRenderView(NiCamera* camera, NiCullingProcess* culler)
    : m_spCamera(camera), m_spCullingProcess(culler) {}

Ni3DRenderView::~Ni3DRenderView() { RemoveAllScenes(); }

void Ni3DRenderView::AppendScene(NiAVObject* scene) {
  if (scene == nullptr) return;
  if (m_kScenes.AddTail(scene)) scene->IncRefCount();
}

void Ni3DRenderView::RemoveAllScenes() {
  while (!m_kScenes.IsEmpty()) m_kScenes.RemoveHead()->DecRefCount();
}

void Ni3DRenderView::SetCameraData(const NiRect<float>& viewport) {
  NiRenderer* renderer = NiRenderer::GetRenderer();
  if (renderer == nullptr || m_spCamera == nullptr) return;
  m_spCamera->SetViewPort(viewport);
  renderer->SetCameraData(m_spCamera);
}

void Ni3DRenderView::CalculatePVGeometry() {
  m_kVisible.RemoveAll();
  if (m_spCamera == nullptr || m_spCullingProcess == nullptr) return;
  for (auto position = m_kScenes.GetHeadPos(); position != nullptr;
       position = NiTPointerList<NiAVObject>::GetNextPos(position)) {
    m_spCullingProcess->Cull(m_spCamera, NiTPointerList<NiAVObject>::Get(position), &m_kVisible);
  }
}
