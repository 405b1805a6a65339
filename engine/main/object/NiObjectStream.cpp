#include "engine/main/object/NiObjectStream.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/main/object/NiObject.h"
#include "engine/main/object/NiObjectGroup.h"
#include "engine/system/NiFileStream.h"
#include "engine/system/NiMemoryStream.h"
#include "engine/system/NiPath.h"
#include "platform/Sync.h"

bool NiObjectStream::ms_bForbidByteSwap = false;
std::uint32_t NiObjectStream::ms_uiDefaultUserVersion = 0;

namespace {

// The class registry: class name -> create function, 59 buckets.
constexpr std::uint32_t kRegistryBuckets = 59;

struct LoaderEntry {
  LoaderEntry* m_pkNext;
  const char* m_pcName;
  NiObjectStream::CreateFunction m_pfnCreate;
};

LoaderEntry** g_ppkLoaders = nullptr;
NiTPrimitiveArray<NiObjectStream::PostLoadFunction>* g_pkPostLoadCallbacks = nullptr;
NiObjectStream::PostLoadFunction g_pfnPostLoadHandler = nullptr;

std::uint32_t NameBucket(const char* name) {
  std::uint32_t hash = 0;
  for (const char* c = name; *c != '\0'; ++c) {
    hash = hash * 33 + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(*c)));
  }
  return hash % kRegistryBuckets;
}

constexpr std::uint32_t kVersion20_0_0_3 = NiObjectStream::MakeVersion(20, 0, 0, 3);
constexpr std::uint32_t kVersion10_0_1_8 = NiObjectStream::MakeVersion(10, 0, 1, 8);
constexpr std::uint32_t kVersion5_0_0_1 = NiObjectStream::MakeVersion(5, 0, 0, 1);
constexpr std::uint32_t kVersion5_0_0_6 = NiObjectStream::MakeVersion(5, 0, 0, 6);
constexpr std::uint32_t kVersion20_1_0_1 = NiObjectStream::MakeVersion(20, 1, 0, 1);
constexpr std::uint32_t kVersion20_2_0_5 = NiObjectStream::MakeVersion(20, 2, 0, 5);

constexpr std::uint16_t kSkippableBit = 0x8000;

}  // namespace

// --- Registry ----------------------------------------------------------------

void NiObjectStream::StartUp() {
  if (g_ppkLoaders == nullptr) {
    g_ppkLoaders = static_cast<LoaderEntry**>(NiRawAlloc(sizeof(LoaderEntry*) * kRegistryBuckets));
    if (g_ppkLoaders != nullptr) std::memset(g_ppkLoaders, 0, sizeof(LoaderEntry*) * kRegistryBuckets);
  }
  if (g_pkPostLoadCallbacks == nullptr) {
    auto* memory = NiRawAlloc(sizeof(NiTPrimitiveArray<PostLoadFunction>));
    if (memory != nullptr) g_pkPostLoadCallbacks = new (memory) NiTPrimitiveArray<PostLoadFunction>(3);
  }
  GetGlobalLock();
}

void NiObjectStream::ShutDown() {
  if (g_ppkLoaders != nullptr) {
    for (std::uint32_t i = 0; i < kRegistryBuckets; ++i) {
      LoaderEntry* entry = g_ppkLoaders[i];
      while (entry != nullptr) {
        LoaderEntry* next = entry->m_pkNext;
        NiRawFree(entry);
        entry = next;
      }
    }
    NiRawFree(g_ppkLoaders);
    g_ppkLoaders = nullptr;
  }
  if (g_pkPostLoadCallbacks != nullptr) {
    g_pkPostLoadCallbacks->~NiTPrimitiveArray<PostLoadFunction>();
    NiRawFree(g_pkPostLoadCallbacks);
    g_pkPostLoadCallbacks = nullptr;
  }
  g_pfnPostLoadHandler = nullptr;
}

void NiObjectStream::RegisterLoader(const char* className, CreateFunction create) {
  if (g_ppkLoaders == nullptr || className == nullptr) return;
  LoaderEntry*& head = g_ppkLoaders[NameBucket(className)];
  for (LoaderEntry* entry = head; entry != nullptr; entry = entry->m_pkNext) {
    if (std::strcmp(entry->m_pcName, className) == 0) {
      entry->m_pfnCreate = create;
      return;
    }
  }
  auto* entry = static_cast<LoaderEntry*>(NiRawAlloc(sizeof(LoaderEntry)));
  if (entry == nullptr) return;
  entry->m_pcName = className;
  entry->m_pfnCreate = create;
  entry->m_pkNext = head;
  head = entry;
}

void NiObjectStream::UnregisterLoader(const char* className) {
  if (g_ppkLoaders == nullptr || className == nullptr) return;
  for (LoaderEntry** link = &g_ppkLoaders[NameBucket(className)]; *link != nullptr;
       link = &(*link)->m_pkNext) {
    if (std::strcmp((*link)->m_pcName, className) == 0) {
      LoaderEntry* entry = *link;
      *link = entry->m_pkNext;
      NiRawFree(entry);
      return;
    }
  }
}

NiObjectStream::CreateFunction NiObjectStream::GetLoader(const char* className) {
  if (g_ppkLoaders == nullptr || className == nullptr) return nullptr;
  for (LoaderEntry* entry = g_ppkLoaders[NameBucket(className)]; entry != nullptr; entry = entry->m_pkNext) {
    if (std::strcmp(entry->m_pcName, className) == 0) return entry->m_pfnCreate;
  }
  return nullptr;
}

void NiObjectStream::RegisterPostLoadCallback(PostLoadFunction callback) {
  if (g_pkPostLoadCallbacks != nullptr && callback != nullptr) {
    g_pkPostLoadCallbacks->AddFirstEmpty(callback);
  }
}

void NiObjectStream::UnregisterPostLoadCallback(PostLoadFunction callback) {
  if (g_pkPostLoadCallbacks == nullptr || callback == nullptr) return;
  for (std::uint32_t i = 0; i < g_pkPostLoadCallbacks->GetSize(); ++i) {
    if ((*g_pkPostLoadCallbacks)[i] == callback) {
      g_pkPostLoadCallbacks->RemoveAt(i);
      return;
    }
  }
}

void NiObjectStream::SetPostLoadHandler(PostLoadFunction handler) { g_pfnPostLoadHandler = handler; }

platform::CriticalSection& NiObjectStream::GetGlobalLock() {
  static platform::CriticalSection lock;
  return lock;
}

std::uint32_t NiObjectStream::ParseVersion(const char* text) {
  if (text == nullptr) return 0;
  char copy[16];
  std::snprintf(copy, sizeof(copy), "%s", text);
  std::uint32_t version = 0;
  int shift = 24;
  char* part = copy;
  while (part != nullptr && shift >= 0) {
    char* dot = std::strchr(part, '.');
    if (dot != nullptr) *dot = '\0';
    const std::uint32_t value = static_cast<std::uint32_t>(std::strtoul(part, nullptr, 10)) & 0xFF;
    version |= value << shift;
    shift -= 8;
    part = dot != nullptr ? dot + 1 : nullptr;
  }
  return version;
}

// --- Construction --------------------------------------------------------------

NiObjectStream::NiObjectStream()
    : m_uiUserVersion(ms_uiDefaultUserVersion), m_spTextureNames(new NiTextureNameTable(false)) {
  m_kGroups.Add(nullptr);
}

NiObjectStream::~NiObjectStream() {
  ClearObjects();
  Reset();
  ReleaseGroups();
  ClearSaveState();
}

void NiObjectStream::SetError(std::uint32_t code, const char* text) {
  m_uiLastError = code;
  std::snprintf(m_acLastErrorMessage, sizeof(m_acLastErrorMessage), "%s", text);
}

void NiObjectStream::MarkInvalid() {
  if (!m_bInvalid) {
    m_bInvalid = true;
    SetError(ERROR_INVALID_DATA, "Invalid NIF data.");
  }
}

// --- Top-level objects -----------------------------------------------------------

void NiObjectStream::AddTopLevelObject(NiObject* object) {
  if (object != nullptr) object->IncRefCount();
  if (m_kTopObjects.Add(object) < 0 && object != nullptr) object->DecRefCount();
}

void NiObjectStream::ReplaceTopLevelObjectAt(std::uint32_t index, NiObject* object) {
  if (index >= m_kTopObjects.GetSize()) return;
  if (object != nullptr) object->IncRefCount();
  NiObject* old = m_kTopObjects[index];
  m_kTopObjects.SetAt(index, object);
  if (old != nullptr) old->DecRefCount();
}

void NiObjectStream::RemoveAllTopLevelObjects() {
  for (std::uint32_t i = 0; i < m_kTopObjects.GetSize(); ++i) {
    if (NiObject* object = m_kTopObjects[i]) object->DecRefCount();
  }
  m_kTopObjects.RemoveAll();
}

// --- Per-load state --------------------------------------------------------------

void NiObjectStream::Reset() {
  platform::ScopedLock guard(GetGlobalLock());
  RemoveAllTopLevelObjects();
  ReleaseStrings();
  m_kObjectSizes.RemoveAll();
}

bool NiObjectStream::ReserveStrings(std::uint32_t capacity) {
  if (capacity <= m_uiStringCapacity) return true;
  if (capacity > 0xFFFFFFFFull / sizeof(NiFixedString)) return false;
  auto* larger =
      static_cast<NiFixedString*>(NiRawAlloc(static_cast<std::size_t>(capacity) * sizeof(NiFixedString)));
  if (larger == nullptr) return false;
  for (std::uint32_t i = 0; i < m_uiStringCount; ++i) {
    new (&larger[i]) NiFixedString(std::move(m_pkStrings[i]));
    m_pkStrings[i].~NiFixedString();
  }
  NiRawFree(m_pkStrings);
  m_pkStrings = larger;
  m_uiStringCapacity = capacity;
  return true;
}

bool NiObjectStream::AddStringEntry(NiFixedString string) {
  if (m_uiStringCount == m_uiStringCapacity) {
    const std::uint64_t grown = m_uiStringCapacity != 0 ? m_uiStringCapacity * 2ull : 128ull;
    if (grown > 0xFFFFFFFFull || !ReserveStrings(static_cast<std::uint32_t>(grown))) return false;
  }
  new (&m_pkStrings[m_uiStringCount++]) NiFixedString(std::move(string));
  return true;
}

void NiObjectStream::ReleaseStrings() {
  for (std::uint32_t i = 0; i < m_uiStringCount; ++i) m_pkStrings[i].~NiFixedString();
  NiRawFree(m_pkStrings);
  m_pkStrings = nullptr;
  m_uiStringCount = m_uiStringCapacity = 0;
  m_kStringIndex.RemoveAll();
}

void NiObjectStream::ClearObjects() {
  platform::ScopedLock guard(GetGlobalLock());
  // A link object holds its own use only when it is not the object itself.
  for (std::uint32_t i = 0; i < m_kObjects.GetSize(); ++i) {
    NiObject* linkObject = m_kLinkObjects.GetAt(i);
    NiObject* object = m_kObjects[i];
    if (linkObject != nullptr && linkObject != object) linkObject->DecRefCount();
    if (object != nullptr) object->DecRefCount();
  }
  m_kObjects.RemoveAll();
  m_kLinkObjects.RemoveAll();
  m_kLinkIDs.RemoveAll();
  m_kLinkCounts.RemoveAll();
  m_uiLinkIDCursor = 0;
  m_uiLinkCountCursor = 0;
}

void NiObjectStream::ReleaseGroups() {
  for (std::uint32_t i = 1; i < m_kGroups.GetSize(); ++i) {
    if (NiObjectGroup* group = m_kGroups[i]) group->Abandon();
  }
  m_kGroups.RemoveAll();
  m_kGroups.Add(nullptr);
}

void NiObjectStream::ClearSaveState() {
  m_kObjectIndex.RemoveAll();
  m_kGroupIndex.RemoveAll();
}

std::uint32_t NiObjectStream::GetGroupID(const NiObjectGroup* group) const {
  std::uint32_t id = 0;
  if (group == nullptr || !m_kGroupIndex.GetAt(group, id)) return 0;
  return id;
}

// --- Loading ---------------------------------------------------------------------

bool NiObjectStream::Load(const char* path) {
  std::snprintf(m_acFileName, sizeof(m_acFileName), "%s", path != nullptr ? path : "");
  NiStandardizePath(m_acFileName);
  m_kSearchPath.SetReferencePath(m_acFileName);
  NiFileStream file(m_acFileName, NiFileStream::READ_ONLY, kFileBufferSize);
  if (!file.IsGood()) {
    SetError(ERROR_CANNOT_OPEN, "Cannot open file.");
    return false;
  }
  // The whole file is read into memory at once and the objects are read
  // from there: one transfer instead of a buffered read per field. Where
  // that block cannot be had, the file is read through its stream.
  const std::uint32_t size = file.GetFileSize();
  auto* contents = size != 0 ? static_cast<unsigned char*>(NiRawAlloc(size)) : nullptr;
  if (contents == nullptr) return LoadFromFile(&file, size);
  std::uint32_t got = 0;
  while (got < size) {
    const std::uint32_t moved = file.Read(contents + got, size - got);
    if (moved == 0) break;
    got += moved;
  }
  bool loaded = false;
  {
    NiMemoryStream memory(contents, got);
    loaded = LoadFromFile(&memory, got);
  }
  NiRawFree(contents);
  return loaded;
}

bool NiObjectStream::LoadFromMemory(const void* buffer, std::uint32_t size) {
  NiMemoryStream memory(buffer, size);
  return LoadFromFile(&memory, size);
}

bool NiObjectStream::LoadFromFile(NiByteStream* file, std::uint32_t size) {
  if (file == nullptr || !file->IsGood()) return false;
  m_pkInput = file;
  m_pkMemoryInput = dynamic_cast<NiMemoryStream*>(file);
  m_uiInputStart = file->GetPosition();
  m_uiInputSize = size;
  m_bInvalid = false;
  const bool loaded = LoadObjects();
  m_pkInput = nullptr;
  m_pkMemoryInput = nullptr;
  return loaded;
}

std::uint32_t NiObjectStream::GetRemainingBytes() const {
  if (m_pkInput == nullptr) return 0;
  const std::uint32_t position =
      m_pkMemoryInput != nullptr ? m_pkMemoryInput->GetPosition() : m_pkInput->GetPosition();
  const std::uint32_t consumed = position - m_uiInputStart;
  return consumed < m_uiInputSize ? m_uiInputSize - consumed : 0;
}

bool NiObjectStream::CheckCount(std::uint32_t count, std::uint32_t elementSize) {
  if (m_bInvalid) return false;
  const std::uint64_t bytes = static_cast<std::uint64_t>(count) * (elementSize != 0 ? elementSize : 1);
  if (bytes > GetRemainingBytes()) {
    MarkInvalid();
    return false;
  }
  return true;
}

bool NiObjectStream::Skip(std::uint32_t bytes) {
  if (bytes == 0) return true;
  if (m_pkInput == nullptr || bytes > GetRemainingBytes() || bytes > 0x7FFFFFFFu) {
    MarkInvalid();
    return false;
  }
  const std::uint32_t before = m_pkInput->GetPosition();
  m_pkInput->Seek(static_cast<std::int32_t>(bytes));
  if (m_pkInput->GetPosition() - before != bytes) {
    MarkInvalid();
    return false;
  }
  return true;
}

bool NiObjectStream::ReadBool(bool& value) {
  std::uint8_t byte = 0;
  const bool read = ReadValue(byte);
  value = byte != 0;
  return read;
}

bool NiObjectStream::ReadArray(void* destination, std::uint32_t count, std::uint32_t elementSize) {
  if (count == 0) return true;
  if (!CheckCount(count, elementSize)) return false;
  const std::uint32_t bytes = count * elementSize;
  if (m_pkMemoryInput != nullptr && m_pkMemoryInput->ReadInPlace(destination, bytes)) return true;
  if (m_pkInput->Read(destination, bytes, elementSize) != bytes) {
    MarkInvalid();
    return false;
  }
  return true;
}

bool NiObjectStream::ReadHeader() {
  char line[kHeaderLineLimit];
  m_pkInput->SetEndianSwap(false);
  m_pkInput->ReadLine(line, sizeof(line));
  const bool plain = std::strstr(line, "File Format") != nullptr;
  const bool maker = !plain && std::strstr(line, kMakerTag) != nullptr;
  if (!plain && !maker) {
    SetError(ERROR_NOT_NIF, "Not a NIF file");
    return false;
  }
  std::uint32_t version = 0;
  if (!ReadValue(version)) return false;
  if (maker) version -= kMakerVersionOffset;
  if (version < kMinimumVersion) {
    SetError(ERROR_VERSION_TOO_OLD, "NIF version is too old.");
    return false;
  }
  if (version > kCurrentVersion) {
    SetError(ERROR_UNKNOWN_VERSION, "Unknown NIF version.");
    return false;
  }
  m_uiFileVersion = version;

  m_ucFileByteOrder = kLittleEndian;
  if (version >= kVersion20_0_0_3 && !ReadValue(m_ucFileByteOrder)) return false;
  if (m_ucFileByteOrder != kLittleEndian) {
    if (ms_bForbidByteSwap) {
      SetError(ERROR_ENDIAN_MISMATCH, "Endian mismatch.");
      return false;
    }
    std::snprintf(m_acLastErrorMessage, sizeof(m_acLastErrorMessage),
                  "Warning: %.259s has to be endian swapped.\n", m_acFileName);
  }
  // The header up to the object count is little endian in every file.
  if (version >= kVersion10_0_1_8 && !ReadValue(m_uiUserVersion)) return false;
  std::uint32_t objectCount = 0;
  if (!ReadValue(objectCount)) return false;
  // Each object takes at least its class index in the file.
  if (!CheckCount(objectCount, sizeof(std::uint16_t))) return false;
  ClearObjects();
  if (!m_kObjects.Realloc(objectCount) || !m_kLinkObjects.Realloc(objectCount)) {
    MarkInvalid();
    return false;
  }
  for (std::uint32_t i = 0; i < objectCount; ++i) {
    m_kObjects.Add(nullptr);
    m_kLinkObjects.Add(nullptr);
  }
  // From here on every multi-byte value follows the file's byte order.
  m_pkInput->SetEndianSwap(m_ucFileByteOrder != kLittleEndian);
  return true;
}

namespace {

// Class names of a file with their creation arguments split off.
struct ClassEntry {
  char m_acName[NiObjectStream::kMaxClassNameLength + 1];
  // Where each argument text starts in m_acName.
  std::uint8_t m_aucArguments[NiObjectStream::kMaxCreateArguments];
  std::uint32_t m_uiArgumentCount;
  NiObjectStream::CreateFunction m_pfnCreate;
};

}  // namespace

bool NiObjectStream::ReadClassesAndCreate() {
  std::uint16_t classCount = 0;
  if (!ReadValue(classCount)) return false;
  if (!CheckCount(classCount, sizeof(std::uint32_t))) return false;
  auto* classes =
      static_cast<ClassEntry*>(NiRawAlloc(sizeof(ClassEntry) * (classCount != 0 ? classCount : 1)));
  if (classes == nullptr) {
    MarkInvalid();
    return false;
  }
  bool ok = true;
  for (std::uint32_t i = 0; ok && i < classCount; ++i) {
    ClassEntry& entry = classes[i];
    entry.m_acName[0] = '\0';
    entry.m_uiArgumentCount = 0;
    entry.m_pfnCreate = nullptr;
    std::uint32_t length = 0;
    if (!ReadValue(length)) {
      ok = false;
      break;
    }
    if (length > kMaxClassNameLength || !ReadArray(entry.m_acName, length, 1)) {
      MarkInvalid();
      ok = false;
      break;
    }
    entry.m_acName[length] = '\0';
    // "Name\x01first\x01second": the name selects the create function, the
    // texts after it are passed to it.
    for (std::uint32_t c = 0; c < length; ++c) {
      if (entry.m_acName[c] == '\x01') {
        entry.m_acName[c] = '\0';
        if (entry.m_uiArgumentCount < kMaxCreateArguments) {
          entry.m_aucArguments[entry.m_uiArgumentCount++] = static_cast<std::uint8_t>(c + 1);
        }
      }
    }
    entry.m_pfnCreate = GetLoader(entry.m_acName);
    if (entry.m_pfnCreate == nullptr) {
      char text[sizeof(m_acLastErrorMessage)];
      std::snprintf(text, sizeof(text), "%s: cannot find create function.", entry.m_acName);
      SetError(ERROR_NO_CREATE_FUNCTION, text);
    }
  }

  const std::uint32_t objectCount = m_kObjects.GetSize();
  for (std::uint32_t i = 0; ok && i < objectCount; ++i) {
    std::uint16_t index = 0;
    if (!ReadValue(index)) {
      ok = false;
      break;
    }
    bool skippable = false;
    if (m_uiFileVersion >= kVersion20_2_0_5) {
      skippable = (index & kSkippableBit) != 0;
      index = static_cast<std::uint16_t>(index & ~kSkippableBit);
    }
    if (index >= classCount) {
      MarkInvalid();
      ok = false;
      break;
    }
    ClassEntry& entry = classes[index];
    if (entry.m_pfnCreate != nullptr) {
      const char* arguments[kMaxCreateArguments];
      for (std::uint32_t a = 0; a < entry.m_uiArgumentCount; ++a) {
        arguments[a] = &entry.m_acName[entry.m_aucArguments[a]];
      }
      NiObject* object = entry.m_pfnCreate(arguments, entry.m_uiArgumentCount);
      if (object == nullptr) {
        MarkInvalid();
        ok = false;
        break;
      }
      object->IncRefCount();
      m_kObjects[i] = object;
      m_kLinkObjects[i] = object;
    } else if (!skippable) {
      ok = false;
    }
  }
  NiRawFree(classes);
  return ok;
}

bool NiObjectStream::ReadObjectSizes() {
  const std::uint32_t count = m_kObjects.GetSize();
  m_kObjectSizes.RemoveAll();
  if (!CheckCount(count, sizeof(std::uint32_t)) || !m_kObjectSizes.Realloc(count)) {
    MarkInvalid();
    return false;
  }
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t size = 0;
    if (!ReadValue(size)) return false;
    m_kObjectSizes.Add(size);
  }
  return true;
}

bool NiObjectStream::ReadStringTable() {
  std::uint32_t count = 0;
  std::uint32_t maxLength = 0;
  if (!ReadValue(count) || !ReadValue(maxLength)) return false;
  if (!CheckCount(count, sizeof(std::uint32_t))) return false;
  // Every entry takes at least its length word, so the count is bounded by
  // the file: the table gets its room at once.
  if (!ReserveStrings(count)) {
    MarkInvalid();
    return false;
  }
  char local[1024];
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t length = 0;
    if (!ReadValue(length)) return false;
    if (!CheckCount(length, 1)) return false;
    char* text = length < sizeof(local) ? local : static_cast<char*>(NiRawAlloc(length + 1));
    if (text == nullptr || !ReadArray(text, length, 1)) {
      if (text != local) NiRawFree(text);
      MarkInvalid();
      return false;
    }
    text[length] = '\0';
    const bool added = AddStringEntry(NiFixedString(text));
    if (text != local) NiRawFree(text);
    if (!added) {
      MarkInvalid();
      return false;
    }
  }
  return true;
}

bool NiObjectStream::ReadGroups() {
  ReleaseGroups();
  std::uint32_t count = 0;
  if (!ReadValue(count)) return false;
  if (!CheckCount(count, sizeof(std::uint32_t))) return false;
  // The groups hold arrays that the objects read from the file, so together
  // they are never larger than what the file still holds after the table.
  std::uint64_t total = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t size = 0;
    if (!ReadValue(size)) return false;
    total += size;
    if (total > GetRemainingBytes()) {
      MarkInvalid();
      return false;
    }
    auto* group = new NiObjectGroup(size);
    if (group == nullptr || m_kGroups.Add(group) < 0) {
      if (group != nullptr) group->Abandon();
      MarkInvalid();
      return false;
    }
  }
  return true;
}

NiObjectGroup* NiObjectStream::GetGroupFromID(std::uint32_t id) const { return m_kGroups.GetAt(id); }

bool NiObjectStream::ReadTopLevelObjects() {
  std::uint32_t count = 0;
  if (!ReadValue(count)) return false;
  if (!CheckCount(count, sizeof(std::int32_t))) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::int32_t linkId = 0;
    if (!ReadValue(linkId)) return false;
    NiObject* object = LinkObject(linkId);
    if (m_bInvalid) return false;
    AddTopLevelObject(object);
  }
  return true;
}

bool NiObjectStream::LoadObjects() {
  if (!ReadHeader()) return false;
  m_uiLoadCursor = 0;
  m_uiLinkCursor = 0;
  m_uiPostLinkCursor = 0;
  Reset();

  if (m_uiFileVersion >= kVersion5_0_0_1 && !ReadClassesAndCreate()) return false;
  if (m_uiFileVersion >= kVersion20_2_0_5 && !ReadObjectSizes()) return false;
  if (m_uiFileVersion >= kVersion20_1_0_1 && !ReadStringTable()) return false;
  if (m_uiFileVersion >= kVersion5_0_0_6 && !ReadGroups()) return false;

  const std::uint32_t objectCount = m_kObjects.GetSize();
  for (m_uiLoadCursor = 0; m_uiLoadCursor < objectCount; ++m_uiLoadCursor) {
    if (NiObject* object = m_kObjects[m_uiLoadCursor]) {
      object->LoadBinary(*this);
    } else {
      // An object of a class without create function that may be skipped.
      Skip(m_kObjectSizes.GetAt(m_uiLoadCursor));
    }
    if (m_bInvalid) return false;
  }

  if (!ReadTopLevelObjects()) return false;

  for (m_uiLinkCursor = 0; m_uiLinkCursor < objectCount; ++m_uiLinkCursor) {
    if (NiObject* linkObject = m_kLinkObjects[m_uiLinkCursor]) linkObject->ResolveLinks(*this);
    if (m_bInvalid) return false;
  }
  for (m_uiPostLinkCursor = 0; m_uiPostLinkCursor < objectCount; ++m_uiPostLinkCursor) {
    if (NiObject* object = m_kObjects[m_uiPostLinkCursor]) object->AfterLinks(*this);
    if (m_bInvalid) return false;
  }

  if (g_pkPostLoadCallbacks != nullptr && g_pkPostLoadCallbacks->GetCount() > 0) {
    for (std::uint32_t i = 0; i < g_pkPostLoadCallbacks->GetSize(); ++i) {
      if (PostLoadFunction callback = (*g_pkPostLoadCallbacks)[i]) callback(*this, m_kTopObjects);
    }
    if (g_pfnPostLoadHandler != nullptr) g_pfnPostLoadHandler(*this, m_kTopObjects);
  }

  ClearObjects();
  return true;
}

void NiObjectStream::ReplaceCurrentObject(NiObject* object, bool alsoLinkObject) {
  if (m_uiLoadCursor >= m_kObjects.GetSize()) return;
  NiObject* oldObject = m_kObjects[m_uiLoadCursor];
  NiObject* oldLink = m_kLinkObjects[m_uiLoadCursor];
  NiObject* newLink = alsoLinkObject ? object : oldLink;
  // New uses first: the new pair, its link object counted only when it is
  // not the object.
  if (object != nullptr) object->IncRefCount();
  if (newLink != nullptr && newLink != object) newLink->IncRefCount();
  if (oldLink != nullptr && oldLink != oldObject) oldLink->DecRefCount();
  if (oldObject != nullptr) oldObject->DecRefCount();
  m_kObjects[m_uiLoadCursor] = object;
  m_kLinkObjects[m_uiLoadCursor] = newLink;
}

// --- Links and strings while loading ---------------------------------------------

NiObject* NiObjectStream::LinkObject(std::int32_t linkId) {
  if (linkId == -1) return nullptr;
  if (linkId < 0 || static_cast<std::uint32_t>(linkId) >= m_kObjects.GetSize()) {
    MarkInvalid();
    return nullptr;
  }
  return m_kObjects[static_cast<std::uint32_t>(linkId)];
}

void NiObjectStream::ReadLinkID() {
  std::int32_t linkId = -1;
  if (!ReadValue(linkId)) return;
  if (m_kLinkIDs.Add(linkId) < 0) MarkInvalid();
}

bool NiObjectStream::ReadLinkIDList() {
  std::uint32_t count = 0;
  if (!ReadValue(count)) return false;
  if (!CheckCount(count, sizeof(std::int32_t))) return false;
  if (m_kLinkCounts.Add(count) < 0 || !m_kLinkIDs.Reserve(m_kLinkIDs.GetSize() + count)) {
    MarkInvalid();
    return false;
  }
  for (std::uint32_t i = 0; i < count && !m_bInvalid; ++i) ReadLinkID();
  return !m_bInvalid;
}

std::uint32_t NiObjectStream::NextLinkCount() {
  if (m_uiLinkCountCursor >= m_kLinkCounts.GetSize()) {
    MarkInvalid();
    return 0;
  }
  return m_kLinkCounts[m_uiLinkCountCursor++];
}

NiObject* NiObjectStream::ResolveNextLink() {
  if (m_uiLinkIDCursor >= m_kLinkIDs.GetSize()) {
    MarkInvalid();
    return nullptr;
  }
  return LinkObject(m_kLinkIDs[m_uiLinkIDCursor++]);
}

NiObject* NiObjectStream::ReadAndResolveLink() {
  std::int32_t linkId = -1;
  if (!ReadValue(linkId)) return nullptr;
  return LinkObject(linkId);
}

void NiObjectStream::ReadString(NiFixedString& string) {
  std::int32_t index = -1;
  if (!ReadValue(index)) return;
  if (index == -1) {
    string = NiFixedString();
    return;
  }
  if (index < 0 || static_cast<std::uint32_t>(index) >= m_uiStringCount) {
    MarkInvalid();
    string = NiFixedString();
    return;
  }
  string = m_pkStrings[static_cast<std::uint32_t>(index)];
}

void NiObjectStream::ReadInlineString(NiFixedString& string) {
  std::int32_t length = 0;
  if (!ReadValue(length)) return;
  if (length <= 0) {
    string = NiFixedString();
    return;
  }
  const std::uint32_t bytes = static_cast<std::uint32_t>(length);
  if (!CheckCount(bytes, 1)) return;
  char local[1024];
  char* text = bytes < sizeof(local) ? local : static_cast<char*>(NiRawAlloc(bytes + 1));
  if (text == nullptr) {
    MarkInvalid();
    return;
  }
  if (ReadArray(text, bytes, 1)) {
    text[bytes] = '\0';
    string = text;
  }
  if (text != local) NiRawFree(text);
}

char* NiObjectStream::ReadCString() {
  std::int32_t length = 0;
  if (!ReadValue(length) || length < 1) return nullptr;
  const std::uint32_t bytes = static_cast<std::uint32_t>(length);
  if (!CheckCount(bytes, 1)) return nullptr;
  char* text = static_cast<char*>(NiRawAlloc(bytes + 1));
  if (text == nullptr) {
    MarkInvalid();
    return nullptr;
  }
  if (!ReadArray(text, bytes, 1)) {
    NiRawFree(text);
    return nullptr;
  }
  text[bytes] = '\0';
  return text;
}

// --- Saving --------------------------------------------------------------------

bool NiObjectStream::Save(const char* path) {
  std::snprintf(m_acFileName, sizeof(m_acFileName), "%s", path != nullptr ? path : "");
  NiStandardizePath(m_acFileName);
  m_kSearchPath.SetReferencePath(m_acFileName);
  auto* file = new NiFileStream(m_acFileName, NiFileStream::WRITE_ONLY, kFileBufferSize);
  if (file == nullptr) return false;
  if (!file->IsGood()) {
    delete file;
    return false;
  }
  bool saved = SaveToFile(file);
  // Closing writes the buffered rest.
  delete file;
  return saved;
}

bool NiObjectStream::SaveToMemory(void*& buffer, std::uint32_t& size) {
  buffer = nullptr;
  size = 0;
  NiMemoryStream memory;
  if (!SaveToFile(&memory)) return false;
  size = memory.GetSize();
  buffer = memory.TakeBuffer();
  return buffer != nullptr;
}

bool NiObjectStream::SaveToFile(NiByteStream* file) {
  if (file == nullptr || !file->IsGood()) return false;
  m_pkOutput = file;
  m_bWriteFailed = false;
  const bool saved = SaveObjects();
  m_pkOutput = nullptr;
  return saved && !m_bWriteFailed && file->IsGood();
}

bool NiObjectStream::RegisterString(const NiFixedString& string) {
  const char* handle = string.GetText();
  if (handle == nullptr) return true;
  std::uint32_t index;
  if (m_kStringIndex.GetAt(handle, index)) return true;
  const std::uint32_t added = m_uiStringCount;
  if (!AddStringEntry(string)) return false;
  m_kStringIndex.SetAt(handle, added);
  return true;
}

bool NiObjectStream::RegisterObject(NiObject* object) {
  if (object == nullptr) return false;
  std::uint32_t linkId;
  if (m_kObjectIndex.GetAt(object, linkId)) return false;
  const std::int32_t added = m_kObjects.Add(object);
  if (added < 0) return false;
  if (!m_kObjectIndex.SetAt(object, static_cast<std::uint32_t>(added))) {
    m_kObjects.RemoveAt(static_cast<std::uint32_t>(added));
    return false;
  }
  object->IncRefCount();
  m_kLinkObjects.SetAt(static_cast<std::uint32_t>(added), object);
  return true;
}

std::int32_t NiObjectStream::GetLinkID(const NiObject* object) const {
  std::uint32_t linkId;
  if (object == nullptr || !m_kObjectIndex.GetAt(object, linkId)) return -1;
  return static_cast<std::int32_t>(linkId);
}

void NiObjectStream::WriteLinkID(const NiObject* object) { WriteValue(GetLinkID(object)); }

void NiObjectStream::WriteArray(const void* source, std::uint32_t count, std::uint32_t elementSize) {
  if (count == 0) return;
  const std::uint64_t bytes = static_cast<std::uint64_t>(count) * elementSize;
  if (m_pkOutput == nullptr || bytes > 0xFFFFFFFFull ||
      m_pkOutput->Write(source, static_cast<std::uint32_t>(bytes), elementSize) != bytes) {
    m_bWriteFailed = true;
  }
}

void NiObjectStream::WriteString(const NiFixedString& string) {
  std::uint32_t index = 0;
  const char* handle = string.GetText();
  if (handle == nullptr || !m_kStringIndex.GetAt(handle, index)) {
    WriteValue(static_cast<std::int32_t>(-1));
  } else {
    WriteValue(static_cast<std::int32_t>(index));
  }
}

void NiObjectStream::WriteInlineString(const char* text) {
  const std::uint32_t length = text != nullptr ? static_cast<std::uint32_t>(std::strlen(text)) : 0;
  WriteValue(length);
  WriteArray(text, length, 1);
}

void NiObjectStream::RegisterTopLevelObjects() {
  for (std::uint32_t i = 0; i < m_kTopObjects.GetSize(); ++i) {
    if (NiObject* object = m_kTopObjects[i]) object->RegisterForSave(*this);
  }
}

bool NiObjectStream::WriteHeader() {
  m_pkOutput->SetEndianSwap(false);
  m_pkOutput->PutString(kHeaderLine);
  m_pkOutput->PutString("\n");
  WriteValue(kCurrentVersion);
  WriteValue(m_ucSaveByteOrder);
  WriteValue(ms_uiDefaultUserVersion);
  WriteValue(m_kObjects.GetSize());
  m_pkOutput->SetEndianSwap(m_ucSaveByteOrder != kLittleEndian);
  return !m_bWriteFailed;
}

void NiObjectStream::WriteClassTable() {
  // Class names numbered in order of first use.
  NiTPrimitiveArray<char*> names(16);
  NiTPointerMap<const NiTypeRecord*, std::uint32_t> byRecord(61);
  const std::uint32_t objectCount = m_kObjects.GetSize();
  NiTPrimitiveArray<std::uint16_t> indexes(0);
  indexes.Reserve(objectCount);
  char name[kMaxClassNameLength + 1];
  for (std::uint32_t i = 0; i < objectCount; ++i) {
    NiObject* object = m_kObjects[i];
    object->CopyClassName(name, sizeof(name));
    // Objects of one record report one name; look the record up first.
    const NiTypeRecord* record = object->GetTypeRecord();
    std::uint32_t index = 0;
    bool found = false;
    if (byRecord.GetAt(record, index) && std::strcmp(names[index], name) == 0) found = true;
    for (std::uint32_t n = 0; !found && n < names.GetSize(); ++n) {
      if (std::strcmp(names[n], name) == 0) {
        index = n;
        found = true;
      }
    }
    if (!found) {
      const std::size_t length = std::strlen(name);
      char* copy = static_cast<char*>(NiRawAlloc(length + 1));
      if (copy == nullptr) {
        m_bWriteFailed = true;
        break;
      }
      std::memcpy(copy, name, length + 1);
      index = static_cast<std::uint32_t>(names.Add(copy));
    }
    byRecord.SetAt(record, index);
    std::uint16_t value = static_cast<std::uint16_t>(index);
    if (object->MayBeSkipped()) value = static_cast<std::uint16_t>(value | kSkippableBit);
    indexes.Add(value);
  }
  WriteValue(static_cast<std::uint16_t>(names.GetSize()));
  for (std::uint32_t n = 0; n < names.GetSize(); ++n) {
    WriteInlineString(names[n]);
    NiRawFree(names[n]);
  }
  WriteArray(indexes.GetBase(), indexes.GetSize(), sizeof(std::uint16_t));
}

std::uint32_t NiObjectStream::ReserveObjectSizes() {
  const std::uint32_t position = m_pkOutput->GetPosition();
  const std::uint32_t zero = 0;
  for (std::uint32_t i = 0; i < m_kObjects.GetSize(); ++i) WriteValue(zero);
  return position;
}

void NiObjectStream::WriteObjectSizes(std::uint32_t position) {
  const std::uint32_t current = m_pkOutput->GetPosition();
  m_pkOutput->Seek(-static_cast<std::int32_t>(current - position));
  if (m_pkOutput->GetPosition() != position) {
    m_bWriteFailed = true;
    return;
  }
  WriteArray(m_kObjectSizes.GetBase(), m_kObjectSizes.GetSize(), sizeof(std::uint32_t));
}

void NiObjectStream::WriteStringTable() {
  std::uint32_t longest = 0;
  for (std::uint32_t i = 0; i < m_uiStringCount; ++i) {
    const std::uint32_t length = m_pkStrings[i].GetLength();
    if (length > longest) longest = length;
  }
  WriteValue(m_uiStringCount);
  WriteValue(longest);
  for (std::uint32_t i = 0; i < m_uiStringCount; ++i) {
    const std::uint32_t length = m_pkStrings[i].GetLength();
    WriteValue(length);
    WriteArray(m_pkStrings[i].GetText(), length, 1);
  }
}

void NiObjectStream::WriteGroups() {
  // Ids in order of first use by the registered objects; 0 is none.
  NiTPointerMap<const NiObjectGroup*, std::uint32_t>& indexes = m_kGroupIndex;
  indexes.RemoveAll();
  NiTPrimitiveArray<std::uint32_t> sizes(4);
  sizes.Add(0);
  for (std::uint32_t i = 0; i < m_kObjects.GetSize(); ++i) {
    NiObject* object = m_kObjects[i];
    NiObjectGroup* group = object->GetGroup();
    if (group == nullptr) continue;
    std::uint32_t index = 0;
    if (!indexes.GetAt(group, index)) {
      index = static_cast<std::uint32_t>(sizes.Add(0));
      indexes.SetAt(group, index);
    }
    sizes[index] += object->GetMemorySize();
  }
  WriteValue(sizes.GetSize() - 1);
  WriteArray(sizes.GetBase() + 1, sizes.GetSize() - 1, sizeof(std::uint32_t));
}

void NiObjectStream::WriteTopLevelObjects() {
  WriteValue(m_kTopObjects.GetSize());
  for (std::uint32_t i = 0; i < m_kTopObjects.GetSize(); ++i) WriteLinkID(m_kTopObjects[i]);
}

bool NiObjectStream::SaveObjects() {
  ClearObjects();
  ClearSaveState();
  ReleaseStrings();
  m_uiFileVersion = kCurrentVersion;

  RegisterTopLevelObjects();
  const std::uint32_t objectCount = m_kObjects.GetSize();
  m_kObjectSizes.RemoveAll();
  m_kObjectSizes.Realloc(objectCount);
  for (std::uint32_t i = 0; i < objectCount; ++i) m_kObjectSizes.Add(0);

  bool ok = WriteHeader();
  if (ok) {
    WriteClassTable();
    const std::uint32_t sizesPosition = ReserveObjectSizes();
    WriteStringTable();
    WriteGroups();
    for (std::uint32_t i = 0; i < objectCount && !m_bWriteFailed; ++i) {
      const std::uint32_t start = m_pkOutput->GetPosition();
      m_kObjects[i]->SaveBinary(*this);
      m_kObjectSizes[i] = m_pkOutput->GetPosition() - start;
    }
    WriteTopLevelObjects();
    WriteObjectSizes(sizesPosition);
    ok = !m_bWriteFailed;
  }
  ClearObjects();
  ClearSaveState();
  return ok;
}

// --- Copies through memory ---------------------------------------------------------

NiObject* NiObject::CopyThroughStream() {
  void* buffer = nullptr;
  std::uint32_t size = 0;
  {
    NiObjectStream writer;
    writer.AddTopLevelObject(this);
    if (!writer.SaveToMemory(buffer, size)) return nullptr;
  }
  NiObject* copy = nullptr;
  {
    NiObjectStream reader;
    if (reader.LoadFromMemory(buffer, size) && reader.GetTopLevelObjectCount() > 0) {
      copy = reader.GetTopLevelObjectAt(0);
      if (copy != nullptr) copy->IncRefCount();
    }
  }
  NiRawFree(buffer);
  return copy;
}

// --- Textures --------------------------------------------------------------------

NiObject* NiObjectStream::FindTexture(const char* fileName, const NiObject* skip) const {
  return m_spTextureNames != nullptr ? m_spTextureNames->Find(fileName, skip) : nullptr;
}

void NiObjectStream::AddTexture(const char* fileName, NiObject* texture) {
  if (m_spTextureNames != nullptr) m_spTextureNames->Add(fileName, texture);
}
