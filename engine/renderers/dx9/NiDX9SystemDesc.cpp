#include "engine/renderers/dx9/NiDX9SystemDesc.h"

namespace {

struct FormatRow {
  std::uint32_t m_uiFormat;
  const char* m_pcName;
  std::int32_t m_iBits;
};

#define VM_FMT(name, bits) \
  { dx9::FMT_##name, "D3DFMT_" #name, bits }
const FormatRow kFormats[] = {
    VM_FMT(R8G8B8, 24),
    VM_FMT(A8R8G8B8, 32),
    VM_FMT(X8R8G8B8, 32),
    VM_FMT(R5G6B5, 16),
    VM_FMT(X1R5G5B5, 16),
    VM_FMT(A1R5G5B5, 16),
    VM_FMT(A4R4G4B4, 16),
    VM_FMT(R3G3B2, 8),
    VM_FMT(A8, 8),
    VM_FMT(A8R3G3B2, 16),
    VM_FMT(X4R4G4B4, 16),
    VM_FMT(A2B10G10R10, 32),
    VM_FMT(A8B8G8R8, 32),
    VM_FMT(X8B8G8R8, 32),
    VM_FMT(G16R16, 16),
    VM_FMT(A2R10G10B10, 32),
    VM_FMT(A16B16G16R16, 64),
    VM_FMT(A8P8, 16),
    VM_FMT(P8, 8),
    VM_FMT(L8, 8),
    VM_FMT(A8L8, 16),
    VM_FMT(A4L4, 8),
    VM_FMT(V8U8, 16),
    VM_FMT(L6V5U5, 16),
    VM_FMT(X8L8V8U8, 32),
    VM_FMT(Q8W8V8U8, 32),
    VM_FMT(V16U16, 32),
    VM_FMT(A2W10V10U10, 32),
    VM_FMT(D16_LOCKABLE, 16),
    VM_FMT(D32, 32),
    VM_FMT(D15S1, 16),
    VM_FMT(D24S8, 32),
    VM_FMT(D24X8, 32),
    VM_FMT(D24X4S4, 32),
    VM_FMT(D16, 16),
    VM_FMT(L16, 16),
    VM_FMT(D32F_LOCKABLE, 32),
    VM_FMT(D24FS8, 32),
    VM_FMT(VERTEXDATA, 0),
    VM_FMT(INDEX16, 16),
    VM_FMT(INDEX32, 32),
    VM_FMT(Q16W16V16U16, 64),
    VM_FMT(R16F, 16),
    VM_FMT(G16R16F, 32),
    VM_FMT(A16B16G16R16F, 64),
    VM_FMT(R32F, 32),
    VM_FMT(G32R32F, 64),
    VM_FMT(A32B32G32R32F, 128),
    VM_FMT(CxV8U8, 16),
    VM_FMT(MULTI2_ARGB8, 0),
    VM_FMT(DXT1, 0),
    VM_FMT(DXT2, 0),
    VM_FMT(DXT3, 0),
    VM_FMT(DXT4, 0),
    VM_FMT(DXT5, 0),
    VM_FMT(YUY2, 0),
    VM_FMT(G8R8_G8B8, 0),
    VM_FMT(R8G8_B8G8, 0),
    VM_FMT(UYVY, 0),
};
#undef VM_FMT

const FormatRow* FindFormat(std::uint32_t format) {
  for (const FormatRow& row : kFormats) {
    if (row.m_uiFormat == format) return &row;
  }
  return nullptr;
}

// Framebuffer code -> {back-buffer format, display format}.
const std::uint32_t kFramebuffer[18][2] = {
    {dx9::FMT_UNKNOWN, dx9::FMT_UNKNOWN},       {dx9::FMT_R8G8B8, dx9::FMT_R8G8B8},
    {dx9::FMT_A8R8G8B8, dx9::FMT_X8R8G8B8},     {dx9::FMT_X8R8G8B8, dx9::FMT_X8R8G8B8},
    {dx9::FMT_R5G6B5, dx9::FMT_R5G6B5},         {dx9::FMT_X1R5G5B5, dx9::FMT_X1R5G5B5},
    {dx9::FMT_A1R5G5B5, dx9::FMT_X1R5G5B5},     {dx9::FMT_A4R4G4B4, dx9::FMT_X4R4G4B4},
    {dx9::FMT_R3G3B2, dx9::FMT_R3G3B2},         {dx9::FMT_A8, dx9::FMT_UNKNOWN},
    {dx9::FMT_A8R3G3B2, dx9::FMT_UNKNOWN},      {dx9::FMT_X4R4G4B4, dx9::FMT_X4R4G4B4},
    {dx9::FMT_R16F, dx9::FMT_UNKNOWN},          {dx9::FMT_G16R16F, dx9::FMT_UNKNOWN},
    {dx9::FMT_A16B16G16R16F, dx9::FMT_UNKNOWN}, {dx9::FMT_R32F, dx9::FMT_UNKNOWN},
    {dx9::FMT_G32R32F, dx9::FMT_UNKNOWN},       {dx9::FMT_A32B32G32R32F, dx9::FMT_UNKNOWN},
};

}  // namespace

NiDX9SystemDesc::NiDX9SystemDesc(NiDX9Direct3D& d3d, const std::vector<std::uint32_t>& displayFormats) {
  const std::uint32_t count = d3d.GetAdapterCount();
  for (std::uint32_t adapter = 0; adapter < count; ++adapter) {
    m_kAdapters.push_back(std::make_unique<NiDX9AdapterDesc>(d3d, adapter, displayFormats));
  }
}

const NiDX9AdapterDesc* NiDX9SystemDesc::GetAdapter(std::uint32_t adapter) const {
  return adapter < m_kAdapters.size() ? m_kAdapters[adapter].get() : nullptr;
}

const char* NiDX9SystemDesc::GetFormatName(std::uint32_t format) {
  const FormatRow* row =
      format == dx9::FMT_DXT2 || format == dx9::FMT_DXT4 || format != 0 ? FindFormat(format) : nullptr;
  return row != nullptr ? row->m_pcName : "UNKNOWN";
}

std::int32_t NiDX9SystemDesc::GetBitsPerPixel(std::uint32_t format) {
  if (format == dx9::FMT_UNKNOWN) return 0;
  const FormatRow* row = FindFormat(format);
  return row != nullptr ? row->m_iBits : -1;
}

void NiDX9SystemDesc::GetDepthStencilBits(std::uint32_t format, std::uint32_t& depth,
                                          std::uint32_t& stencil) {
  depth = 0;
  stencil = 0;
  switch (format) {
    case dx9::FMT_D16_LOCKABLE:
    case dx9::FMT_D16:
      depth = 16;
      break;
    case dx9::FMT_D32:
      depth = 32;
      break;
    case dx9::FMT_D15S1:
      depth = 15;
      stencil = 1;
      break;
    case dx9::FMT_D24S8:
      depth = 24;
      stencil = 8;
      break;
    case dx9::FMT_D24X8:
      depth = 24;
      break;
    case dx9::FMT_D24X4S4:
      depth = 24;
      stencil = 4;
      break;
    default:
      break;
  }
}

std::uint32_t NiDX9SystemDesc::GetD3DFormatOfFramebuffer(std::uint32_t code) {
  return code < 18 ? kFramebuffer[code][0] : static_cast<std::uint32_t>(dx9::FMT_UNKNOWN);
}

std::uint32_t NiDX9SystemDesc::GetDisplayFormatOfFramebuffer(std::uint32_t code) {
  return code < 18 ? kFramebuffer[code][1] : static_cast<std::uint32_t>(dx9::FMT_UNKNOWN);
}

std::uint32_t NiDX9SystemDesc::GetFramebufferCode(std::uint32_t format) {
  for (std::uint32_t code = 1; code < 18; ++code) {
    if (kFramebuffer[code][0] == format) return code;
  }
  return 0;
}
