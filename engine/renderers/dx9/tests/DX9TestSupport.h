#pragma once
// A recording Direct3D object installed for one test, and the client's
// usual creation values (800x600 windowed, flags 0x28, adapter 0, device
// type 0, automatic formats, one back buffer).
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/main/tools/ImageFileBuilder.h"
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

// A DDS file of 32-bit A8R8G8B8 pixels, one level: a plain image of one
// colour, or a cube map whose six faces (+X, -X, +Y, -Y, +Z, -Z) each have
// their own colour.
inline std::vector<std::uint8_t> SolidDds(std::uint32_t edge, const std::uint32_t* colours, bool cube) {
  imagefile::DdsHeader header;
  header.width = edge;
  header.height = edge;
  header.bitCount = 32;
  header.masks[0] = 0x00FF0000u;
  header.masks[1] = 0x0000FF00u;
  header.masks[2] = 0x000000FFu;
  header.masks[3] = 0xFF000000u;
  if (cube) {
    header.caps1 = 0x1008;
    header.caps2 = 0xFE00;
  }
  imagefile::Writer pixels;
  for (std::uint32_t face = 0; face < (cube ? 6u : 1u); ++face) {
    for (std::uint32_t i = 0; i < edge * edge; ++i) pixels.U32(colours[face]);
  }
  return imagefile::Dds(header, pixels.bytes);
}

inline bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && written;
}

}  // namespace dx9test
