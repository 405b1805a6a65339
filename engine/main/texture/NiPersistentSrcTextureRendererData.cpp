#include "engine/main/texture/NiPersistentSrcTextureRendererData.h"

#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/texture/NiPixelData.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemObject.h"

NiImplementType(NiPersistentSrcTextureRendererData, NiObject);

namespace {

constexpr std::uint32_t kVersion20_2_0_6 = 0x14020006;
constexpr std::uint32_t kMaxLevels = 32;

std::uint64_t RoundUp4(std::uint64_t value) { return (value + 3) & ~std::uint64_t{3}; }

const char* const kPlatformNames[] = {
    "NI_ANY - Generic (default)", "NI_XENON", "NI_PS3", "NI_DX9", "NI_WII", "NI_D3D10"};

}  // namespace

NiPersistentSrcTextureRendererData::~NiPersistentSrcTextureRendererData() { NiRawFree(m_pucPixels); }

NiObject* NiPersistentSrcTextureRendererData::CreateObject(const char**, std::uint32_t) {
  return new NiPersistentSrcTextureRendererData;
}

void NiPersistentSrcTextureRendererData::RestoreLoader() {
  NiObjectStream::UnregisterLoader("NiPersistentSrcTextureRendererData");
  NiObjectStream::RegisterLoader("NiPersistentSrcTextureRendererData", &CreateObject);
}

bool NiPersistentSrcTextureRendererData::AllocateData(std::uint32_t levels, std::uint32_t faces,
                                                      std::uint32_t faceSize) {
  FreeData();
  const std::uint64_t pixels = RoundUp4(faceSize) * faces;
  const std::uint64_t total = pixels + std::uint64_t{levels} * 12 + 4;
  if (total > NiPixelData::kMaxBlockSize) return false;
  auto* block =
      static_cast<std::uint8_t*>(NiRawAlloc(static_cast<std::size_t>(total), NiPixelData::kPixelBlockHint));
  if (block == nullptr) return false;
  m_pucPixels = block;
  m_puiWidth = reinterpret_cast<std::uint32_t*>(block + pixels);
  m_puiHeight = m_puiWidth + levels;
  m_puiOffsetInBytes = m_puiHeight + levels;
  std::memset(m_puiWidth, 0, sizeof(std::uint32_t) * (std::size_t{levels} * 3 + 1));
  m_puiOffsetInBytes[levels] = faceSize;
  m_uiMipmapLevels = levels;
  m_uiFaces = faces;
  return true;
}

void NiPersistentSrcTextureRendererData::FreeData() {
  NiRawFree(m_pucPixels);
  m_pucPixels = nullptr;
  m_puiWidth = m_puiHeight = m_puiOffsetInBytes = nullptr;
  m_uiMipmapLevels = 0;
  m_uiFaces = 0;
}

std::uint32_t NiPersistentSrcTextureRendererData::GetWidth(std::uint32_t level) const {
  return m_puiWidth != nullptr && level < m_uiMipmapLevels ? m_puiWidth[level] : 0;
}

std::uint32_t NiPersistentSrcTextureRendererData::GetHeight(std::uint32_t level) const {
  return m_puiHeight != nullptr && level < m_uiMipmapLevels ? m_puiHeight[level] : 0;
}

std::uint32_t NiPersistentSrcTextureRendererData::GetOffset(std::uint32_t level) const {
  return m_puiOffsetInBytes != nullptr && level <= m_uiMipmapLevels ? m_puiOffsetInBytes[level] : 0;
}

std::uint32_t NiPersistentSrcTextureRendererData::GetFaceSize() const {
  return m_puiOffsetInBytes != nullptr ? m_puiOffsetInBytes[m_uiMipmapLevels] : 0;
}

std::uint8_t* NiPersistentSrcTextureRendererData::GetPixels(std::uint32_t level, std::uint32_t face) {
  if (m_pucPixels == nullptr || level >= m_uiMipmapLevels || face >= m_uiFaces) return nullptr;
  return m_pucPixels + face * RoundUp4(GetFaceSize()) + m_puiOffsetInBytes[level];
}

void NiPersistentSrcTextureRendererData::SetLevel(std::uint32_t level, std::uint32_t width,
                                                  std::uint32_t height, std::uint32_t offset) {
  if (level >= m_uiMipmapLevels || m_puiWidth == nullptr) return;
  m_puiWidth[level] = width;
  m_puiHeight[level] = height;
  m_puiOffsetInBytes[level] = offset;
}

void NiPersistentSrcTextureRendererData::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  FreeData();
  m_spPalette = nullptr;
  m_kPixelFormat.LoadBinary(stream);
  stream.ReadLinkID();
  std::uint32_t levels = 0;
  stream.ReadValue(levels);
  stream.ReadValue(m_uiPixelStride);
  if (levels > kMaxLevels || !stream.CheckCount(levels, 12)) {
    stream.MarkInvalid();
    return;
  }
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
  if (stream.IsInvalid()) return;
  // Every level must lie inside the face.
  for (std::uint32_t level = 0; level < levels; ++level) {
    const std::uint32_t end = level + 1 < levels ? offsets[level + 1] : faceSize;
    if (offsets[level] > end) {
      stream.MarkInvalid();
      return;
    }
  }
  if (!stream.CheckCount(faces, faceSize) || !AllocateData(levels, faces, faceSize)) {
    stream.MarkInvalid();
    return;
  }
  for (std::uint32_t level = 0; level < levels; ++level) {
    SetLevel(level, widths[level], heights[level], offsets[level]);
  }
  for (std::uint32_t face = 0; face < faces; ++face) {
    if (faceSize != 0 && !stream.ReadArray(m_pucPixels + face * RoundUp4(faceSize), faceSize, 1)) return;
  }
}

void NiPersistentSrcTextureRendererData::ResolveLinks(NiObjectStream& stream) {
  NiObject::ResolveLinks(stream);
  m_spPalette = stream.ResolveNextLinkAs<NiPalette>();
}

bool NiPersistentSrcTextureRendererData::RegisterForSave(NiObjectStream& stream) {
  if (!NiObject::RegisterForSave(stream)) return false;
  if (m_spPalette != nullptr) m_spPalette->RegisterForSave(stream);
  return true;
}

void NiPersistentSrcTextureRendererData::SaveBinary(NiObjectStream& stream) {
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
  const std::uint32_t faceSize = GetFaceSize();
  stream.WriteValue(faceSize);
  stream.WriteValue(m_uiPadOffsetInBytes);
  stream.WriteValue(m_uiFaces);
  stream.WriteValue(m_eTargetPlatform);
  for (std::uint32_t face = 0; face < m_uiFaces; ++face) {
    stream.WriteArray(m_pucPixels + face * RoundUp4(faceSize), faceSize, 1);
  }
}

bool NiPersistentSrcTextureRendererData::IsEqualTo(const NiObject* other) const {
  const auto* data = NiDynamicCast<NiPersistentSrcTextureRendererData>(other);
  if (data == nullptr || !NiObject::IsEqualTo(other)) return false;
  if (!(m_kPixelFormat == data->m_kPixelFormat)) return false;
  if (m_spPalette != nullptr && !m_spPalette->IsEqualTo(data->m_spPalette)) return false;
  if (m_uiMipmapLevels != data->m_uiMipmapLevels || m_uiPixelStride != data->m_uiPixelStride ||
      m_uiFaces != data->m_uiFaces || m_eTargetPlatform != data->m_eTargetPlatform ||
      m_uiPadOffsetInBytes != data->m_uiPadOffsetInBytes)
    return false;
  for (std::uint32_t level = 0; level < m_uiMipmapLevels; ++level) {
    if (m_puiWidth[level] != data->m_puiWidth[level] || m_puiHeight[level] != data->m_puiHeight[level] ||
        m_puiOffsetInBytes[level] != data->m_puiOffsetInBytes[level])
      return false;
  }
  if (GetFaceSize() != data->GetFaceSize()) return false;
  if (m_pucPixels == nullptr || data->m_pucPixels == nullptr) {
    return m_pucPixels == data->m_pucPixels;
  }
  return std::memcmp(m_pucPixels, data->m_pucPixels, GetFaceSize()) == 0;
}

void NiPersistentSrcTextureRendererData::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiPersistentSrcTextureRendererData"));
  strings->Add(NiDebugUInt("Width", GetWidth(0)));
  strings->Add(NiDebugUInt("Height", GetHeight(0)));
  strings->Add(NiDebugUInt("MipmapLevels", m_uiMipmapLevels));
  strings->Add(NiDebugUInt("Faces", m_uiFaces));
  strings->Add(NiDebugUInt("TotalSizeInBytes", GetFaceSize() * m_uiFaces));
  strings->Add(NiDebugUInt("FaceSizeInBytes", GetFaceSize()));
  strings->Add(NiDebugText("TargetPlatform", m_eTargetPlatform < NI_NUM_PLATFORM_IDS
                                                 ? kPlatformNames[m_eTargetPlatform]
                                                 : "UNKNOWN!"));
}
