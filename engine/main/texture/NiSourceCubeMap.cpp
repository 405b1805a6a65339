#include "engine/main/texture/NiSourceCubeMap.h"

#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/texture/NiImageConverter.h"
#include "engine/main/texture/NiTextureRendererInterface.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiFileSystem.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiPath.h"
#include "platform/Sync.h"

NiImplementType(NiSourceCubeMap, NiSourceTexture);

namespace {

constexpr std::uint32_t kVersion10_3_0_5 = 0x0A030005;
constexpr std::uint32_t kMaxPath = 260;

}  // namespace

NiSourceCubeMap::NiSourceCubeMap() = default;

NiSourceCubeMap::~NiSourceCubeMap() { m_spSrcPixelData = nullptr; }

NiObject* NiSourceCubeMap::CreateObject(const char**, std::uint32_t) { return new NiSourceCubeMap; }

NiSourceCubeMap* NiSourceCubeMap::Create(const char* fileName, const FormatPrefs& prefs) {
  auto* cube = new NiSourceCubeMap;
  if (cube == nullptr) return nullptr;
  cube->m_kFormatPrefs = prefs;
  cube->SetFileNames(fileName);
  cube->m_ucReserved = 0;
  if (ms_bPreload) {
    cube->LoadPixelData();
    if (!cube->CreateRendererData()) {
      delete cube;
      return nullptr;
    }
  }
  return cube;
}

void NiSourceCubeMap::LoadPixelData() {
  if (m_spSrcPixelData != nullptr || !m_kPlatformFilename.Exists()) return;
  NiImageConverter* converter = NiImageConverter::GetImageConverter();
  if (converter == nullptr) return;
  m_spSrcPixelData = converter->ReadImageFile(m_kPlatformFilename, nullptr);
}

void NiSourceCubeMap::DestroyAppPixelData() { m_spSrcPixelData = nullptr; }

bool NiSourceCubeMap::CreateRendererData() {
  NiTextureRendererInterface* renderer = NiTextureRendererInterface::Get();
  if (renderer == nullptr) return true;
  return renderer->CreateSourceCubeMapRendererData(*this);
}

NiPixelData* NiSourceCubeMap::AssembleFaces(NiPixelData* const faces[kFaces]) {
  const NiPixelData* first = faces[0];
  if (first == nullptr || first->GetPixels() == nullptr || first->GetNumFaces() != 1) return nullptr;
  for (std::uint32_t face = 1; face < kFaces; ++face) {
    const NiPixelData* f = faces[face];
    if (f == nullptr || f->GetPixels() == nullptr || f->GetNumFaces() != 1 ||
        !(f->GetPixelFormat() == first->GetPixelFormat()) || f->GetWidth(0) != first->GetWidth(0) ||
        f->GetHeight(0) != first->GetHeight(0) || f->GetNumMipmapLevels() != first->GetNumMipmapLevels())
      return nullptr;
  }
  auto* cube = new NiPixelData(first->GetWidth(0), first->GetHeight(0), first->GetPixelFormat(),
                               first->GetNumMipmapLevels(), kFaces);
  if (cube == nullptr) return nullptr;
  if (cube->GetPixels() == nullptr) {
    delete cube;
    return nullptr;
  }
  for (std::uint32_t face = 0; face < kFaces; ++face) {
    for (std::uint32_t level = 0; level < cube->GetNumMipmapLevels(); ++level) {
      std::memcpy(cube->GetPixels(level, face), faces[face]->GetPixels(level), cube->GetSizeInBytes(level));
    }
  }
  if (first->GetPalette() != nullptr) cube->SetPalette(first->GetPalette());
  return cube;
}

void NiSourceCubeMap::LoadBinary(NiObjectStream& stream) {
  if (stream.GetFileVersion() > kVersion10_3_0_5) {
    m_bOldFaceLinks = false;
    NiSourceTexture::LoadBinary(stream);
    return;
  }
  // The old layout: six face images after the texture part.
  NiTexture::LoadBinary(stream);
  std::uint8_t external = 0;
  stream.ReadValue(external);
  char* names[kFaces] = {};
  for (char*& name : names) name = stream.ReadCString();
  for (std::uint32_t face = 0; face < kFaces; ++face) stream.ReadLinkID();
  stream.ReadValue(m_kFormatPrefs.m_ePixelLayout);
  stream.ReadValue(m_kFormatPrefs.m_eMipMapped);
  stream.ReadValue(m_kFormatPrefs.m_eAlphaFmt);
  stream.ReadBool(m_bStatic);
  m_bOldFaceLinks = true;

  NiImageConverter* converter = NiImageConverter::GetImageConverter();
  if (external != 0 && converter != nullptr && !stream.IsInvalid()) {
    NiPixelDataPtr faces[kFaces];
    NiFileSearchPath& search = stream.GetSearchPath();
    for (std::uint32_t face = 0; face < kFaces; ++face) {
      if (names[face] == nullptr || std::strlen(names[face]) >= kMaxPath) continue;
      NiStandardizePath(names[face]);
      search.SetFilePath(names[face]);
      search.Reset();
      char candidate[kMaxPath];
      while (search.GetNextSearchPath(candidate, sizeof(candidate))) {
        if (!NiFileAccessible(candidate, 0)) continue;
        faces[face] = converter->ReadImageFile(candidate, nullptr);
        break;
      }
    }
    NiPixelData* raw[kFaces];
    for (std::uint32_t face = 0; face < kFaces; ++face) raw[face] = faces[face];
    m_spSrcPixelData = AssembleFaces(raw);
  }
  for (char* name : names) NiRawFree(name);
}

void NiSourceCubeMap::ResolveLinks(NiObjectStream& stream) {
  if (!m_bOldFaceLinks) {
    NiSourceTexture::ResolveLinks(stream);
    return;
  }
  NiTexture::ResolveLinks(stream);
  NiPixelDataPtr faces[kFaces];
  for (NiPixelDataPtr& face : faces) face = stream.ResolveNextLinkAs<NiPixelData>();
  if (m_spSrcPixelData == nullptr) {
    NiPixelData* raw[kFaces];
    for (std::uint32_t face = 0; face < kFaces; ++face) raw[face] = faces[face];
    m_spSrcPixelData = AssembleFaces(raw);
  }
  m_bOldFaceLinks = false;
}

void NiSourceCubeMap::AfterLinks(NiObjectStream& stream) {
  NiTexture::AfterLinks(stream);
  if (!ms_bPreload) return;
  platform::ScopedLock lock(NiObjectStream::GetGlobalLock());
  CreateRendererData();
}

bool NiSourceCubeMap::IsEqualTo(const NiObject* other) const {
  return NiSourceTexture::IsEqualTo(other) && NiDynamicCast<NiSourceCubeMap>(other) != nullptr;
}

void NiSourceCubeMap::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiSourceTexture::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiSourceCubeMap"));
}
