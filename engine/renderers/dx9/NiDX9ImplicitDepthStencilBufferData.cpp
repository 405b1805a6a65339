#include "engine/renderers/dx9/NiDX9ImplicitDepthStencilBufferData.h"

NiDX9ImplicitDepthStencilBufferData* NiDX9ImplicitDepthStencilBufferData::Create(NiDX9Device& device,
                                                                                 Ni2DBuffer*& buffer) {
  auto* data = new NiDX9ImplicitDepthStencilBufferData(&device);
  NiDX9SurfaceDesc desc;
  if (dx9::Failed(device.GetDepthStencilSurface(data->m_pkSurface)) || !data->ReadSurface(&desc)) {
    delete data;
    return nullptr;
  }
  data->AttachTo(buffer, desc, true);
  SetBoundDepthStencil(data->m_pkSurface);
  return data;
}

bool NiDX9ImplicitDepthStencilBufferData::Recreate(NiDX9Device& device) {
  if (m_pkSurface != nullptr) Shutdown();
  m_pkDevice = &device;
  NiDX9SurfaceDesc desc;
  if (dx9::Failed(device.GetDepthStencilSurface(m_pkSurface)) || !ReadSurface(&desc)) {
    ReleaseReferences();
    return false;
  }
  return true;
}
