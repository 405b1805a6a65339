#include "engine/main/texture/NiImageConverter.h"

#include <cstdio>
#include <cstring>

#include "engine/main/texture/NiPixelData.h"
#include "engine/system/NiFileSystem.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiPath.h"

NiImplementRootType(NiImageConverter);

namespace {

constexpr const char* kDefaultFolder = "DefaultTexture";
constexpr const char* kSharedFolder = "sharedTexture";

NiImageConverterPtr g_spConverter;
char* g_pcTextureSubfolder = nullptr;
NiPixelDataPtr g_aspErrorTextures[NiImageConverter::kErrorTextureCount];
NiPixelFormat g_kErrorTextureFormat = NiPixelFormat::RGBA32;
NiImageConverter::ErrorTextureFunction g_pfnErrorTexture = &NiImageConverter::BuildErrorTexture;

bool FileExists(const char* path) { return NiFileAccessible(path, 0); }

// Copies `source` into `out` (kMaxPath) and standardises it; false when it
// does not fit.
bool CopyPath(char* out, const char* source) {
  if (source == nullptr) return false;
  const std::size_t length = std::strlen(source);
  if (length >= NiImageConverter::kMaxPath) return false;
  std::memcpy(out, source, length + 1);
  NiStandardizePath(out);
  return true;
}

// `path` with `folder` inserted as the last folder level before the file
// name; false when it does not fit.
bool InsertFolder(const char* path, const char* folder, char* out) {
  NiPathParts parts;
  NiSplitPath(parts, path);
  std::snprintf(parts.m_acSubDir, sizeof(parts.m_acSubDir), "%s", folder);
  return NiJoinPath(parts, out, NiImageConverter::kMaxPath);
}

struct ErrorColors {
  float a[4];
  float b[4];
  std::uint32_t faces;
};

ErrorColors ColorsOf(std::uint32_t kind) {
  switch (kind) {
    case 1:
      return {{0, 0, 1, 1}, {1, 1, 0, 1}, 1};
    case 2:
      return {{0, 1, 0, 1}, {1, 0, 0, 1}, 6};
    case 3:
      return {{0, 1, 1, 1}, {1, 1, 0, 1}, 1};
    case 4:
      return {{1, 0, 0, 1}, {1, 1, 0, 1}, 1};
    case 6:
      return {{0, 1, 1, 1}, {0, 1, 1, 1}, 1};
    case 7:
      return {{1, 0, 0, 1}, {0, 0, 1, 1}, 1};
    case 8:
      return {{1, 0, 0, 1}, {1, 0, 0, 1}, 1};
    case 9:
      return {{0, 1, 0, 1}, {1, 1, 0, 1}, 6};
    case 10:
      return {{0, 1, 0, 1}, {1, 0, 1, 1}, 6};
    case 11:
      return {{0, 1, 0, 1}, {0, 1, 1, 1}, 6};
    case 12:
      return {{0, 1, 0, 1}, {0, 0, 1, 1}, 6};
    case 13:
      return {{0, 1, 0, 1}, {0, 1, 0, 1}, 6};
    default:
      return {{1, 0, 1, 1}, {1, 0, 1, 1}, 1};
  }
}

std::uint32_t LowestBit(std::uint32_t mask) {
  std::uint32_t shift = 0;
  while (mask != 0 && (mask & 1u) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// A colour packed into the error-texture format: each channel scaled to
// 255, shifted to its bit offset and cut to its mask.
std::uint32_t PackColor(const NiPixelFormat& format, const float color[4]) {
  static const std::uint32_t kinds[4] = {NiPixelFormat::COMP_RED, NiPixelFormat::COMP_GREEN,
                                         NiPixelFormat::COMP_BLUE, NiPixelFormat::COMP_ALPHA};
  std::uint32_t packed = 0;
  for (std::uint32_t i = 0; i < 4; ++i) {
    const std::uint32_t mask = format.GetMask(kinds[i]);
    if (mask == 0) continue;
    const auto value = static_cast<std::uint32_t>(color[i] * 255.0f);
    packed |= (value << LowestBit(mask)) & mask;
  }
  return packed;
}

}  // namespace

NiImageConverter::NiImageConverter() = default;

NiImageConverter::~NiImageConverter() {
  // The sub-folder setting goes with the converter that held it.
  NiRawFree(g_pcTextureSubfolder);
  g_pcTextureSubfolder = nullptr;
}

void NiImageConverter::SetImageConverter(NiImageConverter* converter) { g_spConverter = converter; }

NiImageConverter* NiImageConverter::GetImageConverter() { return g_spConverter; }

void NiImageConverter::StartUp() {
  g_kErrorTextureFormat = NiPixelFormat::RGBA32;
  if (g_spConverter == nullptr) g_spConverter = new NiImageConverter;
}

void NiImageConverter::ShutDown() {
  g_spConverter = nullptr;
  ReleaseErrorTextures();
  NiRawFree(g_pcTextureSubfolder);
  g_pcTextureSubfolder = nullptr;
}

NiByteStream* NiImageConverter::OpenImageFile(const char* path) {
  NiFileStream* file = NiOpenFile(path, 0, NiFileStream::kDefaultBufferSize);
  if (file == nullptr) return nullptr;
  if (!file->IsGood()) {
    delete file;
    return nullptr;
  }
  return file;
}

void NiImageConverter::GetExtension(const char* path, char* extension, std::uint32_t size) {
  extension[0] = '\0';
  char copy[kMaxPath];
  if (!CopyPath(copy, path)) return;
  NiPathParts parts;
  NiSplitPath(parts, copy);
  std::snprintf(extension, size, "%s", parts.m_acExt);
}

bool NiImageConverter::CanReadImageFile(const char* path) {
  char extension[256];
  GetExtension(path, extension, sizeof(extension));
  if (!m_kNifReader.AcceptsExtension(extension)) return false;
  NiByteStream* file = OpenImageFile(path);
  if (file == nullptr) return false;
  delete file;
  return true;
}

bool NiImageConverter::ReadImageFileInfo(const char* path, NiPixelFormat& format, bool& mipmap,
                                         std::uint32_t& width, std::uint32_t& height, std::uint32_t& faces) {
  char extension[256];
  GetExtension(path, extension, sizeof(extension));
  if (!m_kNifReader.AcceptsExtension(extension)) return false;
  NiByteStream* file = OpenImageFile(path);
  if (file == nullptr) return false;
  const bool read = m_kNifReader.ReadImageHeader(*file, width, height, format, mipmap, faces);
  delete file;
  return read;
}

NiPixelData* NiImageConverter::ReadImageFile(const char* path, NiPixelData* existing) {
  char extension[256];
  GetExtension(path, extension, sizeof(extension));
  if (!m_kNifReader.AcceptsExtension(extension)) return nullptr;
  NiByteStream* file = OpenImageFile(path);
  if (file == nullptr) return nullptr;
  NiPixelData* data = m_kNifReader.ReadImagePixels(*file, existing);
  delete file;
  return data;
}

bool NiImageConverter::CanConvertPixelData(const NiPixelFormat& source, const NiPixelFormat& destination) {
  return source == destination;
}

NiPixelData* NiImageConverter::ConvertPixelData(NiPixelData& source, const NiPixelFormat& destination,
                                                NiPixelData* existing, bool) {
  if (!(source.GetPixelFormat() == destination)) return nullptr;
  if (existing == &source) return &source;
  if (existing != nullptr && existing->GetPixelFormat() == destination &&
      existing->GetWidth(0) == source.GetWidth(0) && existing->GetHeight(0) == source.GetHeight(0) &&
      existing->GetNumMipmapLevels() <= source.GetNumMipmapLevels() && existing->GetPixels() != nullptr) {
    // Both have the same format and level-0 size, so each level has the
    // same size too.
    const std::uint32_t faces =
        existing->GetNumFaces() < source.GetNumFaces() ? existing->GetNumFaces() : source.GetNumFaces();
    for (std::uint32_t face = 0; face < faces; ++face) {
      for (std::uint32_t level = 0; level < existing->GetNumMipmapLevels(); ++level) {
        std::memcpy(existing->GetPixels(level, face), source.GetPixels(level, face),
                    existing->GetSizeInBytes(level));
      }
    }
    if (NiPalette* palette = source.GetPalette()) {
      if (existing->GetPalette() != nullptr) {
        existing->GetPalette()->Assign(*palette);
      } else {
        existing->SetPalette(new NiPalette(*palette));
      }
    }
    return existing;
  }
  auto* copy = new NiPixelData(source);
  if (copy == nullptr) return nullptr;
  if (copy->GetPixels() == nullptr && source.GetPixels() != nullptr) {
    delete copy;
    return nullptr;
  }
  return copy;
}

// --- Texture file lookup ------------------------------------------------------

void NiImageConverter::SetTextureSubfolder(const char* folder) {
  NiRawFree(g_pcTextureSubfolder);
  g_pcTextureSubfolder = nullptr;
  if (folder == nullptr) return;
  const std::size_t length = std::strlen(folder);
  auto* copy = static_cast<char*>(NiRawAlloc(length + 1));
  if (copy == nullptr) return;
  std::memcpy(copy, folder, length + 1);
  NiStandardizePath(copy);
  g_pcTextureSubfolder = copy;
}

const char* NiImageConverter::GetTextureSubfolder() { return g_pcTextureSubfolder; }

char* NiImageConverter::ResolveTexturePath(const char* path) {
  auto* result = static_cast<char*>(NiRawAlloc(kMaxPath));
  if (result == nullptr) return nullptr;
  result[0] = '\0';
  if (path == nullptr) return result;
  if (g_pcTextureSubfolder != nullptr) {
    if (InsertFolder(path, g_pcTextureSubfolder, result) && FileExists(result)) return result;
    if (InsertFolder(path, kDefaultFolder, result) && FileExists(result)) return result;
  }
  std::snprintf(result, kMaxPath, "%s", path);
  return result;
}

void NiImageConverter::ResolveTexturePathHandle(const NiFixedString& path, NiFixedString& result) {
  if (g_pcTextureSubfolder == nullptr || !path.Exists()) {
    result = path;
    return;
  }
  char* resolved = ResolveTexturePath(path);
  if (resolved == nullptr) {
    result = path;
    return;
  }
  result = resolved;
  NiRawFree(resolved);
}

bool NiImageConverter::FindTextureFile(const char* path, char* out) {
  if (g_pcTextureSubfolder == nullptr || path == nullptr || out == nullptr) return false;
  if (InsertFolder(path, g_pcTextureSubfolder, out) && FileExists(out)) return true;
  if (InsertFolder(path, kDefaultFolder, out) && FileExists(out)) return true;
  if (std::strlen(path) >= kMaxPath) return false;
  std::snprintf(out, kMaxPath, "%s", path);
  return FileExists(out);
}

void NiImageConverter::ResolveSharedTexturePath(const char* base, const char* name, NiFixedString& result) {
  result = name;
  if (name == nullptr || g_pcTextureSubfolder == nullptr) return;
  char prefix[kMaxPath];
  const std::size_t baseLength = base != nullptr ? std::strlen(base) : 0;
  const bool needsSeparator = baseLength != 0 && base[baseLength - 1] != '\\' && base[baseLength - 1] != '/';
  if (std::snprintf(prefix, sizeof(prefix), "%s%s", base != nullptr ? base : "",
                    needsSeparator ? "\\" : "") >= static_cast<int>(sizeof(prefix)))
    return;
  const std::size_t prefixLength = std::strlen(prefix);
  const char* const levels[3] = {"", "..\\", "..\\..\\"};
  char candidate[kMaxPath];
  char found[kMaxPath];
  for (std::uint32_t i = 0; i < 3; ++i) {
    const int written = i == 0 ? std::snprintf(candidate, sizeof(candidate), "%s%s", prefix, name)
                               : std::snprintf(candidate, sizeof(candidate), "%s%s%s\\%s", prefix, levels[i],
                                               kSharedFolder, name);
    if (written < 0 || written >= static_cast<int>(sizeof(candidate))) continue;
    NiStandardizePath(candidate);
    if (!FindTextureFile(candidate, found)) continue;
    // Relative to the base folder: the base's characters come off the front.
    const std::size_t foundLength = std::strlen(found);
    result = foundLength >= prefixLength ? found + prefixLength : found;
    return;
  }
}

// --- Error textures -------------------------------------------------------------

NiPixelData* NiImageConverter::GetErrorTexture(std::uint32_t kind) {
  if ((kind & kErrorKindFlag) == 0) return nullptr;
  return g_pfnErrorTexture != nullptr ? g_pfnErrorTexture(kind) : nullptr;
}

void NiImageConverter::SetErrorTextureFunction(ErrorTextureFunction function) {
  g_pfnErrorTexture = function != nullptr ? function : &NiImageConverter::BuildErrorTexture;
}

NiPixelData* NiImageConverter::BuildErrorTexture(std::uint32_t kind) {
  const std::uint32_t index = kind & ~kErrorKindFlag;
  if (index >= kErrorTextureCount) return nullptr;
  if (g_aspErrorTextures[index] != nullptr) return g_aspErrorTextures[index];

  const ErrorColors colors = ColorsOf(index);
  const NiPixelFormat& format = g_kErrorTextureFormat;
  auto* texture = new NiPixelData(kErrorTextureSize, kErrorTextureSize, format, 1, colors.faces);
  if (texture == nullptr) return nullptr;
  const std::uint32_t stride = texture->GetPixelStride();
  if (texture->GetPixels() == nullptr || stride == 0 || stride > 4) {
    delete texture;
    return nullptr;
  }
  const std::uint32_t a = PackColor(format, colors.a);
  const std::uint32_t b = PackColor(format, colors.b);
  for (std::uint32_t face = 0; face < colors.faces; ++face) {
    std::uint8_t* out = texture->GetPixels(0, face);
    for (std::uint32_t row = 0; row < kErrorTextureSize; ++row) {
      for (std::uint32_t column = 0; column < kErrorTextureSize; ++column, out += stride) {
        const std::uint32_t value = (row / 16 == column / 16) ? a : b;
        for (std::uint32_t byte = 0; byte < stride; ++byte) {
          out[byte] = static_cast<std::uint8_t>(value >> (8 * byte));
        }
      }
    }
  }
  g_aspErrorTextures[index] = texture;
  return texture;
}

void NiImageConverter::SetErrorTextureFormat(const NiPixelFormat& format) {
  g_kErrorTextureFormat = format;
  ReleaseErrorTextures();
}

const NiPixelFormat& NiImageConverter::GetErrorTextureFormat() { return g_kErrorTextureFormat; }

void NiImageConverter::ReleaseErrorTextures() {
  for (NiPixelDataPtr& texture : g_aspErrorTextures) texture = nullptr;
}
