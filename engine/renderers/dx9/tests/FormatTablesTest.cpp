// The format tables and the adapter and device descriptions: names and
// bit counts of formats, depth-stencil choice, refresh-rate choice, the
// back-buffer format of a bit depth, multisample codes and the engine
// format conversions.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/renderers/dx9/NiDX92DBufferData.h"
#include "engine/renderers/dx9/NiDX9AdapterDesc.h"
#include "engine/renderers/dx9/NiDX9PixelFormat.h"
#include "engine/renderers/dx9/NiDX9RecordingDirect3D.h"
#include "engine/renderers/dx9/NiDX9SystemDesc.h"

namespace {

TEST(DX9FormatTables, NamesAndBitsPerPixel) {
  struct Case {
    std::uint32_t format;
    const char* name;
    std::int32_t bits;
  };
  const Case cases[] = {
      {dx9::FMT_R8G8B8, "D3DFMT_R8G8B8", 24},
      {dx9::FMT_A8R8G8B8, "D3DFMT_A8R8G8B8", 32},
      {dx9::FMT_R5G6B5, "D3DFMT_R5G6B5", 16},
      {dx9::FMT_A8, "D3DFMT_A8", 8},
      {dx9::FMT_D15S1, "D3DFMT_D15S1", 16},
      {dx9::FMT_D24S8, "D3DFMT_D24S8", 32},
      {dx9::FMT_A16B16G16R16F, "D3DFMT_A16B16G16R16F", 64},
      {dx9::FMT_A32B32G32R32F, "D3DFMT_A32B32G32R32F", 128},
      {dx9::FMT_INDEX16, "D3DFMT_INDEX16", 16},
      {dx9::FMT_DXT1, "D3DFMT_DXT1", 0},
      {dx9::FMT_UYVY, "D3DFMT_UYVY", 0},
      {dx9::FMT_VERTEXDATA, "D3DFMT_VERTEXDATA", 0},
      {dx9::FMT_UNKNOWN, "UNKNOWN", 0},
      {99, "UNKNOWN", -1},
      {dx9::FourCC('A', 'B', 'C', 'D'), "UNKNOWN", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_STREQ(NiDX9SystemDesc::GetFormatName(c.format), c.name);
    EXPECT_EQ(NiDX9SystemDesc::GetBitsPerPixel(c.format), c.bits);
  }
}

TEST(DX9FormatTables, FramebufferCodesMapBothWays) {
  EXPECT_EQ(NiDX9SystemDesc::GetD3DFormatOfFramebuffer(2), dx9::FMT_A8R8G8B8);
  EXPECT_EQ(NiDX9SystemDesc::GetDisplayFormatOfFramebuffer(2), dx9::FMT_X8R8G8B8);
  EXPECT_EQ(NiDX9SystemDesc::GetDisplayFormatOfFramebuffer(7), dx9::FMT_X4R4G4B4);
  EXPECT_EQ(NiDX9SystemDesc::GetDisplayFormatOfFramebuffer(12), dx9::FMT_UNKNOWN);
  EXPECT_EQ(NiDX9SystemDesc::GetD3DFormatOfFramebuffer(18), dx9::FMT_UNKNOWN);
  for (std::uint32_t code = 1; code <= 17; ++code) {
    EXPECT_EQ(NiDX9SystemDesc::GetFramebufferCode(NiDX9SystemDesc::GetD3DFormatOfFramebuffer(code)), code);
  }
  EXPECT_EQ(NiDX9SystemDesc::GetFramebufferCode(dx9::FMT_D24S8), 0u);
}

class DX9Descriptions : public ::testing::Test {
 protected:
  const NiDX9DeviceDesc& Hal() {
    m_pkSystem = std::make_unique<NiDX9SystemDesc>(m_kD3D, m_kFormats);
    return *m_pkSystem->GetAdapter(0)->GetDevice(dx9::DEVTYPE_HAL);
  }
  NiDX9RecordingDirect3D m_kD3D;
  std::vector<std::uint32_t> m_kFormats{dx9::FMT_A8R8G8B8, dx9::FMT_X8R8G8B8, dx9::FMT_A1R5G5B5,
                                        dx9::FMT_X1R5G5B5, dx9::FMT_R5G6B5};
  std::unique_ptr<NiDX9SystemDesc> m_pkSystem;
};

TEST_F(DX9Descriptions, TheClosestDepthStencilFormat) {
  struct Case {
    const char* name;
    std::set<std::uint32_t> offered;
    std::uint32_t depth;
    std::uint32_t stencil;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {"24/8 with D24S8 and D24X4S4", {dx9::FMT_D24S8, dx9::FMT_D24X4S4}, 24, 8, dx9::FMT_D24S8},
      {"16/1 asks for 15/1", {dx9::FMT_D16, dx9::FMT_D15S1, dx9::FMT_D24S8}, 16, 1, dx9::FMT_D15S1},
      // 24/1: no candidate is nearer in both depth and stencil than D15S1.
      {"32/1 asks for 24/1", {dx9::FMT_D15S1, dx9::FMT_D24X4S4, dx9::FMT_D24S8}, 32, 1, dx9::FMT_D15S1},
      {"32/1 with D24X4S4 only", {dx9::FMT_D24X4S4}, 32, 1, dx9::FMT_D24X4S4},
      {"16/0", {dx9::FMT_D16, dx9::FMT_D24X8, dx9::FMT_D32}, 16, 0, dx9::FMT_D16},
      {"32/0 takes the nearer depth", {dx9::FMT_D16, dx9::FMT_D24X8}, 32, 0, dx9::FMT_D24X8},
      {"none offered", {}, 24, 8, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_kD3D.m_kDepthFormats = c.offered;
    const NiDX9DeviceDesc& hal = Hal();
    EXPECT_EQ(hal.GetClosestDepthStencil(dx9::FMT_X8R8G8B8, dx9::FMT_X8R8G8B8, c.depth, c.stencil),
              c.expected);
  }
  EXPECT_EQ(Hal().GetClosestDepthStencil(dx9::FMT_A4R4G4B4, dx9::FMT_X8R8G8B8, 24, 8), 0u);
}

TEST_F(DX9Descriptions, RefreshRatesAndModes) {
  NiDX9AdapterDesc::ModeGroup group;
  group.m_kRefreshRates = {60, 75, 85};
  const std::uint32_t cases[][2] = {{72, 75}, {59, 60}, {0, 0}, {80, 75}, {100, 85}};
  for (const auto& c : cases) EXPECT_EQ(group.GetClosestRefreshRate(c[0]), c[1]) << c[0];

  Hal();
  const NiDX9AdapterDesc* adapter = m_pkSystem->GetAdapter(0);
  ASSERT_NE(adapter, nullptr);
  EXPECT_EQ(m_pkSystem->GetAdapter(1), nullptr);
  EXPECT_EQ(adapter->GetModes().size(), 4u);
  std::uint32_t rate = 72;
  ASSERT_NE(adapter->FindMode(dx9::FMT_X8R8G8B8, 800, 600, rate), nullptr);
  EXPECT_EQ(rate, 75u);
  rate = 60;
  EXPECT_EQ(adapter->FindMode(dx9::FMT_X8R8G8B8, 1024, 768, rate), nullptr);
}

TEST_F(DX9Descriptions, BackBufferFormatsByBitDepth) {
  const NiDX9DeviceDesc& hal = Hal();
  EXPECT_EQ(hal.FindBackBufferFormat(true, 32), 3u);
  EXPECT_EQ(hal.FindBackBufferFormat(false, 16), 4u);
  EXPECT_EQ(hal.FindBackBufferFormat(true, 24), 0u);
  EXPECT_TRUE(hal.IsDesktopWindowed());
  EXPECT_TRUE(hal.HasCaps());
  m_kD3D.m_kRefCaps.m_uiDeviceType = 0;
  Hal();
  EXPECT_FALSE(m_pkSystem->GetAdapter(0)->GetDevice(dx9::DEVTYPE_REF)->HasCaps());
}

TEST(DX9MultisampleCodes, BothDirections) {
  struct Case {
    std::uint32_t type;
    std::uint32_t quality;
    std::uint16_t code;
  };
  const Case toCode[] = {{4, 2, 0x0402}, {0, 0, 0x0100}, {1, 0, 0xFF00}, {16, 3, 0x1003}, {17, 5, 0x0105}};
  for (const Case& c : toCode)
    EXPECT_EQ(NiDX92DBufferData::GetMultiSampleCode(c.type, c.quality), c.code) << c.type;
  const Case fromCode[] = {{4, 2, 0x0402}, {0, 0, 0x0100}, {1, 0, 0xFF00}, {0, 255, 0x01FF}, {1, 0, 0x2000}};
  for (const Case& c : fromCode) {
    std::uint32_t type = 99;
    std::uint32_t quality = 99;
    NiDX92DBufferData::GetD3DMultiSample(c.code, type, quality);
    EXPECT_EQ(type, c.type) << std::hex << c.code;
    EXPECT_EQ(quality, c.quality) << std::hex << c.code;
  }
}

TEST(DX9PixelFormats, TextureFormatsRoundTripThroughTheEngineFormat) {
  for (std::uint32_t index = 0; index < NiDX9PixelFormat::kTextureFormats; ++index) {
    const std::uint32_t format = NiDX9PixelFormat::GetTextureFormatD3D(index);
    const NiPixelFormat engine = NiDX9PixelFormat::FromD3DFormat(format);
    EXPECT_EQ(engine.GetRendererHint(), static_cast<std::int32_t>(format)) << index;
    // Without the hint the layout alone gives the format back (palettes
    // with alpha have none).
    const std::uint32_t expected = format == dx9::FMT_A8P8 ? 0u : format;
    EXPECT_EQ(NiDX9PixelFormat::GetD3DFormat(NiDX9PixelFormat::WithHint(engine, -1)), expected) << index;
  }
  EXPECT_EQ(NiDX9PixelFormat::GetD3DFormat(NiPixelFormat::BGRA32), dx9::FMT_A8R8G8B8);
  EXPECT_EQ(NiDX9PixelFormat::GetD3DFormat(NiPixelFormat::RGBA32), dx9::FMT_A8B8G8R8);
  EXPECT_EQ(NiDX9PixelFormat::GetD3DFormat(NiPixelFormat::D24S8), dx9::FMT_D24S8);
  EXPECT_EQ(NiDX9PixelFormat::GetD3DFormat(NiPixelFormat::PALA8), 0u);
  EXPECT_EQ(NiDX9PixelFormat::FromD3DFormat(12345).GetFormat(), NiPixelFormat::FORMAT_UNKNOWN);
  EXPECT_EQ(NiDX9PixelFormat::FromD3DFormat(dx9::FMT_D16_LOCKABLE),
            NiDX9PixelFormat::WithHint(NiPixelFormat::D16, -1));
}

}  // namespace
