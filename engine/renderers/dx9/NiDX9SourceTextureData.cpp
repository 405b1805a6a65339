#include "engine/renderers/dx9/NiDX9SourceTextureData.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/main/texture/NiImageConverter.h"
#include "engine/renderers/dx9/NiDX9PersistentSrcTextureRendererData.h"
#include "engine/renderers/dx9/NiDX9PixelFormat.h"
#include "engine/renderers/dx9/NiDX9Renderer.h"
#include "engine/renderers/dx9/NiDX9SystemDesc.h"
#include "engine/system/NiFileStream.h"
#include "engine/system/NiFileSystem.h"

std::uint16_t NiDX9SourceTextureData::ms_usSkipLevels = 0;

namespace {

bool IsPowerOfTwo(std::uint32_t value) { return value != 0 && (value & (value - 1)) == 0; }

// Image files larger than this are not read into memory for D3DX.
constexpr std::uint32_t kMaxDirectFileSize = 64u << 20;

bool HasDirectExtension(const char* fileName) {
  const char* dot = std::strrchr(fileName, '.');
  if (dot == nullptr || std::strlen(dot) != 4) return false;
  char lower[5] = {};
  for (int i = 0; i < 4; ++i) {
    const char c = dot[i];
    lower[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return std::strcmp(lower, ".bmp") == 0 || std::strcmp(lower, ".tga") == 0 ||
         std::strcmp(lower, ".dds") == 0;
}

// The whole file, or false when it cannot be opened or is empty or too
// large. The buffer grows with what is read, not with the size claimed.
bool ReadWholeFile(const char* fileName, std::vector<std::uint8_t>& bytes) {
  std::unique_ptr<NiFileStream> file(NiOpenFile(fileName, NiFileStream::READ_ONLY));
  if (file == nullptr || !file->IsGood()) return false;
  bytes.clear();
  std::uint8_t block[32768];
  for (;;) {
    const std::uint32_t read = file->Read(block, sizeof(block));
    if (read == 0) break;
    if (bytes.size() + read > kMaxDirectFileSize) return false;
    bytes.insert(bytes.end(), block, block + read);
  }
  return !bytes.empty();
}

bool IsBumpFormat(std::uint32_t format) {
  switch (format) {
    case dx9::FMT_V8U8:
    case dx9::FMT_L6V5U5:
    case dx9::FMT_X8L8V8U8:
    case dx9::FMT_Q8W8V8U8:
    case dx9::FMT_V16U16:
    case dx9::FMT_A2W10V10U10:
    case dx9::FMT_Q16W16V16U16:
    case dx9::FMT_CxV8U8:
      return true;
    default:
      return false;
  }
}

}  // namespace

NiDX9SourceTextureData::NiDX9SourceTextureData(NiSourceTexture& texture, NiDX9Renderer& renderer)
    : NiDX9TextureData(&texture, &renderer, TEXTURETYPE_SOURCE), m_pkSource(&texture) {}

void NiDX9SourceTextureData::GetLevelLayout(const NiPixelFormat& format, std::uint32_t stride,
                                            std::uint32_t width, std::uint32_t height,
                                            std::uint32_t& rowBytes, std::uint32_t& rows) {
  if (format.IsCompressed()) {
    rows = (height + 3) / 4;
    rowBytes = (width + 3) / 4 * (format.GetFormat() == NiPixelFormat::FORMAT_DXT1 ? 8 : 16);
  } else {
    rows = height;
    rowBytes = width * stride;
  }
}

void NiDX9SourceTextureData::CopyRows(std::uint8_t* destination, std::int32_t pitch,
                                      const std::uint8_t* source, std::uint32_t rowBytes,
                                      std::uint32_t rows) {
  if (pitch == static_cast<std::int32_t>(rowBytes)) {
    std::memcpy(destination, source, std::size_t{rowBytes} * rows);
    return;
  }
  for (std::uint32_t row = 0; row < rows; ++row) {
    std::memcpy(destination + static_cast<std::ptrdiff_t>(row) * pitch, source + std::size_t{row} * rowBytes,
                rowBytes);
  }
}

bool NiDX9SourceTextureData::GetByteOrder(const NiPixelFormat& source, const NiPixelFormat& destination,
                                          std::uint8_t order[4]) {
  const auto plain = [](const NiPixelFormat& f) {
    if (f.GetBitsPerPixel() != 32 || f.GetTiling() != 0 || !f.GetLittleEndian()) return false;
    for (std::uint32_t i = 0; i < 4; ++i) {
      const NiPixelFormat::ComponentDesc& c = f.GetComponent(i);
      if (c.m_ucBits != 8 || c.m_eRepresentation != NiPixelFormat::REP_NORM_INT || c.m_bSigned != 0)
        return false;
    }
    return true;
  };
  if (!plain(source) || !plain(destination)) return false;
  for (std::uint32_t i = 0; i < 4; ++i) {
    const std::uint32_t kind = destination.GetComponent(i).m_eKind;
    std::uint32_t from = 4;
    for (std::uint32_t j = 0; j < 4; ++j) {
      if (source.GetComponent(j).m_eKind == kind) from = j;
    }
    if (from == 4) return false;
    order[i] = static_cast<std::uint8_t>(from);
  }
  return true;
}

void NiDX9SourceTextureData::CopyRowsReordered(std::uint8_t* destination, std::int32_t pitch,
                                               const std::uint8_t* source, std::uint32_t width,
                                               std::uint32_t rows, const std::uint8_t order[4]) {
  const bool swapRedBlue = order[0] == 2 && order[1] == 1 && order[2] == 0 && order[3] == 3;
  for (std::uint32_t row = 0; row < rows; ++row) {
    const std::uint8_t* in = source + std::size_t{row} * width * 4;
    std::uint8_t* out = destination + static_cast<std::ptrdiff_t>(row) * pitch;
    if (swapRedBlue) {
      for (std::uint32_t x = 0; x < width; ++x) {
        std::uint32_t v;
        std::memcpy(&v, in + std::size_t{x} * 4, 4);
        v = (v & 0xFF00FF00u) | (v & 0xFFu) << 16 | (v >> 16 & 0xFFu);
        std::memcpy(out + std::size_t{x} * 4, &v, 4);
      }
    } else {
      for (std::uint32_t x = 0; x < width; ++x) {
        for (std::uint32_t b = 0; b < 4; ++b) out[x * 4 + b] = in[x * 4 + order[b]];
      }
    }
  }
}

bool NiDX9SourceTextureData::CheckDimensions(std::uint32_t width, std::uint32_t height) const {
  const NiDX9Caps& caps = m_pkRenderer->GetDeviceCaps();
  const std::uint32_t flags = m_pkRenderer->GetFlags();
  const bool anySize =
      (flags & (NiRenderer::CAPS_NONPOW2_TEXT | NiRenderer::CAPS_NONPOW2_CONDITIONAL_TEXT)) != 0;
  if (!anySize && (!IsPowerOfTwo(width) || !IsPowerOfTwo(height))) return false;
  if (width == 0 || height == 0 || width > caps.m_uiMaxTextureWidth || height > caps.m_uiMaxTextureHeight)
    return false;
  if (caps.m_uiMaxTextureAspectRatio != 0 &&
      (width / height > caps.m_uiMaxTextureAspectRatio || height / width > caps.m_uiMaxTextureAspectRatio))
    return false;
  return true;
}

NiDX9SourceTextureData* NiDX9SourceTextureData::Create(NiSourceTexture& texture, NiDX9Renderer& renderer) {
  if (renderer.GetDevice() == nullptr) return nullptr;
  auto* data = new NiDX9SourceTextureData(texture, renderer);
  bool made = false;
  if (auto* persistent =
          NiDynamicCast<NiDX9PersistentSrcTextureRendererData>(texture.GetPersistentSourceRendererData())) {
    if (persistent->GetTargetPlatform() != NiPersistentSrcTextureRendererData::NI_DX9 ||
        persistent->GetNumMipmapLevels() == 0) {
      data->ShowReplacement(kErrorBadFormat);
    } else {
      made = data->UploadPersistent(*persistent);
    }
  } else if (texture.GetPersistentSourceRendererData() != nullptr) {
    data->ShowReplacement(kErrorBadFormat);
  } else {
    NiPixelDataPtr pixels = texture.GetSourcePixelData();
    const char* fileName = texture.GetFileName();
    if (pixels == nullptr && fileName != nullptr && fileName[0] != '\0' && texture.GetRendererHint() &&
        data->LoadDirect(fileName)) {
      texture.SetRendererData(data);
      return data;
    }
    if (pixels == nullptr && fileName != nullptr && fileName[0] != '\0') {
      NiImageConverter* converter = NiImageConverter::GetImageConverter();
      if (converter != nullptr) pixels = converter->ReadImageFile(fileName, nullptr);
      if (pixels == nullptr) {
        const bool readable = converter != nullptr && converter->CanReadImageFile(fileName);
        const bool exists = NiFileAccessible(fileName, 0);
        data->ShowReplacement(!exists     ? kErrorFileNotFound
                              : !readable ? kErrorFileFormatNotSupported
                                          : kErrorFileLoadFailed);
      }
    }
    if (pixels != nullptr && !data->m_bReplacement) {
      made = data->UploadPixelData(*pixels, pixels->GetPixelFormat());
    } else if (pixels == nullptr && !data->m_bReplacement) {
      data->ShowReplacement(kErrorFileNotFound);
    }
  }
  if (!made && data->m_pkD3DTexture == nullptr) {
    delete data;
    return nullptr;
  }
  texture.SetRendererData(data);
  return data;
}

bool NiDX9SourceTextureData::LoadDirect(const char* fileName) {
  NiDX9Device* device = m_pkRenderer->GetDevice();
  std::vector<std::uint8_t> bytes;
  if (device == nullptr || !HasDirectExtension(fileName) || !ReadWholeFile(fileName, bytes)) return false;
  const auto size = static_cast<std::uint32_t>(bytes.size());
  NiDX9ImageInfo info;
  if (dx9::Failed(device->GetImageInfoFromFileInMemory(bytes.data(), size, info))) return false;
  if (m_pkSource->GetFormatPreferences().m_ePixelLayout == NiTexture::FormatPrefs::BUMPMAP &&
      !IsBumpFormat(info.m_uiFormat))
    return false;
  if (info.m_uiResourceType != dx9::RTYPE_TEXTURE && info.m_uiResourceType != dx9::RTYPE_CUBETEXTURE &&
      info.m_uiResourceType != dx9::RTYPE_VOLUMETEXTURE)
    return false;
  NiDX9Handle made = nullptr;
  if (dx9::Failed(device->CreateTextureFromFileInMemory(bytes.data(), size, info.m_uiResourceType, made)) ||
      made == nullptr)
    return false;
  if (!InitializeFromD3DTexture(made)) {
    device->Release(made);
    return false;
  }
  SetD3DTexture(made);
  return true;
}

bool NiDX9SourceTextureData::InitializeFromD3DTexture(NiDX9Handle texture) {
  if (!NiDX9TextureData::InitializeFromD3DTexture(texture)) return false;
  NiDX9Device& device = *m_pkRenderer->GetDevice();
  m_bMipmap = m_usLevels != 1;
  m_uiSizeInBytes = 0;
  const std::uint32_t type = device.GetResourceType(texture);
  if (type != dx9::RTYPE_TEXTURE && type != dx9::RTYPE_CUBETEXTURE) return true;
  const std::uint32_t faces = type == dx9::RTYPE_CUBETEXTURE ? 6 : 1;
  for (std::uint32_t level = 0; level < m_usLevels; ++level) {
    NiDX9SurfaceDesc desc;
    if (dx9::Failed(device.GetLevelDesc(texture, level, desc))) break;
    const std::int32_t bits = std::max(0, NiDX9SystemDesc::GetBitsPerPixel(desc.m_uiFormat));
    m_uiSizeInBytes += static_cast<std::uint32_t>(std::uint64_t{static_cast<std::uint32_t>(bits)} *
                                                  desc.m_uiWidth * desc.m_uiHeight / 8 * faces);
  }
  return true;
}

void NiDX9SourceTextureData::ShowReplacement(std::uint32_t reason) {
  m_bReplacement = true;
  m_uiReplacementReason = reason;
  NiPixelDataPtr image = NiImageConverter::GetErrorTexture(reason);
  const NiPixelFormat* format = m_pkRenderer->GetDefaultTextureFormat(NiDX9Renderer::TEXTURE_PLAIN);
  if (image == nullptr || format == nullptr) return;
  NiImageConverter* converter = NiImageConverter::GetImageConverter();
  NiPixelDataPtr converted =
      converter != nullptr ? converter->ConvertPixelData(*image, *format, nullptr, false) : nullptr;
  if (converted == nullptr) return;
  m_uiFormatIndex = m_pkRenderer->GetDefaultTextureFormatIndex();
  m_kPixelFormat = *format;
  const std::uint16_t skip = ms_usSkipLevels;
  ms_usSkipLevels = 0;
  UploadPixelData(*converted, *format);
  ms_usSkipLevels = skip;
}

bool NiDX9SourceTextureData::UploadPixelData(NiPixelData& pixels, const NiPixelFormat& sourceFormat) {
  const NiPixelFormat* format = nullptr;
  std::uint32_t index = NiDX9Renderer::kNoTextureFormat;
  if (m_bReplacement) {
    format = &m_kPixelFormat;
    index = m_uiFormatIndex;
  } else {
    if (!CheckDimensions(pixels.GetWidth(0), pixels.GetHeight(0))) {
      ShowReplacement(kErrorBadDimensions);
      return false;
    }
    NiTexture::FormatPrefs prefs = m_pkSource->GetFormatPreferences();
    if ((m_pkRenderer->GetFlags() & NiRenderer::CAPS_NONPOW2_TEXT) == 0 &&
        (m_pkRenderer->GetFlags() & NiRenderer::CAPS_NONPOW2_CONDITIONAL_TEXT) != 0 &&
        prefs.m_ePixelLayout == 3)
      prefs.m_ePixelLayout = 2;
    format = FindSourcePixelFormat(sourceFormat, prefs, *m_pkRenderer, &index);
    if (format == nullptr || NiDX9PixelFormat::GetD3DFormat(*format) == 0 ||
        !m_pkRenderer->CheckFormat(0, dx9::RTYPE_TEXTURE, NiDX9PixelFormat::GetD3DFormat(*format))) {
      ShowReplacement(kErrorBadFormat);
      return false;
    }
  }
  const std::uint32_t mipPref = m_pkSource->GetFormatPreferences().m_eMipMapped;
  m_bMipmap = !m_bReplacement &&
              (mipPref == NiTexture::FormatPrefs::YES ||
               (mipPref == NiTexture::FormatPrefs::MIP_DEFAULT && NiTexture::GetMipmapByDefault()));
  m_kPixelFormat = *format;
  m_uiFormatIndex = index;
  // Channels that only change their byte order go straight into the
  // texture when no levels need making.
  std::uint8_t order[4];
  if (!m_bReplacement && (!m_bMipmap || pixels.GetNumMipmapLevels() > 1) &&
      GetByteOrder(pixels.GetPixelFormat(), *format, order)) {
    const bool made = UploadLevels(pixels, *format, order);
    m_uiPixelRevision = pixels.GetRevisionID();
    return made;
  }
  NiImageConverter* converter = NiImageConverter::GetImageConverter();
  NiPixelDataPtr converted =
      m_bReplacement ? NiPixelDataPtr(&pixels)
                     : NiPixelDataPtr(converter != nullptr
                                          ? converter->ConvertPixelData(pixels, *format, nullptr, m_bMipmap)
                                          : nullptr);
  if (converted == nullptr) {
    if (!m_bReplacement) ShowReplacement(kErrorBadFormat);
    return false;
  }
  const bool made = UploadLevels(*converted, *format, nullptr);
  m_uiPixelRevision = pixels.GetRevisionID();
  return made;
}

bool NiDX9SourceTextureData::UploadLevels(NiPixelData& converted, const NiPixelFormat& format,
                                          const std::uint8_t* order) {
  NiDX9Device& device = *m_pkRenderer->GetDevice();
  const std::uint32_t levels = std::max(1u, converted.GetNumMipmapLevels());
  const std::uint32_t skip = std::min<std::uint32_t>(ms_usSkipLevels, levels - 1);
  std::uint32_t width = converted.GetWidth(0);
  std::uint32_t height = converted.GetHeight(0);
  for (std::uint32_t i = 0; i < skip; ++i) {
    width = (width + 1) / 2;
    height = (height + 1) / 2;
  }
  NiDX9Handle made = nullptr;
  if (dx9::Failed(device.CreateTexture(width, height, levels - skip, 0,
                                       NiDX9PixelFormat::GetD3DFormat(format), dx9::POOL_MANAGED, made))) {
    if (!m_bReplacement) ShowReplacement(kErrorBadFormat);
    return false;
  }
  SetD3DTexture(made);
  SetSize(width, height);
  m_usLevels = static_cast<std::uint16_t>(levels - skip);
  m_uiSkippedLevels = skip;
  m_uiSizeInBytes = 0;
  for (std::uint32_t level = 0; level < m_usLevels; ++level) {
    const std::uint32_t sourceLevel = level + skip;
    std::uint32_t rowBytes = 0;
    std::uint32_t rows = 0;
    GetLevelLayout(format, converted.GetPixelStride(), converted.GetWidth(sourceLevel),
                   converted.GetHeight(sourceLevel), rowBytes, rows);
    if (std::uint64_t{rowBytes} * rows > converted.GetSizeInBytes(sourceLevel)) break;
    NiDX9LockedRect locked;
    if (dx9::Failed(device.LockRect(made, 0, level, locked, 0))) break;
    auto* bits = static_cast<std::uint8_t*>(locked.m_pvBits);
    if (order != nullptr) {
      CopyRowsReordered(bits, locked.m_iPitch, converted.GetPixels(sourceLevel),
                        converted.GetWidth(sourceLevel), rows, order);
    } else {
      CopyRows(bits, locked.m_iPitch, converted.GetPixels(sourceLevel), rowBytes, rows);
    }
    device.UnlockRect(made, 0, level);
    m_uiSizeInBytes += rowBytes * rows;
  }
  m_spPalette = converted.GetPalette();
  m_uiPaletteRevision = m_spPalette != nullptr ? m_spPalette->GetRevisionID() : 0;
  return true;
}

bool NiDX9SourceTextureData::UploadPersistent(NiDX9PersistentSrcTextureRendererData& data) {
  const NiPixelFormat& format = data.GetPixelFormat();
  const std::uint32_t d3dFormat = NiDX9PixelFormat::GetD3DFormat(format);
  if (d3dFormat == 0 || !m_pkRenderer->CheckFormat(0, dx9::RTYPE_TEXTURE, d3dFormat)) {
    ShowReplacement(kErrorBadFormat);
    return false;
  }
  if (!CheckDimensions(data.GetWidth(0), data.GetHeight(0))) {
    ShowReplacement(kErrorBadDimensions);
    return false;
  }
  NiDX9Device& device = *m_pkRenderer->GetDevice();
  const std::uint32_t levels = data.GetNumMipmapLevels();
  const std::uint32_t skip = std::min<std::uint32_t>(ms_usSkipLevels, levels - 1);
  NiDX9Handle made = nullptr;
  if (dx9::Failed(device.CreateTexture(data.GetWidth(skip), data.GetHeight(skip), levels - skip, 0, d3dFormat,
                                       dx9::POOL_MANAGED, made))) {
    ShowReplacement(kErrorBadFormat);
    return false;
  }
  SetD3DTexture(made);
  SetSize(data.GetWidth(skip), data.GetHeight(skip));
  m_kPixelFormat = NiDX9PixelFormat::WithHint(format, static_cast<std::int32_t>(d3dFormat));
  m_uiFormatIndex = 0;
  m_usLevels = static_cast<std::uint16_t>(levels - skip);
  m_uiSkippedLevels = skip;
  m_bMipmap = levels != 1;
  m_uiSizeInBytes = 0;
  for (std::uint32_t level = 0; level < m_usLevels; ++level) {
    const std::uint32_t sourceLevel = level + skip;
    std::uint32_t rowBytes = 0;
    std::uint32_t rows = 0;
    GetLevelLayout(format, data.GetPixelStride(), data.GetWidth(sourceLevel), data.GetHeight(sourceLevel),
                   rowBytes, rows);
    const std::uint32_t end = data.GetOffset(sourceLevel + 1);
    if (std::uint64_t{rowBytes} * rows > end - data.GetOffset(sourceLevel)) break;
    NiDX9LockedRect locked;
    if (dx9::Failed(device.LockRect(made, 0, level, locked, 0))) break;
    CopyRows(static_cast<std::uint8_t*>(locked.m_pvBits), locked.m_iPitch, data.GetPixels(sourceLevel),
             rowBytes, rows);
    device.UnlockRect(made, 0, level);
    m_uiSizeInBytes += rowBytes * rows;
  }
  m_spPalette = data.GetPalette();
  return true;
}

void NiDX9SourceTextureData::Update() {
  if (m_bReplacement || m_pkSource == nullptr) return;
  NiPixelData* pixels = m_pkSource->GetSourcePixelData();
  if (pixels == nullptr) return;
  const NiPalette* palette = pixels->GetPalette();
  const bool paletteChanged =
      palette != m_spPalette || (palette != nullptr && palette->GetRevisionID() != m_uiPaletteRevision);
  if (pixels->GetRevisionID() == m_uiPixelRevision && !paletteChanged) return;
  UploadPixelData(*pixels, pixels->GetPixelFormat());
}
