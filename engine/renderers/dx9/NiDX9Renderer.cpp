#include "engine/renderers/dx9/NiDX9Renderer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/main/render/NiDepthStencilBuffer.h"
#include "engine/main/render/NiRenderObject.h"
#include "engine/main/render/NiRenderTargetGroup.h"
#include "engine/renderers/dx9/NiD3DRenderStateGroup.h"
#include "engine/renderers/dx9/NiDX9AdditionalDepthStencilBufferData.h"
#include "engine/renderers/dx9/NiDX9DataStreamFactory.h"
#include "engine/renderers/dx9/NiDX9DepthStencilBufferData.h"
#include "engine/renderers/dx9/NiDX9DynamicTextureData.h"
#include "engine/renderers/dx9/NiDX9ImplicitBufferData.h"
#include "engine/renderers/dx9/NiDX9ImplicitDepthStencilBufferData.h"
#include "engine/renderers/dx9/NiDX9PixelFormat.h"
#include "engine/renderers/dx9/NiDX9RenderedCubeMapData.h"
#include "engine/renderers/dx9/NiDX9RenderedTextureData.h"
#include "engine/renderers/dx9/NiDX9TextureData.h"
#include "engine/renderers/dx9/NiDX9TextureManager.h"
#include "platform/DebugOutput.h"
#include "platform/Thread.h"

NiImplementType(NiDX9Renderer, NiRenderer);

namespace {

std::recursive_mutex& LibraryLock() {
  static std::recursive_mutex lock;
  return lock;
}

std::unique_ptr<NiDX9Direct3D>& Direct3D() {
  static std::unique_ptr<NiDX9Direct3D> d3d;
  return d3d;
}

std::unique_ptr<NiDX9SystemDesc>& SystemDesc() {
  static std::unique_ptr<NiDX9SystemDesc> desc;
  return desc;
}

const std::vector<std::uint32_t>& DisplayFormats() {
  static const std::vector<std::uint32_t> formats = {dx9::FMT_A8R8G8B8, dx9::FMT_X8R8G8B8, dx9::FMT_A1R5G5B5,
                                                     dx9::FMT_X1R5G5B5, dx9::FMT_R5G6B5};
  return formats;
}

float Dot(const NiPoint3& a, const NiPoint3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct MarkerVertex {
  float x, y, z, rhw;
  std::uint32_t colour;
};

}  // namespace

// --- The process-wide Direct3D object -------------------------------------------------------

std::int32_t NiDX9Renderer::LoadD3D9() {
  std::lock_guard<std::recursive_mutex> guard(LibraryLock());
  if (Direct3D() != nullptr) return 0;
  Direct3D().reset(NiDX9Direct3D::CreatePlatform());
  platform::DebugOutput(Direct3D() != nullptr ? "Create D3D9 instance...SUCCESSFUL\n"
                                              : "Create D3D9 instance...FAILED\n");
  return Direct3D() != nullptr ? 0 : -1;
}

void NiDX9Renderer::SetDirect3D(NiDX9Direct3D* d3d) {
  std::lock_guard<std::recursive_mutex> guard(LibraryLock());
  SystemDesc().reset();
  Direct3D().reset(d3d);
}

NiDX9Direct3D* NiDX9Renderer::GetDirect3D() {
  std::lock_guard<std::recursive_mutex> guard(LibraryLock());
  return Direct3D().get();
}

const NiDX9SystemDesc* NiDX9Renderer::GetSystemDesc() {
  std::lock_guard<std::recursive_mutex> guard(LibraryLock());
  if (SystemDesc() == nullptr) {
    if (LoadD3D9() != 0) return nullptr;
    SystemDesc() = std::make_unique<NiDX9SystemDesc>(*Direct3D(), DisplayFormats());
  }
  return SystemDesc().get();
}

void NiDX9Renderer::LibraryShutdown() { SetDirect3D(nullptr); }

// --- Creation ----------------------------------------------------------------------------------------

namespace {
constexpr const char* kInvalidDevice = "NiDX9Renderer::Initialize> Invalid device ID specified - FAILING\n";
}  // namespace

bool NiDX9Renderer::MapDeviceType(std::uint32_t code, std::uint32_t& type, std::uint32_t& behaviour) {
  static const std::uint32_t kTypes[7][2] = {
      {dx9::DEVTYPE_HAL, dx9::CREATE_PUREDEVICE | dx9::CREATE_HARDWARE_VERTEXPROCESSING},
      {dx9::DEVTYPE_HAL, dx9::CREATE_HARDWARE_VERTEXPROCESSING},
      {dx9::DEVTYPE_HAL, dx9::CREATE_MIXED_VERTEXPROCESSING},
      {dx9::DEVTYPE_HAL, dx9::CREATE_SOFTWARE_VERTEXPROCESSING},
      {dx9::DEVTYPE_REF, dx9::CREATE_SOFTWARE_VERTEXPROCESSING},
      {dx9::DEVTYPE_REF, dx9::CREATE_HARDWARE_VERTEXPROCESSING},
      {dx9::DEVTYPE_REF, dx9::CREATE_MIXED_VERTEXPROCESSING}};
  if (code > 6) return false;
  type = kTypes[code][0];
  behaviour = (behaviour & (dx9::CREATE_MULTITHREADED | dx9::CREATE_FPU_PRESERVE)) | kTypes[code][1];
  return true;
}

std::uint32_t NiDX9Renderer::MapPresentationInterval(std::uint32_t code) {
  switch (code) {
    case 0:
      return dx9::PRESENT_INTERVAL_IMMEDIATE;
    case 1:
      return dx9::PRESENT_INTERVAL_ONE;
    case 2:
      return dx9::PRESENT_INTERVAL_TWO;
    case 3:
      return dx9::PRESENT_INTERVAL_THREE;
    case 4:
      return dx9::PRESENT_INTERVAL_FOUR;
    default:
      return dx9::PRESENT_INTERVAL_DEFAULT;
  }
}

std::uint32_t NiDX9Renderer::MapSwapEffect(std::uint32_t code) {
  return code == 2 ? dx9::SWAPEFFECT_FLIP : code == 3 ? dx9::SWAPEFFECT_COPY : dx9::SWAPEFFECT_DISCARD;
}

NiDX9Renderer::NiDX9Renderer() = default;

NiDX9Renderer* NiDX9Renderer::Create(std::uint32_t width, std::uint32_t height, std::uint32_t flags,
                                     void* deviceWindow, void* focusWindow, std::uint32_t adapter,
                                     std::uint32_t deviceType, std::uint32_t framebufferFormat,
                                     std::uint32_t depthStencilFormat, std::uint32_t presentationInterval,
                                     std::uint32_t swapEffect, std::uint32_t framebufferMode,
                                     std::uint32_t backBufferCount, std::uint32_t refreshRate) {
  if (LoadD3D9() != 0) {
    SetLastErrorString("Creation failed: Could not initialize DirectX9");
    platform::DebugOutput("NiDX9Renderer::Create> Invalid device ID specified - FAILING\n");
    return nullptr;
  }
  auto* renderer = new NiDX9Renderer;
  const std::uint32_t values[14] = {width,
                                    height,
                                    flags,
                                    0,
                                    0,
                                    adapter,
                                    deviceType,
                                    framebufferFormat,
                                    depthStencilFormat,
                                    presentationInterval,
                                    swapEffect,
                                    framebufferMode,
                                    backBufferCount,
                                    refreshRate};
  bool ok;
  {
    std::lock_guard<std::recursive_mutex> guard(LibraryLock());
    ok = renderer->Initialize(values, deviceWindow, focusWindow);
  }
  if (!ok) {
    delete renderer;
    return nullptr;
  }
  NiDX9TextureData::RegisterPersistentLoader();
  return renderer;
}

bool NiDX9Renderer::Initialize(const std::uint32_t* values, void* deviceWindow, void* focusWindow) {
  std::copy(values, values + 14, m_auiCreate);
  // A reason from an earlier creation is not this one's.
  SetLastErrorString(nullptr);
  const NiDX9SystemDesc* system = GetSystemDesc();
  m_uiAdapter = values[5];
  m_pkDeviceWindow = deviceWindow;
  m_pkFocusWindow = focusWindow;
  const std::uint32_t flags = values[2];
  std::uint32_t code = values[6];

  m_uiBehaviorFlags = 0;
  if (!MapDeviceType(code, m_uiDevType, m_uiBehaviorFlags)) {
    SetLastErrorString("Creation failed: Invalid 3D device type");
    platform::DebugOutput(kInvalidDevice);
    return false;
  }
  if (flags & USE_FPU_PRESERVE) m_uiBehaviorFlags |= dx9::CREATE_FPU_PRESERVE;
  if (flags & USE_MULTITHREADED) m_uiBehaviorFlags |= dx9::CREATE_MULTITHREADED;

  m_pkAdapterDesc = system != nullptr ? system->GetAdapter(m_uiAdapter) : nullptr;
  if (m_pkAdapterDesc == nullptr) {
    SetLastErrorString("Creation failed: Invalid Adapter");
    platform::DebugOutput("NiDX9Renderer::Initialize> Invalid Adapter specified - FAILING\n");
    return false;
  }
  m_pkDeviceDesc = m_pkAdapterDesc->GetDevice(m_uiDevType);
  if (m_pkDeviceDesc == nullptr || !m_pkDeviceDesc->HasCaps()) {
    SetLastErrorString("Creation failed: Invalid 3D device type");
    platform::DebugOutput(kInvalidDevice);
    return false;
  }

  NiDX9Direct3D& d3d = *GetDirect3D();
  NiDX9Device* device = nullptr;
  for (;;) {
    NiDX9PresentParams params;
    platform::DebugOutput("NiDX9Renderer::Initialize> Attempting to create rendering device\n");
    m_pkDeviceDesc = m_pkAdapterDesc->GetDevice(m_uiDevType);
    bool attempt = true;
    if (m_pkDeviceDesc == nullptr || !m_pkDeviceDesc->HasCaps()) {
      SetLastErrorString("Creation failed: Requested device not valid");
      platform::DebugOutput("NiDX9Renderer::Initialize> No device of specified type \n");
      attempt = false;
    } else if (!BuildPresentParams(deviceWindow, values[0], values[1], flags, values[11], values[7],
                                   values[8], values[12], values[10], values[13], values[9], params)) {
      attempt = false;
    }
    if (attempt) {
      const std::uint32_t count = params.m_uiBackBufferCount;
      std::int32_t result =
          d3d.CreateDevice(m_uiAdapter, m_uiDevType, focusWindow, m_uiBehaviorFlags, params, device);
      m_uiDeviceThread = platform::CurrentThreadId();
      if (dx9::Failed(result) && params.m_uiBackBufferCount != count) {
        platform::DebugOutput(
            "NiDX9Renderer::Initialize> Specified number of backbuffers was invalid - trying fewer "
            "backbuffers\n");
        result = d3d.CreateDevice(m_uiAdapter, m_uiDevType, focusWindow, m_uiBehaviorFlags, params, device);
      }
      if (!dx9::Failed(result) && device != nullptr) {
        m_kPresentParams = params;
        break;
      }
      device = nullptr;
    }
    // Fall back to the next device-type code.
    if (code == 4) {
      SetLastErrorString("Creation failed: Could not create reference device");
      platform::DebugOutput(
          "NiDX9Renderer::Initialize> Could not create requested reference device - FAILING\n");
      return false;
    }
    ++code;
    if (code == 4) {
      platform::DebugOutput(
          "NiDX9Renderer::Initialize> Could not create hardware device of any type - FAILING\n");
      // The hardware codes are used up: keep the reason a step gave, and
      // never leave the reason empty.
      if (GetLastErrorString()[0] == '\0')
        SetLastErrorString("Creation failed: Could not create hardware device");
      return false;
    }
    platform::DebugOutput(
        "NiDX9Renderer::Initialize> Could not create device of desired type - trying next-lower device "
        "type\n");
    if (!MapDeviceType(code, m_uiDevType, m_uiBehaviorFlags)) {
      SetLastErrorString("Creation failed: Invalid 3D device type");
      platform::DebugOutput(kInvalidDevice);
      return false;
    }
  }
  if (device == nullptr) {
    SetLastErrorString("Creation failed: Could not create hardware device");
    platform::DebugOutput("NiDX9Renderer::Initialize> Could not create device of any type - FAILING\n");
    return false;
  }
  m_pkDevice.reset(device);
  m_auiCreate[6] = code;
  NiDX92DBufferData::ResetBindings();
  m_pkTextureManager = std::make_unique<NiDX9TextureManager>(*this);

  if (!InitDeviceResources(m_kPresentParams)) return false;
  m_kWindowMap[deviceWindow] = m_spDefaultGroup;

  m_pkCurrentGroup = m_spDefaultGroup;
  Do_SetCameraData(NiPoint3(0.0f, 0.0f, 0.0f), NiPoint3(1.0f, 0.0f, 0.0f), NiPoint3(0.0f, 1.0f, 0.0f),
                   NiPoint3(0.0f, 0.0f, 1.0f), NiViewFrustum(-1.0f, 1.0f, 1.0f, -1.0f, 0.1f, 1.0f, false),
                   NiRect<float>(0.0f, 1.0f, 1.0f, 0.0f));
  m_pkCurrentGroup = nullptr;
  m_pkOnscreenGroup = nullptr;
  m_pkDataStreamFactory = std::make_unique<NiDX9DataStreamFactory>();
  NiDataStreamFactory::Set(m_pkDataStreamFactory.get());
  SetLastErrorString(nullptr);
  return true;
}

void NiDX9Renderer::AddVolatileStream(NiDX9DataStream* stream) {
  std::lock_guard<std::mutex> guard(m_kVolatileLock);
  m_kVolatileStreams.insert(m_kVolatileStreams.begin(), stream);
}

void NiDX9Renderer::RemoveVolatileStream(NiDX9DataStream* stream) {
  std::lock_guard<std::mutex> guard(m_kVolatileLock);
  m_kVolatileStreams.erase(std::remove(m_kVolatileStreams.begin(), m_kVolatileStreams.end(), stream),
                           m_kVolatileStreams.end());
}

std::uint32_t NiDX9Renderer::GetVolatileStreamCount() {
  std::lock_guard<std::mutex> guard(m_kVolatileLock);
  return static_cast<std::uint32_t>(m_kVolatileStreams.size());
}

bool NiDX9Renderer::BuildPresentParams(void* deviceWindow, std::uint32_t width, std::uint32_t height,
                                       std::uint32_t flags, std::uint32_t framebufferMode,
                                       std::uint32_t framebufferFormat, std::uint32_t depthStencilFormat,
                                       std::uint32_t backBufferCount, std::uint32_t swapEffect,
                                       std::uint32_t refreshRate, std::uint32_t interval,
                                       NiDX9PresentParams& params) {
  const bool windowed = (flags & USE_FULLSCREEN) == 0;
  const std::uint32_t bitDepth = (flags & USE_16BITBUFFERS) ? 16 : 32;
  if (m_pkDeviceDesc == nullptr || m_pkAdapterDesc == nullptr) return false;

  std::uint32_t code = framebufferFormat;
  if (code == 0) {
    code = m_pkDeviceDesc->FindBackBufferFormat(windowed, bitDepth);
    if (code == 0) {
      SetLastErrorString("Creation failed: Could not find desired framebuffer format");
      platform::DebugOutput("NiDX9Renderer::Initialize> No matching framebuffer format available\n");
      return false;
    }
  }
  const std::uint32_t backFormat = NiDX9SystemDesc::GetD3DFormatOfFramebuffer(code);
  std::uint32_t depthFormat = depthStencilFormat;
  if (depthFormat == 0) {
    const std::uint32_t display = NiDX9SystemDesc::GetDisplayFormatOfFramebuffer(code);
    depthFormat = (flags & USE_STENCIL)
                      ? m_pkDeviceDesc->GetClosestDepthStencil(display, backFormat, 24, 8)
                      : m_pkDeviceDesc->GetClosestDepthStencil(display, backFormat, bitDepth, 0);
    if (depthFormat == 0) {
      SetLastErrorString("Creation failed: Could not find desired depth/stencil format");
      platform::DebugOutput("NiDX9Renderer::Initialize> No matching depth/stencil format available\n");
      return false;
    }
  }

  params = NiDX9PresentParams{};
  params.m_uiBackBufferWidth = width;
  params.m_uiBackBufferHeight = height;
  params.m_uiBackBufferFormat = backFormat;
  params.m_uiBackBufferCount = backBufferCount;
  std::uint32_t multiSample = dx9::MULTISAMPLE_NONE;
  std::uint32_t quality = 0;
  if (framebufferMode > 1) {
    const std::uint32_t high = framebufferMode >> 16;
    if (high >= 1 && high <= 15) {
      multiSample = high + 1;
    } else if (high == 0x8000) {
      multiSample = dx9::MULTISAMPLE_NONMASKABLE;
    }
    quality = framebufferMode & 0xFFFF;
  }
  params.m_uiMultiSampleType = multiSample;
  params.m_uiMultiSampleQuality = quality;
  params.m_uiSwapEffect = framebufferMode > 1 ? dx9::SWAPEFFECT_DISCARD : MapSwapEffect(swapEffect);
  params.m_pkDeviceWindow = deviceWindow;
  params.m_bWindowed = windowed;
  params.m_bEnableAutoDepthStencil = (flags & USE_NOZBUFFER) == 0;
  params.m_uiAutoDepthStencilFormat = depthFormat;
  params.m_uiFlags = framebufferMode == 1 ? dx9::PRESENTFLAG_LOCKABLE_BACKBUFFER : 0;
  params.m_uiFullScreenRefreshRate = refreshRate;
  params.m_uiPresentationInterval = MapPresentationInterval(interval);

  std::uint32_t levels = 0;
  if (dx9::Failed(GetDirect3D()->CheckDeviceMultiSampleType(m_uiAdapter, m_uiDevType, backFormat, windowed,
                                                            params.m_uiMultiSampleType, &levels))) {
    platform::DebugOutput(
        "NiDX9Renderer::Initialize> Could not support requested antialiasing mode - disabling\n");
    params.m_uiMultiSampleType = dx9::MULTISAMPLE_NONE;
  } else if (params.m_uiMultiSampleQuality >= levels) {
    params.m_uiMultiSampleQuality = levels > 0 ? levels - 1 : 0;
  }

  if (params.m_uiBackBufferCount == 0) params.m_uiBackBufferCount = 1;
  if (params.m_uiBackBufferCount > 3) params.m_uiBackBufferCount = 3;

  if (windowed) {
    params.m_uiFullScreenRefreshRate = 0;
  } else {
    std::uint32_t rate = params.m_uiFullScreenRefreshRate;
    const std::uint32_t display =
        NiDX9SystemDesc::GetDisplayFormatOfFramebuffer(NiDX9SystemDesc::GetFramebufferCode(backFormat));
    if (m_pkAdapterDesc->FindMode(display, width, height, rate) == nullptr) {
      SetLastErrorString("Creation failed: Could not match desired fullscreen mode");
      platform::DebugOutput("NiDX9Renderer::Initialize> Could not find matching fullscreen display mode\n");
      return false;
    }
    if (rate != params.m_uiFullScreenRefreshRate)
      platform::DebugOutput(
          "NiDX9Renderer::Initialize> Could not match requested fullscreen refresh rate - using closest\n");
    params.m_uiFullScreenRefreshRate = rate;
  }

  const std::uint32_t chosen = params.m_uiPresentationInterval;
  if (windowed) {
    if (chosen != dx9::PRESENT_INTERVAL_DEFAULT && chosen != dx9::PRESENT_INTERVAL_ONE &&
        chosen != dx9::PRESENT_INTERVAL_IMMEDIATE)
      params.m_uiPresentationInterval = dx9::PRESENT_INTERVAL_IMMEDIATE;
  } else if ((m_pkDeviceDesc->GetCaps().m_uiPresentationIntervals & chosen) == 0) {
    params.m_uiPresentationInterval = dx9::PRESENT_INTERVAL_ONE;
  }
  return true;
}

bool NiDX9Renderer::InitDeviceCaps() {
  if (dx9::Failed(m_pkDevice->GetDeviceCaps(m_kCaps))) {
    SetLastErrorString("Creation failed: Could not query device caps");
    platform::DebugOutput("NiDX9Renderer::Initialize> Could not query device caps - FAILING\n");
    return false;
  }
  if (m_kCaps.m_uiMaxTextureBlendStages < 2 || m_kCaps.m_uiMaxSimultaneousTextures < 2) {
    SetLastErrorString("Creation failed: Device does not support single-pass multi-texture");
    platform::DebugOutput(
        "NiDX9Renderer::Initialize> Device does not support single-pass multi-texture - FAILING\n");
    return false;
  }
  m_uiRendFlags = 0;
  if (m_kCaps.m_uiMaxVertexBlendMatrices >= 4) m_uiRendFlags |= CAPS_HARDWARESKINNING;
  if (m_kCaps.m_uiTextureCaps & dx9::PTEXTURECAPS_POW2) {
    if (m_kCaps.m_uiTextureCaps & dx9::PTEXTURECAPS_NONPOW2CONDITIONAL)
      m_uiRendFlags |= CAPS_NONPOW2_CONDITIONAL_TEXT;
  } else {
    m_uiRendFlags |= CAPS_NONPOW2_TEXT;
  }
  const std::uint32_t vs = m_kCaps.m_uiVertexShaderVersion & 0xFFFF;
  if (vs >= 0x0300) {
    m_uiRendFlags |= CAPS_HARDWAREINSTANCING;
  } else if (vs >= 0x0200 && !dx9::Failed(GetDirect3D()->CheckDeviceFormat(
                                 0, dx9::DEVTYPE_HAL, dx9::FMT_X8R8G8B8, 0, dx9::RTYPE_SURFACE,
                                 dx9::FourCC('I', 'N', 'S', 'T')))) {
    m_pkDevice->SetRenderState(dx9::RS_POINTSIZE, dx9::FourCC('I', 'N', 'S', 'T'));
    m_uiRendFlags |= CAPS_HARDWAREINSTANCING;
  }
  if (m_kCaps.m_uiTextureFilterCaps &
      (dx9::PTFILTERCAPS_MINFANISOTROPIC | dx9::PTFILTERCAPS_MAGFANISOTROPIC)) {
    m_uiRendFlags |= CAPS_ANISOTROPIC;
    m_uiMaxAnisotropy = m_kCaps.m_uiMaxAnisotropy;
  }
  const std::uint32_t versions[10] = {m_kCaps.m_uiPixelShaderVersion,
                                      0xFFFF0000u,
                                      m_kCaps.m_uiPixelShaderVersion,
                                      m_kCaps.m_uiVertexShaderVersion,
                                      0xFFFE0000u,
                                      m_kCaps.m_uiVertexShaderVersion,
                                      0xFFFE0000u,
                                      0xFFFE0000u,
                                      0xFFFE0000u,
                                      RENDERER_DX9};
  std::copy(versions, versions + 10, m_auiShaderVersions);
  m_kBehaviour.clear();
  if (m_uiBehaviorFlags & dx9::CREATE_PUREDEVICE) m_kBehaviour += "PURE";
  if (m_uiBehaviorFlags & dx9::CREATE_MULTITHREADED) m_kBehaviour += " MT";
  if (m_uiBehaviorFlags & dx9::CREATE_HARDWARE_VERTEXPROCESSING) m_kBehaviour += " HWVP";
  if (m_uiBehaviorFlags & dx9::CREATE_MIXED_VERTEXPROCESSING) m_kBehaviour += " MIXVP";
  if (m_uiBehaviorFlags & dx9::CREATE_SOFTWARE_VERTEXPROCESSING) m_kBehaviour += " SWVP";
  return true;
}

bool NiDX9Renderer::InitDeviceResources(const NiDX9PresentParams& params) {
  if (!InitDeviceCaps()) return false;
  if (m_spDefaultGroup == nullptr) {
    Ni2DBuffer* back = nullptr;
    if (NiDX9ImplicitBufferData::Create(*m_pkDevice, params, back, GetMaxBuffersPerRenderTargetGroup(),
                                        GetIndependentBufferBitDepths()) == nullptr) {
      SetLastErrorString("Creation failed: Could not get the back buffer");
      return false;
    }
    Ni2DBufferPtr holdBack = back;
    Ni2DBuffer* depth = nullptr;
    NiDX9ImplicitDepthStencilBufferData::Create(*m_pkDevice, depth);
    Ni2DBufferPtr holdDepth = depth;
    m_spDefaultGroup = NiRenderTargetGroup::Create(1, this);
    if (m_spDefaultGroup == nullptr) {
      SetLastErrorString("Creation failed: Could not make the default render target group");
      return false;
    }
    m_spDefaultGroup->AttachBuffer(back, 0);
    m_spDefaultGroup->AttachDepthStencilBuffer(static_cast<NiDepthStencilBuffer*>(depth));
    SetDefaultRenderTargetGroup(m_spDefaultGroup);
  }
  const NiPixelFormat* format = m_spDefaultGroup->GetPixelFormat(0);
  m_uiAdapterFormat = NiDX9SystemDesc::GetDisplayFormatOfFramebuffer(
      NiDX9SystemDesc::GetFramebufferCode(format != nullptr ? NiDX9PixelFormat::GetD3DFormat(*format) : 0));
  if (m_uiAdapterFormat == 0 && format != nullptr)
    m_uiAdapterFormat = NiDX9PixelFormat::GetD3DFormat(*format);
  if (!InitTextureFormats()) {
    SetLastErrorString("Creation failed: Could not initialize texture defaults");
    platform::DebugOutput("NiDX9Renderer::Initialize> Could not initialize texture defaults - FAILING\n");
    return false;
  }
  if (m_spRenderState != nullptr) {
    m_spRenderState->SetDevice(m_pkDevice.get());
    m_spRenderState->Reinitialize(m_kCaps, true);
  } else {
    m_spRenderState = NiDX9RenderState::Create(m_pkDevice.get(), m_kCaps, true);
    NiD3DRenderStateGroup::SetRenderState(m_spRenderState);
  }
  return true;
}

bool NiDX9Renderer::InitTextureFormats() {
  CheckTextureFormats(TEXTURE_PLAIN, 0, dx9::RTYPE_TEXTURE);
  CheckTextureFormats(TEXTURE_RENDERED, dx9::USAGE_RENDERTARGET, dx9::RTYPE_TEXTURE);
  CheckTextureFormats(TEXTURE_CUBE, 0, dx9::RTYPE_CUBETEXTURE);
  CheckTextureFormats(TEXTURE_RENDERED_CUBE, dx9::USAGE_RENDERTARGET, dx9::RTYPE_CUBETEXTURE);
  if (!ChooseDefaultTextureFormats()) return false;
  // A black and a white pixel side by side in the plain default format.
  const NiPixelFormat& format = *m_apkDefaultFormats[TEXTURE_PLAIN];
  NiPixelDataPtr pixels = new NiPixelData(2, 1, format);
  if (pixels->GetPixels() != nullptr && (format.GetBitsPerPixel() == 16 || format.GetBitsPerPixel() == 32)) {
    const std::uint32_t bytes = format.GetBitsPerPixel() / 8;
    std::memset(pixels->GetPixels(), 0, bytes);
    std::memset(pixels->GetPixels() + bytes, 0xFF, bytes);
  }
  m_spClampTexture = nullptr;
  NiTexture::FormatPrefs prefs;
  prefs.m_ePixelLayout = NiTexture::FormatPrefs::PIX_DEFAULT;
  prefs.m_eAlphaFmt = NiTexture::FormatPrefs::NONE;
  prefs.m_eMipMapped = NiTexture::FormatPrefs::NO;
  m_spClampTexture = NiSourceTexture::CreateFromPixelData(pixels, prefs);
  return true;
}

NiPixelData* NiDX9Renderer::GetDefaultTextureData(std::uint32_t table) const {
  return table < TEXTURE_TABLES ? m_aspDefaultData[table] : nullptr;
}

void NiDX9Renderer::CheckTextureFormats(std::uint32_t table, std::uint32_t usage,
                                        std::uint32_t resourceType) {
  for (std::uint32_t index = 0; index < NiDX9PixelFormat::kTextureFormats; ++index) {
    const std::uint32_t format = NiDX9PixelFormat::GetTextureFormatD3D(index);
    m_apkTextureFormats[table][index].reset();
    if (GetDirect3D()->CheckDeviceFormat(m_uiAdapter, m_uiDevType, m_uiAdapterFormat, usage, resourceType,
                                         format) == dx9::kOk) {
      m_apkTextureFormats[table][index] =
          std::make_unique<NiPixelFormat>(NiDX9PixelFormat::FromD3DFormat(format));
    }
  }
}

bool NiDX9Renderer::ChooseDefaultTextureFormats() {
  static const std::uint32_t kOrder[6] = {1, 0, 2, 4, 3, 5};
  for (std::uint32_t table = 0; table < TEXTURE_TABLES; ++table) {
    m_apkDefaultFormats[table] = nullptr;
    m_aspDefaultData[table] = nullptr;
    for (std::uint32_t index : kOrder) {
      if (m_apkTextureFormats[table][index] != nullptr) {
        m_apkDefaultFormats[table] = m_apkTextureFormats[table][index].get();
        if (table == TEXTURE_PLAIN) m_uiDefaultTextureFormat = index;
        m_aspDefaultData[table] = new NiPixelData(4, 4, *m_apkDefaultFormats[table]);
        if (m_aspDefaultData[table]->GetPixels() != nullptr)
          std::memset(m_aspDefaultData[table]->GetPixels(), 0xFF, m_aspDefaultData[table]->GetSizeInBytes(0));
        break;
      }
    }
  }
  return m_apkDefaultFormats[TEXTURE_PLAIN] != nullptr;
}

const NiPixelFormat* NiDX9Renderer::GetTextureFormat(std::uint32_t index, std::uint32_t table) const {
  return index < NiDX9PixelFormat::kTextureFormats && table < TEXTURE_TABLES
             ? m_apkTextureFormats[table][index].get()
             : nullptr;
}

const NiPixelFormat* NiDX9Renderer::GetDefaultTextureFormat(std::uint32_t table) const {
  return table < TEXTURE_TABLES ? m_apkDefaultFormats[table] : nullptr;
}

const NiPixelFormat* NiDX9Renderer::FindClosestPixelFormat(const NiTexture::FormatPrefs& prefs) const {
  return NiDX9TextureData::FindClosestPixelFormat(prefs, *this, TEXTURE_PLAIN);
}

bool NiDX9Renderer::CheckFormat(std::uint32_t usage, std::uint32_t resourceType, std::uint32_t format) const {
  NiDX9Direct3D* d3d = GetDirect3D();
  return d3d != nullptr && !dx9::Failed(d3d->CheckDeviceFormat(m_uiAdapter, m_uiDevType, m_uiAdapterFormat,
                                                               usage, resourceType, format));
}

std::string NiDX9Renderer::GetDriverInfo() const {
  if (m_pkAdapterDesc == nullptr || !m_pkAdapterDesc->HasIdentifier()) return std::string();
  const char* type = m_uiDevType == dx9::DEVTYPE_HAL   ? "HAL"
                     : m_uiDevType == dx9::DEVTYPE_REF ? "REF"
                     : m_uiDevType == dx9::DEVTYPE_SW  ? "SW"
                                                       : "???";
  char text[512];
  std::snprintf(text, sizeof(text), "%s (%s-%s)", m_pkAdapterDesc->GetDescription().c_str(), type,
                m_kBehaviour.c_str());
  return text;
}

NiDX9Renderer::~NiDX9Renderer() {
  if (m_pkDevice != nullptr && m_spRenderState != nullptr) {
    for (std::uint32_t sampler = 0; sampler < NiDX9RenderState::kStages; ++sampler) {
      if (m_spRenderState->GetTexture(sampler) != nullptr) m_pkDevice->SetTexture(sampler, nullptr);
    }
    m_spRenderState->ClearTextureBindings();
  }
  NiDX9TextureData::RestorePersistentLoader();
  m_spClampTexture = nullptr;
  for (NiPointer<NiPixelData>& data : m_aspDefaultData) data = nullptr;
  NiDX9TextureData::PurgeAllRendererData(this);
  m_kDisplayList.clear();
  m_kWindowMap.clear();
  if (NiD3DRenderStateGroup::GetRenderStateCache() == m_spRenderState)
    NiD3DRenderStateGroup::SetRenderState(nullptr);
  m_pkCurrentGroup = nullptr;
  m_pkOnscreenGroup = nullptr;
  SetDefaultRenderTargetGroup(nullptr);
  m_spDefaultGroup = nullptr;
  m_kDepthStencilFormats.clear();
  m_pkTextureManager.reset();
  if (NiDataStreamFactory::Get() == m_pkDataStreamFactory.get()) NiDataStreamFactory::Set(nullptr);
  m_pkDataStreamFactory.reset();
  if (m_spRenderState != nullptr) m_spRenderState->SetDevice(nullptr);
  m_spRenderState = nullptr;
  NiDX92DBufferData::ResetBindings();
  m_pkDevice.reset();
}

// --- Frames ------------------------------------------------------------------------------------------

bool NiDX9Renderer::Do_BeginFrame() {
  if (m_pkDevice == nullptr) return false;
  ++m_uiFrame;
  if (dx9::Failed(m_pkDevice->BeginScene())) return false;
  m_kDisplayList.clear();
  return true;
}

bool NiDX9Renderer::Do_EndFrame() { return m_pkDevice != nullptr && !dx9::Failed(m_pkDevice->EndScene()); }

bool NiDX9Renderer::Do_DisplayFrame() {
  std::vector<NiDX92DBufferDataPtr> shown;
  shown.swap(m_kDisplayList);
  for (const NiDX92DBufferDataPtr& data : shown) data->DisplayFrame();
  return true;
}

void NiDX9Renderer::GetCurrentSize(std::uint32_t& width, std::uint32_t& height) const {
  const NiRenderTargetGroup* group = m_pkCurrentGroup != nullptr ? m_pkCurrentGroup : m_spDefaultGroup.Get();
  width = group != nullptr ? group->GetWidth(0) : 0;
  height = group != nullptr ? group->GetHeight(0) : 0;
}

void NiDX9Renderer::Do_ClearBuffer(const NiRect<float>* rect, std::uint32_t mode) {
  if (mode == 0 || m_pkDevice == nullptr) return;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  GetCurrentSize(width, height);
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  NiDX9Rect clear{0, 0, static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
  if (rect != nullptr) {
    clear = {static_cast<std::int32_t>(rect->m_left * w), static_cast<std::int32_t>((1.0f - rect->m_top) * h),
             static_cast<std::int32_t>(rect->m_right * w),
             static_cast<std::int32_t>((1.0f - rect->m_bottom) * h)};
  }
  std::uint32_t flags = 0;
  if (mode & CLEAR_BACKBUFFER) flags |= dx9::CLEAR_TARGET;
  const NiRenderTargetGroup* group = m_pkCurrentGroup != nullptr ? m_pkCurrentGroup : m_spDefaultGroup.Get();
  const auto* depth =
      group != nullptr
          ? dynamic_cast<const NiDX9DepthStencilBufferData*>(group->GetDepthStencilBufferRendererData())
          : nullptr;
  if ((mode & CLEAR_ZBUFFER) && depth != nullptr && depth->HasDepth()) flags |= dx9::CLEAR_ZBUFFER;
  if ((mode & CLEAR_STENCIL) && depth != nullptr && depth->HasStencil()) flags |= dx9::CLEAR_STENCIL;
  m_kD3DViewport.m_uiX = 0;
  m_kD3DViewport.m_uiY = 0;
  m_kD3DViewport.m_uiWidth = width;
  m_kD3DViewport.m_uiHeight = height;
  m_pkDevice->SetViewport(m_kD3DViewport);
  if (flags != 0) m_pkDevice->Clear(1, &clear, flags, m_uiBackground, m_fDepthClear, m_uiStencilClear);
}

NiDX9Viewport NiDX9Renderer::MakeViewport(const NiRect<float>& port) const {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  GetCurrentSize(width, height);
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  NiDX9Viewport viewport;
  viewport.m_uiX = static_cast<std::uint32_t>(port.m_left * w);
  viewport.m_uiY = static_cast<std::uint32_t>((1.0f - port.m_top) * h);
  viewport.m_uiWidth = static_cast<std::uint32_t>((port.m_right - port.m_left) * w);
  viewport.m_uiHeight = static_cast<std::uint32_t>((port.m_top - port.m_bottom) * h);
  viewport.m_fMinZ = 0.0f;
  viewport.m_fMaxZ = 1.0f;
  return viewport;
}

void NiDX9Renderer::Do_SetCameraData(const NiPoint3& l, const NiPoint3& d, const NiPoint3& u,
                                     const NiPoint3& r, const NiViewFrustum& frustum,
                                     const NiRect<float>& port) {
  if (m_pkDevice == nullptr) return;
  NiDX9Matrix view;
  const float rows[4][4] = {{r.x, u.x, d.x, 0.0f},
                            {r.y, u.y, d.y, 0.0f},
                            {r.z, u.z, d.z, 0.0f},
                            {-Dot(l, r), -Dot(l, u), -Dot(l, d), 1.0f}};
  std::copy(&rows[0][0], &rows[0][0] + 16, &view.m[0][0]);
  m_kD3DView = view;
  const float inverse[4][4] = {
      {r.x, r.y, r.z, 0.0f}, {u.x, u.y, u.z, 0.0f}, {d.x, d.y, d.z, 0.0f}, {l.x, l.y, l.z, 1.0f}};
  std::copy(&inverse[0][0], &inverse[0][0] + 16, &m_kInvView.m[0][0]);
  m_pkDevice->SetTransform(dx9::TS_VIEW, m_kD3DView);
  m_kCamRight = m_kModelCamRight = r;
  m_kCamUp = m_kModelCamUp = u;

  const float width = frustum.m_fRight - frustum.m_fLeft;
  const float height = frustum.m_fTop - frustum.m_fBottom;
  const float depth = frustum.m_fFar - frustum.m_fNear;
  const bool swap = GetLeftRightSwap();
  const float s = (swap ? -2.0f : 2.0f) / width;
  const float o = (swap ? 1.0f : -1.0f) * (frustum.m_fRight + frustum.m_fLeft) / width;
  NiDX9Matrix proj;
  proj.m[0][0] = s;
  proj.m[1][1] = 2.0f / height;
  if (frustum.m_bOrtho) {
    proj.m[3][0] = o;
    proj.m[3][1] = -(frustum.m_fTop + frustum.m_fBottom) / height;
    proj.m[2][2] = 1.0f / depth;
    proj.m[3][2] = -frustum.m_fNear / depth;
    proj.m[3][3] = 1.0f;
  } else {
    proj.m[2][0] = o;
    proj.m[2][1] = -(frustum.m_fTop + frustum.m_fBottom) / height;
    proj.m[2][2] = frustum.m_fFar / depth;
    proj.m[3][2] = -frustum.m_fFar * frustum.m_fNear / depth;
    proj.m[2][3] = 1.0f;
  }
  m_kD3DProj = proj;
  m_pkDevice->SetTransform(dx9::TS_PROJECTION, m_kD3DProj);
  m_fNearDepth = frustum.m_fNear;
  m_fDepthRange = depth;

  m_kD3DViewport = MakeViewport(port);
  m_pkDevice->SetViewport(m_kD3DViewport);
  if (m_spRenderState != nullptr) m_spRenderState->SetCameraNearAndFar(frustum.m_fNear, frustum.m_fFar);
  m_kCachedFrustum = frustum;
  m_kCachedPort = port;
}

void NiDX9Renderer::Do_SetScreenSpaceCameraData(const NiRect<float>& port) {
  if (m_pkDevice == nullptr) return;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  GetCurrentSize(width, height);
  const float w = width > 0 ? static_cast<float>(width) : 1.0f;
  const float h = height > 0 ? static_cast<float>(height) : 1.0f;
  NiDX9Matrix view;
  const float rows[4][4] = {{1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 1, 0}, {-0.5f, 0.5f, 1, 1}};
  std::copy(&rows[0][0], &rows[0][0] + 16, &view.m[0][0]);
  m_kD3DView = view;
  const float inverse[4][4] = {{1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 1, 0}, {0.5f, 0.5f, -1, 1}};
  std::copy(&inverse[0][0], &inverse[0][0] + 16, &m_kInvView.m[0][0]);
  m_pkDevice->SetTransform(dx9::TS_VIEW, m_kD3DView);
  m_kCamRight = m_kModelCamRight = NiPoint3(1.0f, 0.0f, 0.0f);
  m_kCamUp = m_kModelCamUp = NiPoint3(0.0f, -1.0f, 0.0f);
  m_fNearDepth = 1.0f;
  m_fDepthRange = 9999.0f;
  NiDX9Matrix proj;
  proj.m[0][0] = 2.0f;
  proj.m[1][1] = 2.0f;
  proj.m[3][0] = -1.0f / w;
  proj.m[3][1] = 1.0f / h;
  proj.m[2][2] = 0.00010001f;
  proj.m[3][2] = -0.00010001f;
  proj.m[3][3] = 1.0f;
  m_kD3DProj = proj;
  m_pkDevice->SetTransform(dx9::TS_PROJECTION, m_kD3DProj);
  m_kD3DViewport = MakeViewport(port);
  m_kCachedPort = port;
  m_pkDevice->SetViewport(m_kD3DViewport);
  if (m_spRenderState != nullptr) m_spRenderState->SetCameraNearAndFar(1.0f, 10000.0f);
  m_kCachedFrustum = NiViewFrustum(-0.5f + 1.0f / (2.0f * w), 0.5f + 1.0f / (2.0f * w),
                                   0.5f - 1.0f / (2.0f * h), -0.5f - 1.0f / (2.0f * h), 1.0f, 10000.0f, true);
}

void NiDX9Renderer::Do_GetCameraData(NiPoint3& location, NiPoint3& direction, NiPoint3& up, NiPoint3& right,
                                     NiViewFrustum& frustum, NiRect<float>& viewport) const {
  right = NiPoint3(m_kInvView.m[0][0], m_kInvView.m[0][1], m_kInvView.m[0][2]);
  up = NiPoint3(m_kInvView.m[1][0], m_kInvView.m[1][1], m_kInvView.m[1][2]);
  direction = NiPoint3(m_kInvView.m[2][0], m_kInvView.m[2][1], m_kInvView.m[2][2]);
  location = NiPoint3(m_kInvView.m[3][0], m_kInvView.m[3][1], m_kInvView.m[3][2]);
  frustum = m_kCachedFrustum;
  viewport = m_kCachedPort;
}

void NiDX9Renderer::SetBackgroundColor(const NiColor& colour) {
  const auto byte = [](float v) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(v * 255.0f)) & 0xFF;
  };
  m_uiBackground = 0xFF000000u | byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
}

void NiDX9Renderer::SetBackgroundColor(const NiColor& colour, float alpha) {
  const auto byte = [](float v) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(v * 255.0f)) & 0xFF;
  };
  m_uiBackground = static_cast<std::uint32_t>(static_cast<std::int32_t>(alpha * 255.0f)) << 24 |
                   byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
}

NiColor NiDX9Renderer::GetBackgroundColor() const {
  constexpr float kScale = 0.003921569f;
  return NiColor(static_cast<float>((m_uiBackground >> 16) & 0xFF) * kScale,
                 static_cast<float>((m_uiBackground >> 8) & 0xFF) * kScale,
                 static_cast<float>(m_uiBackground & 0xFF) * kScale);
}

bool NiDX9Renderer::GetLeftRightSwap() const {
  return m_spRenderState != nullptr && m_spRenderState->GetLeftRightSwap();
}

bool NiDX9Renderer::SetLeftRightSwap(bool swap) {
  if (m_spRenderState != nullptr) m_spRenderState->SetLeftRightSwap(swap);
  return true;
}

float NiDX9Renderer::GetMaxFogValue() const {
  return m_spRenderState != nullptr ? m_spRenderState->GetMaxFogValue() : 1.0f;
}

void NiDX9Renderer::SetMaxFogValue(float value) {
  if (m_spRenderState != nullptr) m_spRenderState->SetMaxFogValue(value);
}

bool NiDX9Renderer::SetDefaultRenderStates() {
  if (m_spRenderState == nullptr) return false;
  m_spRenderState->ResetToDefaults();
  return true;
}

// --- Render-target groups -------------------------------------------------------------------------------

bool NiDX9Renderer::Do_BeginUsingRenderTargetGroup(NiRenderTargetGroup* group, std::uint32_t clearMode) {
  if (m_pkDevice == nullptr || group == nullptr) return false;
  for (std::uint32_t index = 1; index < 4; ++index) NiDX92DBufferData::UnbindRenderTarget(*m_pkDevice, index);
  bool bound = true;
  for (std::uint32_t index = 0; index < group->GetBufferCount() && bound; ++index) {
    auto* data = dynamic_cast<NiDX92DBufferData*>(group->GetBufferRendererData(index));
    if (data != nullptr && !data->BindRenderTarget(*m_pkDevice, index)) bound = false;
  }
  if (bound) {
    auto* depth = dynamic_cast<NiDX9DepthStencilBufferData*>(group->GetDepthStencilBufferRendererData());
    bound = depth != nullptr ? depth->BindDepthStencil(*m_pkDevice)
                             : NiDX92DBufferData::UnbindDepthStencil(*m_pkDevice);
  }
  if (!bound) {
    // Fall back to the default group once; the default group itself has
    // nothing to fall back to.
    if (group != m_spDefaultGroup && m_spDefaultGroup != nullptr) {
      Do_BeginUsingRenderTargetGroup(m_spDefaultGroup, clearMode);
    }
    return false;
  }
  m_pkCurrentGroup = group;
  m_pkOnscreenGroup =
      dynamic_cast<NiDX9OnscreenBufferData*>(group->GetBufferRendererData(0)) != nullptr ? group : nullptr;
  Do_ClearBuffer(nullptr, clearMode);
  return true;
}

bool NiDX9Renderer::Do_EndUsingRenderTargetGroup() {
  if (m_pkCurrentGroup != nullptr) {
    for (std::uint32_t index = 0; index < m_pkCurrentGroup->GetBufferCount(); ++index) {
      auto* data = dynamic_cast<NiDX92DBufferData*>(m_pkCurrentGroup->GetBufferRendererData(index));
      if (data == nullptr || !data->CanDisplayFrame()) continue;
      if (std::find(m_kDisplayList.begin(), m_kDisplayList.end(), NiDX92DBufferDataPtr(data)) ==
          m_kDisplayList.end())
        m_kDisplayList.insert(m_kDisplayList.begin(), data);
    }
  }
  m_pkCurrentGroup = nullptr;
  m_pkOnscreenGroup = nullptr;
  return true;
}

bool NiDX9Renderer::ValidateRenderTargetGroup(NiRenderTargetGroup* group) const {
  if (group == nullptr || m_pkDevice == nullptr) return false;
  if (group->GetBufferCount() > GetMaxBuffersPerRenderTargetGroup()) return false;
  for (std::uint32_t i = 0; i < group->GetBufferCount(); ++i) {
    const auto* data = dynamic_cast<const NiDX92DBufferData*>(group->GetBufferRendererData(i));
    if (data == nullptr || data->GetSurface() == nullptr) return false;
    const NiPixelFormat* format = data->GetPixelFormat();
    for (std::uint32_t j = 0; j < i; ++j) {
      const auto* earlier = dynamic_cast<const NiDX92DBufferData*>(group->GetBufferRendererData(j));
      NiDX9SurfaceDesc desc;
      if (earlier == nullptr || dx9::Failed(m_pkDevice->GetSurfaceDesc(earlier->GetSurface(), desc)))
        return false;
      if (desc.m_uiMultiSampleType != dx9::MULTISAMPLE_NONE) return false;
      if (group->GetWidth(i) != desc.m_uiWidth || group->GetHeight(i) != desc.m_uiHeight) return false;
      if (!GetIndependentBufferBitDepths()) {
        const std::int32_t bits =
            desc.m_uiFormat < 118 ? NiDX9SystemDesc::GetBitsPerPixel(desc.m_uiFormat) : 0;
        if (format == nullptr || bits != static_cast<std::int32_t>(format->GetBitsPerPixel())) return false;
      }
    }
  }
  if (NiDepthStencilBuffer* depth = group->GetDepthStencilBuffer()) {
    for (std::uint32_t i = 0; i < group->GetBufferCount(); ++i) {
      if (!IsDepthBufferCompatible(group->GetBuffer(i), depth)) return false;
    }
  }
  if (const auto* depth =
          dynamic_cast<const NiDX9DepthStencilBufferData*>(group->GetDepthStencilBufferRendererData()))
    return depth->GetSurface() != nullptr;
  return true;
}

bool NiDX9Renderer::IsDepthBufferCompatible(const Ni2DBuffer* buffer,
                                            const NiDepthStencilBuffer* depth) const {
  if (buffer == nullptr) return false;
  if (depth == nullptr) return true;
  if (depth->GetWidth() < buffer->GetWidth() || depth->GetHeight() < buffer->GetHeight()) return false;
  const auto* colourData = dynamic_cast<const NiDX92DBufferData*>(buffer->GetRendererData());
  const auto* depthData = dynamic_cast<const NiDX92DBufferData*>(depth->GetRendererData());
  if (colourData == nullptr || depthData == nullptr || m_pkDevice == nullptr) return false;
  NiDX9SurfaceDesc colourDesc;
  NiDX9SurfaceDesc depthDesc;
  if (dx9::Failed(m_pkDevice->GetSurfaceDesc(colourData->GetSurface(), colourDesc)) ||
      dx9::Failed(m_pkDevice->GetSurfaceDesc(depthData->GetSurface(), depthDesc)))
    return false;
  if (colourDesc.m_uiMultiSampleType != depthDesc.m_uiMultiSampleType ||
      colourDesc.m_uiMultiSampleQuality != depthDesc.m_uiMultiSampleQuality)
    return false;
  return !dx9::Failed(GetDirect3D()->CheckDepthStencilMatch(m_uiAdapter, m_uiDevType, m_uiAdapterFormat,
                                                            colourDesc.m_uiFormat, depthDesc.m_uiFormat));
}

NiDepthStencilBuffer* NiDX9Renderer::GetDefaultDepthStencilBuffer() const {
  return m_spDefaultGroup != nullptr ? m_spDefaultGroup->GetDepthStencilBuffer() : nullptr;
}

Ni2DBuffer* NiDX9Renderer::GetDefaultBackBuffer() const {
  return m_spDefaultGroup != nullptr ? m_spDefaultGroup->GetBuffer(0) : nullptr;
}

const NiPixelFormat* NiDX9Renderer::FindClosestDepthStencilFormat(const NiPixelFormat* colourFormat,
                                                                  std::uint32_t depthBits,
                                                                  std::uint32_t stencilBits) const {
  const auto* back =
      m_spDefaultGroup != nullptr
          ? dynamic_cast<const NiDX9ImplicitBufferData*>(m_spDefaultGroup->GetBufferRendererData(0))
          : nullptr;
  if (back == nullptr || m_pkDeviceDesc == nullptr || colourFormat == nullptr) return nullptr;
  const std::uint32_t backFormat = m_kPresentParams.m_uiBackBufferFormat;
  if (stencilBits == 1) {
    depthBits = depthBits <= 16 ? 15 : 24;
  } else if (stencilBits > 1) {
    depthBits = 24;
    stencilBits = 8;
  }
  const std::uint32_t format = m_pkDeviceDesc->GetClosestDepthStencil(
      backFormat, NiDX9PixelFormat::GetD3DFormat(*colourFormat), depthBits, stencilBits);
  if (format == 0) return nullptr;
  auto& cached = m_kDepthStencilFormats[format];
  if (cached == nullptr) cached = std::make_unique<NiPixelFormat>(NiDX9PixelFormat::FromD3DFormat(format));
  return cached.get();
}

bool NiDX9Renderer::CreateDepthStencilRendererData(NiDepthStencilBuffer& buffer, const NiPixelFormat* format,
                                                   std::uint16_t multiSample) {
  return NiDX9AdditionalDepthStencilBufferData::Create(*this, buffer, format, multiSample) != nullptr;
}

bool NiDX9Renderer::CreateRenderedTextureRendererData(NiRenderedTexture& texture, std::uint8_t) {
  return NiDX9RenderedTextureData::Create(texture, *this) != nullptr;
}

bool NiDX9Renderer::CreateRenderedCubeMapRendererData(NiRenderedCubeMap& cubeMap) {
  return NiDX9RenderedCubeMapData::Create(cubeMap, *this) != nullptr;
}

bool NiDX9Renderer::CreateDynamicTextureRendererData(NiDynamicTexture& texture) {
  return NiDX9DynamicTextureData::Create(texture, *this) != nullptr;
}

void* NiDX9Renderer::LockDynamicTexture(NiDynamicTexture& texture, std::uint32_t& pitch) {
  auto* data = dynamic_cast<NiDX9DynamicTextureData*>(texture.GetRendererData());
  pitch = 0;
  return data != nullptr ? data->Lock(pitch) : nullptr;
}

bool NiDX9Renderer::UnLockDynamicTexture(NiDynamicTexture& texture) {
  auto* data = dynamic_cast<NiDX9DynamicTextureData*>(texture.GetRendererData());
  return data != nullptr && data->UnLock();
}

bool NiDX9Renderer::RenderObject(NiRenderObject* object) {
  if (object == nullptr || m_pkDevice == nullptr || m_spRenderState == nullptr) return false;
  const NiSphereBound& bound = object->GetWorldBound();
  NiPoint3 location;
  NiPoint3 direction;
  NiPoint3 up;
  NiPoint3 right;
  NiViewFrustum frustum;
  NiRect<float> port;
  Do_GetCameraData(location, direction, up, right, frustum, port);
  const NiPoint3 offset(bound.m_kCenter.x - location.x, bound.m_kCenter.y - location.y,
                        bound.m_kCenter.z - location.z);
  const float depth = Dot(offset, direction);
  if (depth <= frustum.m_fNear || frustum.m_fRight == frustum.m_fLeft || frustum.m_fTop == frustum.m_fBottom)
    return false;
  // The object's place in the frustum as fractions of the viewport, then
  // pixels: a marker square whose colour comes from the place.
  const float u = (Dot(offset, right) / depth - frustum.m_fLeft) / (frustum.m_fRight - frustum.m_fLeft);
  const float v = (frustum.m_fTop - Dot(offset, up) / depth) / (frustum.m_fTop - frustum.m_fBottom);
  const float x = static_cast<float>(m_kD3DViewport.m_uiX) + u * static_cast<float>(m_kD3DViewport.m_uiWidth);
  const float y =
      static_cast<float>(m_kD3DViewport.m_uiY) + v * static_cast<float>(m_kD3DViewport.m_uiHeight);
  const float half = std::max(1.0f, bound.m_fRadius / depth / (frustum.m_fRight - frustum.m_fLeft) *
                                        static_cast<float>(m_kD3DViewport.m_uiWidth));
  const float place = std::clamp(
      bound.m_kCenter.x * 7.0f + bound.m_kCenter.y * 13.0f + bound.m_kCenter.z * 3.0f, -1.0e6f, 1.0e6f);
  const auto hue = static_cast<std::uint32_t>(static_cast<std::int32_t>(place));
  const std::uint32_t colour =
      0xFF000000u | (96 + (hue * 53) % 160) << 16 | (96 + (hue * 97) % 160) << 8 | (96 + (hue * 31) % 160);
  const float z = std::clamp(depth / frustum.m_fFar, 0.0f, 1.0f);
  const MarkerVertex quad[4] = {{x - half, y - half, z, 1.0f, colour},
                                {x + half, y - half, z, 1.0f, colour},
                                {x - half, y + half, z, 1.0f, colour},
                                {x + half, y + half, z, 1.0f, colour}};
  m_spRenderState->SetRenderState(dx9::RS_CULLMODE, dx9::CULL_NONE);
  m_spRenderState->SetRenderState(dx9::RS_LIGHTING, 0);
  m_spRenderState->SetTextureStageState(0, dx9::TSS_COLOROP, 3);
  m_spRenderState->SetTextureStageState(0, dx9::TSS_ALPHAOP, 3);
  m_spRenderState->SetTexture(0, nullptr);
  m_spRenderState->SetFVF(dx9::FVF_XYZRHW | dx9::FVF_DIFFUSE);
  return !dx9::Failed(m_pkDevice->DrawPrimitiveUP(dx9::PT_TRIANGLESTRIP, 2, quad, sizeof(MarkerVertex)));
}
