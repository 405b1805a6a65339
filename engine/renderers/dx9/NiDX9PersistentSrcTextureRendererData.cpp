#include "engine/renderers/dx9/NiDX9PersistentSrcTextureRendererData.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiDX9PersistentSrcTextureRendererData, NiPersistentSrcTextureRendererData);

namespace {
constexpr std::uint32_t kVersion20_2_0_6 = 0x14020006;
}  // namespace

std::uint64_t NiDX9PersistentSrcTextureRendererData::GetLevelBytes(const NiPixelFormat& format,
                                                                   std::uint32_t bytesPerPixel,
                                                                   std::uint32_t width,
                                                                   std::uint32_t height) {
  if (format.IsCompressed()) {
    const std::uint64_t blocks = std::uint64_t{(width + 3) / 4} * ((height + 3) / 4);
    return blocks * (format.GetFormat() == NiPixelFormat::FORMAT_DXT1 ? 8 : 16);
  }
  return std::uint64_t{width} * height * bytesPerPixel;
}

void NiDX9PersistentSrcTextureRendererData::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  FreeData();
  m_spPalette = nullptr;
  if (!m_kPixelFormat.LoadBinary(stream)) {
    stream.MarkInvalid();
    return;
  }
  stream.ReadLinkID();
  std::uint32_t levels = 0;
  std::uint32_t bytesPerPixel = 0;
  stream.ReadValue(levels);
  stream.ReadValue(bytesPerPixel);
  // The level count is checked before the level table is read.
  if (stream.IsInvalid() || levels == 0 || levels > kMaxLevels || bytesPerPixel > 16 ||
      !stream.CheckCount(levels, 12)) {
    stream.MarkInvalid();
    return;
  }
  m_uiPixelStride = bytesPerPixel;
  std::uint32_t widths[kMaxLevels];
  std::uint32_t heights[kMaxLevels];
  std::uint32_t offsets[kMaxLevels];
  for (std::uint32_t level = 0; level < levels; ++level) {
    stream.ReadValue(widths[level]);
    stream.ReadValue(heights[level]);
    stream.ReadValue(offsets[level]);
  }
  std::uint32_t faceSize = 0;
  std::uint32_t faces = 0;
  stream.ReadValue(faceSize);
  m_uiPadOffsetInBytes = faceSize;
  if (stream.GetFileVersion() >= kVersion20_2_0_6) stream.ReadValue(m_uiPadOffsetInBytes);
  stream.ReadValue(faces);
  stream.ReadValue(m_eTargetPlatform);
  if (stream.IsInvalid() || (faces != 1 && faces != 6) || m_uiPadOffsetInBytes < faceSize) {
    stream.MarkInvalid();
    return;
  }
  // Each level starts where the one before it ends at the earliest, lies
  // inside the face, and has the bytes its size needs.
  for (std::uint32_t level = 0; level < levels; ++level) {
    const std::uint32_t end = level + 1 < levels ? offsets[level + 1] : faceSize;
    if (offsets[level] > end || end > faceSize || widths[level] == 0 || heights[level] == 0 ||
        GetLevelBytes(m_kPixelFormat, bytesPerPixel, widths[level], heights[level]) > end - offsets[level]) {
      stream.MarkInvalid();
      return;
    }
  }
  if (!stream.CheckCount(faces, faceSize) || !AllocateData(levels, faces, faceSize)) {
    stream.MarkInvalid();
    return;
  }
  for (std::uint32_t level = 0; level < levels; ++level)
    SetLevel(level, widths[level], heights[level], offsets[level]);
  for (std::uint32_t face = 0; face < faces; ++face) {
    std::uint8_t* pixels = GetPixels(0, face);
    if (faceSize != 0 && (pixels == nullptr || !stream.ReadArray(pixels - GetOffset(0), faceSize, 1))) {
      stream.MarkInvalid();
      return;
    }
  }
}

bool NiDX9PersistentSrcTextureRendererData::IsEqualTo(const NiObject* other) const {
  return NiDynamicCast<NiDX9PersistentSrcTextureRendererData>(other) != nullptr &&
         NiPersistentSrcTextureRendererData::IsEqualTo(other);
}

void NiDX9PersistentSrcTextureRendererData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiPersistentSrcTextureRendererData::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiDX9PersistentSrcTextureRendererData"));
}
