#pragma once
// Textures shared by file name. The scene-file stream keeps one table so
// that every texture of a load that names the same file is one object; a
// table made to search all textures also looks through the engine's list of
// every texture (through the finder the texture library installs).
#include <cstdint>

#include "engine/system/NiRefObject.h"

class NiObject;

class NiTextureNameTable : public NiRefObject {
 public:
  // Finds a live texture of a source-texture class whose file name equals
  // `name` without regard to case, skipping `skip`; null when none.
  using GlobalFinder = NiObject* (*)(const char* name, const NiObject* skip);

  static constexpr std::uint32_t kBucketCount = 37;

  explicit NiTextureNameTable(bool searchAllTextures);
  ~NiTextureNameTable() override;

  // The texture filed under `name`; else, when this table searches all
  // textures, one from the global finder; else null.
  virtual NiObject* Find(const char* name, const NiObject* skip) const;
  // Files the texture under a copy of `name`, replacing an earlier entry.
  virtual void Add(const char* name, NiObject* texture);

  std::uint32_t GetCount() const { return m_uiCount; }
  bool SearchesAllTextures() const { return m_bSearchAll; }

  static void SetGlobalFinder(GlobalFinder finder) { ms_pfnGlobalFinder = finder; }

 private:
  struct Entry {
    Entry* m_pkNext;
    char* m_pcName;
    NiObject* m_pkTexture;
  };
  static std::uint32_t Hash(const char* name);

  Entry* m_apkBuckets[kBucketCount] = {};
  std::uint32_t m_uiCount = 0;
  bool m_bSearchAll;

  static GlobalFinder ms_pfnGlobalFinder;
};
