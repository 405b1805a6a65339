#include "engine/renderers/dx9/NiDX9PixelFormat.h"

#include "engine/renderers/dx9/NiDX9Types.h"

namespace {

using F = NiPixelFormat;
using C = NiPixelFormat::ComponentDesc;
constexpr C kEmpty{F::COMP_EMPTY, F::REP_UNKNOWN, 0, 0};
constexpr C Norm(std::uint32_t kind, std::uint8_t bits) { return C{kind, F::REP_NORM_INT, bits, 0}; }
constexpr C Signed(std::uint32_t kind, std::uint8_t bits) { return C{kind, F::REP_NORM_INT, bits, 1}; }

NiPixelFormat Make(std::uint32_t format, std::uint8_t bits, C c0, C c1 = kEmpty, C c2 = kEmpty,
                   C c3 = kEmpty) {
  return NiPixelFormat(format, bits, 0, true, -1, 0, c0, c1, c2, c3);
}

const std::uint32_t kTextureD3D[NiDX9PixelFormat::kTextureFormats] = {
    dx9::FMT_X1R5G5B5, dx9::FMT_R5G6B5,       dx9::FMT_X8R8G8B8, dx9::FMT_A1R5G5B5,      dx9::FMT_A4R4G4B4,
    dx9::FMT_A8R8G8B8, dx9::FMT_P8,           dx9::FMT_A8P8,     dx9::FMT_DXT1,          dx9::FMT_DXT3,
    dx9::FMT_DXT5,     dx9::FMT_V8U8,         dx9::FMT_L6V5U5,   dx9::FMT_X8L8V8U8,      dx9::FMT_L8,
    dx9::FMT_A8,       dx9::FMT_R16F,         dx9::FMT_G16R16F,  dx9::FMT_A16B16G16R16F, dx9::FMT_R32F,
    dx9::FMT_G32R32F,  dx9::FMT_A32B32G32R32F};

}  // namespace

NiPixelFormat NiDX9PixelFormat::WithHint(const NiPixelFormat& f, std::int32_t hint) {
  return NiPixelFormat(f.GetFormat(), f.GetBitsPerPixel(), f.GetTiling(), f.GetLittleEndian(), hint,
                       f.GetExtraFlag(), f.GetComponent(0), f.GetComponent(1), f.GetComponent(2),
                       f.GetComponent(3));
}

std::uint32_t NiDX9PixelFormat::GetTextureFormatD3D(std::uint32_t index) {
  return index < kTextureFormats ? kTextureD3D[index] : 0u;
}

std::uint32_t NiDX9PixelFormat::GetD3DFormat(const NiPixelFormat& f) {
  if (f.GetRendererHint() != -1) return static_cast<std::uint32_t>(f.GetRendererHint());
  const std::uint32_t bits = f.GetBitsPerPixel();
  const std::uint32_t red = f.GetMask(F::COMP_RED);
  switch (f.GetFormat()) {
    case F::FORMAT_RGB:
      if (bits == 8) return red == 0xE0 ? dx9::FMT_R3G3B2 : red == 0 ? dx9::FMT_L8 : 0u;
      if (bits == 16) {
        if (red == 0xF800) return dx9::FMT_R5G6B5;
        if (red == 0x7C00) return dx9::FMT_X1R5G5B5;
        if (red == 0x0F00) return dx9::FMT_X4R4G4B4;
        return red == 0 ? dx9::FMT_L16 : 0u;
      }
      if (bits == 24) return dx9::FMT_R8G8B8;
      if (bits == 32) {
        if (red == 0xFF0000) return dx9::FMT_X8R8G8B8;
        if (red == 0xFF) return dx9::FMT_X8B8G8R8;
        return red == 0xFFFF0000u ? dx9::FMT_G16R16 : 0u;
      }
      return 0;
    case F::FORMAT_RGBA:
      if (bits == 8) {
        const std::uint32_t luma = f.GetMask(F::COMP_LUMA);
        return luma == 0 ? dx9::FMT_A8 : luma == 0x0F ? dx9::FMT_A4L4 : 0u;
      }
      if (bits == 16) {
        if (red == 0x7C00) return dx9::FMT_A1R5G5B5;
        if (red == 0x0F00) return dx9::FMT_A4R4G4B4;
        if (red == 0xE0) return dx9::FMT_A8R3G3B2;
        return red == 0 ? dx9::FMT_A8L8 : 0u;
      }
      if (bits == 32) {
        if (red == 0xFF0000) return dx9::FMT_A8R8G8B8;
        if (red == 0x3FF) return dx9::FMT_A2B10G10R10;
        if (red == 0xFF) return dx9::FMT_A8B8G8R8;
        return red == 0x3FF00000 ? dx9::FMT_A2R10G10B10 : 0u;
      }
      if (bits == 64) return dx9::FMT_A16B16G16R16F;
      return bits == 128 ? dx9::FMT_A32B32G32R32F : 0u;
    case F::FORMAT_PAL:
      return dx9::FMT_P8;
    case F::FORMAT_DXT1:
      return dx9::FMT_DXT1;
    case F::FORMAT_DXT3:
      return dx9::FMT_DXT3;
    case F::FORMAT_DXT5:
      return dx9::FMT_DXT5;
    case F::FORMAT_BUMP:
      return dx9::FMT_V8U8;
    case F::FORMAT_BUMPLUMA:
      return bits == 16 ? dx9::FMT_L6V5U5 : bits == 32 ? dx9::FMT_X8L8V8U8 : 0u;
    case F::FORMAT_ONE_CHANNEL:
      if (bits == 8) return f.GetMask(F::COMP_ALPHA) != 0 ? dx9::FMT_A8 : dx9::FMT_L8;
      return bits == 16 ? dx9::FMT_R16F : bits == 32 ? dx9::FMT_R32F : 0u;
    case F::FORMAT_TWO_CHANNEL:
      return bits == 16 ? dx9::FMT_A8L8 : bits == 32 ? dx9::FMT_G16R16F : bits == 64 ? dx9::FMT_G32R32F : 0u;
    case 14:
      return bits == 32    ? dx9::FMT_A8R8G8B8
             : bits == 64  ? dx9::FMT_A16B16G16R16F
             : bits == 128 ? dx9::FMT_A32B32G32R32F
                           : 0u;
    case F::FORMAT_DEPTH_STENCIL: {
      const std::uint32_t stencil = f.GetBits(F::COMP_STENCIL);
      if (bits == 16) return stencil == 1 ? dx9::FMT_D15S1 : dx9::FMT_D16;
      if (bits == 32) {
        if (stencil == 4) return dx9::FMT_D24X4S4;
        if (stencil == 8) return dx9::FMT_D24S8;
        return f.GetBits(F::COMP_DEPTH) == 24 ? dx9::FMT_D24X8 : dx9::FMT_D32;
      }
      return 0;
    }
    default:
      return 0;
  }
}

NiPixelFormat NiDX9PixelFormat::FromD3DFormat(std::uint32_t format) {
  NiPixelFormat f = Make(F::FORMAT_UNKNOWN, 0, kEmpty);
  switch (format) {
    case dx9::FMT_R8G8B8:
      f = F::FromMasks(24, 0xFF0000, 0xFF00, 0xFF, 0);
      break;
    case dx9::FMT_A8R8G8B8:
      f = F::FromMasks(32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000u);
      break;
    case dx9::FMT_X8R8G8B8:
      f = F::FromMasks(32, 0xFF0000, 0xFF00, 0xFF, 0);
      break;
    case dx9::FMT_R5G6B5:
      f = F::FromMasks(16, 0xF800, 0x7E0, 0x1F, 0);
      break;
    case dx9::FMT_X1R5G5B5:
      f = F::FromMasks(16, 0x7C00, 0x3E0, 0x1F, 0);
      break;
    case dx9::FMT_A1R5G5B5:
      f = F::FromMasks(16, 0x7C00, 0x3E0, 0x1F, 0x8000);
      break;
    case dx9::FMT_A4R4G4B4:
      f = F::FromMasks(16, 0xF00, 0xF0, 0xF, 0xF000);
      break;
    case dx9::FMT_R3G3B2:
      f = F::FromMasks(8, 0xE0, 0x1C, 0x3, 0);
      break;
    case dx9::FMT_A8R3G3B2:
      f = F::FromMasks(16, 0xE0, 0x1C, 0x3, 0xFF00);
      break;
    case dx9::FMT_X4R4G4B4:
      f = F::FromMasks(16, 0xF00, 0xF0, 0xF, 0);
      break;
    case dx9::FMT_A2B10G10R10:
      f = F::FromMasks(32, 0x3FF, 0xFFC00, 0x3FF00000, 0xC0000000u);
      break;
    case dx9::FMT_A8B8G8R8:
      f = F::FromMasks(32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000u);
      break;
    case dx9::FMT_X8B8G8R8:
      f = F::FromMasks(32, 0xFF, 0xFF00, 0xFF0000, 0);
      break;
    case dx9::FMT_G16R16:
      f = F::FromMasks(32, 0xFFFF0000u, 0xFFFF, 0, 0);
      break;
    case dx9::FMT_A2R10G10B10:
      f = F::FromMasks(32, 0x3FF00000, 0xFFC00, 0x3FF, 0xC0000000u);
      break;
    case dx9::FMT_A8:
      f = F::A8;
      break;
    case dx9::FMT_L8:
      f = F::L8;
      break;
    case dx9::FMT_L16:
      f = Make(F::FORMAT_RGB, 16, Norm(F::COMP_LUMA, 16));
      break;
    case dx9::FMT_A8L8:
      f = Make(F::FORMAT_RGBA, 16, Norm(F::COMP_LUMA, 8), Norm(F::COMP_ALPHA, 8));
      break;
    case dx9::FMT_A4L4:
      f = Make(F::FORMAT_RGBA, 8, Norm(F::COMP_LUMA, 4), Norm(F::COMP_ALPHA, 4));
      break;
    case dx9::FMT_P8:
      f = F::PAL8;
      break;
    case dx9::FMT_A8P8:
      f = F::PALA8;
      break;
    case dx9::FMT_V8U8:
      f = F::BUMP16;
      break;
    case dx9::FMT_L6V5U5:
      f = Make(F::FORMAT_BUMPLUMA, 16, Signed(F::COMP_OFFSET_U, 5), Signed(F::COMP_OFFSET_V, 5),
               Norm(F::COMP_LUMA, 6));
      break;
    case dx9::FMT_X8L8V8U8:
      f = F::BUMPLUMA32;
      break;
    case dx9::FMT_Q8W8V8U8:
      f = Make(F::FORMAT_BUMP, 32, Signed(F::COMP_OFFSET_U, 8), Signed(F::COMP_OFFSET_V, 8),
               Signed(F::COMP_OFFSET_W, 8), Signed(F::COMP_OFFSET_Q, 8));
      break;
    case dx9::FMT_V16U16:
      f = Make(F::FORMAT_BUMP, 32, Signed(F::COMP_OFFSET_U, 16), Signed(F::COMP_OFFSET_V, 16));
      break;
    case dx9::FMT_A2W10V10U10:
      f = Make(F::FORMAT_BUMP, 32, Signed(F::COMP_OFFSET_U, 10), Signed(F::COMP_OFFSET_V, 10),
               Signed(F::COMP_OFFSET_W, 10), Norm(F::COMP_ALPHA, 2));
      break;
    case dx9::FMT_Q16W16V16U16:
      f = Make(F::FORMAT_BUMP, 64, Signed(F::COMP_OFFSET_U, 16), Signed(F::COMP_OFFSET_V, 16),
               Signed(F::COMP_OFFSET_W, 16), Signed(F::COMP_OFFSET_Q, 16));
      break;
    case dx9::FMT_CxV8U8:
      f = Make(F::FORMAT_BUMP, 16, Signed(F::COMP_OFFSET_U, 8), Signed(F::COMP_OFFSET_V, 8));
      break;
    case dx9::FMT_D16_LOCKABLE:
    case dx9::FMT_D16:
      f = F::D16;
      break;
    case dx9::FMT_D32:
      f = Make(F::FORMAT_DEPTH_STENCIL, 32, Norm(F::COMP_DEPTH, 32));
      break;
    case dx9::FMT_D15S1:
      f = Make(F::FORMAT_DEPTH_STENCIL, 16, Norm(F::COMP_STENCIL, 1), Norm(F::COMP_DEPTH, 15));
      break;
    case dx9::FMT_D24S8:
      f = F::D24S8;
      break;
    case dx9::FMT_D24X8:
      f = Make(F::FORMAT_DEPTH_STENCIL, 32, Norm(F::COMP_UNUSED, 8), Norm(F::COMP_DEPTH, 24));
      break;
    case dx9::FMT_D24X4S4:
      f = Make(F::FORMAT_DEPTH_STENCIL, 32, Norm(F::COMP_STENCIL, 4), Norm(F::COMP_UNUSED, 4),
               Norm(F::COMP_DEPTH, 24));
      break;
    case dx9::FMT_D32F_LOCKABLE:
    case dx9::FMT_D24FS8:
      f = Make(F::FORMAT_DEPTH_STENCIL, 32, Norm(F::COMP_STENCIL, 8), C{F::COMP_DEPTH, F::REP_FLOAT, 24, 0});
      break;
    case dx9::FMT_A16B16G16R16:
    case dx9::FMT_A16B16G16R16F:
      f = F::RGBA64H;
      break;
    case dx9::FMT_R16F:
      f = F::R16H;
      break;
    case dx9::FMT_G16R16F:
      f = F::RG32H;
      break;
    case dx9::FMT_R32F:
      f = F::R32F;
      break;
    case dx9::FMT_G32R32F:
      f = F::RG64F;
      break;
    case dx9::FMT_A32B32G32R32F:
      f = F::RGBA128F;
      break;
    case dx9::FMT_DXT1:
      f = F::DXT1;
      break;
    case dx9::FMT_DXT3:
      f = F::DXT3;
      break;
    case dx9::FMT_DXT5:
      f = F::DXT5;
      break;
    default:
      return f;
  }
  return WithHint(f, static_cast<std::int32_t>(format));
}
