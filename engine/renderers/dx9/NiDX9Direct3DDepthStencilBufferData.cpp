#include "engine/renderers/dx9/NiDX9Direct3DDepthStencilBufferData.h"

NiDX9Direct3DDepthStencilBufferData* NiDX9Direct3DDepthStencilBufferData::Create(NiDX9Device& device,
                                                                                 NiDX9Handle surface,
                                                                                 Ni2DBuffer*& buffer) {
  if (surface == nullptr) return nullptr;
  auto* data = new NiDX9Direct3DDepthStencilBufferData(&device);
  device.AddRef(surface);
  data->m_pkSurface = surface;
  NiDX9SurfaceDesc desc;
  if (!data->ReadSurface(&desc)) {
    delete data;
    return nullptr;
  }
  data->AttachTo(buffer, desc, true);
  return data;
}

void NiDX9Direct3DDepthStencilBufferData::DropSurface() {
  if (m_pkSurface != nullptr && m_pkDevice != nullptr && GetBoundDepthStencil() == m_pkSurface)
    UnbindDepthStencil(*m_pkDevice);
  ReleaseReferences();
}

bool NiDX9Direct3DDepthStencilBufferData::AttachSurface(NiDX9Handle surface) {
  DropSurface();
  if (surface == nullptr || m_pkDevice == nullptr) return false;
  m_pkDevice->AddRef(surface);
  m_pkSurface = surface;
  if (!ReadSurface()) {
    ReleaseReferences();
    return false;
  }
  return true;
}
