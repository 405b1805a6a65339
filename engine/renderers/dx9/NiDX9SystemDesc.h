#pragma once
// What the Direct3D 9 object offers: one description per adapter, in
// adapter order; and the small format tables the renderer uses in its
// messages and format choices.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/renderers/dx9/NiDX9AdapterDesc.h"
#include "engine/renderers/dx9/NiDX9Direct3D.h"

class NiDX9SystemDesc {
 public:
  NiDX9SystemDesc(NiDX9Direct3D& d3d, const std::vector<std::uint32_t>& displayFormats);

  std::uint32_t GetAdapterCount() const { return static_cast<std::uint32_t>(m_kAdapters.size()); }
  // Null for an ordinal at or beyond the count.
  const NiDX9AdapterDesc* GetAdapter(std::uint32_t adapter) const;

  // "D3DFMT_..." for the formats Direct3D 9 names, "UNKNOWN" otherwise.
  static const char* GetFormatName(std::uint32_t format);
  // Bits per pixel: 0 for UNKNOWN, VERTEXDATA and the four-character
  // codes, -1 for a value Direct3D 9 does not define.
  static std::int32_t GetBitsPerPixel(std::uint32_t format);
  // Depth and stencil bits of a depth-stencil format (0 and 0 for others).
  static void GetDepthStencilBits(std::uint32_t format, std::uint32_t& depth, std::uint32_t& stencil);
  // The renderer's framebuffer codes 1 to 17: the back-buffer format, its
  // display format, and the code of a format (0 for others).
  static std::uint32_t GetD3DFormatOfFramebuffer(std::uint32_t code);
  static std::uint32_t GetDisplayFormatOfFramebuffer(std::uint32_t code);
  static std::uint32_t GetFramebufferCode(std::uint32_t format);

 private:
  std::vector<std::unique_ptr<NiDX9AdapterDesc>> m_kAdapters;
};
