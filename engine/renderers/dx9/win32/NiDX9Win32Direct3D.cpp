#include "engine/renderers/dx9/win32/NiDX9Win32Direct3D.h"

#include "engine/renderers/dx9/win32/NiDX9Win32Device.h"

NiDX9Direct3D* NiDX9Direct3D::CreatePlatform() { return NiDX9Win32Direct3D::Load(); }

NiDX9Win32Direct3D* NiDX9Win32Direct3D::Load() {
  HMODULE module = LoadLibraryA("D3D9.DLL");
  if (module == nullptr) return nullptr;
  using CreateFunction = IDirect3D9*(WINAPI*)(UINT);
  const auto create =
      reinterpret_cast<CreateFunction>(reinterpret_cast<void*>(GetProcAddress(module, "Direct3DCreate9")));
  IDirect3D9* d3d = create != nullptr ? create(32) : nullptr;
  if (d3d == nullptr) {
    FreeLibrary(module);
    return nullptr;
  }
  return new NiDX9Win32Direct3D(module, d3d);
}

NiDX9Win32Direct3D::~NiDX9Win32Direct3D() {
  if (m_pkD3D != nullptr) m_pkD3D->Release();
  if (m_hModule != nullptr) FreeLibrary(m_hModule);
}

std::uint32_t NiDX9Win32Direct3D::GetAdapterCount() { return m_pkD3D->GetAdapterCount(); }

std::int32_t NiDX9Win32Direct3D::GetAdapterIdentifier(std::uint32_t adapter, std::string& description,
                                                      std::string& driver) {
  D3DADAPTER_IDENTIFIER9 id = {};
  const HRESULT result = m_pkD3D->GetAdapterIdentifier(adapter, 0, &id);
  if (SUCCEEDED(result)) {
    description.assign(id.Description, strnlen(id.Description, sizeof(id.Description)));
    driver.assign(id.Driver, strnlen(id.Driver, sizeof(id.Driver)));
  }
  return result;
}

std::uint32_t NiDX9Win32Direct3D::GetAdapterModeCount(std::uint32_t adapter, std::uint32_t format) {
  return m_pkD3D->GetAdapterModeCount(adapter, static_cast<D3DFORMAT>(format));
}

std::int32_t NiDX9Win32Direct3D::EnumAdapterModes(std::uint32_t adapter, std::uint32_t format,
                                                  std::uint32_t mode, NiDX9DisplayMode& out) {
  D3DDISPLAYMODE d3dMode = {};
  const HRESULT result = m_pkD3D->EnumAdapterModes(adapter, static_cast<D3DFORMAT>(format), mode, &d3dMode);
  out = {d3dMode.Width, d3dMode.Height, d3dMode.RefreshRate, static_cast<std::uint32_t>(d3dMode.Format)};
  return result;
}

std::int32_t NiDX9Win32Direct3D::GetAdapterDisplayMode(std::uint32_t adapter, NiDX9DisplayMode& out) {
  D3DDISPLAYMODE d3dMode = {};
  const HRESULT result = m_pkD3D->GetAdapterDisplayMode(adapter, &d3dMode);
  out = {d3dMode.Width, d3dMode.Height, d3dMode.RefreshRate, static_cast<std::uint32_t>(d3dMode.Format)};
  return result;
}

std::int32_t NiDX9Win32Direct3D::GetDeviceCaps(std::uint32_t adapter, std::uint32_t deviceType,
                                               NiDX9Caps& caps) {
  D3DCAPS9 d3dCaps = {};
  const HRESULT result = m_pkD3D->GetDeviceCaps(adapter, static_cast<D3DDEVTYPE>(deviceType), &d3dCaps);
  if (SUCCEEDED(result)) NiDX9Win32Device::FromD3D(d3dCaps, caps);
  return result;
}

std::int32_t NiDX9Win32Direct3D::CheckDeviceType(std::uint32_t adapter, std::uint32_t deviceType,
                                                 std::uint32_t displayFormat, std::uint32_t backBufferFormat,
                                                 bool windowed) {
  return m_pkD3D->CheckDeviceType(adapter, static_cast<D3DDEVTYPE>(deviceType),
                                  static_cast<D3DFORMAT>(displayFormat),
                                  static_cast<D3DFORMAT>(backBufferFormat), windowed ? TRUE : FALSE);
}

std::int32_t NiDX9Win32Direct3D::CheckDeviceFormat(std::uint32_t adapter, std::uint32_t deviceType,
                                                   std::uint32_t adapterFormat, std::uint32_t usage,
                                                   std::uint32_t resourceType, std::uint32_t format) {
  return m_pkD3D->CheckDeviceFormat(
      adapter, static_cast<D3DDEVTYPE>(deviceType), static_cast<D3DFORMAT>(adapterFormat), usage,
      static_cast<D3DRESOURCETYPE>(resourceType), static_cast<D3DFORMAT>(format));
}

std::int32_t NiDX9Win32Direct3D::CheckDeviceMultiSampleType(std::uint32_t adapter, std::uint32_t deviceType,
                                                            std::uint32_t format, bool windowed,
                                                            std::uint32_t multiSample,
                                                            std::uint32_t* qualityLevels) {
  DWORD levels = 0;
  const HRESULT result = m_pkD3D->CheckDeviceMultiSampleType(
      adapter, static_cast<D3DDEVTYPE>(deviceType), static_cast<D3DFORMAT>(format), windowed ? TRUE : FALSE,
      static_cast<D3DMULTISAMPLE_TYPE>(multiSample), &levels);
  if (qualityLevels != nullptr) *qualityLevels = levels;
  return result;
}

std::int32_t NiDX9Win32Direct3D::CheckDepthStencilMatch(std::uint32_t adapter, std::uint32_t deviceType,
                                                        std::uint32_t adapterFormat,
                                                        std::uint32_t renderTargetFormat,
                                                        std::uint32_t depthStencilFormat) {
  return m_pkD3D->CheckDepthStencilMatch(
      adapter, static_cast<D3DDEVTYPE>(deviceType), static_cast<D3DFORMAT>(adapterFormat),
      static_cast<D3DFORMAT>(renderTargetFormat), static_cast<D3DFORMAT>(depthStencilFormat));
}

std::int32_t NiDX9Win32Direct3D::CreateDevice(std::uint32_t adapter, std::uint32_t deviceType,
                                              void* focusWindow, std::uint32_t behaviour,
                                              NiDX9PresentParams& params, NiDX9Device*& device) {
  device = nullptr;
  D3DPRESENT_PARAMETERS d3dParams;
  NiDX9Win32Device::ToD3D(params, d3dParams);
  IDirect3DDevice9* made = nullptr;
  const HRESULT result = m_pkD3D->CreateDevice(adapter, static_cast<D3DDEVTYPE>(deviceType),
                                               static_cast<HWND>(focusWindow), behaviour, &d3dParams, &made);
  NiDX9Win32Device::FromD3D(d3dParams, params);
  if (SUCCEEDED(result) && made != nullptr) device = new NiDX9Win32Device(made);
  return result;
}
