#include "engine/renderers/dx9/NiDX9SwapChainDepthStencilBufferData.h"

NiDX9SwapChainDepthStencilBufferData* NiDX9SwapChainDepthStencilBufferData::Create(
    NiDX9Device& device, const NiDX9PresentParams& params, Ni2DBuffer*& buffer) {
  if (!params.m_bEnableAutoDepthStencil || params.m_uiAutoDepthStencilFormat == 0 ||
      params.m_uiBackBufferWidth == 0 || params.m_uiBackBufferHeight == 0)
    return nullptr;
  auto* data = new NiDX9SwapChainDepthStencilBufferData(&device);
  data->m_kParams = params;
  NiDX9SurfaceDesc desc;
  if (!data->MakeSurface(&desc)) {
    delete data;
    return nullptr;
  }
  data->AttachTo(buffer, desc, true);
  return data;
}

bool NiDX9SwapChainDepthStencilBufferData::MakeSurface(NiDX9SurfaceDesc* desc) {
  if (m_pkDevice == nullptr ||
      dx9::Failed(m_pkDevice->CreateDepthStencilSurface(
          m_kParams.m_uiBackBufferWidth, m_kParams.m_uiBackBufferHeight, m_kParams.m_uiAutoDepthStencilFormat,
          m_kParams.m_uiMultiSampleType, m_kParams.m_uiMultiSampleQuality, m_pkSurface)) ||
      !ReadSurface(desc)) {
    ReleaseReferences();
    return false;
  }
  return true;
}

bool NiDX9SwapChainDepthStencilBufferData::Recreate(NiDX9Device& device) {
  if (m_pkSurface != nullptr) Shutdown();
  m_pkDevice = &device;
  return MakeSurface(nullptr);
}
