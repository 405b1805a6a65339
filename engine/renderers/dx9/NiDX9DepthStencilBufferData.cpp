#include "engine/renderers/dx9/NiDX9DepthStencilBufferData.h"

NiDX9DepthStencilBufferData::~NiDX9DepthStencilBufferData() {
  if (m_pkDevice != nullptr && m_pkSurface != nullptr) {
    NiDX9Handle current = nullptr;
    if (!dx9::Failed(m_pkDevice->GetDepthStencilSurface(current)) && current != nullptr) {
      if (current == m_pkSurface) UnbindDepthStencil(*m_pkDevice);
      m_pkDevice->Release(current);
    }
  }
}

bool NiDX9DepthStencilBufferData::BindDepthStencil(NiDX9Device& device) {
  if (m_pkSurface == nullptr) return false;
  if (GetBoundDepthStencil() == m_pkSurface) return true;
  if (dx9::Failed(device.SetDepthStencilSurface(m_pkSurface))) return false;
  SetBoundDepthStencil(m_pkSurface);
  return true;
}

bool NiDX9DepthStencilBufferData::HasDepth() const {
  return m_pkSurface != nullptr && m_pkPixelFormat != nullptr &&
         m_pkPixelFormat->HasComponent(NiPixelFormat::COMP_DEPTH);
}

bool NiDX9DepthStencilBufferData::HasStencil() const {
  return m_pkSurface != nullptr && m_pkPixelFormat != nullptr &&
         m_pkPixelFormat->HasComponent(NiPixelFormat::COMP_STENCIL);
}
