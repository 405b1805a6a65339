#pragma once
// The scene-file stream (.nif): reads and writes a graph of engine objects
// as a header, a table of class names, one record per object and a list of
// top-level objects.
//
// Loading creates every object through the create function registered
// under its class name, lets each read its own fields (LoadBinary), then
// turns the numeric links between objects back into pointers
// (ResolveLinks), runs the after-link step (AfterLinks) and hands the
// top-level objects to the registered post-load callbacks. Saving walks the
// graph from the top-level objects, numbers every reachable object (its
// link id) and writes the same layout.
//
// Files of version 20.6.0.0 are written; files from 10.1.0.114 to 20.6.0.0
// are read, also in the maker's header variant tagged "KOVNIF", whose stored
// version word carries a fixed offset (kMakerVersionOffset).
//
// Every count, length, index and link read from a file is checked against
// the table it refers to and against the bytes the file still holds, so a
// damaged or hostile file is refused with an error instead of being trusted.
#include <cstdint>

#include "engine/main/object/NiObject.h"
#include "engine/main/object/NiTextureNameTable.h"
#include "engine/main/object/NiTypeRecord.h"
#include "engine/system/NiByteStream.h"
#include "engine/system/NiFileSearchPath.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiMemoryStream.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiPointerIndexMap.h"
#include "engine/system/NiTPointerMap.h"
#include "engine/system/NiTPrimitiveArray.h"
#include "engine/system/NiValueStream.h"

class NiObject;
class NiObjectGroup;

namespace platform {
class CriticalSection;
}

class NiObjectStream : public NiValueStream {
 public:
  // A class's create function: the argument texts that followed the class
  // name in the file (at most kMaxCreateArguments) and their count.
  using CreateFunction = NiObject* (*)(const char** arguments, std::uint32_t argumentCount);
  using TopLevelArray = NiTPrimitiveArray<NiObject*>;
  // Runs after every successful load with the stream and its top-level
  // objects.
  using PostLoadFunction = void (*)(NiObjectStream& stream, const TopLevelArray& topObjects);

  enum ErrorCode : std::uint32_t {
    ERROR_NONE = 0,
    ERROR_CANNOT_OPEN = 1,         // "Cannot open file."
    ERROR_NOT_NIF = 2,             // "Not a NIF file"
    ERROR_VERSION_TOO_OLD = 3,     // "NIF version is too old."
    ERROR_UNKNOWN_VERSION = 4,     // "Unknown NIF version."
    ERROR_NO_CREATE_FUNCTION = 5,  // "<class>: cannot find create function."
    ERROR_ENDIAN_MISMATCH = 6,     // "Endian mismatch."
    ERROR_INVALID_DATA = 7,        // "Invalid NIF data." (damaged or truncated file)
  };

  static constexpr std::uint32_t kCurrentVersion = 0x14060000;  // 20.6.0.0
  static constexpr std::uint32_t kMinimumVersion = 0x0A010072;  // 10.1.0.114
  static constexpr const char* kHeaderLine = "Keldmoor File Format, Version 20.6.0.0";
  // The maker's header variant: a line holding this tag (and not "File
  // Format") stores the version plus kMakerVersionOffset, wrapping at 32 bits.
  static constexpr const char* kMakerTag = "KOVNIF";
  static constexpr std::uint32_t kMakerVersionOffset = 0x4B4F5600;
  static constexpr std::uint32_t kHeaderLineLimit = 128;
  static constexpr std::uint32_t kMaxClassNameLength = 255;
  static constexpr std::uint32_t kMaxCreateArguments = 128;
  static constexpr std::uint32_t kFileBufferSize = 32768;
  static constexpr std::uint8_t kLittleEndian = 1;

  NiObjectStream();
  virtual ~NiObjectStream();
  NiObjectStream(const NiObjectStream&) = delete;
  NiObjectStream& operator=(const NiObjectStream&) = delete;

  // Reads a scene file from an open byte stream. `size` is the number of
  // bytes the stream still holds from its position, when known; every count
  // in the file is bounded by it.
  virtual bool LoadFromFile(NiByteStream* file, std::uint32_t size = 0xFFFFFFFFu);
  virtual bool LoadFromMemory(const void* buffer, std::uint32_t size);
  // Opens the path (standardised; its folder becomes the search path's
  // reference folder) and loads it; error 1 when it cannot be opened.
  virtual bool Load(const char* path);
  virtual bool SaveToFile(NiByteStream* file);
  // Saves into a new raw block (NiRawFree) that the caller takes over.
  virtual bool SaveToMemory(void*& buffer, std::uint32_t& size);
  // False when the path cannot be opened for writing (no error code) or the
  // file could not be written completely.
  virtual bool Save(const char* path);
  // Adds a non-null string to the string table unless it is there already.
  virtual bool RegisterString(const NiFixedString& string);
  // Gives the object the next link id; false when it has one already.
  virtual bool RegisterObject(NiObject* object);
  // During a load: replaces the object now being loaded (and, with the flag,
  // its link object too).
  virtual void ReplaceCurrentObject(NiObject* object, bool alsoLinkObject);
  // The link id of a registered object; -1 for null or an object not
  // registered.
  virtual std::int32_t GetLinkID(const NiObject* object) const;
  virtual void WriteLinkID(const NiObject* object);
  virtual bool ReadHeader();
  virtual bool WriteHeader();
  virtual bool LoadObjects();
  virtual bool SaveObjects();
  virtual void RegisterTopLevelObjects();
  virtual bool ReadTopLevelObjects();
  virtual void WriteTopLevelObjects();
  virtual std::uint32_t ReserveObjectSizes();
  virtual void WriteObjectSizes(std::uint32_t position);
  virtual bool ReadObjectSizes();

  // Top-level objects: added before saving, found after loading.
  void AddTopLevelObject(NiObject* object);
  std::uint32_t GetTopLevelObjectCount() const { return m_kTopObjects.GetSize(); }
  NiObject* GetTopLevelObjectAt(std::uint32_t index) const { return m_kTopObjects.GetAt(index); }
  const TopLevelArray& GetTopLevelObjects() const { return m_kTopObjects; }
  void RemoveAllTopLevelObjects();
  // Puts `object` in the top-level place (taking a use of it and
  // releasing the old one); nothing past the count.
  void ReplaceTopLevelObjectAt(std::uint32_t index, NiObject* object);

  // Objects by link id (while a load or a save runs).
  std::uint32_t GetObjectCount() const { return m_kObjects.GetSize(); }
  NiObject* GetObjectAt(std::uint32_t linkId) const { return m_kObjects.GetAt(linkId); }

  std::uint32_t GetFileVersion() const override { return m_uiFileVersion; }
  std::uint32_t GetUserVersion() const { return m_uiUserVersion; }
  // For streams that build records of an older layout (tests and tools).
  void SetFileVersion(std::uint32_t version) { m_uiFileVersion = version; }
  std::uint32_t GetLastError() const { return m_uiLastError; }
  const char* GetLastErrorMessage() const { return m_acLastErrorMessage; }
  const char* GetFileName() const { return m_acFileName; }
  NiFileSearchPath& GetSearchPath() { return m_kSearchPath; }
  NiByteStream* GetInput() const { return m_pkInput; }
  NiByteStream* GetOutput() const { return m_pkOutput; }

  // --- Reading, for the objects' LoadBinary --------------------------------
  // Every read marks the load as failed when the file ends early; a failed
  // load stops after the object that noticed it and is refused.
  // Input in memory is read in place; the general path handles byte
  // swapping and the end of the data.
  template <typename T>
  bool ReadValue(T& value) {
    if (m_pkMemoryInput != nullptr && m_pkMemoryInput->ReadInPlace(&value, sizeof(T))) return true;
    if (m_pkInput != nullptr && m_pkInput->ReadValue(value)) return true;
    value = T{};
    MarkInvalid();
    return false;
  }
  bool ReadBool(bool& value);
  // `count` elements of `elementSize` bytes each (byte-swapped per element
  // when the file's byte order asks for it).
  bool ReadArray(void* destination, std::uint32_t count, std::uint32_t elementSize) override;
  // Whether the file can still hold `count` elements of at least
  // `elementSize` bytes; marks the load as failed when not. Callers check
  // every count read from the file before allocating for it.
  bool CheckCount(std::uint32_t count, std::uint32_t elementSize);
  // Skips bytes of the input.
  bool Skip(std::uint32_t bytes);
  std::uint32_t GetRemainingBytes() const;
  void MarkInvalid();
  bool IsInvalid() const { return m_bInvalid; }

  void ReadLinkID();
  // A 32-bit count, then that many link ids; false when the count cannot
  // be right.
  bool ReadLinkIDList();
  std::uint32_t NextLinkCount();
  // The object of the next link id read, or null for -1.
  NiObject* ResolveNextLink();
  // The same, demanding an object of class T (or derived); a link to an
  // object of another class marks the load as failed and gives null.
  template <typename T>
  T* ResolveNextLinkAs() {
    NiObject* object = ResolveNextLink();
    return CheckKind<T>(object);
  }
  // Reads a link id and resolves it at once (links read when every object
  // already exists).
  NiObject* ReadAndResolveLink();
  template <typename T>
  T* ReadAndResolveLinkAs() {
    return CheckKind<T>(ReadAndResolveLink());
  }
  // A string-table index (-1: null).
  void ReadString(NiFixedString& string);
  // A 32-bit length and that many bytes, interned (length <= 0: null).
  void ReadInlineString(NiFixedString& string);
  // A 32-bit length and that many bytes as a new raw block (NiRawFree) with
  // a terminator; null for a length below 1.
  char* ReadCString();
  // From 20.1.0.1 a string-table index, before an inline string.
  void LoadFixedString(NiFixedString& string) {
    if (m_uiFileVersion >= MakeVersion(20, 1, 0, 1))
      ReadString(string);
    else
      ReadInlineString(string);
  }

  // --- Writing, for the objects' SaveBinary --------------------------------
  template <typename T>
  void WriteValue(const T& value) {
    if (m_pkOutput == nullptr || !m_pkOutput->WriteValue(value)) m_bWriteFailed = true;
  }
  void WriteBool(bool value) { WriteValue(static_cast<std::uint8_t>(value ? 1 : 0)); }
  void WriteArray(const void* source, std::uint32_t count, std::uint32_t elementSize) override;
  // The string's table index, or -1 for null or a string not in the table.
  void WriteString(const NiFixedString& string);
  void WriteInlineString(const char* text);
  void WriteCString(const char* text) { WriteInlineString(text); }
  void WriteLinkIDOf(const NiObject* object) { WriteLinkID(object); }
  bool WriteFailed() const { return m_bWriteFailed; }

  // --- Shared textures and memory groups -----------------------------------
  NiObject* FindTexture(const char* fileName, const NiObject* skip) const;
  void AddTexture(const char* fileName, NiObject* texture);
  NiTextureNameTable* GetTextureNameTable() const { return m_spTextureNames; }
  // The memory group of a group id (0 and unknown ids: none).
  NiObjectGroup* GetGroupFromID(std::uint32_t id) const;
  // While saving: the id under which a group was written (0: none).
  std::uint32_t GetGroupID(const NiObjectGroup* group) const;
  std::uint32_t GetGroupCount() const { return m_kGroups.GetSize(); }
  std::uint32_t GetStringCount() const { return m_uiStringCount; }

  // Per-load state, cleared under the global stream lock.
  void Reset();
  void ClearObjects();

  // "20.6.0.0" -> 0x14060000 (at most 15 characters are read).
  static std::uint32_t ParseVersion(const char* text);

  // The class registry. Names are kept, not copied: callers pass static
  // texts. An existing name gets the new function.
  static void RegisterLoader(const char* className, CreateFunction create);
  static void UnregisterLoader(const char* className);
  static CreateFunction GetLoader(const char* className);
  static void RegisterPostLoadCallback(PostLoadFunction callback);
  static void UnregisterPostLoadCallback(PostLoadFunction callback);
  static void SetPostLoadHandler(PostLoadFunction handler);
  // The process-wide switch that forbids loading byte-swapped files (off).
  static void SetForbidByteSwap(bool forbid) { ms_bForbidByteSwap = forbid; }
  // The version written into saved files as the user version (0).
  static std::uint32_t GetDefaultUserVersion() { return ms_uiDefaultUserVersion; }
  // The global stream lock: held while per-load state is cleared and while
  // textures of a finished load create their renderer data.
  static platform::CriticalSection& GetGlobalLock();

  // Created and destroyed by the main library's start-up and shutdown.
  static void StartUp();
  static void ShutDown();

 private:
  template <typename T>
  T* CheckKind(NiObject* object) {
    if (object == nullptr) return nullptr;
    if (!object->IsKindOf(T::ms_kTypeRecord)) {
      MarkInvalid();
      return nullptr;
    }
    return static_cast<T*>(object);
  }
  void SetError(std::uint32_t code, const char* text);
  NiObject* LinkObject(std::int32_t linkId);
  bool ReadClassesAndCreate();
  bool ReadStringTable();
  bool ReadGroups();
  void WriteClassTable();
  void WriteStringTable();
  void WriteGroups();
  void ReleaseGroups();
  void ClearSaveState();
  bool AddStringEntry(NiFixedString string);
  // Room for `capacity` string-table entries at least.
  bool ReserveStrings(std::uint32_t capacity);
  void ReleaseStrings();

  NiTPrimitiveArray<NiObjectGroup*> m_kGroups{1};
  std::uint32_t m_uiFileVersion = kCurrentVersion;
  std::uint32_t m_uiUserVersion;
  char m_acFileName[260] = {};
  std::uint8_t m_ucSaveByteOrder = kLittleEndian;
  std::uint8_t m_ucFileByteOrder = kLittleEndian;
  NiFileSearchPath m_kSearchPath;
  // Objects by link id, each with its link object (the object whose
  // ResolveLinks runs for it), both holding a use.
  NiTPrimitiveArray<NiObject*> m_kObjects{1024};
  NiTPrimitiveArray<NiObject*> m_kLinkObjects{1024};
  NiTPrimitiveArray<std::uint32_t> m_kObjectSizes{1};
  TopLevelArray m_kTopObjects{1};
  // The string table.
  NiFixedString* m_pkStrings = nullptr;
  std::uint32_t m_uiStringCount = 0;
  std::uint32_t m_uiStringCapacity = 0;
  NiByteStream* m_pkInput = nullptr;
  // The input again when it is a stream over memory (read in place).
  NiMemoryStream* m_pkMemoryInput = nullptr;
  NiByteStream* m_pkOutput = nullptr;
  NiTPrimitiveArray<std::int32_t> m_kLinkIDs{0};
  std::uint32_t m_uiLinkIDCursor = 0;
  NiTPrimitiveArray<std::uint32_t> m_kLinkCounts{0};
  std::uint32_t m_uiLinkCountCursor = 0;
  // Filled while saving: object -> link id, string handle -> table index.
  NiPointerIndexMap m_kObjectIndex;
  NiPointerIndexMap m_kStringIndex;
  NiTPointerMap<const NiObjectGroup*, std::uint32_t> m_kGroupIndex{37};
  NiPointer<NiTextureNameTable> m_spTextureNames;
  std::uint32_t m_uiLoadCursor = 0;
  std::uint32_t m_uiLinkCursor = 0;
  std::uint32_t m_uiPostLinkCursor = 0;
  std::uint32_t m_uiLastError = ERROR_NONE;
  char m_acLastErrorMessage[320] = {};
  // Bounds of the input being read.
  std::uint32_t m_uiInputStart = 0;
  std::uint32_t m_uiInputSize = 0xFFFFFFFFu;
  bool m_bInvalid = false;
  bool m_bWriteFailed = false;

  static bool ms_bForbidByteSwap;
  static std::uint32_t ms_uiDefaultUserVersion;
};
