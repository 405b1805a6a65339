#include "engine/main/shader/NiGPUProgramCache.h"

#include <cctype>
#include <cstring>

#include "engine/system/NiFileStream.h"
#include "engine/system/NiFileSystem.h"
#include "engine/system/NiPath.h"

const char NiGPUProgramCache::kHeader[kHeaderLength] = "NiGPUProgram Cache File";

namespace {

struct SemanticName {
  const char* input;
  const char* text;
};

// In index order.
constexpr SemanticName kSemantics[] = {
    {"Position", "POSITION"},
    {"BlendWeight", "BLENDWEIGHT"},
    {"BlendIndices", "BLENDINDICES"},
    {"Normal", "NORMAL"},
    {"PSize", "PSIZE"},
    {"TexCoord", "TEXCOORD"},
    {"Tangent", "TANGENT"},
    {"Binormal", "BINORMAL"},
    {"TessFactor", "TESSFACTOR"},
    {"PositionT", "POSITIONT"},
    {"Color", "COLOR"},
    {"Fog", "FOG"},
    {"Depth", "DEPTH"},
    {"Sample", "SAMPLE"},
};
constexpr std::uint32_t kSemanticCount = sizeof(kSemantics) / sizeof(kSemantics[0]);
constexpr std::uint32_t kTangentIndex = 6;

bool EqualNoCase(const char* a, const char* b) {
  if (a == nullptr) a = "";
  if (b == nullptr) b = "";
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) {
      return false;
    }
  }
  return *a == *b;
}

// Closes the file object when it goes out of scope.
struct FileCloser {
  NiFileStream* file;
  ~FileCloser() { delete file; }
};

}  // namespace

NiGPUProgramCache::NiGPUProgramCache(std::uint32_t cacheVersion, bool autoAppend, bool locked)
    : m_uiCacheVersion(cacheVersion), m_bAutoAppend(autoAppend), m_bLocked(locked) {
  m_kCompatibleProfiles.Reserve(10);
}

NiGPUProgramCache::~NiGPUProgramCache() { EmptyMaps(); }

void NiGPUProgramCache::EmptyMaps() {
  m_kPrograms.ForEach([](const char* name, CacheEntry* entry) {
    entry->DecRefCount();
    NiFixedString::Release(name);
  });
  m_kPrograms.RemoveAll();
  m_kFailed.ForEach([](const char* name, std::uint8_t) { NiFixedString::Release(name); });
  m_kFailed.RemoveAll();
}

void NiGPUProgramCache::PutProgram(const NiFixedString& name, CacheEntry* entry) {
  CacheEntry* old = nullptr;
  if (m_kPrograms.GetAt(name.GetText(), old)) {
    entry->IncRefCount();
    m_kPrograms.SetAt(name.GetText(), entry);
    old->DecRefCount();
    return;
  }
  if (!m_kPrograms.SetAt(name.GetText(), entry)) return;
  entry->IncRefCount();
  NiFixedString::AddRef(name.GetText());
}

void NiGPUProgramCache::PutFailed(const NiFixedString& name) {
  std::uint8_t value = 0;
  if (m_kFailed.GetAt(name.GetText(), value)) {
    m_kFailed.SetAt(name.GetText(), 1);
    return;
  }
  if (m_kFailed.SetAt(name.GetText(), 1)) NiFixedString::AddRef(name.GetText());
}

NiGPUProgram* NiGPUProgramCache::FindProgram(const NiFixedString& name, ResourceArray& resources,
                                             bool& failed) {
  failed = false;
  if (!name.Exists()) return nullptr;
  CacheEntry* entry = nullptr;
  if (m_kPrograms.GetAt(name.GetText(), entry)) {
    const ResourceArray& own = entry->GetResources();
    resources.Reserve(resources.GetSize() + own.GetSize());
    for (std::uint32_t i = 0; i < own.GetSize(); ++i) resources.Add(own.GetAt(i));
    return entry->GetProgram();
  }
  std::uint8_t value = 0;
  if (m_kFailed.GetAt(name.GetText(), value)) failed = value != 0;
  return nullptr;
}

bool NiGPUProgramCache::StoreProgram(const NiFixedString& name, NiGPUProgram* program,
                                     const ResourceArray& resources) {
  if (!name.Exists() || program == nullptr) return false;
  CacheEntryPtr entry = new CacheEntry;
  if (entry == nullptr) return false;
  entry->SetProgram(program);
  if (!entry->GetResources().CopyFrom(resources)) return false;
  PutProgram(name, entry);
  if (m_bAutoAppend) return AppendEntry(entry, name);
  return true;
}

bool NiGPUProgramCache::SetWorkingDirectory(const char* path) {
  NiFixedString directory;
  if (path != nullptr && path[0] != '\0') {
    char absolute[kMaxPath];
    if (NiIsRelativePath(path)) {
      if (NiMakeAbsolutePath(absolute, sizeof(absolute), path, nullptr) == 0) return false;
    } else {
      const std::size_t length = std::strlen(path);
      if (length >= sizeof(absolute)) return false;
      std::memcpy(absolute, path, length + 1);
    }
    directory = absolute;
  }
  if (!(directory == m_kWorkingDirectory)) {
    m_kWorkingDirectory = directory;
    RebuildPath();
  }
  return true;
}

void NiGPUProgramCache::SetFileName(const char* name) {
  const NiFixedString fileName(name);
  if (fileName == m_kFileName) return;
  m_kFileName = fileName;
  RebuildPath();
}

void NiGPUProgramCache::RebuildPath() {
  NiFixedString path;
  if (m_kFileName.Exists() && m_kWorkingDirectory.Exists()) {
    char joined[kMaxPath];
    const std::uint32_t dirLength = m_kWorkingDirectory.GetLength();
    const std::uint32_t nameLength = m_kFileName.GetLength();
    const char last = dirLength != 0 ? m_kWorkingDirectory.GetText()[dirLength - 1] : '\\';
    const bool separator = last != '\\' && last != '/';
    const std::uint64_t total = std::uint64_t{dirLength} + (separator ? 1 : 0) + nameLength;
    if (total < sizeof(joined)) {
      std::memcpy(joined, m_kWorkingDirectory.GetText(), dirLength);
      std::uint32_t at = dirLength;
      if (separator) joined[at++] = '\\';
      std::memcpy(joined + at, m_kFileName.GetText(), nameLength + 1);
      path = joined;
    }
  }
  if (!path.Exists()) m_bLoaded = false;
  if (!(path == m_kFullPath)) {
    m_kFullPath = path;
    Clear();
  }
}

bool NiGPUProgramCache::Clear() {
  EmptyMaps();
  m_bLoaded = false;
  return true;
}

NiFixedString NiGPUProgramCache::GetSemanticText(const char* name) const {
  if (name != nullptr) {
    for (const SemanticName& semantic : kSemantics) {
      if (std::strcmp(semantic.input, name) == 0) return NiFixedString(semantic.text);
    }
  }
  return NiFixedString("TEXCOORD");
}

std::uint32_t NiGPUProgramCache::GetSemanticIndex(const char* name) const {
  if (name != nullptr) {
    for (std::uint32_t i = 0; i < kSemanticCount; ++i) {
      if (std::strcmp(kSemantics[i].input, name) == 0) return i;
    }
  }
  return kTangentIndex;
}

bool NiGPUProgramCache::CheckDirectory() {
  if (!m_kWorkingDirectory.Exists()) return false;
  return NiDirectoryExists(m_kWorkingDirectory) || NiCreateDirectoryRecursive(m_kWorkingDirectory);
}

bool NiGPUProgramCache::WriteCacheString(NiByteStream& file, const char* text) {
  if (text == nullptr) return file.WriteValue(std::uint32_t{0});
  const std::size_t length = std::strlen(text) + 1;
  if (length > 0xFFFFFFFFu) return false;
  const auto bytes = static_cast<std::uint32_t>(length);
  return file.WriteValue(bytes) && file.Write(text, bytes) == bytes;
}

bool NiGPUProgramCache::ReadCacheString(NiByteStream& file, char (&buffer)[kStringBuffer + 1]) {
  std::uint32_t length = 0;
  buffer[0] = '\0';
  if (!file.ReadValue(length)) return false;
  // The stored length counts the terminator: 511 characters at most.
  if (length > kStringBuffer) return false;
  if (length != 0 && file.Read(buffer, length) != length) return false;
  buffer[length] = '\0';
  return true;
}

bool NiGPUProgramCache::WriteHeader(NiByteStream& file) {
  bool good = file.Write(kHeader, kHeaderLength) == kHeaderLength;
  good = good && file.WriteValue(std::uint8_t{1});
  good = good && file.WriteValue(kFileVersion);
  good = good && WriteCacheString(file, GetPlatform());
  good = good && WriteCacheString(file, GetLanguage());
  good = good && WriteCacheString(file, GetProfile());
  return good;
}

bool NiGPUProgramCache::Load() {
  if (!CheckDirectory()) return false;
  if (m_bLoaded) return true;
  if (!m_kFullPath.Exists()) return false;
  FileCloser closer{NiOpenFile(m_kFullPath, NiFileStream::READ_ONLY, kFileBuffer)};
  NiFileStream* file = closer.file;
  if (file == nullptr || !file->IsGood()) return false;

  char header[kHeaderLength];
  if (file->Read(header, kHeaderLength) != kHeaderLength) return false;
  for (std::uint32_t i = 0; i < kHeaderLength; ++i) {
    if (std::tolower(static_cast<unsigned char>(header[i])) !=
        std::tolower(static_cast<unsigned char>(kHeader[i]))) {
      return false;
    }
  }
  std::uint8_t byteOrder = 0;
  std::uint32_t version = 0;
  if (!file->ReadValue(byteOrder) || !file->ReadValue(version)) return false;
  if (version < kFileVersion) {
    delete closer.file;
    closer.file = nullptr;
    Save();
    return false;
  }
  char text[kStringBuffer + 1];
  if (!ReadCacheString(*file, text) || !EqualNoCase(text, GetPlatform())) return false;
  if (!ReadCacheString(*file, text) || !EqualNoCase(text, GetLanguage())) return false;
  if (!ReadCacheString(*file, text) || !EqualNoCase(text, GetProfile())) return false;

  const std::uint32_t size = file->GetFileSize();
  bool changed = false;
  m_uiReadEnd = size;
  while (file->GetPosition() < size) {
    bool entryChanged = false;
    if (!ReadEntry(*file, entryChanged)) {
      m_uiReadEnd = 0;
      return false;
    }
    changed = changed || entryChanged;
  }
  m_uiReadEnd = 0;
  delete closer.file;
  closer.file = nullptr;
  m_bLoaded = true;
  if (changed) Save();
  return true;
}

bool NiGPUProgramCache::ReadEntry(NiByteStream& file, bool& changed) {
  std::uint32_t version = 0;
  char text[kStringBuffer + 1];
  if (!file.ReadValue(version) || !ReadCacheString(file, text)) return false;
  const NiFixedString name(text);
  bool stale = false;
  if (version != m_uiCacheVersion) {
    stale = true;
    changed = true;
  }
  CacheEntry* existing = nullptr;
  if (m_kPrograms.GetAt(name.GetText(), existing)) stale = true;

  std::uint8_t failed = 0;
  if (!file.ReadValue(failed)) return false;
  if (failed == 1) {
    PutFailed(name);
    return true;
  }

  NiGPUProgramPtr program;
  if (!ReadProgramData(file, stale, program)) return false;

  std::uint32_t count = 0;
  if (!file.ReadValue(count)) return false;
  // A record takes at least five string lengths and four numbers: a count
  // the rest of the file cannot hold fails at once.
  constexpr std::uint32_t kMinRecordBytes =
      (NiMaterialResource::kTextCount + NiMaterialResource::kNumberCount) * 4;
  if (m_uiReadEnd != 0) {
    const std::uint32_t position = file.GetPosition();
    const std::uint32_t left = position < m_uiReadEnd ? m_uiReadEnd - position : 0;
    if (count > left / kMinRecordBytes) return false;
  }
  CacheEntryPtr entry = stale ? nullptr : new CacheEntry;
  // Records are added as they arrive: a damaged count ends at the end of
  // the data instead of reserving room for it.
  for (std::uint32_t i = 0; i < count; ++i) {
    NiFixedString texts[NiMaterialResource::kTextCount];
    std::uint32_t numbers[NiMaterialResource::kNumberCount];
    for (NiFixedString& field : texts) {
      if (!ReadCacheString(file, text)) return false;
      if (!stale) field = text;
    }
    for (std::uint32_t& number : numbers) {
      if (!file.ReadValue(number)) return false;
    }
    if (entry == nullptr) continue;
    NiMaterialResourcePtr resource = new NiMaterialResource;
    if (resource == nullptr) return false;
    for (std::uint32_t t = 0; t < NiMaterialResource::kTextCount; ++t) resource->SetText(t, texts[t]);
    for (std::uint32_t n = 0; n < NiMaterialResource::kNumberCount; ++n) {
      resource->SetNumber(n, numbers[n]);
    }
    if (entry->GetResources().Add(resource) < 0) return false;
  }
  if (!stale && entry != nullptr && program != nullptr && name.Exists()) {
    entry->SetProgram(program);
    PutProgram(name, entry);
  }
  return true;
}

bool NiGPUProgramCache::Save() {
  if (!CheckDirectory() || !m_kFullPath.Exists()) return false;
  FileCloser closer{NiOpenFile(m_kFullPath, NiFileStream::WRITE_ONLY, kFileBuffer)};
  NiFileStream* file = closer.file;
  if (file == nullptr || !file->IsGood()) return false;
  bool good = WriteHeader(*file);
  m_kPrograms.ForEach([&](const char* name, CacheEntry* entry) {
    NiFixedString handle;
    handle = name;
    good = WriteEntry(*file, entry, handle) && good;
  });
  m_kFailed.ForEach([&](const char* name, std::uint8_t) {
    NiFixedString handle;
    handle = name;
    good = WriteEntry(*file, nullptr, handle) && good;
  });
  delete closer.file;
  closer.file = nullptr;
  return good;
}

bool NiGPUProgramCache::WriteEntry(NiByteStream& file, const CacheEntry* entry, const NiFixedString& name) {
  if (!file.WriteValue(m_uiCacheVersion) || !WriteCacheString(file, name)) return false;
  if (entry == nullptr) return file.WriteValue(std::uint8_t{1});
  if (!file.WriteValue(std::uint8_t{0})) return false;
  if (!WriteProgramData(file, entry->GetProgram())) return false;
  const ResourceArray& resources = entry->GetResources();
  if (!file.WriteValue(resources.GetSize())) return false;
  for (std::uint32_t i = 0; i < resources.GetSize(); ++i) {
    const NiMaterialResource* resource = resources.GetAt(i);
    for (std::uint32_t t = 0; t < NiMaterialResource::kTextCount; ++t) {
      if (!WriteCacheString(file, resource != nullptr ? resource->GetText(t).GetText() : nullptr)) {
        return false;
      }
    }
    for (std::uint32_t n = 0; n < NiMaterialResource::kNumberCount; ++n) {
      if (!file.WriteValue(resource != nullptr ? resource->GetNumber(n) : 0u)) return false;
    }
  }
  return true;
}

bool NiGPUProgramCache::AppendEntry(const CacheEntry* entry, const NiFixedString& name) {
  if (!m_kFullPath.Exists()) return false;
  if (!platform::FileExists(m_kFullPath.GetText())) {
    if (!NiFileAccessible(m_kFullPath, 1) || !Save()) return false;
  }
  FileCloser closer{NiOpenFile(m_kFullPath, NiFileStream::APPEND_ONLY, kFileBuffer)};
  if (closer.file == nullptr || !closer.file->IsGood()) return false;
  return WriteEntry(*closer.file, entry, name);
}

void NiGPUProgramCache::MarkFailed(const NiFixedString& name) {
  if (!name.Exists()) return;
  PutFailed(name);
  if (m_bAutoAppend) AppendEntry(nullptr, name);
}

void NiGPUProgramCache::PruneResources(const NiGPUProgram* program, ResourceArray& resources) {
  if (program == nullptr) return;
  const std::uint32_t names = program->GetVariableCount();
  for (std::uint32_t i = resources.GetSize(); i-- > 0;) {
    const NiMaterialResource* resource = resources.GetAt(i);
    bool used = false;
    if (resource != nullptr && resource->GetVariable().Exists()) {
      for (std::uint32_t n = 0; n < names && !used; ++n) {
        const char* variable = program->GetVariableName(n);
        used = variable != nullptr && std::strcmp(variable, resource->GetVariable()) == 0;
      }
    }
    if (!used) resources.RemoveAtAndShift(i);
  }
}
