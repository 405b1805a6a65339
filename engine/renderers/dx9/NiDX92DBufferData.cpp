#include "engine/renderers/dx9/NiDX92DBufferData.h"

#include "engine/main/render/NiDepthStencilBuffer.h"
#include "engine/renderers/dx9/NiDX9PixelFormat.h"

NiDX9Handle NiDX92DBufferData::ms_apkRenderTargets[4] = {};
NiDX9Handle NiDX92DBufferData::ms_pkDepthStencil = nullptr;
std::uint32_t NiDX92DBufferData::ms_uiMaxIndex = 0;
bool NiDX92DBufferData::ms_bIndependentBitDepths = false;
bool NiDX92DBufferData::ms_bLimitsSet = false;

NiDX92DBufferData::~NiDX92DBufferData() { ReleaseReferences(); }

std::uint16_t NiDX92DBufferData::GetMultiSampleCode(std::uint32_t type, std::uint32_t quality) {
  std::uint32_t samples = 1;
  if (type == dx9::MULTISAMPLE_NONMASKABLE) {
    samples = 255;
  } else if (type >= 2 && type <= 16) {
    samples = type;
  }
  return static_cast<std::uint16_t>(samples << 8 | (quality & 0xFF));
}

void NiDX92DBufferData::GetD3DMultiSample(std::uint16_t code, std::uint32_t& type, std::uint32_t& quality) {
  const std::uint32_t samples = code < 512 ? 1u : static_cast<std::uint32_t>(code >> 8);
  if (samples == 1) {
    type = dx9::MULTISAMPLE_NONE;
  } else if (samples >= 2 && samples <= 16) {
    type = samples;
  } else {
    type = dx9::MULTISAMPLE_NONMASKABLE;
  }
  quality = code & 0xFF;
}

bool NiDX92DBufferData::Shutdown() {
  ReleaseReferences();
  return true;
}

void NiDX92DBufferData::ReleaseReferences() {
  if (m_pkSurface != nullptr && m_pkDevice != nullptr) m_pkDevice->Release(m_pkSurface);
  m_pkSurface = nullptr;
  delete m_pkPixelFormat;
  m_pkPixelFormat = nullptr;
}

bool NiDX92DBufferData::ReadSurface(NiDX9SurfaceDesc* out) {
  NiDX9SurfaceDesc desc;
  if (m_pkSurface == nullptr || m_pkDevice == nullptr ||
      dx9::Failed(m_pkDevice->GetSurfaceDesc(m_pkSurface, desc)))
    return false;
  delete m_pkPixelFormat;
  m_pkPixelFormat = new NiPixelFormat(NiDX9PixelFormat::FromD3DFormat(desc.m_uiFormat));
  m_usMultiSample = GetMultiSampleCode(desc.m_uiMultiSampleType, desc.m_uiMultiSampleQuality);
  if (out != nullptr) *out = desc;
  return true;
}

void NiDX92DBufferData::AttachTo(Ni2DBuffer*& buffer, const NiDX9SurfaceDesc& desc, bool depthStencil) {
  if (buffer != nullptr) {
    buffer->SetRendererData(this);
  } else if (depthStencil) {
    buffer = NiDepthStencilBuffer::CreateWithData(desc.m_uiWidth, desc.m_uiHeight, this);
  } else {
    buffer = Ni2DBuffer::CreateWithData(desc.m_uiWidth, desc.m_uiHeight, this);
  }
  m_pkBuffer = buffer;
}

bool NiDX92DBufferData::BindRenderTarget(NiDX9Device& device, std::uint32_t index) {
  if (m_pkSurface == nullptr || index > ms_uiMaxIndex || index >= 4) return false;
  if (ms_apkRenderTargets[index] == m_pkSurface) return true;
  if (dx9::Failed(device.SetRenderTarget(index, m_pkSurface))) return false;
  ms_apkRenderTargets[index] = m_pkSurface;
  return true;
}

void NiDX92DBufferData::UnbindRenderTarget(NiDX9Device& device, std::uint32_t index) {
  if (index == 0 || index >= 4 || ms_apkRenderTargets[index] == nullptr) return;
  device.SetRenderTarget(index, nullptr);
  ms_apkRenderTargets[index] = nullptr;
}

bool NiDX92DBufferData::UnbindDepthStencil(NiDX9Device& device) {
  if (ms_pkDepthStencil == nullptr) return true;
  if (dx9::Failed(device.SetDepthStencilSurface(nullptr))) return false;
  ms_pkDepthStencil = nullptr;
  return true;
}

NiDX9Handle NiDX92DBufferData::GetBoundRenderTarget(std::uint32_t index) {
  return index < 4 ? ms_apkRenderTargets[index] : nullptr;
}

void NiDX92DBufferData::ForgetBoundRenderTarget(std::uint32_t index) {
  if (index < 4) ms_apkRenderTargets[index] = nullptr;
}

void NiDX92DBufferData::SetLimits(std::uint32_t maxIndex, bool independentBitDepths) {
  ms_uiMaxIndex = maxIndex;
  ms_bIndependentBitDepths = independentBitDepths;
  ms_bLimitsSet = true;
}

void NiDX92DBufferData::ResetBindings() {
  for (NiDX9Handle& target : ms_apkRenderTargets) target = nullptr;
  ms_pkDepthStencil = nullptr;
  ms_uiMaxIndex = 0;
  ms_bIndependentBitDepths = false;
  ms_bLimitsSet = false;
}
