#pragma once
// What one adapter offers: its identifier texts, its display modes grouped
// by size and format with their refresh rates, and its HAL and reference
// device descriptions.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/renderers/dx9/NiDX9DeviceDesc.h"
#include "engine/renderers/dx9/NiDX9Direct3D.h"

class NiDX9AdapterDesc {
 public:
  struct ModeGroup {
    std::uint32_t m_uiWidth = 0;
    std::uint32_t m_uiHeight = 0;
    std::uint32_t m_uiFormat = 0;
    std::int32_t m_iBitsPerPixel = 0;
    std::vector<std::uint32_t> m_kRefreshRates;
    // The closest refresh rate to the request (the earliest on ties); 0
    // for a request of 0.
    std::uint32_t GetClosestRefreshRate(std::uint32_t request) const;
  };

  NiDX9AdapterDesc(NiDX9Direct3D& d3d, std::uint32_t adapter,
                   const std::vector<std::uint32_t>& displayFormats);

  std::uint32_t GetAdapter() const { return m_uiAdapter; }
  const std::string& GetDescription() const { return m_kDescription; }
  const std::string& GetDriver() const { return m_kDriver; }
  bool HasIdentifier() const { return m_bIdentifier; }
  const std::vector<ModeGroup>& GetModes() const { return m_kModes; }
  // The HAL or the reference description.
  const NiDX9DeviceDesc* GetDevice(std::uint32_t deviceType) const;
  // The last mode group of the format and size, with the refresh rate
  // replaced by its closest one; null when none matches.
  const ModeGroup* FindMode(std::uint32_t format, std::uint32_t width, std::uint32_t height,
                            std::uint32_t& refreshRate) const;

 private:
  std::uint32_t m_uiAdapter;
  std::string m_kDescription;
  std::string m_kDriver;
  bool m_bIdentifier = false;
  std::vector<ModeGroup> m_kModes;
  std::unique_ptr<NiDX9DeviceDesc> m_pkHal;
  std::unique_ptr<NiDX9DeviceDesc> m_pkRef;
};
