#pragma once
// Keeps the GPU programs the material system generated, by program name,
// with the material resources each program consumes, and mirrors them in
// one cache file per material, shader profile and platform, so that the
// next run need not generate and compile them again. Names that failed to
// compile are remembered too. The renderer's subclass supplies the
// platform and language, its own program data inside each entry, program
// generation, the file name and the profiles.
//
// The cache file (little-endian): the 24 bytes "NiGPUProgram Cache File"
// with its terminator, a byte-order byte (1), the format version (7), the
// platform, language and profile texts; then entries back to back: cache
// version, program name, failed byte (a failed entry ends there), the
// renderer's program data, a resource count and each resource's five texts
// and four numbers. A text is a 32-bit length counting its terminator
// (0 for none) and the bytes.
//
// Used from the main thread only.
#include <cstdint>

#include "engine/main/shader/NiGPUProgram.h"
#include "engine/main/shader/NiMaterialResource.h"
#include "engine/main/shader/NiTValueArray.h"
#include "engine/system/NiByteStream.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"
#include "engine/system/NiTPointerMap.h"

class NiFileStream;

class NiGPUProgramCache : public NiRefObject {
 public:
  using ResourceArray = NiTValueArray<NiMaterialResourcePtr>;
  using ProfileArray = NiTValueArray<NiFixedString>;

  // A cached program and the resources it consumes.
  class CacheEntry : public NiRefObject {
   public:
    CacheEntry() = default;
    NiGPUProgram* GetProgram() const { return m_spProgram; }
    void SetProgram(NiGPUProgram* program) { m_spProgram = program; }
    ResourceArray& GetResources() { return m_kResources; }
    const ResourceArray& GetResources() const { return m_kResources; }

   private:
    NiGPUProgramPtr m_spProgram;
    ResourceArray m_kResources{0};
  };
  using CacheEntryPtr = NiPointer<CacheEntry>;

  static constexpr std::uint32_t kBuckets = 37;
  static constexpr std::uint32_t kFileVersion = 7;
  static constexpr std::uint32_t kHeaderLength = 24;
  static constexpr std::uint32_t kStringBuffer = 512;
  static constexpr std::uint32_t kFileBuffer = 32768;
  static constexpr std::uint32_t kMaxPath = 260;
  static const char kHeader[kHeaderLength];

  NiGPUProgramCache(std::uint32_t cacheVersion, bool autoAppend, bool locked);
  ~NiGPUProgramCache() override;
  NiGPUProgramCache(const NiGPUProgramCache&) = delete;
  NiGPUProgramCache& operator=(const NiGPUProgramCache&) = delete;

  // The program of the name, its resources appended to `resources` (one
  // use each); null otherwise, with `failed` set when the name failed.
  virtual NiGPUProgram* FindProgram(const NiFixedString& name, ResourceArray& resources, bool& failed);
  // Generates, compiles and keeps a new program (the subclass's; the base
  // generates none).
  virtual NiGPUProgram* GenerateProgram(const char* name, NiGPUProgram::ProgramType type, const char* code,
                                        const ResourceArray& resources) {
    return nullptr;
  }
  virtual const ProfileArray& GetCompatibleProfiles() const { return m_kCompatibleProfiles; }
  virtual const NiFixedString& GetProfile() const { return m_kProfile; }
  virtual const NiFixedString& GetWorkingDirectory() const { return m_kWorkingDirectory; }
  // A relative path is made absolute against the current directory; false,
  // nothing changed, when that cannot be done. Null or empty unsets it.
  virtual bool SetWorkingDirectory(const char* path);
  virtual const char* GetLanguage() const = 0;
  virtual const char* GetPlatform() const = 0;
  // A vertex-input semantic name as shader semantic text ("Normal" ->
  // "NORMAL"); "TEXCOORD" for names outside the table.
  virtual NiFixedString GetSemanticText(const char* name) const;
  // The index of a vertex-input semantic name ("Position" 0 ... "Sample"
  // 13); 6 for names outside the table.
  virtual std::uint32_t GetSemanticIndex(const char* name) const;
  virtual std::uint32_t GetMaxSemanticIndex() const { return 13; }
  // Reads the cache file (once per path); false when it is missing,
  // foreign or damaged. An outdated file is replaced by a fresh save.
  virtual bool Load();
  // Rewrites the whole cache file from the maps.
  virtual bool Save();
  // Empties both maps and clears the loaded flag.
  virtual bool Clear();
  virtual bool IsLoaded() const { return m_bLoaded; }
  virtual bool IsLocked() const { return m_bLocked; }
  // Remembers the name as failed (appending it to the file with
  // auto-append).
  virtual void MarkFailed(const NiFixedString& name);
  // Removes, from the last to the first, the resources whose variable
  // name the program does not report.
  virtual void PruneResources(const NiGPUProgram* program, ResourceArray& resources);
  // The full path from the directory and the file name; a changed path
  // empties the maps.
  virtual void RebuildPath();
  // Appends one entry (null: a failed name), writing the whole file first
  // when it does not exist yet.
  virtual bool AppendEntry(const CacheEntry* entry, const NiFixedString& name);
  virtual bool WriteEntry(NiByteStream& file, const CacheEntry* entry, const NiFixedString& name);
  // False on damaged or short data; `changed` is set when the entry was
  // written for another cache version.
  virtual bool ReadEntry(NiByteStream& file, bool& changed);
  // The renderer's program data inside an entry.
  virtual bool WriteProgramData(NiByteStream& file, const NiGPUProgram* program) = 0;
  // Reads the renderer's data and creates the program; with `skip` the
  // data is read and dropped.
  virtual bool ReadProgramData(NiByteStream& file, bool skip, NiGPUProgramPtr& program) = 0;

  std::uint32_t GetCacheVersion() const { return m_uiCacheVersion; }
  bool GetAutoAppend() const { return m_bAutoAppend; }
  const NiFixedString& GetFileName() const { return m_kFileName; }
  const NiFixedString& GetFullPath() const { return m_kFullPath; }
  std::uint32_t GetProgramCount() const { return m_kPrograms.GetCount(); }
  std::uint32_t GetFailedCount() const { return m_kFailed.GetCount(); }

 protected:
  // The subclass's set-up.
  void SetFileName(const char* name);
  void SetProfile(const char* profile) { m_kProfile = profile; }
  ProfileArray& GetCompatibleProfileArray() { return m_kCompatibleProfiles; }
  // Keeps a newly generated program (appending it with auto-append); an
  // existing entry of the name is replaced.
  bool StoreProgram(const NiFixedString& name, NiGPUProgram* program, const ResourceArray& resources);

  static bool WriteCacheString(NiByteStream& file, const char* text);
  // Up to 511 characters and the terminator; longer lengths fail.
  static bool ReadCacheString(NiByteStream& file, char (&buffer)[kStringBuffer + 1]);

 private:
  bool CheckDirectory();
  bool WriteHeader(NiByteStream& file);
  void PutProgram(const NiFixedString& name, CacheEntry* entry);
  void PutFailed(const NiFixedString& name);
  void EmptyMaps();

  NiTPointerMap<const char*, CacheEntry*> m_kPrograms{kBuckets};
  NiTPointerMap<const char*, std::uint8_t> m_kFailed{kBuckets};
  NiFixedString m_kFileName;
  NiFixedString m_kWorkingDirectory;
  NiFixedString m_kFullPath;
  NiFixedString m_kProfile;
  ProfileArray m_kCompatibleProfiles{1};
  std::uint32_t m_uiCacheVersion;
  bool m_bAutoAppend;
  bool m_bLoaded = false;
  bool m_bLocked;
  // While a file is read: its size, against which entry counts are
  // checked (0: unknown).
  std::uint32_t m_uiReadEnd = 0;
};

using NiGPUProgramCachePtr = NiPointer<NiGPUProgramCache>;
