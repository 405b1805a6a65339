#include "n3d/world/NCameraController.h"

#include "engine/math/NiViewFrustum.h"

NCameraController::NCameraController() : m_spCamera(new NiCamera) {
  m_spCamera->SetViewFrustum(NiViewFrustum(-0.5f, 0.5f, 0.5f, -0.5f, 1.0f, 5000.0f, false));
  m_spCamera->Update(0.0f, false);
}

NCameraController::~NCameraController() = default;

void NCameraController::SetScreenRect(const NiRect<std::int32_t>& rect) {
  m_kScreenRect = rect;
  const std::int32_t width = rect.m_right - rect.m_left;
  const std::int32_t height = rect.m_bottom - rect.m_top;
  if (width > 0 && height > 0) {
    m_spCamera->FitFrustumToAspect(static_cast<float>(width) / static_cast<float>(height), true);
  }
}

void NCameraController::Update() {
  ++m_uiUpdates;
  m_spCamera->Update(0.0f, false);
}

void NCameraController::FinishFrame() { ++m_uiFinishes; }
