#include "engine/renderers/dx9/NiDX9AdditionalDepthStencilBufferData.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/renderers/dx9/NiDX9PixelFormat.h"
#include "engine/renderers/dx9/NiDX9Renderer.h"

namespace {
std::recursive_mutex g_kListLock;
std::vector<NiDX9AdditionalDepthStencilBufferData*> g_kList;
}  // namespace

NiDX9AdditionalDepthStencilBufferData::NiDX9AdditionalDepthStencilBufferData(NiDX9Renderer& renderer)
    : NiDX9DepthStencilBufferData(renderer.GetDevice()), m_pkRenderer(&renderer) {
  std::lock_guard<std::recursive_mutex> guard(g_kListLock);
  g_kList.push_back(this);
}

NiDX9AdditionalDepthStencilBufferData::~NiDX9AdditionalDepthStencilBufferData() {
  std::lock_guard<std::recursive_mutex> guard(g_kListLock);
  g_kList.erase(std::remove(g_kList.begin(), g_kList.end(), this), g_kList.end());
}

std::uint32_t NiDX9AdditionalDepthStencilBufferData::GetLiveCount() {
  std::lock_guard<std::recursive_mutex> guard(g_kListLock);
  return static_cast<std::uint32_t>(g_kList.size());
}

NiDX9AdditionalDepthStencilBufferData* NiDX9AdditionalDepthStencilBufferData::Create(
    NiDX9Renderer& renderer, NiDepthStencilBuffer& buffer, const NiPixelFormat* format,
    std::uint16_t multiSample) {
  if (format == nullptr || renderer.GetDevice() == nullptr) return nullptr;
  const std::uint32_t d3dFormat = NiDX9PixelFormat::GetD3DFormat(*format);
  if (d3dFormat == 0 || !renderer.CheckFormat(dx9::USAGE_DEPTHSTENCIL, dx9::RTYPE_SURFACE, d3dFormat))
    return nullptr;
  auto* data = new NiDX9AdditionalDepthStencilBufferData(renderer);
  data->m_pkBuffer = &buffer;
  data->m_uiFormat = d3dFormat;
  data->m_usMultiSample = multiSample;
  if (!data->MakeSurface(*renderer.GetDevice())) {
    delete data;
    return nullptr;
  }
  buffer.SetRendererData(data);
  return data;
}

bool NiDX9AdditionalDepthStencilBufferData::MakeSurface(NiDX9Device& device) {
  std::uint32_t type = 0;
  std::uint32_t quality = 0;
  GetD3DMultiSample(m_usMultiSample, type, quality);
  m_pkDevice = &device;
  if (dx9::Failed(device.CreateDepthStencilSurface(m_pkBuffer->GetWidth(), m_pkBuffer->GetHeight(),
                                                   m_uiFormat, type, quality, m_pkSurface)) ||
      !ReadSurface()) {
    ReleaseReferences();
    return false;
  }
  return true;
}

bool NiDX9AdditionalDepthStencilBufferData::Recreate(NiDX9Device& device) {
  if (m_pkSurface != nullptr) Shutdown();
  if (m_uiFormat == 0 || !m_pkRenderer->CheckFormat(dx9::USAGE_DEPTHSTENCIL, dx9::RTYPE_SURFACE, m_uiFormat))
    return false;
  return MakeSurface(device);
}

void NiDX9AdditionalDepthStencilBufferData::ShutdownAll() {
  std::lock_guard<std::recursive_mutex> guard(g_kListLock);
  for (NiDX9AdditionalDepthStencilBufferData* data : g_kList) data->Shutdown();
}

void NiDX9AdditionalDepthStencilBufferData::RecreateAll(NiDX9Device& device) {
  std::lock_guard<std::recursive_mutex> guard(g_kListLock);
  for (NiDX9AdditionalDepthStencilBufferData* data : g_kList) data->Recreate(device);
}
