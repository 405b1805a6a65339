#include "engine/renderers/dx9/win32/NiDX9Win32Device.h"

#include <windows.h>
#include <d3dx9.h>

#include <cstdio>

namespace {

IDirect3DBaseTexture9* Base(NiDX9Handle handle) { return static_cast<IDirect3DBaseTexture9*>(handle); }

void FromD3D(const D3DSURFACE_DESC& in, NiDX9SurfaceDesc& out) {
  out.m_uiFormat = static_cast<std::uint32_t>(in.Format);
  out.m_uiType = static_cast<std::uint32_t>(in.Type);
  out.m_uiUsage = in.Usage;
  out.m_uiPool = static_cast<std::uint32_t>(in.Pool);
  out.m_uiMultiSampleType = static_cast<std::uint32_t>(in.MultiSampleType);
  out.m_uiMultiSampleQuality = in.MultiSampleQuality;
  out.m_uiWidth = in.Width;
  out.m_uiHeight = in.Height;
}

// The D3DX 9 image loaders, resolved from the newest D3DX 9 library the
// system has; a missing library leaves them null and the calls fail.
struct D3DXImageCalls {
  using GetInfo = HRESULT(WINAPI*)(LPCVOID, UINT, D3DXIMAGE_INFO*);
  using MakeTexture = HRESULT(WINAPI*)(IDirect3DDevice9*, LPCVOID, UINT, IDirect3DTexture9**);
  using MakeCube = HRESULT(WINAPI*)(IDirect3DDevice9*, LPCVOID, UINT, IDirect3DCubeTexture9**);
  using MakeVolume = HRESULT(WINAPI*)(IDirect3DDevice9*, LPCVOID, UINT, IDirect3DVolumeTexture9**);
  GetInfo m_pfnGetInfo = nullptr;
  MakeTexture m_pfnTexture = nullptr;
  MakeCube m_pfnCube = nullptr;
  MakeVolume m_pfnVolume = nullptr;
};

template <typename Function>
Function Resolve(HMODULE module, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

const D3DXImageCalls& ImageCalls() {
  static const D3DXImageCalls calls = [] {
    D3DXImageCalls found;
    for (int version = 43; version >= 24; --version) {
      char name[16];
      std::snprintf(name, sizeof(name), "d3dx9_%d.dll", version);
      HMODULE module = LoadLibraryA(name);
      if (module == nullptr) continue;
      found.m_pfnGetInfo = Resolve<D3DXImageCalls::GetInfo>(module, "D3DXGetImageInfoFromFileInMemory");
      found.m_pfnTexture = Resolve<D3DXImageCalls::MakeTexture>(module, "D3DXCreateTextureFromFileInMemory");
      found.m_pfnCube = Resolve<D3DXImageCalls::MakeCube>(module, "D3DXCreateCubeTextureFromFileInMemory");
      found.m_pfnVolume =
          Resolve<D3DXImageCalls::MakeVolume>(module, "D3DXCreateVolumeTextureFromFileInMemory");
      if (found.m_pfnGetInfo != nullptr && found.m_pfnTexture != nullptr && found.m_pfnCube != nullptr &&
          found.m_pfnVolume != nullptr)
        break;
      found = D3DXImageCalls{};
      FreeLibrary(module);
    }
    return found;
  }();
  return calls;
}

}  // namespace

NiDX9Win32Device::~NiDX9Win32Device() {
  if (m_pkDevice != nullptr) m_pkDevice->Release();
}

void NiDX9Win32Device::FromD3D(const D3DCAPS9& in, NiDX9Caps& out) {
  out.m_uiDeviceType = static_cast<std::uint32_t>(in.DeviceType);
  out.m_uiAdapterOrdinal = in.AdapterOrdinal;
  out.m_uiCaps2 = in.Caps2;
  out.m_uiPresentationIntervals = in.PresentationIntervals;
  out.m_uiPrimitiveMiscCaps = in.PrimitiveMiscCaps;
  out.m_uiRasterCaps = in.RasterCaps;
  out.m_uiTextureCaps = in.TextureCaps;
  out.m_uiTextureFilterCaps = in.TextureFilterCaps;
  out.m_uiMaxTextureWidth = in.MaxTextureWidth;
  out.m_uiMaxTextureHeight = in.MaxTextureHeight;
  out.m_uiMaxTextureAspectRatio = in.MaxTextureAspectRatio;
  out.m_uiMaxAnisotropy = in.MaxAnisotropy;
  out.m_uiMaxTextureBlendStages = in.MaxTextureBlendStages;
  out.m_uiMaxSimultaneousTextures = in.MaxSimultaneousTextures;
  out.m_uiMaxVertexBlendMatrices = in.MaxVertexBlendMatrices;
  out.m_uiMaxStreams = in.MaxStreams;
  out.m_uiVertexShaderVersion = in.VertexShaderVersion;
  out.m_uiPixelShaderVersion = in.PixelShaderVersion;
  out.m_uiNumSimultaneousRTs = in.NumSimultaneousRTs;
}

void NiDX9Win32Device::ToD3D(const NiDX9PresentParams& in, D3DPRESENT_PARAMETERS& out) {
  out = {};
  out.BackBufferWidth = in.m_uiBackBufferWidth;
  out.BackBufferHeight = in.m_uiBackBufferHeight;
  out.BackBufferFormat = static_cast<D3DFORMAT>(in.m_uiBackBufferFormat);
  out.BackBufferCount = in.m_uiBackBufferCount;
  out.MultiSampleType = static_cast<D3DMULTISAMPLE_TYPE>(in.m_uiMultiSampleType);
  out.MultiSampleQuality = in.m_uiMultiSampleQuality;
  out.SwapEffect = static_cast<D3DSWAPEFFECT>(in.m_uiSwapEffect);
  out.hDeviceWindow = static_cast<HWND>(in.m_pkDeviceWindow);
  out.Windowed = in.m_bWindowed ? TRUE : FALSE;
  out.EnableAutoDepthStencil = in.m_bEnableAutoDepthStencil ? TRUE : FALSE;
  out.AutoDepthStencilFormat = static_cast<D3DFORMAT>(in.m_uiAutoDepthStencilFormat);
  out.Flags = in.m_uiFlags;
  out.FullScreen_RefreshRateInHz = in.m_uiFullScreenRefreshRate;
  out.PresentationInterval = in.m_uiPresentationInterval;
}

void NiDX9Win32Device::FromD3D(const D3DPRESENT_PARAMETERS& in, NiDX9PresentParams& out) {
  out.m_uiBackBufferWidth = in.BackBufferWidth;
  out.m_uiBackBufferHeight = in.BackBufferHeight;
  out.m_uiBackBufferFormat = static_cast<std::uint32_t>(in.BackBufferFormat);
  out.m_uiBackBufferCount = in.BackBufferCount;
  out.m_uiMultiSampleType = static_cast<std::uint32_t>(in.MultiSampleType);
  out.m_uiMultiSampleQuality = in.MultiSampleQuality;
  out.m_uiSwapEffect = static_cast<std::uint32_t>(in.SwapEffect);
  out.m_pkDeviceWindow = in.hDeviceWindow;
  out.m_bWindowed = in.Windowed != FALSE;
  out.m_bEnableAutoDepthStencil = in.EnableAutoDepthStencil != FALSE;
  out.m_uiAutoDepthStencilFormat = static_cast<std::uint32_t>(in.AutoDepthStencilFormat);
  out.m_uiFlags = in.Flags;
  out.m_uiFullScreenRefreshRate = in.FullScreen_RefreshRateInHz;
  out.m_uiPresentationInterval = in.PresentationInterval;
}

std::int32_t NiDX9Win32Device::GetDeviceCaps(NiDX9Caps& caps) {
  D3DCAPS9 d3dCaps = {};
  const HRESULT result = m_pkDevice->GetDeviceCaps(&d3dCaps);
  if (SUCCEEDED(result)) FromD3D(d3dCaps, caps);
  return result;
}

std::int32_t NiDX9Win32Device::TestCooperativeLevel() { return m_pkDevice->TestCooperativeLevel(); }

std::int32_t NiDX9Win32Device::Reset(NiDX9PresentParams& params) {
  D3DPRESENT_PARAMETERS d3dParams;
  ToD3D(params, d3dParams);
  const HRESULT result = m_pkDevice->Reset(&d3dParams);
  FromD3D(d3dParams, params);
  return result;
}

std::int32_t NiDX9Win32Device::BeginScene() { return m_pkDevice->BeginScene(); }
std::int32_t NiDX9Win32Device::EndScene() { return m_pkDevice->EndScene(); }
std::int32_t NiDX9Win32Device::Present() { return m_pkDevice->Present(nullptr, nullptr, nullptr, nullptr); }

std::int32_t NiDX9Win32Device::Clear(std::uint32_t count, const NiDX9Rect* rects, std::uint32_t flags,
                                     std::uint32_t colour, float z, std::uint32_t stencil) {
  static_assert(sizeof(NiDX9Rect) == sizeof(D3DRECT));
  return m_pkDevice->Clear(count, reinterpret_cast<const D3DRECT*>(rects), flags, colour, z, stencil);
}

std::int32_t NiDX9Win32Device::SetViewport(const NiDX9Viewport& viewport) {
  D3DVIEWPORT9 d3dViewport = {viewport.m_uiX,      viewport.m_uiY,   viewport.m_uiWidth,
                              viewport.m_uiHeight, viewport.m_fMinZ, viewport.m_fMaxZ};
  return m_pkDevice->SetViewport(&d3dViewport);
}

std::int32_t NiDX9Win32Device::SetTransform(std::uint32_t state, const NiDX9Matrix& matrix) {
  static_assert(sizeof(NiDX9Matrix) == sizeof(D3DMATRIX));
  return m_pkDevice->SetTransform(static_cast<D3DTRANSFORMSTATETYPE>(state),
                                  reinterpret_cast<const D3DMATRIX*>(&matrix));
}

std::int32_t NiDX9Win32Device::DrawPrimitiveUP(std::uint32_t type, std::uint32_t count, const void* vertices,
                                               std::uint32_t stride) {
  return m_pkDevice->DrawPrimitiveUP(static_cast<D3DPRIMITIVETYPE>(type), count, vertices, stride);
}

std::int32_t NiDX9Win32Device::SetRenderState(std::uint32_t state, std::uint32_t value) {
  return m_pkDevice->SetRenderState(static_cast<D3DRENDERSTATETYPE>(state), value);
}

std::int32_t NiDX9Win32Device::SetTextureStageState(std::uint32_t stage, std::uint32_t state,
                                                    std::uint32_t value) {
  return m_pkDevice->SetTextureStageState(stage, static_cast<D3DTEXTURESTAGESTATETYPE>(state), value);
}

std::int32_t NiDX9Win32Device::SetSamplerState(std::uint32_t sampler, std::uint32_t state,
                                               std::uint32_t value) {
  return m_pkDevice->SetSamplerState(sampler, static_cast<D3DSAMPLERSTATETYPE>(state), value);
}

std::int32_t NiDX9Win32Device::SetTexture(std::uint32_t sampler, NiDX9Handle texture) {
  return m_pkDevice->SetTexture(sampler, Base(texture));
}

std::int32_t NiDX9Win32Device::SetVertexShader(NiDX9Handle shader) {
  return m_pkDevice->SetVertexShader(static_cast<IDirect3DVertexShader9*>(shader));
}

std::int32_t NiDX9Win32Device::SetPixelShader(NiDX9Handle shader) {
  return m_pkDevice->SetPixelShader(static_cast<IDirect3DPixelShader9*>(shader));
}

std::int32_t NiDX9Win32Device::SetVertexDeclaration(NiDX9Handle declaration) {
  return m_pkDevice->SetVertexDeclaration(static_cast<IDirect3DVertexDeclaration9*>(declaration));
}

std::int32_t NiDX9Win32Device::SetFVF(std::uint32_t fvf) { return m_pkDevice->SetFVF(fvf); }

std::int32_t NiDX9Win32Device::GetRenderTarget(std::uint32_t index, NiDX9Handle& surface) {
  IDirect3DSurface9* out = nullptr;
  const HRESULT result = m_pkDevice->GetRenderTarget(index, &out);
  surface = out;
  return result;
}

std::int32_t NiDX9Win32Device::SetRenderTarget(std::uint32_t index, NiDX9Handle surface) {
  return m_pkDevice->SetRenderTarget(index, static_cast<IDirect3DSurface9*>(surface));
}

std::int32_t NiDX9Win32Device::GetDepthStencilSurface(NiDX9Handle& surface) {
  IDirect3DSurface9* out = nullptr;
  const HRESULT result = m_pkDevice->GetDepthStencilSurface(&out);
  surface = out;
  return result;
}

std::int32_t NiDX9Win32Device::SetDepthStencilSurface(NiDX9Handle surface) {
  return m_pkDevice->SetDepthStencilSurface(static_cast<IDirect3DSurface9*>(surface));
}

std::int32_t NiDX9Win32Device::GetSurfaceDesc(NiDX9Handle surface, NiDX9SurfaceDesc& desc) {
  if (surface == nullptr) return D3DERR_INVALIDCALL;
  D3DSURFACE_DESC d3dDesc = {};
  const HRESULT result = static_cast<IDirect3DSurface9*>(surface)->GetDesc(&d3dDesc);
  if (SUCCEEDED(result)) ::FromD3D(d3dDesc, desc);
  return result;
}

std::int32_t NiDX9Win32Device::CreateDepthStencilSurface(std::uint32_t width, std::uint32_t height,
                                                         std::uint32_t format, std::uint32_t multiSample,
                                                         std::uint32_t quality, NiDX9Handle& surface) {
  IDirect3DSurface9* out = nullptr;
  const HRESULT result = m_pkDevice->CreateDepthStencilSurface(width, height, static_cast<D3DFORMAT>(format),
                                                               static_cast<D3DMULTISAMPLE_TYPE>(multiSample),
                                                               quality, FALSE, &out, nullptr);
  surface = out;
  return result;
}

std::int32_t NiDX9Win32Device::CreateVertexBuffer(std::uint32_t length, std::uint32_t usage,
                                                  std::uint32_t fvf, std::uint32_t pool,
                                                  NiDX9Handle& buffer) {
  IDirect3DVertexBuffer9* out = nullptr;
  const HRESULT result =
      m_pkDevice->CreateVertexBuffer(length, usage, fvf, static_cast<D3DPOOL>(pool), &out, nullptr);
  buffer = out;
  return result;
}

std::int32_t NiDX9Win32Device::CreateIndexBuffer(std::uint32_t length, std::uint32_t usage,
                                                 std::uint32_t format, std::uint32_t pool,
                                                 NiDX9Handle& buffer) {
  IDirect3DIndexBuffer9* out = nullptr;
  const HRESULT result = m_pkDevice->CreateIndexBuffer(length, usage, static_cast<D3DFORMAT>(format),
                                                       static_cast<D3DPOOL>(pool), &out, nullptr);
  buffer = out;
  return result;
}

std::int32_t NiDX9Win32Device::LockVertexBuffer(NiDX9Handle buffer, std::uint32_t flags, void*& data) {
  data = nullptr;
  return static_cast<IDirect3DVertexBuffer9*>(buffer)->Lock(0, 0, &data, flags);
}

std::int32_t NiDX9Win32Device::UnlockVertexBuffer(NiDX9Handle buffer) {
  return static_cast<IDirect3DVertexBuffer9*>(buffer)->Unlock();
}

std::int32_t NiDX9Win32Device::LockIndexBuffer(NiDX9Handle buffer, std::uint32_t flags, void*& data) {
  data = nullptr;
  return static_cast<IDirect3DIndexBuffer9*>(buffer)->Lock(0, 0, &data, flags);
}

std::int32_t NiDX9Win32Device::UnlockIndexBuffer(NiDX9Handle buffer) {
  return static_cast<IDirect3DIndexBuffer9*>(buffer)->Unlock();
}

std::int32_t NiDX9Win32Device::CreateTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels,
                                             std::uint32_t usage, std::uint32_t format, std::uint32_t pool,
                                             NiDX9Handle& texture) {
  IDirect3DTexture9* out = nullptr;
  const HRESULT result =
      m_pkDevice->CreateTexture(width, height, levels, usage, static_cast<D3DFORMAT>(format),
                                static_cast<D3DPOOL>(pool), &out, nullptr);
  texture = out != nullptr ? static_cast<IDirect3DBaseTexture9*>(out) : nullptr;
  return result;
}

std::int32_t NiDX9Win32Device::CreateCubeTexture(std::uint32_t edge, std::uint32_t levels,
                                                 std::uint32_t usage, std::uint32_t format,
                                                 std::uint32_t pool, NiDX9Handle& texture) {
  IDirect3DCubeTexture9* out = nullptr;
  const HRESULT result = m_pkDevice->CreateCubeTexture(edge, levels, usage, static_cast<D3DFORMAT>(format),
                                                       static_cast<D3DPOOL>(pool), &out, nullptr);
  texture = out != nullptr ? static_cast<IDirect3DBaseTexture9*>(out) : nullptr;
  return result;
}

std::uint32_t NiDX9Win32Device::GetResourceType(NiDX9Handle texture) {
  return texture != nullptr ? static_cast<std::uint32_t>(Base(texture)->GetType()) : 0u;
}

std::uint32_t NiDX9Win32Device::GetLevelCount(NiDX9Handle texture) {
  return texture != nullptr ? Base(texture)->GetLevelCount() : 0u;
}

std::int32_t NiDX9Win32Device::GetLevelDesc(NiDX9Handle texture, std::uint32_t level,
                                            NiDX9SurfaceDesc& desc) {
  D3DSURFACE_DESC d3dDesc = {};
  HRESULT result = D3DERR_INVALIDCALL;
  switch (GetResourceType(texture)) {
    case D3DRTYPE_TEXTURE:
      result = static_cast<IDirect3DTexture9*>(Base(texture))->GetLevelDesc(level, &d3dDesc);
      break;
    case D3DRTYPE_CUBETEXTURE:
      result = static_cast<IDirect3DCubeTexture9*>(Base(texture))->GetLevelDesc(level, &d3dDesc);
      break;
    default:
      break;
  }
  if (SUCCEEDED(result)) ::FromD3D(d3dDesc, desc);
  return result;
}

std::int32_t NiDX9Win32Device::GetSurfaceLevel(NiDX9Handle texture, std::uint32_t face, std::uint32_t level,
                                               NiDX9Handle& surface) {
  IDirect3DSurface9* out = nullptr;
  HRESULT result = D3DERR_INVALIDCALL;
  switch (GetResourceType(texture)) {
    case D3DRTYPE_TEXTURE:
      result = static_cast<IDirect3DTexture9*>(Base(texture))->GetSurfaceLevel(level, &out);
      break;
    case D3DRTYPE_CUBETEXTURE:
      result = static_cast<IDirect3DCubeTexture9*>(Base(texture))
                   ->GetCubeMapSurface(static_cast<D3DCUBEMAP_FACES>(face), level, &out);
      break;
    default:
      break;
  }
  surface = out;
  return result;
}

std::int32_t NiDX9Win32Device::LockRect(NiDX9Handle texture, std::uint32_t face, std::uint32_t level,
                                        NiDX9LockedRect& locked, std::uint32_t flags) {
  D3DLOCKED_RECT rect = {};
  HRESULT result = D3DERR_INVALIDCALL;
  switch (GetResourceType(texture)) {
    case D3DRTYPE_TEXTURE:
      result = static_cast<IDirect3DTexture9*>(Base(texture))->LockRect(level, &rect, nullptr, flags);
      break;
    case D3DRTYPE_CUBETEXTURE:
      result = static_cast<IDirect3DCubeTexture9*>(Base(texture))
                   ->LockRect(static_cast<D3DCUBEMAP_FACES>(face), level, &rect, nullptr, flags);
      break;
    default:
      break;
  }
  locked.m_iPitch = rect.Pitch;
  locked.m_pvBits = rect.pBits;
  return result;
}

std::int32_t NiDX9Win32Device::UnlockRect(NiDX9Handle texture, std::uint32_t face, std::uint32_t level) {
  switch (GetResourceType(texture)) {
    case D3DRTYPE_TEXTURE:
      return static_cast<IDirect3DTexture9*>(Base(texture))->UnlockRect(level);
    case D3DRTYPE_CUBETEXTURE:
      return static_cast<IDirect3DCubeTexture9*>(Base(texture))
          ->UnlockRect(static_cast<D3DCUBEMAP_FACES>(face), level);
    default:
      return D3DERR_INVALIDCALL;
  }
}

std::int32_t NiDX9Win32Device::UpdateTexture(NiDX9Handle source, NiDX9Handle destination) {
  return m_pkDevice->UpdateTexture(Base(source), Base(destination));
}

std::int32_t NiDX9Win32Device::GetImageInfoFromFileInMemory(const void* data, std::uint32_t size,
                                                            NiDX9ImageInfo& info) {
  const D3DXImageCalls& calls = ImageCalls();
  if (calls.m_pfnGetInfo == nullptr || data == nullptr) return D3DERR_NOTAVAILABLE;
  D3DXIMAGE_INFO read = {};
  const HRESULT result = calls.m_pfnGetInfo(data, size, &read);
  if (FAILED(result)) return result;
  info.m_uiWidth = read.Width;
  info.m_uiHeight = read.Height;
  info.m_uiDepth = read.Depth;
  info.m_uiMipLevels = read.MipLevels;
  info.m_uiFormat = static_cast<std::uint32_t>(read.Format);
  info.m_uiResourceType = static_cast<std::uint32_t>(read.ResourceType);
  return result;
}

std::int32_t NiDX9Win32Device::CreateTextureFromFileInMemory(const void* data, std::uint32_t size,
                                                             std::uint32_t resourceType,
                                                             NiDX9Handle& texture) {
  texture = nullptr;
  const D3DXImageCalls& calls = ImageCalls();
  if (calls.m_pfnGetInfo == nullptr || data == nullptr) return D3DERR_NOTAVAILABLE;
  HRESULT result = D3DERR_INVALIDCALL;
  switch (resourceType) {
    case D3DRTYPE_TEXTURE: {
      IDirect3DTexture9* made = nullptr;
      result = calls.m_pfnTexture(m_pkDevice, data, size, &made);
      texture = made;
      break;
    }
    case D3DRTYPE_CUBETEXTURE: {
      IDirect3DCubeTexture9* made = nullptr;
      result = calls.m_pfnCube(m_pkDevice, data, size, &made);
      texture = made;
      break;
    }
    case D3DRTYPE_VOLUMETEXTURE: {
      IDirect3DVolumeTexture9* made = nullptr;
      result = calls.m_pfnVolume(m_pkDevice, data, size, &made);
      texture = made;
      break;
    }
    default:
      break;
  }
  if (FAILED(result)) texture = nullptr;
  return result;
}

void NiDX9Win32Device::AddRef(NiDX9Handle object) {
  if (object != nullptr) static_cast<IUnknown*>(object)->AddRef();
}

void NiDX9Win32Device::Release(NiDX9Handle object) {
  if (object != nullptr) static_cast<IUnknown*>(object)->Release();
}
