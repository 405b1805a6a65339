#include "engine/renderers/dx9/NiDX9DeviceDesc.h"

#include <climits>
#include <cstdlib>

#include "engine/renderers/dx9/NiDX9SystemDesc.h"

const std::uint32_t NiDX9DeviceDesc::kDepthStencilFormats[kDepthCandidates] = {
    dx9::FMT_D16_LOCKABLE, dx9::FMT_D32,           dx9::FMT_D15S1,  dx9::FMT_D24S8, dx9::FMT_D24X8,
    dx9::FMT_D24X4S4,      dx9::FMT_D32F_LOCKABLE, dx9::FMT_D24FS8, dx9::FMT_D16};

const NiDX9DeviceDesc::RenderTargetRecord* NiDX9DeviceDesc::BackBufferDesc::FindTarget(
    std::uint32_t format) const {
  for (const RenderTargetRecord& record : m_kTargets) {
    if (record.m_uiFormat == format) return &record;
  }
  return nullptr;
}

NiDX9DeviceDesc::NiDX9DeviceDesc(NiDX9Direct3D& d3d, std::uint32_t adapter, std::uint32_t deviceType,
                                 std::uint32_t desktopFormat,
                                 const std::vector<std::uint32_t>& displayFormats)
    : m_uiDeviceType(deviceType) {
  if (dx9::Failed(d3d.GetDeviceCaps(adapter, deviceType, m_kCaps))) m_kCaps.m_uiDeviceType = 0;
  for (std::uint32_t listFormat : displayFormats) {
    const std::uint32_t modes = d3d.GetAdapterModeCount(adapter, listFormat);
    for (std::uint32_t i = 0; i < modes; ++i) {
      NiDX9DisplayMode mode;
      if (dx9::Failed(d3d.EnumAdapterModes(adapter, listFormat, i, mode))) continue;
      const bool fullScreen =
          !dx9::Failed(d3d.CheckDeviceType(adapter, deviceType, listFormat, mode.m_uiFormat, false));
      const bool windowed =
          !dx9::Failed(d3d.CheckDeviceType(adapter, deviceType, desktopFormat, mode.m_uiFormat, true));
      if ((fullScreen || windowed) && FindBackBuffer(mode.m_uiFormat) == nullptr) {
        BuildBackBuffer(d3d, adapter, mode.m_uiFormat, fullScreen, windowed);
      }
    }
  }
  const BackBufferDesc* desktop = FindBackBuffer(desktopFormat);
  m_bDesktopWindowed = desktop != nullptr && desktop->m_bWindowed;
}

void NiDX9DeviceDesc::BuildBackBuffer(NiDX9Direct3D& d3d, std::uint32_t adapter, std::uint32_t format,
                                      bool fullScreen, bool windowed) {
  BackBufferDesc desc;
  desc.m_uiFormat = format;
  desc.m_bWindowed = windowed;
  desc.m_bFullScreen = fullScreen;
  for (std::uint32_t code = 1; code <= 17; ++code) {
    const std::uint32_t target = NiDX9SystemDesc::GetD3DFormatOfFramebuffer(code);
    if (dx9::Failed(d3d.CheckDeviceFormat(adapter, m_uiDeviceType, format, dx9::USAGE_RENDERTARGET,
                                          dx9::RTYPE_SURFACE, target)))
      continue;
    bool windowedTypes[16] = {};
    bool fullTypes[16] = {};
    for (std::uint32_t type = 1; type <= 16; ++type) {
      windowedTypes[type - 1] = windowed && !dx9::Failed(d3d.CheckDeviceMultiSampleType(
                                                adapter, m_uiDeviceType, target, true, type, nullptr));
      fullTypes[type - 1] = fullScreen && !dx9::Failed(d3d.CheckDeviceMultiSampleType(
                                              adapter, m_uiDeviceType, target, false, type, nullptr));
    }
    RenderTargetRecord record;
    record.m_uiFormat = target;
    bool any = false;
    for (std::uint32_t d = 0; d < kDepthCandidates; ++d) {
      const std::uint32_t depth = kDepthStencilFormats[d];
      if (dx9::Failed(d3d.CheckDeviceFormat(adapter, m_uiDeviceType, format, dx9::USAGE_DEPTHSTENCIL,
                                            dx9::RTYPE_SURFACE, depth)) ||
          dx9::Failed(d3d.CheckDepthStencilMatch(adapter, m_uiDeviceType, format, target, depth)))
        continue;
      any = true;
      record.m_kWindowed.m_aucAvailable[d] = windowed ? 1 : 0;
      record.m_kFullScreen.m_aucAvailable[d] = fullScreen ? 1 : 0;
      for (std::uint32_t type = 1; type <= 16; ++type) {
        std::uint32_t levels = 0;
        if (windowedTypes[type - 1] &&
            !dx9::Failed(d3d.CheckDeviceMultiSampleType(adapter, m_uiDeviceType, depth, true, type, &levels)))
          record.m_kWindowed.m_aaucQuality[d][type - 1] = static_cast<std::uint8_t>(levels);
        levels = 0;
        if (fullTypes[type - 1] && !dx9::Failed(d3d.CheckDeviceMultiSampleType(adapter, m_uiDeviceType, depth,
                                                                               false, type, &levels)))
          record.m_kFullScreen.m_aaucQuality[d][type - 1] = static_cast<std::uint8_t>(levels);
      }
    }
    if (any) desc.m_kTargets.push_back(record);
  }
  m_kBackBuffers.push_back(std::move(desc));
}

const NiDX9DeviceDesc::BackBufferDesc* NiDX9DeviceDesc::FindBackBuffer(std::uint32_t format) const {
  for (const BackBufferDesc& desc : m_kBackBuffers) {
    if (desc.m_uiFormat == format) return &desc;
  }
  return nullptr;
}

std::uint32_t NiDX9DeviceDesc::FindBackBufferFormat(bool windowed, std::uint32_t bitDepth) const {
  for (const BackBufferDesc& desc : m_kBackBuffers) {
    if (!(windowed ? desc.m_bWindowed : desc.m_bFullScreen)) continue;
    if (NiDX9SystemDesc::GetBitsPerPixel(desc.m_uiFormat) != static_cast<std::int32_t>(bitDepth)) continue;
    return NiDX9SystemDesc::GetFramebufferCode(desc.m_uiFormat);
  }
  return 0;
}

std::uint32_t NiDX9DeviceDesc::GetClosestDepthStencil(std::uint32_t backBufferFormat,
                                                      std::uint32_t renderTargetFormat,
                                                      std::uint32_t depthBits,
                                                      std::uint32_t stencilBits) const {
  const BackBufferDesc* back = FindBackBuffer(backBufferFormat);
  if (back == nullptr) return 0;
  if (stencilBits == 1) {
    depthBits = depthBits <= 16 ? 15 : 24;
  } else if (stencilBits >= 2) {
    depthBits = 24;
    stencilBits = 8;
  }
  const RenderTargetRecord* record = back->FindTarget(renderTargetFormat);
  if (record == nullptr) return 0;
  std::uint32_t best = 0;
  long bestDepth = LONG_MAX;
  long bestStencil = LONG_MAX;
  for (std::uint32_t d = 0; d < kDepthCandidates; ++d) {
    if (record->m_kFullScreen.m_aucAvailable[d] == 0) continue;
    std::uint32_t depth = 0;
    std::uint32_t stencil = 0;
    NiDX9SystemDesc::GetDepthStencilBits(kDepthStencilFormats[d], depth, stencil);
    const long depthDistance = std::labs(static_cast<long>(depth) - static_cast<long>(depthBits));
    const long stencilDistance = std::labs(static_cast<long>(stencil) - static_cast<long>(stencilBits));
    if (depthDistance <= bestDepth && stencilDistance <= bestStencil) {
      best = kDepthStencilFormats[d];
      bestDepth = depthDistance;
      bestStencil = stencilDistance;
    }
  }
  return best;
}
