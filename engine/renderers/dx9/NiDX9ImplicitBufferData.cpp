#include "engine/renderers/dx9/NiDX9ImplicitBufferData.h"

#include <cstdio>

#include "engine/renderers/dx9/NiDX9SystemDesc.h"
#include "platform/DebugOutput.h"

namespace {

// "<caller> Using D3DFMT_... backbuffer format".
void ReportFormat(const char* caller, std::uint32_t format) {
  char line[128];
  std::snprintf(line, sizeof(line), "%s Using %s backbuffer format\n", caller,
                NiDX9SystemDesc::GetFormatName(format));
  platform::DebugOutput(line);
}

}  // namespace

NiDX9ImplicitBufferData* NiDX9ImplicitBufferData::Create(NiDX9Device& device,
                                                         const NiDX9PresentParams& params,
                                                         Ni2DBuffer*& buffer, std::uint32_t maxBuffers,
                                                         bool independentBitDepths) {
  auto* data = new NiDX9ImplicitBufferData(&device);
  data->m_kParams = params;
  NiDX9SurfaceDesc desc;
  if (dx9::Failed(device.GetRenderTarget(0, data->m_pkSurface)) || !data->ReadSurface(&desc)) {
    delete data;
    return nullptr;
  }
  ReportFormat("NiDX9Renderer::Create>", desc.m_uiFormat);
  if (!HasLimits()) SetLimits(maxBuffers > 0 ? maxBuffers - 1 : 0, independentBitDepths);
  data->AttachTo(buffer, desc, false);
  return data;
}

bool NiDX9ImplicitBufferData::DisplayFrame() {
  return m_pkDevice != nullptr && !dx9::Failed(m_pkDevice->Present());
}

bool NiDX9ImplicitBufferData::Recreate(NiDX9Device& device) {
  if (m_pkSurface != nullptr) Shutdown();
  ForgetBoundRenderTarget(0);
  SetBoundDepthStencil(nullptr);
  m_pkDevice = &device;
  NiDX9SurfaceDesc desc;
  if (dx9::Failed(device.GetRenderTarget(0, m_pkSurface)) || !ReadSurface(&desc)) {
    ReleaseReferences();
    return false;
  }
  ReportFormat("NiDX9Renderer::Recreate>", desc.m_uiFormat);
  return true;
}
