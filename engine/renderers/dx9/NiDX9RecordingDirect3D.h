#pragma once
// A Direct3D 9 object that describes adapters a test sets up and makes
// recording devices. By default it has one adapter with 640x480 and
// 800x600 modes at 60, 75 and 85 Hz in X8R8G8B8 and R5G6B5, a desktop in
// X8R8G8B8, HAL and reference devices with common capabilities, the usual
// render-target, texture and depth-stencil formats, and no multisampling.
#include <cstdint>
#include <set>
#include <vector>

#include "engine/renderers/dx9/NiDX9Direct3D.h"

class NiDX9RecordingDevice;

class NiDX9RecordingDirect3D : public NiDX9Direct3D {
 public:
  NiDX9RecordingDirect3D();

  // --- Set-up ----------------------------------------------------------------------
  std::uint32_t m_uiAdapterCount = 1;
  std::vector<NiDX9DisplayMode> m_kModes;
  NiDX9DisplayMode m_kDesktop;
  NiDX9Caps m_kHalCaps;
  NiDX9Caps m_kRefCaps;
  // Formats accepted as back buffers and render targets, as plain
  // textures, as render-target textures, as cube maps and as depth-stencil
  // surfaces.
  std::set<std::uint32_t> m_kRenderTargetFormats;
  std::set<std::uint32_t> m_kTextureFormats;
  std::set<std::uint32_t> m_kRenderTargetTextureFormats;
  std::set<std::uint32_t> m_kCubeFormats;
  std::set<std::uint32_t> m_kDepthFormats;
  // Multisample types accepted, with their quality-level counts.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> m_kMultiSample;
  // Behaviour flags that make CreateDevice fail (for a device that
  // accepts only software vertex processing: pure, hardware and mixed).
  std::uint32_t m_uiRefusedBehaviour = 0;
  // Device types CreateDevice refuses.
  std::set<std::uint32_t> m_kRefusedDeviceTypes;
  // The most back buffers a device takes.
  std::uint32_t m_uiMaxBackBuffers = 3;

  // --- What happened --------------------------------------------------------------
  std::uint32_t m_uiCreateAttempts = 0;
  std::vector<std::uint32_t> m_kAttemptedTypes;
  std::vector<std::uint32_t> m_kAttemptedBehaviour;
  NiDX9PresentParams m_kLastParams;
  // The last device made (owned by whoever asked for it).
  NiDX9RecordingDevice* m_pkLastDevice = nullptr;

  // --- NiDX9Direct3D -------------------------------------------------------------
  std::uint32_t GetAdapterCount() override { return m_uiAdapterCount; }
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

  // Capabilities of a common shader-model-3 device.
  static NiDX9Caps CommonCaps(std::uint32_t deviceType);
};
