#pragma once
// A recording Direct3D object installed for one test, and the client's
// usual creation values (800x600 windowed, flags 0x28, adapter 0, device
// type 0, automatic formats, one back buffer).
#include <cstdint>

#include "engine/renderers/dx9/NiDX9RecordingDevice.h"
#include "engine/renderers/dx9/NiDX9RecordingDirect3D.h"
#include "engine/renderers/dx9/NiDX9Renderer.h"

namespace dx9test {

struct CreateValues {
  std::uint32_t width = 800;
  std::uint32_t height = 600;
  std::uint32_t flags = 0x28;
  std::uint32_t adapter = 0;
  std::uint32_t deviceType = 0;
  std::uint32_t framebufferFormat = 0;
  std::uint32_t depthStencilFormat = 0;
  std::uint32_t interval = 0;
  std::uint32_t swapEffect = 0;
  std::uint32_t framebufferMode = 0;
  std::uint32_t backBuffers = 1;
  std::uint32_t refreshRate = 0;
};

// Installs a fresh recording Direct3D object; the returned pointer stays
// valid until the next install or LibraryShutdown.
inline NiDX9RecordingDirect3D* InstallRecording() {
  auto* d3d = new NiDX9RecordingDirect3D;
  NiDX9Renderer::SetDirect3D(d3d);
  return d3d;
}

inline NiDX9Renderer* Create(const CreateValues& v) {
  static int window = 0;
  return NiDX9Renderer::Create(v.width, v.height, v.flags, &window, &window, v.adapter, v.deviceType,
                               v.framebufferFormat, v.depthStencilFormat, v.interval, v.swapEffect,
                               v.framebufferMode, v.backBuffers, v.refreshRate);
}

inline NiDX9RecordingDevice* DeviceOf(NiDX9Renderer* renderer) {
  return static_cast<NiDX9RecordingDevice*>(renderer->GetDevice());
}

}  // namespace dx9test
