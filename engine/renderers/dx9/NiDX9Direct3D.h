#pragma once
// The renderer's thin view of the Direct3D 9 object (IDirect3D9): adapter
// and mode enumeration, capability and format checks, and device creation.
// The win32 form loads "D3D9.DLL"; the recording form describes adapters
// that tests set up.
#include <cstdint>
#include <string>

#include "engine/renderers/dx9/NiDX9Device.h"
#include "engine/renderers/dx9/NiDX9Types.h"

class NiDX9Direct3D {
 public:
  virtual ~NiDX9Direct3D() = default;

  virtual std::uint32_t GetAdapterCount() = 0;
  // The adapter's description and driver texts; a failure code when the
  // ordinal is unknown.
  virtual std::int32_t GetAdapterIdentifier(std::uint32_t adapter, std::string& description,
                                            std::string& driver) = 0;
  virtual std::uint32_t GetAdapterModeCount(std::uint32_t adapter, std::uint32_t format) = 0;
  virtual std::int32_t EnumAdapterModes(std::uint32_t adapter, std::uint32_t format, std::uint32_t mode,
                                        NiDX9DisplayMode& out) = 0;
  virtual std::int32_t GetAdapterDisplayMode(std::uint32_t adapter, NiDX9DisplayMode& out) = 0;
  virtual std::int32_t GetDeviceCaps(std::uint32_t adapter, std::uint32_t deviceType, NiDX9Caps& caps) = 0;
  virtual std::int32_t CheckDeviceType(std::uint32_t adapter, std::uint32_t deviceType,
                                       std::uint32_t displayFormat, std::uint32_t backBufferFormat,
                                       bool windowed) = 0;
  virtual std::int32_t CheckDeviceFormat(std::uint32_t adapter, std::uint32_t deviceType,
                                         std::uint32_t adapterFormat, std::uint32_t usage,
                                         std::uint32_t resourceType, std::uint32_t format) = 0;
  virtual std::int32_t CheckDeviceMultiSampleType(std::uint32_t adapter, std::uint32_t deviceType,
                                                  std::uint32_t format, bool windowed,
                                                  std::uint32_t multiSample,
                                                  std::uint32_t* qualityLevels) = 0;
  virtual std::int32_t CheckDepthStencilMatch(std::uint32_t adapter, std::uint32_t deviceType,
                                              std::uint32_t adapterFormat, std::uint32_t renderTargetFormat,
                                              std::uint32_t depthStencilFormat) = 0;
  // A new device owned by the caller; Direct3D may change the parameters
  // (a back-buffer count it cannot give is lowered).
  virtual std::int32_t CreateDevice(std::uint32_t adapter, std::uint32_t deviceType, void* focusWindow,
                                    std::uint32_t behaviour, NiDX9PresentParams& params,
                                    NiDX9Device*& device) = 0;

  // The Direct3D 9 object of the platform ("D3D9.DLL" and
  // Direct3DCreate9(32) on Windows); null where there is none. The caller
  // owns it.
  static NiDX9Direct3D* CreatePlatform();
};
