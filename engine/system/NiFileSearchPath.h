#pragma once
// The candidate locations of a file named inside another file (a texture
// named by a scene file): the path as written, the bare file name, the path
// below the referencing file's folder, the bare name in that folder, and the
// name in the default search directory when one is set.
#include <cstdint>

#include "engine/system/NiPath.h"

class NiFileSearchPath {
 public:
  NiFileSearchPath() = default;
  virtual ~NiFileSearchPath() = default;

  // Starts the candidates again.
  virtual void Reset() { m_uiNextCandidate = 0; }
  // The next candidate into `out`; false when none is left or it does not
  // fit.
  virtual bool GetNextSearchPath(char* out, std::uint32_t size);

  // The path as written (at most 259 characters, standardised).
  void SetFilePath(const char* path);
  // The path of the referencing file; its folder is kept.
  void SetReferencePath(const char* path);
  const char* GetFilePath() const { return m_acFilePath; }
  const char* GetReferencePath() const { return m_acReferencePath; }

  // The process-wide default search directory (empty: none).
  static void SetDefaultSearchDirectory(const char* directory);
  static const char* GetDefaultSearchDirectory() { return ms_acDefaultDirectory; }

 private:
  std::uint32_t m_uiNextCandidate = 0;
  char m_acFilePath[NI_MAX_PATH] = {};
  char m_acReferencePath[NI_MAX_PATH] = {};

  static char ms_acDefaultDirectory[NI_MAX_PATH];
};
