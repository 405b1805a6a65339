#pragma once
// The Direct3D 9 object of Windows: "D3D9.DLL" loaded by name and
// Direct3DCreate9(32); every call goes to IDirect3D9.
#include <windows.h>

#include <d3d9.h>

#include <cstring>

#include "engine/renderers/dx9/NiDX9Direct3D.h"

class NiDX9Win32Direct3D : public NiDX9Direct3D {
 public:
  // Null when the library or the object cannot be had.
  static NiDX9Win32Direct3D* Load();
  ~NiDX9Win32Direct3D() override;

  IDirect3D9* GetNative() const { return m_pkD3D; }

  std::uint32_t GetAdapterCount() override;
  std::int32_t GetAdapterIdentifier(std::uint32_t adapter, std::string& description,
                                    std::string& driver) override;
  std::uint32_t GetAdapterModeCount(std::uint32_t adapter, std::uint32_t format) override;
  std::int32_t EnumAdapterModes(std::uint32_t adapter, std::uint32_t format, std::uint32_t mode,
                                NiDX9DisplayMode& out) override;
  std::int32_t GetAdapterDisplayMode(std::uint32_t adapter, NiDX9DisplayMode& out) override;
  std::int32_t GetDeviceCaps(std::uint32_t adapter, std::uint32_t deviceType, NiDX9Caps& caps) override;
  std::int32_t CheckDeviceType(std::uint32_t adapter, std::uint32_t deviceType, std::uint32_t displayFormat,
                               std::uint32_t backBufferFormat, bool windowed) override;
  std::int32_t CheckDeviceFormat(std::uint32_t adapter, std::uint32_t deviceType, std::uint32_t adapterFormat,
                                 std::uint32_t usage, std::uint32_t resourceType,
                                 std::uint32_t format) override;
  std::int32_t CheckDeviceMultiSampleType(std::uint32_t adapter, std::uint32_t deviceType,
                                          std::uint32_t format, bool windowed, std::uint32_t multiSample,
                                          std::uint32_t* qualityLevels) override;
  std::int32_t CheckDepthStencilMatch(std::uint32_t adapter, std::uint32_t deviceType,
                                      std::uint32_t adapterFormat, std::uint32_t renderTargetFormat,
                                      std::uint32_t depthStencilFormat) override;
  std::int32_t CreateDevice(std::uint32_t adapter, std::uint32_t deviceType, void* focusWindow,
                            std::uint32_t behaviour, NiDX9PresentParams& params,
                            NiDX9Device*& device) override;

 private:
  NiDX9Win32Direct3D(HMODULE module, IDirect3D9* d3d) : m_hModule(module), m_pkD3D(d3d) {}
  HMODULE m_hModule;
  IDirect3D9* m_pkD3D;
};
