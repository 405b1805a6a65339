#include "engine/system/NiFileSearchPath.h"

#include <cstring>

char NiFileSearchPath::ms_acDefaultDirectory[NI_MAX_PATH] = {};

namespace {
void CopyPath(char* out, const char* path) {
  out[0] = '\0';
  if (path == nullptr) return;
  std::size_t length = std::strlen(path);
  if (length > NI_MAX_PATH - 1) length = NI_MAX_PATH - 1;
  std::memcpy(out, path, length);
  out[length] = '\0';
}

void CopyPart(char* out, std::size_t capacity, const char* text) {
  std::size_t length = std::strlen(text);
  if (length > capacity - 1) length = capacity - 1;
  std::memcpy(out, text, length);
  out[length] = '\0';
}
}  // namespace

void NiFileSearchPath::SetFilePath(const char* path) {
  CopyPath(m_acFilePath, path);
  NiStandardizePath(m_acFilePath);
}

void NiFileSearchPath::SetReferencePath(const char* path) {
  m_acReferencePath[0] = '\0';
  if (path == nullptr || path[0] == '\0') return;
  NiPathParts parts;
  NiSplitPath(parts, path);
  parts.m_acFname[0] = '\0';
  parts.m_acExt[0] = '\0';
  if (NiJoinPath(parts, m_acReferencePath, sizeof(m_acReferencePath))) {
    NiStandardizePath(m_acReferencePath);
  } else {
    m_acReferencePath[0] = '\0';
  }
}

void NiFileSearchPath::SetDefaultSearchDirectory(const char* directory) {
  CopyPath(ms_acDefaultDirectory, directory);
}

bool NiFileSearchPath::GetNextSearchPath(char* out, std::uint32_t size) {
  NiPathParts file;
  NiSplitPath(file, m_acFilePath);
  NiPathParts candidate;
  switch (m_uiNextCandidate) {
    case 0:
      candidate = file;
      break;
    case 1:
      CopyPart(candidate.m_acFname, sizeof(candidate.m_acFname), file.m_acFname);
      CopyPart(candidate.m_acExt, sizeof(candidate.m_acExt), file.m_acExt);
      break;
    case 2:
      CopyPart(candidate.m_acDir, sizeof(candidate.m_acDir), m_acReferencePath);
      CopyPart(candidate.m_acSubDir, sizeof(candidate.m_acSubDir), file.m_acDir);
      CopyPart(candidate.m_acFname, sizeof(candidate.m_acFname), file.m_acFname);
      CopyPart(candidate.m_acExt, sizeof(candidate.m_acExt), file.m_acExt);
      break;
    case 3:
      CopyPart(candidate.m_acDir, sizeof(candidate.m_acDir), m_acReferencePath);
      CopyPart(candidate.m_acFname, sizeof(candidate.m_acFname), file.m_acFname);
      CopyPart(candidate.m_acExt, sizeof(candidate.m_acExt), file.m_acExt);
      break;
    case 4:
      if (ms_acDefaultDirectory[0] == '\0') return false;
      CopyPart(candidate.m_acDir, sizeof(candidate.m_acDir), ms_acDefaultDirectory);
      CopyPart(candidate.m_acFname, sizeof(candidate.m_acFname), file.m_acFname);
      CopyPart(candidate.m_acExt, sizeof(candidate.m_acExt), file.m_acExt);
      break;
    default:
      return false;
  }
  if (!NiJoinPath(candidate, out, size)) return false;
  NiStandardizePath(out);
  ++m_uiNextCandidate;
  return true;
}
