#include "engine/renderers/dx9/NiDX9RecordingDirect3D.h"

#include "engine/renderers/dx9/NiDX9RecordingDevice.h"

NiDX9Caps NiDX9RecordingDirect3D::CommonCaps(std::uint32_t deviceType) {
  NiDX9Caps caps;
  caps.m_uiDeviceType = deviceType;
  caps.m_uiCaps2 = dx9::CAPS2_DYNAMICTEXTURES;
  caps.m_uiPresentationIntervals =
      dx9::PRESENT_INTERVAL_ONE | dx9::PRESENT_INTERVAL_TWO | dx9::PRESENT_INTERVAL_IMMEDIATE;
  caps.m_uiRasterCaps = dx9::PRASTERCAPS_FOGTABLE | dx9::PRASTERCAPS_WFOG;
  caps.m_uiTextureCaps = dx9::PTEXTURECAPS_PROJECTED | dx9::PTEXTURECAPS_MIPCUBEMAP;
  caps.m_uiTextureFilterCaps = dx9::PTFILTERCAPS_MINFANISOTROPIC | dx9::PTFILTERCAPS_MAGFANISOTROPIC;
  caps.m_uiMaxTextureWidth = 4096;
  caps.m_uiMaxTextureHeight = 4096;
  caps.m_uiMaxAnisotropy = 16;
  caps.m_uiMaxTextureBlendStages = 8;
  caps.m_uiMaxSimultaneousTextures = 8;
  caps.m_uiMaxVertexBlendMatrices = 4;
  caps.m_uiMaxStreams = 16;
  caps.m_uiVertexShaderVersion = 0xFFFE0300;
  caps.m_uiPixelShaderVersion = 0xFFFF0300;
  caps.m_uiNumSimultaneousRTs = 4;
  return caps;
}

NiDX9RecordingDirect3D::NiDX9RecordingDirect3D()
    : m_kHalCaps(CommonCaps(dx9::DEVTYPE_HAL)), m_kRefCaps(CommonCaps(dx9::DEVTYPE_REF)) {
  for (std::uint32_t format : {dx9::FMT_X8R8G8B8, dx9::FMT_R5G6B5}) {
    for (std::uint32_t size : {0u, 1u}) {
      for (std::uint32_t rate : {60u, 75u, 85u}) {
        m_kModes.push_back({size == 0 ? 640u : 800u, size == 0 ? 480u : 600u, rate, format});
      }
    }
  }
  m_kDesktop = {1024, 768, 60, dx9::FMT_X8R8G8B8};
  m_kRenderTargetFormats = {dx9::FMT_A8R8G8B8, dx9::FMT_X8R8G8B8, dx9::FMT_R5G6B5, dx9::FMT_X1R5G5B5,
                            dx9::FMT_A1R5G5B5};
  m_kTextureFormats = {
      dx9::FMT_A8R8G8B8, dx9::FMT_X8R8G8B8, dx9::FMT_R5G6B5,       dx9::FMT_X1R5G5B5, dx9::FMT_A1R5G5B5,
      dx9::FMT_A4R4G4B4, dx9::FMT_DXT1,     dx9::FMT_DXT3,         dx9::FMT_DXT5,     dx9::FMT_V8U8,
      dx9::FMT_L8,       dx9::FMT_A8,       dx9::FMT_R16F,         dx9::FMT_G16R16F,  dx9::FMT_A16B16G16R16F,
      dx9::FMT_R32F,     dx9::FMT_G32R32F,  dx9::FMT_A32B32G32R32F};
  m_kRenderTargetTextureFormats = {dx9::FMT_A8R8G8B8, dx9::FMT_X8R8G8B8, dx9::FMT_R5G6B5, dx9::FMT_R32F,
                                   dx9::FMT_A16B16G16R16F};
  m_kCubeFormats = {dx9::FMT_A8R8G8B8, dx9::FMT_X8R8G8B8, dx9::FMT_R5G6B5, dx9::FMT_DXT1, dx9::FMT_DXT5};
  m_kDepthFormats = {dx9::FMT_D16, dx9::FMT_D15S1, dx9::FMT_D24S8, dx9::FMT_D24X8, dx9::FMT_D24X4S4};
}

std::int32_t NiDX9RecordingDirect3D::GetAdapterIdentifier(std::uint32_t adapter, std::string& description,
                                                          std::string& driver) {
  if (adapter >= m_uiAdapterCount) return dx9::kErrInvalidCall;
  description = "Recording adapter " + std::to_string(adapter);
  driver = "recording.dll";
  return dx9::kOk;
}

std::uint32_t NiDX9RecordingDirect3D::GetAdapterModeCount(std::uint32_t adapter, std::uint32_t format) {
  if (adapter >= m_uiAdapterCount) return 0;
  std::uint32_t count = 0;
  for (const NiDX9DisplayMode& mode : m_kModes) count += mode.m_uiFormat == format ? 1 : 0;
  return count;
}

std::int32_t NiDX9RecordingDirect3D::EnumAdapterModes(std::uint32_t adapter, std::uint32_t format,
                                                      std::uint32_t index, NiDX9DisplayMode& out) {
  if (adapter >= m_uiAdapterCount) return dx9::kErrInvalidCall;
  for (const NiDX9DisplayMode& mode : m_kModes) {
    if (mode.m_uiFormat != format) continue;
    if (index-- == 0) {
      out = mode;
      return dx9::kOk;
    }
  }
  return dx9::kErrInvalidCall;
}

std::int32_t NiDX9RecordingDirect3D::GetAdapterDisplayMode(std::uint32_t adapter, NiDX9DisplayMode& out) {
  if (adapter >= m_uiAdapterCount) return dx9::kErrInvalidCall;
  out = m_kDesktop;
  return dx9::kOk;
}

std::int32_t NiDX9RecordingDirect3D::GetDeviceCaps(std::uint32_t adapter, std::uint32_t deviceType,
                                                   NiDX9Caps& caps) {
  if (adapter >= m_uiAdapterCount) return dx9::kErrInvalidCall;
  if (deviceType == dx9::DEVTYPE_HAL) {
    caps = m_kHalCaps;
  } else if (deviceType == dx9::DEVTYPE_REF) {
    caps = m_kRefCaps;
  } else {
    return dx9::kErrInvalidCall;
  }
  caps.m_uiAdapterOrdinal = adapter;
  return caps.m_uiDeviceType == 0 ? dx9::kErrNotAvailable : dx9::kOk;
}

std::int32_t NiDX9RecordingDirect3D::CheckDeviceType(std::uint32_t adapter, std::uint32_t, std::uint32_t,
                                                     std::uint32_t backBufferFormat, bool) {
  if (adapter >= m_uiAdapterCount) return dx9::kErrInvalidCall;
  return m_kRenderTargetFormats.count(backBufferFormat) != 0 ? dx9::kOk : dx9::kErrNotAvailable;
}

std::int32_t NiDX9RecordingDirect3D::CheckDeviceFormat(std::uint32_t adapter, std::uint32_t, std::uint32_t,
                                                       std::uint32_t usage, std::uint32_t resourceType,
                                                       std::uint32_t format) {
  if (adapter >= m_uiAdapterCount) return dx9::kErrInvalidCall;
  const std::set<std::uint32_t>* formats = &m_kTextureFormats;
  if (usage & dx9::USAGE_DEPTHSTENCIL) {
    formats = &m_kDepthFormats;
  } else if (resourceType == dx9::RTYPE_SURFACE) {
    formats = &m_kRenderTargetFormats;
  } else if (resourceType == dx9::RTYPE_CUBETEXTURE) {
    formats = &m_kCubeFormats;
    if ((usage & dx9::USAGE_RENDERTARGET) && m_kRenderTargetTextureFormats.count(format) == 0)
      return dx9::kErrNotAvailable;
  } else if (usage & dx9::USAGE_RENDERTARGET) {
    formats = &m_kRenderTargetTextureFormats;
  }
  return formats->count(format) != 0 ? dx9::kOk : dx9::kErrNotAvailable;
}

std::int32_t NiDX9RecordingDirect3D::CheckDeviceMultiSampleType(std::uint32_t adapter, std::uint32_t,
                                                                std::uint32_t, bool,
                                                                std::uint32_t multiSample,
                                                                std::uint32_t* qualityLevels) {
  if (adapter >= m_uiAdapterCount) return dx9::kErrInvalidCall;
  if (multiSample == dx9::MULTISAMPLE_NONE) {
    if (qualityLevels != nullptr) *qualityLevels = 1;
    return dx9::kOk;
  }
  for (const auto& [type, levels] : m_kMultiSample) {
    if (type != multiSample) continue;
    if (qualityLevels != nullptr) *qualityLevels = levels;
    return dx9::kOk;
  }
  return dx9::kErrNotAvailable;
}

std::int32_t NiDX9RecordingDirect3D::CheckDepthStencilMatch(std::uint32_t adapter, std::uint32_t,
                                                            std::uint32_t, std::uint32_t,
                                                            std::uint32_t depthStencilFormat) {
  if (adapter >= m_uiAdapterCount) return dx9::kErrInvalidCall;
  return m_kDepthFormats.count(depthStencilFormat) != 0 ? dx9::kOk : dx9::kErrNotAvailable;
}

std::int32_t NiDX9RecordingDirect3D::CreateDevice(std::uint32_t adapter, std::uint32_t deviceType, void*,
                                                  std::uint32_t behaviour, NiDX9PresentParams& params,
                                                  NiDX9Device*& device) {
  device = nullptr;
  ++m_uiCreateAttempts;
  m_kAttemptedTypes.push_back(deviceType);
  m_kAttemptedBehaviour.push_back(behaviour);
  m_kLastParams = params;
  if (adapter >= m_uiAdapterCount || m_kRefusedDeviceTypes.count(deviceType) != 0 ||
      (behaviour & m_uiRefusedBehaviour) != 0)
    return dx9::kErrNotAvailable;
  if (params.m_uiBackBufferCount > m_uiMaxBackBuffers) {
    params.m_uiBackBufferCount = m_uiMaxBackBuffers;
    return dx9::kErrInvalidCall;
  }
  NiDX9Caps caps;
  GetDeviceCaps(adapter, deviceType, caps);
  auto* made = new NiDX9RecordingDevice(params, caps);
  m_pkLastDevice = made;
  device = made;
  return dx9::kOk;
}
