#pragma once
// The Direct3D 9 numbers and records the renderer passes to its device, as
// plain values: the win32 device hands them to Direct3D unchanged, the
// recording device keeps them. Names follow Direct3D's own.
#include <cstdint>

namespace dx9 {

// Results.
constexpr std::int32_t kOk = 0;
constexpr std::int32_t kErrFail = static_cast<std::int32_t>(0x80004005u);
constexpr std::int32_t kErrNotAvailable = static_cast<std::int32_t>(0x8876086Au);
constexpr std::int32_t kErrInvalidCall = static_cast<std::int32_t>(0x8876086Cu);
constexpr std::int32_t kErrDeviceLost = static_cast<std::int32_t>(0x88760868u);
constexpr std::int32_t kErrDeviceNotReset = static_cast<std::int32_t>(0x88760869u);
constexpr std::int32_t kErrOutOfVideoMemory = static_cast<std::int32_t>(0x8876017Cu);
inline bool Failed(std::int32_t result) { return result < 0; }

constexpr std::uint32_t FourCC(char a, char b, char c, char d) {
  return static_cast<std::uint32_t>(static_cast<std::uint8_t>(a)) |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(b)) << 8 |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(c)) << 16 |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(d)) << 24;
}

// Formats (D3DFORMAT).
enum Format : std::uint32_t {
  FMT_UNKNOWN = 0,
  FMT_R8G8B8 = 20,
  FMT_A8R8G8B8 = 21,
  FMT_X8R8G8B8 = 22,
  FMT_R5G6B5 = 23,
  FMT_X1R5G5B5 = 24,
  FMT_A1R5G5B5 = 25,
  FMT_A4R4G4B4 = 26,
  FMT_R3G3B2 = 27,
  FMT_A8 = 28,
  FMT_A8R3G3B2 = 29,
  FMT_X4R4G4B4 = 30,
  FMT_A2B10G10R10 = 31,
  FMT_A8B8G8R8 = 32,
  FMT_X8B8G8R8 = 33,
  FMT_G16R16 = 34,
  FMT_A2R10G10B10 = 35,
  FMT_A16B16G16R16 = 36,
  FMT_A8P8 = 40,
  FMT_P8 = 41,
  FMT_L8 = 50,
  FMT_A8L8 = 51,
  FMT_A4L4 = 52,
  FMT_V8U8 = 60,
  FMT_L6V5U5 = 61,
  FMT_X8L8V8U8 = 62,
  FMT_Q8W8V8U8 = 63,
  FMT_V16U16 = 64,
  FMT_A2W10V10U10 = 67,
  FMT_D16_LOCKABLE = 70,
  FMT_D32 = 71,
  FMT_D15S1 = 73,
  FMT_D24S8 = 75,
  FMT_D24X8 = 77,
  FMT_D24X4S4 = 79,
  FMT_D16 = 80,
  FMT_L16 = 81,
  FMT_D32F_LOCKABLE = 82,
  FMT_D24FS8 = 83,
  FMT_VERTEXDATA = 100,
  FMT_INDEX16 = 101,
  FMT_INDEX32 = 102,
  FMT_Q16W16V16U16 = 110,
  FMT_R16F = 111,
  FMT_G16R16F = 112,
  FMT_A16B16G16R16F = 113,
  FMT_R32F = 114,
  FMT_G32R32F = 115,
  FMT_A32B32G32R32F = 116,
  FMT_CxV8U8 = 117,
  FMT_MULTI2_ARGB8 = FourCC('M', 'E', 'T', '1'),
  FMT_DXT1 = FourCC('D', 'X', 'T', '1'),
  FMT_DXT2 = FourCC('D', 'X', 'T', '2'),
  FMT_DXT3 = FourCC('D', 'X', 'T', '3'),
  FMT_DXT4 = FourCC('D', 'X', 'T', '4'),
  FMT_DXT5 = FourCC('D', 'X', 'T', '5'),
  FMT_YUY2 = FourCC('Y', 'U', 'Y', '2'),
  FMT_UYVY = FourCC('U', 'Y', 'V', 'Y'),
  FMT_G8R8_G8B8 = FourCC('G', 'R', 'G', 'B'),
  FMT_R8G8_B8G8 = FourCC('R', 'G', 'B', 'G'),
};

// Device types and behaviour flags.
constexpr std::uint32_t DEVTYPE_HAL = 1;
constexpr std::uint32_t DEVTYPE_REF = 2;
constexpr std::uint32_t DEVTYPE_SW = 3;
constexpr std::uint32_t CREATE_FPU_PRESERVE = 0x02;
constexpr std::uint32_t CREATE_MULTITHREADED = 0x04;
constexpr std::uint32_t CREATE_PUREDEVICE = 0x10;
constexpr std::uint32_t CREATE_SOFTWARE_VERTEXPROCESSING = 0x20;
constexpr std::uint32_t CREATE_HARDWARE_VERTEXPROCESSING = 0x40;
constexpr std::uint32_t CREATE_MIXED_VERTEXPROCESSING = 0x80;

// Presentation.
constexpr std::uint32_t MULTISAMPLE_NONE = 0;
constexpr std::uint32_t MULTISAMPLE_NONMASKABLE = 1;
constexpr std::uint32_t SWAPEFFECT_DISCARD = 1;
constexpr std::uint32_t SWAPEFFECT_FLIP = 2;
constexpr std::uint32_t SWAPEFFECT_COPY = 3;
constexpr std::uint32_t PRESENT_INTERVAL_DEFAULT = 0;
constexpr std::uint32_t PRESENT_INTERVAL_ONE = 1;
constexpr std::uint32_t PRESENT_INTERVAL_TWO = 2;
constexpr std::uint32_t PRESENT_INTERVAL_THREE = 4;
constexpr std::uint32_t PRESENT_INTERVAL_FOUR = 8;
constexpr std::uint32_t PRESENT_INTERVAL_IMMEDIATE = 0x80000000u;
constexpr std::uint32_t PRESENTFLAG_LOCKABLE_BACKBUFFER = 1;

// Resources.
constexpr std::uint32_t USAGE_RENDERTARGET = 0x1;
constexpr std::uint32_t USAGE_DEPTHSTENCIL = 0x2;
constexpr std::uint32_t USAGE_WRITEONLY = 0x8;
constexpr std::uint32_t USAGE_DYNAMIC = 0x200;
constexpr std::uint32_t POOL_DEFAULT = 0;
constexpr std::uint32_t POOL_MANAGED = 1;
constexpr std::uint32_t POOL_SYSTEMMEM = 2;
constexpr std::uint32_t LOCK_READONLY = 0x10;
constexpr std::uint32_t LOCK_NOOVERWRITE = 0x1000;
constexpr std::uint32_t LOCK_DISCARD = 0x2000;
constexpr std::uint32_t RTYPE_SURFACE = 1;
constexpr std::uint32_t RTYPE_VOLUME = 2;
constexpr std::uint32_t RTYPE_TEXTURE = 3;
constexpr std::uint32_t RTYPE_VOLUMETEXTURE = 4;
constexpr std::uint32_t RTYPE_CUBETEXTURE = 5;

// Frames.
constexpr std::uint32_t CLEAR_TARGET = 0x1;
constexpr std::uint32_t CLEAR_ZBUFFER = 0x2;
constexpr std::uint32_t CLEAR_STENCIL = 0x4;
constexpr std::uint32_t TS_VIEW = 2;
constexpr std::uint32_t TS_PROJECTION = 3;
constexpr std::uint32_t TS_WORLD = 256;
constexpr std::uint32_t PT_TRIANGLESTRIP = 5;
constexpr std::uint32_t FVF_XYZRHW = 0x004;
constexpr std::uint32_t FVF_DIFFUSE = 0x040;

// Render states (D3DRENDERSTATETYPE).
enum RenderState : std::uint32_t {
  RS_ZENABLE = 7,
  RS_FILLMODE = 8,
  RS_SHADEMODE = 9,
  RS_ZWRITEENABLE = 14,
  RS_ALPHATESTENABLE = 15,
  RS_LASTPIXEL = 16,
  RS_SRCBLEND = 19,
  RS_DESTBLEND = 20,
  RS_CULLMODE = 22,
  RS_ZFUNC = 23,
  RS_ALPHAREF = 24,
  RS_ALPHAFUNC = 25,
  RS_DITHERENABLE = 26,
  RS_ALPHABLENDENABLE = 27,
  RS_FOGENABLE = 28,
  RS_SPECULARENABLE = 29,
  RS_FOGCOLOR = 34,
  RS_FOGTABLEMODE = 35,
  RS_FOGSTART = 36,
  RS_FOGEND = 37,
  RS_FOGDENSITY = 38,
  RS_RANGEFOGENABLE = 48,
  RS_STENCILENABLE = 52,
  RS_STENCILFAIL = 53,
  RS_STENCILZFAIL = 54,
  RS_STENCILPASS = 55,
  RS_STENCILFUNC = 56,
  RS_STENCILREF = 57,
  RS_STENCILMASK = 58,
  RS_STENCILWRITEMASK = 59,
  RS_TEXTUREFACTOR = 60,
  RS_CLIPPING = 136,
  RS_LIGHTING = 137,
  RS_AMBIENT = 139,
  RS_FOGVERTEXMODE = 140,
  RS_COLORVERTEX = 141,
  RS_LOCALVIEWER = 142,
  RS_NORMALIZENORMALS = 143,
  RS_POINTSIZE = 154,
  RS_POINTSIZE_MAX = 166,
  RS_BLENDOPALPHA = 209,
};

// Texture-stage and sampler states.
constexpr std::uint32_t TSS_COLOROP = 1;
constexpr std::uint32_t TSS_COLORARG1 = 2;
constexpr std::uint32_t TSS_COLORARG2 = 3;
constexpr std::uint32_t TSS_ALPHAOP = 4;
constexpr std::uint32_t TSS_ALPHAARG1 = 5;
constexpr std::uint32_t TSS_ALPHAARG2 = 6;
constexpr std::uint32_t TSS_BUMPENVMAT00 = 7;
constexpr std::uint32_t TSS_BUMPENVMAT11 = 10;
constexpr std::uint32_t TSS_TEXCOORDINDEX = 11;
constexpr std::uint32_t TSS_BUMPENVLSCALE = 22;
constexpr std::uint32_t TSS_BUMPENVLOFFSET = 23;
constexpr std::uint32_t TSS_TEXTURETRANSFORMFLAGS = 24;
constexpr std::uint32_t TSS_COLORARG0 = 26;
constexpr std::uint32_t TSS_ALPHAARG0 = 27;
constexpr std::uint32_t TSS_RESULTARG = 28;
constexpr std::uint32_t TOP_DISABLE = 1;
constexpr std::uint32_t TOP_SELECTARG1 = 2;
constexpr std::uint32_t TOP_MODULATE = 4;
constexpr std::uint32_t TA_CURRENT = 1;
constexpr std::uint32_t TA_TEXTURE = 2;
constexpr std::uint32_t SAMP_ADDRESSU = 1;
constexpr std::uint32_t SAMP_ADDRESSV = 2;
constexpr std::uint32_t SAMP_ADDRESSW = 3;
constexpr std::uint32_t SAMP_BORDERCOLOR = 4;
constexpr std::uint32_t SAMP_MAGFILTER = 5;
constexpr std::uint32_t SAMP_MINFILTER = 6;
constexpr std::uint32_t SAMP_MIPFILTER = 7;
constexpr std::uint32_t SAMP_MIPMAPLODBIAS = 8;
constexpr std::uint32_t SAMP_MAXMIPLEVEL = 9;
constexpr std::uint32_t SAMP_MAXANISOTROPY = 10;
constexpr std::uint32_t SAMP_SRGBTEXTURE = 11;
constexpr std::uint32_t SAMP_ELEMENTINDEX = 12;
constexpr std::uint32_t SAMP_DMAPOFFSET = 13;
constexpr std::uint32_t TADDRESS_WRAP = 1;
constexpr std::uint32_t TADDRESS_CLAMP = 3;
constexpr std::uint32_t TEXF_NONE = 0;
constexpr std::uint32_t TEXF_POINT = 1;
constexpr std::uint32_t TEXF_LINEAR = 2;
constexpr std::uint32_t TEXF_ANISOTROPIC = 3;
constexpr std::uint32_t TTFF_COUNT2 = 2;
constexpr std::uint32_t TTFF_COUNT3 = 3;
constexpr std::uint32_t TTFF_PROJECTED = 256;

// Values of render states.
constexpr std::uint32_t CMP_NEVER = 1;
constexpr std::uint32_t CMP_LESS = 2;
constexpr std::uint32_t CMP_LESSEQUAL = 4;
constexpr std::uint32_t CMP_ALWAYS = 8;
constexpr std::uint32_t CULL_NONE = 1;
constexpr std::uint32_t CULL_CW = 2;
constexpr std::uint32_t CULL_CCW = 3;
constexpr std::uint32_t FILL_WIREFRAME = 2;
constexpr std::uint32_t FILL_SOLID = 3;
constexpr std::uint32_t SHADE_FLAT = 1;
constexpr std::uint32_t SHADE_GOURAUD = 2;
constexpr std::uint32_t FOG_NONE = 0;
constexpr std::uint32_t FOG_LINEAR = 3;
constexpr std::uint32_t BLEND_SRCALPHA = 5;
constexpr std::uint32_t BLEND_INVSRCALPHA = 6;

// Capability bits.
constexpr std::uint32_t CAPS2_DYNAMICTEXTURES = 0x20000000;
constexpr std::uint32_t PTEXTURECAPS_POW2 = 0x2;
constexpr std::uint32_t PTEXTURECAPS_NONPOW2CONDITIONAL = 0x100;
constexpr std::uint32_t PTEXTURECAPS_PROJECTED = 0x400;
constexpr std::uint32_t PTEXTURECAPS_MIPCUBEMAP = 0x10000;
constexpr std::uint32_t PTFILTERCAPS_MINFANISOTROPIC = 0x400;
constexpr std::uint32_t PTFILTERCAPS_MAGFANISOTROPIC = 0x4000000;
constexpr std::uint32_t PRASTERCAPS_FOGTABLE = 0x100;
constexpr std::uint32_t PRASTERCAPS_WFOG = 0x100000;
constexpr std::uint32_t PMISCCAPS_MRTINDEPENDENTBITDEPTHS = 0x40000;

}  // namespace dx9

// What the renderer reads of a device's capabilities (D3DCAPS9).
struct NiDX9Caps {
  // 0 when the capabilities could not be read.
  std::uint32_t m_uiDeviceType = 0;
  std::uint32_t m_uiAdapterOrdinal = 0;
  std::uint32_t m_uiCaps2 = 0;
  std::uint32_t m_uiPresentationIntervals = 0;
  std::uint32_t m_uiPrimitiveMiscCaps = 0;
  std::uint32_t m_uiRasterCaps = 0;
  std::uint32_t m_uiTextureCaps = 0;
  std::uint32_t m_uiTextureFilterCaps = 0;
  std::uint32_t m_uiMaxTextureWidth = 0;
  std::uint32_t m_uiMaxTextureHeight = 0;
  std::uint32_t m_uiMaxTextureAspectRatio = 0;
  std::uint32_t m_uiMaxAnisotropy = 0;
  std::uint32_t m_uiMaxTextureBlendStages = 0;
  std::uint32_t m_uiMaxSimultaneousTextures = 0;
  std::uint32_t m_uiMaxVertexBlendMatrices = 0;
  std::uint32_t m_uiMaxStreams = 0;
  std::uint32_t m_uiVertexShaderVersion = 0;
  std::uint32_t m_uiPixelShaderVersion = 0;
  std::uint32_t m_uiNumSimultaneousRTs = 0;
};

// D3DPRESENT_PARAMETERS.
struct NiDX9PresentParams {
  std::uint32_t m_uiBackBufferWidth = 0;
  std::uint32_t m_uiBackBufferHeight = 0;
  std::uint32_t m_uiBackBufferFormat = 0;
  std::uint32_t m_uiBackBufferCount = 0;
  std::uint32_t m_uiMultiSampleType = 0;
  std::uint32_t m_uiMultiSampleQuality = 0;
  std::uint32_t m_uiSwapEffect = 0;
  void* m_pkDeviceWindow = nullptr;
  bool m_bWindowed = false;
  bool m_bEnableAutoDepthStencil = false;
  std::uint32_t m_uiAutoDepthStencilFormat = 0;
  std::uint32_t m_uiFlags = 0;
  std::uint32_t m_uiFullScreenRefreshRate = 0;
  std::uint32_t m_uiPresentationInterval = 0;
};

struct NiDX9DisplayMode {
  std::uint32_t m_uiWidth = 0;
  std::uint32_t m_uiHeight = 0;
  std::uint32_t m_uiRefreshRate = 0;
  std::uint32_t m_uiFormat = 0;
};

struct NiDX9SurfaceDesc {
  std::uint32_t m_uiFormat = 0;
  std::uint32_t m_uiType = 0;
  std::uint32_t m_uiUsage = 0;
  std::uint32_t m_uiPool = 0;
  std::uint32_t m_uiMultiSampleType = 0;
  std::uint32_t m_uiMultiSampleQuality = 0;
  std::uint32_t m_uiWidth = 0;
  std::uint32_t m_uiHeight = 0;
};

struct NiDX9Viewport {
  std::uint32_t m_uiX = 0;
  std::uint32_t m_uiY = 0;
  std::uint32_t m_uiWidth = 0;
  std::uint32_t m_uiHeight = 0;
  float m_fMinZ = 0.0f;
  float m_fMaxZ = 1.0f;
};

struct NiDX9Rect {
  std::int32_t m_iX1 = 0;
  std::int32_t m_iY1 = 0;
  std::int32_t m_iX2 = 0;
  std::int32_t m_iY2 = 0;
};

// A row-major 4x4 matrix (D3DMATRIX).
struct NiDX9Matrix {
  float m[4][4] = {};
};

// D3DXIMAGE_INFO: what an image file in memory holds.
struct NiDX9ImageInfo {
  std::uint32_t m_uiWidth = 0;
  std::uint32_t m_uiHeight = 0;
  std::uint32_t m_uiDepth = 0;
  std::uint32_t m_uiMipLevels = 0;
  std::uint32_t m_uiFormat = 0;
  // dx9::RTYPE_TEXTURE, RTYPE_CUBETEXTURE or RTYPE_VOLUMETEXTURE.
  std::uint32_t m_uiResourceType = 0;
};

struct NiDX9LockedRect {
  std::int32_t m_iPitch = 0;
  void* m_pvBits = nullptr;
};
