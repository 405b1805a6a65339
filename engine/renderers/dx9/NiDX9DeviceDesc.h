#pragma once
// What one device type (HAL or reference) of an adapter offers: its
// capabilities, and for every back-buffer format it can show windowed or
// full screen, the render-target formats with their usable depth-stencil
// formats and multisample quality levels.
#include <cstdint>
#include <vector>

#include "engine/renderers/dx9/NiDX9Direct3D.h"
#include "engine/renderers/dx9/NiDX9Types.h"

class NiDX9DeviceDesc {
 public:
  // The depth-stencil candidates, in the order they are looked at.
  static constexpr std::uint32_t kDepthCandidates = 9;
  static const std::uint32_t kDepthStencilFormats[kDepthCandidates];

  // One half (windowed or full screen) of a render target's record: per
  // candidate its availability and the quality-level counts of
  // multisample types 1 to 16.
  struct Half {
    std::uint8_t m_aucAvailable[kDepthCandidates] = {};
    std::uint8_t m_aaucQuality[kDepthCandidates][16] = {};
  };
  struct RenderTargetRecord {
    std::uint32_t m_uiFormat = 0;
    Half m_kWindowed;
    Half m_kFullScreen;
  };
  struct BackBufferDesc {
    std::uint32_t m_uiFormat = 0;
    bool m_bWindowed = false;
    bool m_bFullScreen = false;
    std::vector<RenderTargetRecord> m_kTargets;
    const RenderTargetRecord* FindTarget(std::uint32_t format) const;
  };

  // Reads the device's capabilities and checks every mode format of the
  // display-format list.
  NiDX9DeviceDesc(NiDX9Direct3D& d3d, std::uint32_t adapter, std::uint32_t deviceType,
                  std::uint32_t desktopFormat, const std::vector<std::uint32_t>& displayFormats);

  std::uint32_t GetDeviceType() const { return m_uiDeviceType; }
  const NiDX9Caps& GetCaps() const { return m_kCaps; }
  // False when the capabilities could not be read.
  bool HasCaps() const { return m_kCaps.m_uiDeviceType != 0; }
  bool IsDesktopWindowed() const { return m_bDesktopWindowed; }
  const std::vector<BackBufferDesc>& GetBackBufferDescs() const { return m_kBackBuffers; }
  const BackBufferDesc* FindBackBuffer(std::uint32_t format) const;

  // The renderer's framebuffer-format code of the first back-buffer
  // description capable in the mode whose format has the bit depth, or 0.
  std::uint32_t FindBackBufferFormat(bool windowed, std::uint32_t bitDepth) const;
  // The closest available depth-stencil format for the request, or 0.
  std::uint32_t GetClosestDepthStencil(std::uint32_t backBufferFormat, std::uint32_t renderTargetFormat,
                                       std::uint32_t depthBits, std::uint32_t stencilBits) const;

  // Adds a back-buffer description (tests build descriptions by hand).
  void AddBackBuffer(const BackBufferDesc& desc) { m_kBackBuffers.push_back(desc); }

 private:
  void BuildBackBuffer(NiDX9Direct3D& d3d, std::uint32_t adapter, std::uint32_t format, bool fullScreen,
                       bool windowed);

  std::uint32_t m_uiDeviceType;
  NiDX9Caps m_kCaps;
  std::vector<BackBufferDesc> m_kBackBuffers;
  bool m_bDesktopWindowed = false;
};
