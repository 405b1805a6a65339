#include "engine/main/texture/NiSourceTexture.h"

#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/object/NiTextureNameTable.h"
#include "engine/main/texture/NiImageConverter.h"
#include "engine/main/texture/NiPersistentSrcTextureRendererData.h"
#include "engine/main/texture/NiTextureRendererInterface.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiFileSystem.h"
#include "engine/system/NiPath.h"
#include "platform/Sync.h"

NiImplementType(NiSourceTexture, NiTexture);

bool NiSourceTexture::ms_bPreload = true;
bool NiSourceTexture::ms_bDestroyAppData = true;

namespace {

constexpr std::uint32_t kVersion20_2_0_4 = 0x14020004;
constexpr std::uint32_t kMaxPath = 260;

bool EqualNoCase(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return a == b;
  for (;; ++a, ++b) {
    char x = *a;
    char y = *b;
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
    if (x == '\0') return true;
  }
}

struct FinderContext {
  const char* name;
  const NiObject* skip;
};

bool MatchesName(NiTexture* texture, void* context) {
  const auto* find = static_cast<const FinderContext*>(context);
  const auto* source = NiDynamicCast<NiSourceTexture>(texture);
  return source != nullptr && source != find->skip && EqualNoCase(source->GetFileName(), find->name);
}

NiObject* FindLiveSourceTexture(const char* name, const NiObject* skip) {
  FinderContext context{name, skip};
  return NiTexture::FindInList(&MatchesName, &context);
}

}  // namespace

NiSourceTexture::NiSourceTexture() = default;

NiSourceTexture::~NiSourceTexture() = default;

NiObject* NiSourceTexture::CreateObject(const char**, std::uint32_t) { return new NiSourceTexture; }

void NiSourceTexture::StartUp() { NiTextureNameTable::SetGlobalFinder(&FindLiveSourceTexture); }

void NiSourceTexture::ShutDown() { NiTextureNameTable::SetGlobalFinder(nullptr); }

void NiSourceTexture::SetFileNames(const char* fileName) {
  char path[kMaxPath];
  std::strncpy(path, fileName != nullptr ? fileName : "", sizeof(path) - 1);
  path[sizeof(path) - 1] = '\0';
  NiStandardizePath(path);
  m_kFilename = fileName != nullptr ? path : nullptr;
  NiImageConverter::ResolveTexturePathHandle(m_kFilename, m_kPlatformFilename);
}

NiSourceTexture* NiSourceTexture::Create(const char* fileName, const FormatPrefs& prefs, bool rendererHint,
                                         bool keepPersistentData) {
  auto* texture = new NiSourceTexture;
  if (texture == nullptr) return nullptr;
  texture->m_kFormatPrefs = prefs;
  texture->m_bRendererHint = rendererHint;
  texture->m_bKeepPersistentData = keepPersistentData;
  texture->SetFileNames(fileName);
  if (ms_bPreload && !texture->CreateRendererData()) {
    delete texture;
    return nullptr;
  }
  return texture;
}

NiSourceTexture* NiSourceTexture::CreateFromPixelData(NiPixelData* data, const FormatPrefs& prefs) {
  auto* texture = new NiSourceTexture;
  if (texture == nullptr) return nullptr;
  texture->m_kFormatPrefs = prefs;
  texture->m_spSrcPixelData = data;
  if (ms_bPreload && !texture->CreateRendererData()) {
    delete texture;
    return nullptr;
  }
  return texture;
}

NiPersistentSrcTextureRendererData* NiSourceTexture::GetPersistentSourceRendererData() const {
  return m_spPersistentSrcRendererData;
}

void NiSourceTexture::SetPersistentSourceRendererData(NiPersistentSrcTextureRendererData* data) {
  m_spPersistentSrcRendererData = data;
}

std::uint32_t NiSourceTexture::GetWidth() const {
  if (m_pkRendererData != nullptr) return m_pkRendererData->GetWidth();
  if (m_spPersistentSrcRendererData != nullptr) return m_spPersistentSrcRendererData->GetWidth(0);
  if (m_spSrcPixelData != nullptr) return m_spSrcPixelData->GetWidth(0);
  return 0;
}

std::uint32_t NiSourceTexture::GetHeight() const {
  if (m_pkRendererData != nullptr) return m_pkRendererData->GetHeight();
  if (m_spPersistentSrcRendererData != nullptr) return m_spPersistentSrcRendererData->GetHeight(0);
  if (m_spSrcPixelData != nullptr) return m_spSrcPixelData->GetHeight(0);
  return 0;
}

void NiSourceTexture::LoadPixelData() {
  if (!m_kFilename.Exists() || m_spSrcPixelData != nullptr || m_spPersistentSrcRendererData != nullptr)
    return;
  NiImageConverter* converter = NiImageConverter::GetImageConverter();
  if (converter == nullptr) return;
  m_spSrcPixelData = converter->ReadImageFile(m_kPlatformFilename, nullptr);
}

void NiSourceTexture::DestroyAppPixelData() { m_spSrcPixelData = nullptr; }

bool NiSourceTexture::CreateRendererData() {
  if (NiTextureRendererInterface* renderer = NiTextureRendererInterface::Get()) {
    if (!renderer->CreateSourceTextureRendererData(*this)) return false;
  }
  if (ms_bDestroyAppData && m_pkRendererData != nullptr && m_bStatic) DestroyAppPixelData();
  return true;
}

void NiSourceTexture::LoadPreferencesAndFlags(NiObjectStream& stream) {
  stream.ReadValue(m_kFormatPrefs.m_ePixelLayout);
  stream.ReadValue(m_kFormatPrefs.m_eMipMapped);
  stream.ReadValue(m_kFormatPrefs.m_eAlphaFmt);
  stream.ReadBool(m_bStatic);
  stream.ReadBool(m_bRendererHint);
  m_bKeepPersistentData = false;
  if (stream.GetFileVersion() >= kVersion20_2_0_4) stream.ReadBool(m_bKeepPersistentData);
}

void NiSourceTexture::LoadBinary(NiObjectStream& stream) {
  // The texture may be replaced in the stream by a shared one while it
  // loads; it lives at least to the end of this call.
  NiSourceTexturePtr hold = this;
  NiTexture::LoadBinary(stream);
  std::uint8_t external = 0;
  stream.ReadValue(external);
  stream.LoadFixedString(m_kFilename);
  stream.ReadLinkID();

  if (m_kFilename.Exists()) {
    NiImageConverter::ResolveSharedTexturePath(stream.GetSearchPath().GetReferencePath(), m_kFilename,
                                               m_kPlatformFilename);
  }
  if (external != 0 && m_kPlatformFilename.Exists()) {
    NiFileSearchPath& search = stream.GetSearchPath();
    search.SetFilePath(m_kPlatformFilename);
    char candidate[kMaxPath];
    bool found = false;
    // First a texture of this load (or a live one) under a candidate name,
    search.Reset();
    while (!found && search.GetNextSearchPath(candidate, sizeof(candidate))) {
      if (NiObject* shared = stream.FindTexture(candidate, this)) {
        m_kPlatformFilename = candidate;
        stream.ReplaceCurrentObject(shared, false);
        found = true;
      }
    }
    // then a file that exists.
    search.Reset();
    while (!found && search.GetNextSearchPath(candidate, sizeof(candidate))) {
      if (NiFileAccessible(candidate, 0)) {
        m_kPlatformFilename = candidate;
        stream.AddTexture(candidate, this);
        found = true;
      }
    }
  } else if (external == 0 && m_kPlatformFilename.Exists()) {
    if (NiObject* shared = stream.FindTexture(m_kPlatformFilename, this)) {
      stream.ReplaceCurrentObject(shared, false);
    } else {
      stream.AddTexture(m_kPlatformFilename, this);
    }
  }
  LoadPreferencesAndFlags(stream);
  m_bLinkIsPersistent = stream.GetFileVersion() >= kVersion20_2_0_4 && m_bKeepPersistentData;
}

void NiSourceTexture::ResolveLinks(NiObjectStream& stream) {
  NiTexture::ResolveLinks(stream);
  if (m_bLinkIsPersistent) {
    m_spPersistentSrcRendererData = stream.ResolveNextLinkAs<NiPersistentSrcTextureRendererData>();
    m_spSrcPixelData = nullptr;
  } else {
    m_spSrcPixelData = stream.ResolveNextLinkAs<NiPixelData>();
    m_spPersistentSrcRendererData = nullptr;
  }
}

void NiSourceTexture::CreateRendererDataAfterLoad(NiObjectStream& stream) {
  if (!ms_bPreload) return;
  if (m_kPlatformFilename.Exists()) {
    NiObject* shared = stream.FindTexture(m_kPlatformFilename, nullptr);
    if (shared != nullptr && shared != this) return;
  }
  platform::ScopedLock lock(NiObjectStream::GetGlobalLock());
  CreateRendererData();
}

void NiSourceTexture::AfterLinks(NiObjectStream& stream) {
  NiTexture::AfterLinks(stream);
  CreateRendererDataAfterLoad(stream);
}

bool NiSourceTexture::RegisterForSave(NiObjectStream& stream) {
  if (!NiTexture::RegisterForSave(stream)) return false;
  stream.RegisterString(m_kFilename);
  if (m_spPersistentSrcRendererData != nullptr) {
    m_spPersistentSrcRendererData->RegisterForSave(stream);
  } else if (m_spSrcPixelData != nullptr) {
    m_spSrcPixelData->RegisterForSave(stream);
  }
  return true;
}

void NiSourceTexture::SaveBinary(NiObjectStream& stream) {
  NiTexture::SaveBinary(stream);
  const bool external = m_spPersistentSrcRendererData == nullptr && m_spSrcPixelData == nullptr;
  stream.WriteValue(static_cast<std::uint8_t>(external ? 1 : 0));
  stream.WriteString(m_kFilename);
  if (m_bKeepPersistentData) {
    stream.WriteLinkID(m_spPersistentSrcRendererData);
  } else {
    stream.WriteLinkID(m_spSrcPixelData);
  }
  stream.WriteValue(m_kFormatPrefs.m_ePixelLayout);
  stream.WriteValue(m_kFormatPrefs.m_eMipMapped);
  stream.WriteValue(m_kFormatPrefs.m_eAlphaFmt);
  stream.WriteBool(m_bStatic);
  stream.WriteBool(m_bRendererHint);
  stream.WriteBool(m_bKeepPersistentData);
}

bool NiSourceTexture::IsEqualTo(const NiObject* other) const {
  if (!NiTexture::IsEqualTo(other)) return false;
  const auto* texture = NiDynamicCast<NiSourceTexture>(other);
  if (texture == nullptr || !(texture->m_kFilename == m_kFilename)) return false;
  auto sameObject = [](const NiObject* a, const NiObject* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return a->IsEqualTo(b);
  };
  return sameObject(m_spSrcPixelData, texture->m_spSrcPixelData) &&
         sameObject(m_spPersistentSrcRendererData, texture->m_spPersistentSrcRendererData) &&
         m_kFormatPrefs == texture->m_kFormatPrefs && m_bStatic == texture->m_bStatic &&
         m_bRendererHint == texture->m_bRendererHint &&
         m_bKeepPersistentData == texture->m_bKeepPersistentData;
}

void NiSourceTexture::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiTexture::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiSourceTexture"));
}
