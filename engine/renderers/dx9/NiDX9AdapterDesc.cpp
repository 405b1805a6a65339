#include "engine/renderers/dx9/NiDX9AdapterDesc.h"

#include <cstdlib>

#include "engine/renderers/dx9/NiDX9SystemDesc.h"

std::uint32_t NiDX9AdapterDesc::ModeGroup::GetClosestRefreshRate(std::uint32_t request) const {
  if (request == 0) return 0;
  std::uint32_t best = 0;
  long bestDistance = -1;
  for (std::uint32_t rate : m_kRefreshRates) {
    const long distance = std::labs(static_cast<long>(rate) - static_cast<long>(request));
    if (bestDistance < 0 || distance < bestDistance) {
      best = rate;
      bestDistance = distance;
    }
  }
  return best;
}

NiDX9AdapterDesc::NiDX9AdapterDesc(NiDX9Direct3D& d3d, std::uint32_t adapter,
                                   const std::vector<std::uint32_t>& displayFormats)
    : m_uiAdapter(adapter) {
  m_bIdentifier = !dx9::Failed(d3d.GetAdapterIdentifier(adapter, m_kDescription, m_kDriver));
  for (std::uint32_t format : displayFormats) {
    const std::uint32_t count = d3d.GetAdapterModeCount(adapter, format);
    for (std::uint32_t i = 0; i < count; ++i) {
      NiDX9DisplayMode mode;
      if (dx9::Failed(d3d.EnumAdapterModes(adapter, format, i, mode))) continue;
      ModeGroup* group = nullptr;
      for (ModeGroup& existing : m_kModes) {
        if (existing.m_uiFormat == format && existing.m_uiWidth == mode.m_uiWidth &&
            existing.m_uiHeight == mode.m_uiHeight)
          group = &existing;
      }
      if (group == nullptr) {
        m_kModes.push_back(
            {mode.m_uiWidth, mode.m_uiHeight, format, NiDX9SystemDesc::GetBitsPerPixel(format), {}});
        group = &m_kModes.back();
      }
      group->m_kRefreshRates.push_back(mode.m_uiRefreshRate);
    }
  }
  NiDX9DisplayMode desktop;
  d3d.GetAdapterDisplayMode(adapter, desktop);
  m_pkHal =
      std::make_unique<NiDX9DeviceDesc>(d3d, adapter, dx9::DEVTYPE_HAL, desktop.m_uiFormat, displayFormats);
  m_pkRef =
      std::make_unique<NiDX9DeviceDesc>(d3d, adapter, dx9::DEVTYPE_REF, desktop.m_uiFormat, displayFormats);
}

const NiDX9DeviceDesc* NiDX9AdapterDesc::GetDevice(std::uint32_t deviceType) const {
  return deviceType == dx9::DEVTYPE_HAL ? m_pkHal.get() : m_pkRef.get();
}

const NiDX9AdapterDesc::ModeGroup* NiDX9AdapterDesc::FindMode(std::uint32_t format, std::uint32_t width,
                                                              std::uint32_t height,
                                                              std::uint32_t& refreshRate) const {
  const ModeGroup* found = nullptr;
  const std::uint32_t request = refreshRate;
  for (const ModeGroup& group : m_kModes) {
    if (group.m_uiFormat != format || group.m_uiWidth != width || group.m_uiHeight != height) continue;
    refreshRate = group.GetClosestRefreshRate(request);
    found = &group;
  }
  return found;
}
