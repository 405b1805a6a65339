#include "engine/main/texture/NiPixelData.h"

#include <algorithm>
#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemObject.h"

NiImplementType(NiPixelData, NiObject);

namespace {

std::uint64_t RoundUp4(std::uint64_t value) { return (value + 3) & ~std::uint64_t{3}; }

// The byte size of one level and the bytes per pixel of the format.
std::uint64_t LevelSize(const NiPixelFormat& format, std::uint32_t width, std::uint32_t height,
                        std::uint32_t& stride) {
  if (format.IsCompressed()) {
    stride = 0;
    const std::uint64_t blocks = RoundUp4(height) * RoundUp4(width) / 16;
    return blocks * (format.GetFormat() == NiPixelFormat::FORMAT_DXT1 ? 8 : 16);
  }
  if (format.GetBitsPerPixel() < 8) {
    stride = 0;
    return std::uint64_t{width} * height / 2;
  }
  stride = format.GetBitsPerPixel() / 8u;
  return std::uint64_t{stride} * width * height;
}

}  // namespace

NiPixelData::NiPixelData() = default;

NiPixelData::NiPixelData(std::uint32_t width, std::uint32_t height, const NiPixelFormat& format,
                         std::uint32_t levels, std::uint32_t faces)
    : m_kPixelFormat(format) {
  if (levels == 0) levels = ComputeMipmapLevels(width, height);
  AllocateBlock(width, height, levels, faces);
}

NiPixelData::NiPixelData(const NiPixelData& other)
    : NiObject(), m_kPixelFormat(other.m_kPixelFormat), m_uiPixelStride(other.m_uiPixelStride) {
  if (other.m_spPalette != nullptr) m_spPalette = new NiPalette(*other.m_spPalette);
  if (other.m_pucPixels == nullptr) return;
  if (!AllocateRaw(other.GetFaceSizeInBytes(), other.m_uiMipmapLevels, other.m_uiFaces)) return;
  std::memcpy(m_puiWidth, other.m_puiWidth, sizeof(std::uint32_t) * m_uiMipmapLevels);
  std::memcpy(m_puiHeight, other.m_puiHeight, sizeof(std::uint32_t) * m_uiMipmapLevels);
  std::memcpy(m_puiOffsetInBytes, other.m_puiOffsetInBytes, sizeof(std::uint32_t) * (m_uiMipmapLevels + 1));
  const std::uint32_t faceSize = GetFaceSizeInBytes();
  const std::uint32_t otherStride = static_cast<std::uint32_t>(RoundUp4(faceSize));
  for (std::uint32_t face = 0; face < m_uiFaces; ++face) {
    std::memcpy(m_pucPixels + face * otherStride, other.m_pucPixels + face * otherStride, faceSize);
  }
}

NiPixelData::~NiPixelData() { FreeBlock(); }

NiObject* NiPixelData::CreateObject(const char**, std::uint32_t) { return new NiPixelData; }

std::uint32_t NiPixelData::ComputeMipmapLevels(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0) return 0;
  std::uint32_t largest = std::max(width, height);
  std::uint32_t levels = 0;
  while (largest != 0) {
    ++levels;
    largest >>= 1;
  }
  return levels;
}

bool NiPixelData::AllocateRaw(std::uint32_t faceSize, std::uint32_t levels, std::uint32_t faces) {
  FreeBlock();
  const std::uint64_t faceStride = RoundUp4(faceSize);
  const std::uint64_t total = faceStride * faces + std::uint64_t{levels} * 12 + 4;
  if (faces == 0 || levels == 0 || total > kMaxBlockSize) return false;
  auto* block = static_cast<std::uint8_t*>(NiRawAlloc(static_cast<std::size_t>(total), kPixelBlockHint));
  if (block == nullptr) return false;
  m_pucPixels = block;
  const std::uint64_t arrays = faceStride * faces;
  m_puiWidth = reinterpret_cast<std::uint32_t*>(block + arrays);
  m_puiHeight = m_puiWidth + levels;
  m_puiOffsetInBytes = m_puiHeight + levels;
  m_uiMipmapLevels = levels;
  m_uiFaces = faces;
  m_puiOffsetInBytes[levels] = faceSize;
  return true;
}

bool NiPixelData::AllocateBlock(std::uint32_t width, std::uint32_t height, std::uint32_t levels,
                                std::uint32_t faces) {
  // Sizes are worked out first, so that the block is allocated once.
  std::uint64_t faceSize = 0;
  std::uint32_t stride = 0;
  for (std::uint32_t level = 0; level < levels; ++level) {
    const std::uint32_t w = std::max<std::uint32_t>(1, level < 32 ? width >> level : 0);
    const std::uint32_t h = std::max<std::uint32_t>(1, level < 32 ? height >> level : 0);
    faceSize += LevelSize(m_kPixelFormat, w, h, stride);
    if (faceSize > kMaxBlockSize) return false;
  }
  m_uiPixelStride = stride;
  if (levels == 0) {
    m_uiPixelStride = 0;
    LevelSize(m_kPixelFormat, 1, 1, m_uiPixelStride);
  }
  if (!AllocateRaw(static_cast<std::uint32_t>(faceSize), levels, faces)) return false;
  std::uint32_t offset = 0;
  for (std::uint32_t level = 0; level < levels; ++level) {
    const std::uint32_t w = std::max<std::uint32_t>(1, level < 32 ? width >> level : 0);
    const std::uint32_t h = std::max<std::uint32_t>(1, level < 32 ? height >> level : 0);
    m_puiWidth[level] = w;
    m_puiHeight[level] = h;
    m_puiOffsetInBytes[level] = offset;
    offset += static_cast<std::uint32_t>(LevelSize(m_kPixelFormat, w, h, stride));
  }
  m_puiOffsetInBytes[levels] = offset;
  return true;
}

void NiPixelData::FreeBlock() {
  NiRawFree(m_pucPixels);
  m_pucPixels = nullptr;
  m_puiWidth = m_puiHeight = m_puiOffsetInBytes = nullptr;
  m_uiMipmapLevels = 0;
  m_uiFaces = 0;
}

std::uint32_t NiPixelData::GetWidth(std::uint32_t level) const {
  return (m_puiWidth != nullptr && level < m_uiMipmapLevels) ? m_puiWidth[level] : 0;
}

std::uint32_t NiPixelData::GetHeight(std::uint32_t level) const {
  return (m_puiHeight != nullptr && level < m_uiMipmapLevels) ? m_puiHeight[level] : 0;
}

std::uint32_t NiPixelData::GetOffset(std::uint32_t level) const {
  return (m_puiOffsetInBytes != nullptr && level <= m_uiMipmapLevels) ? m_puiOffsetInBytes[level] : 0;
}

std::uint32_t NiPixelData::GetSizeInBytes(std::uint32_t level) const {
  if (m_puiOffsetInBytes == nullptr || level >= m_uiMipmapLevels) return 0;
  return m_puiOffsetInBytes[level + 1] - m_puiOffsetInBytes[level];
}

std::uint32_t NiPixelData::GetFaceSizeInBytes() const {
  return m_puiOffsetInBytes != nullptr ? m_puiOffsetInBytes[m_uiMipmapLevels] : 0;
}

std::uint8_t* NiPixelData::GetPixels(std::uint32_t level, std::uint32_t face) {
  if (m_pucPixels == nullptr || level >= m_uiMipmapLevels || face >= m_uiFaces) return nullptr;
  return m_pucPixels + face * RoundUp4(GetFaceSizeInBytes()) + m_puiOffsetInBytes[level];
}

const std::uint8_t* NiPixelData::GetPixels(std::uint32_t level, std::uint32_t face) const {
  return const_cast<NiPixelData*>(this)->GetPixels(level, face);
}

bool NiPixelData::SwapPixelBytes() {
  std::uint32_t unit = 0;
  if (m_kPixelFormat.GetBitsPerPixel() == 16) {
    unit = 2;
  } else {
    std::uint32_t bits = 0;
    for (std::uint32_t i = 0; i < NiPixelFormat::kComponents; ++i) {
      const NiPixelFormat::ComponentDesc& component = m_kPixelFormat.GetComponent(i);
      if (component.m_eKind == NiPixelFormat::COMP_EMPTY || component.m_ucBits == 0) continue;
      if (bits == 0) {
        bits = component.m_ucBits;
      } else if (bits != component.m_ucBits) {
        return false;
      }
    }
    if (bits != 16 && bits != 32 && bits != 64) return false;
    unit = bits / 8;
  }
  for (std::uint32_t face = 0; face < m_uiFaces; ++face) {
    for (std::uint32_t level = 0; level < m_uiMipmapLevels; ++level) {
      std::uint8_t* pixels = GetPixels(level, face);
      const std::uint32_t size = GetSizeInBytes(level);
      for (std::uint32_t at = 0; at + unit <= size; at += unit) {
        std::reverse(pixels + at, pixels + at + unit);
      }
    }
  }
  m_kPixelFormat.SetLittleEndian(!m_kPixelFormat.GetLittleEndian());
  return true;
}

void NiPixelData::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  FreeBlock();
  m_spPalette = nullptr;
  m_kPixelFormat.LoadBinary(stream);
  stream.ReadLinkID();
  std::uint32_t levels = 0;
  std::uint32_t stride = 0;
  stream.ReadValue(levels);
  stream.ReadValue(stride);
  if (levels == 0 || levels > kMaxLoadedLevels) {
    stream.MarkInvalid();
    return;
  }
  std::uint32_t widths[kMaxLoadedLevels];
  std::uint32_t heights[kMaxLoadedLevels];
  std::uint32_t offsets[kMaxLoadedLevels + 1];
  for (std::uint32_t level = 0; level < levels; ++level) {
    stream.ReadValue(widths[level]);
    stream.ReadValue(heights[level]);
    stream.ReadValue(offsets[level]);
  }
  std::uint32_t faceSize = 0;
  std::uint32_t faces = 1;
  stream.ReadValue(faceSize);
  if (stream.GetFileVersion() > NiObjectStream::MakeVersion(10, 3, 0, 5)) stream.ReadValue(faces);
  offsets[levels] = faceSize;
  if (stream.IsInvalid()) return;

  // The table must be the layout this format and size give, so that every
  // user of the object may rely on it.
  std::uint32_t expectedStride = 0;
  std::uint64_t expected = 0;
  bool consistent = faces != 0;
  for (std::uint32_t level = 0; consistent && level < levels; ++level) {
    const std::uint32_t w = std::max<std::uint32_t>(1, widths[0] >> level);
    const std::uint32_t h = std::max<std::uint32_t>(1, heights[0] >> level);
    consistent = widths[level] == w && heights[level] == h && offsets[level] == expected;
    expected += LevelSize(m_kPixelFormat, w, h, expectedStride);
  }
  consistent = consistent && expected == faceSize && stride == expectedStride;
  if (!consistent || !stream.CheckCount(faces, faceSize) ||
      std::uint64_t{faces} * RoundUp4(faceSize) > kMaxBlockSize) {
    stream.MarkInvalid();
    return;
  }
  if (!AllocateRaw(faceSize, levels, faces)) {
    stream.MarkInvalid();
    return;
  }
  m_uiPixelStride = stride;
  std::memcpy(m_puiWidth, widths, sizeof(std::uint32_t) * levels);
  std::memcpy(m_puiHeight, heights, sizeof(std::uint32_t) * levels);
  std::memcpy(m_puiOffsetInBytes, offsets, sizeof(std::uint32_t) * (levels + 1));
  for (std::uint32_t face = 0; face < faces; ++face) {
    if (!stream.ReadArray(GetPixels(0, face), faceSize, 1)) return;
  }
}

void NiPixelData::ResolveLinks(NiObjectStream& stream) {
  NiObject::ResolveLinks(stream);
  m_spPalette = stream.ResolveNextLinkAs<NiPalette>();
}

bool NiPixelData::RegisterForSave(NiObjectStream& stream) {
  if (!NiObject::RegisterForSave(stream)) return false;
  if (m_spPalette != nullptr) m_spPalette->RegisterForSave(stream);
  return true;
}

void NiPixelData::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  m_kPixelFormat.SaveBinary(stream);
  stream.WriteLinkID(m_spPalette);
  stream.WriteValue(m_uiMipmapLevels);
  stream.WriteValue(m_uiPixelStride);
  for (std::uint32_t level = 0; level < m_uiMipmapLevels; ++level) {
    stream.WriteValue(m_puiWidth[level]);
    stream.WriteValue(m_puiHeight[level]);
    stream.WriteValue(m_puiOffsetInBytes[level]);
  }
  const std::uint32_t faceSize = GetFaceSizeInBytes();
  stream.WriteValue(faceSize);
  stream.WriteValue(m_uiFaces);
  for (std::uint32_t face = 0; face < m_uiFaces; ++face) {
    stream.WriteArray(GetPixels(0, face), faceSize, 1);
  }
}

bool NiPixelData::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* data = NiDynamicCast<NiPixelData>(other);
  if (data == nullptr) return false;
  if (!(m_kPixelFormat == data->m_kPixelFormat)) return false;
  if (m_spPalette != nullptr && !m_spPalette->IsEqualTo(data->m_spPalette)) return false;
  if (m_uiMipmapLevels != data->m_uiMipmapLevels || m_uiPixelStride != data->m_uiPixelStride) return false;
  for (std::uint32_t level = 0; level < m_uiMipmapLevels; ++level) {
    if (m_puiWidth[level] != data->m_puiWidth[level] || m_puiHeight[level] != data->m_puiHeight[level] ||
        m_puiOffsetInBytes[level] != data->m_puiOffsetInBytes[level])
      return false;
  }
  if (GetFaceSizeInBytes() != data->GetFaceSizeInBytes() || m_uiFaces != data->m_uiFaces) return false;
  for (std::uint32_t face = 0; face < m_uiFaces; ++face) {
    if (std::memcmp(GetPixels(0, face), data->GetPixels(0, face), GetFaceSizeInBytes()) != 0) return false;
  }
  return true;
}

void NiPixelData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiPixelData"));
  strings->Add(NiDebugUInt("Width", GetWidth(0)));
  strings->Add(NiDebugUInt("Height", GetHeight(0)));
  strings->Add(NiDebugUInt("m_uiMipmapLevels", m_uiMipmapLevels));
  strings->Add(NiDebugUInt("m_uiFaces", m_uiFaces));
  strings->Add(NiDebugUInt("TotalSizeInBytes", GetTotalSizeInBytes()));
  strings->Add(NiDebugUInt("FaceSizeInBytes", GetFaceSizeInBytes()));
}
