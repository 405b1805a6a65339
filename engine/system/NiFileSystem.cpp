#include "engine/system/NiFileSystem.h"

#include <cstring>
#include <memory>

#include "engine/system/NiPath.h"
#include "platform/FileSystem.h"

namespace {
NiOpenFileFunction g_openFile = NiDefaultOpenFile;
NiFileAccessibleFunction g_fileAccessible = NiDefaultFileAccessible;
NiDirectoryExistsFunction g_directoryExists = NiDefaultDirectoryExists;
NiCreateDirectoryFunction g_createDirectory = NiDefaultCreateDirectory;
}  // namespace

NiFileStream* NiDefaultOpenFile(const char* path, std::uint32_t mode, std::uint32_t bufferSize) {
  return new NiFileStream(path, mode, bufferSize);
}

bool NiDefaultFileAccessible(const char* path, std::uint32_t mode) {
  if (path == nullptr || path[0] == '\0') return false;
  if (mode == NiFileStream::READ_ONLY) {
    NiFileStream file(path, NiFileStream::READ_ONLY, 0);
    return file.IsGood();
  }
  char expanded[NiFileStream::kMaxPath];
  NiFileStream::ExpandEnvironment(path, expanded);
  if (platform::FileExists(expanded)) {
    // Opening for append tests writing without truncating the file.
    NiFileStream file(path, NiFileStream::APPEND_ONLY, 0);
    return file.IsGood();
  }
  bool good;
  {
    NiFileStream file(path, NiFileStream::WRITE_ONLY, 0);
    good = file.IsGood();
  }
  if (good) platform::RemoveFile(expanded);
  return good;
}

bool NiDefaultDirectoryExists(const char* path) {
  return path != nullptr && path[0] != '\0' && platform::DirectoryExists(path);
}

bool NiDefaultCreateDirectory(const char* path) {
  if (path == nullptr || path[0] == '\0' || platform::DirectoryExists(path)) return false;
  return platform::MakeDirectory(path);
}

NiFileStream* NiOpenFile(const char* path, std::uint32_t mode, std::uint32_t bufferSize) {
  return g_openFile(path, mode, bufferSize);
}

bool NiFileAccessible(const char* path, std::uint32_t mode) { return g_fileAccessible(path, mode); }

bool NiDirectoryExists(const char* path) { return g_directoryExists(path); }

bool NiCreateDirectory(const char* path) { return g_createDirectory(path); }

bool NiCreateDirectoryRecursive(const char* path) {
  if (path == nullptr || path[0] == '\0') return false;
  if (NiDirectoryExists(path)) return true;
  const std::size_t length = std::strlen(path);
  if (length > NI_MAX_PATH) return false;
  char work[NI_MAX_PATH + 1];
  std::memcpy(work, path, length + 1);
  NiStandardizePath(work);

  const bool serverPath = work[0] == '\\' && work[1] == '\\';
  std::size_t i = 0;
  if (work[0] != '\0' && work[1] == ':') i = 2;
  while (work[i] == '\\') ++i;
  bool serverNamePending = serverPath;
  for (; work[i] != '\0'; ++i) {
    if (work[i] != '\\') continue;
    work[i] = '\0';
    if (serverNamePending) {
      serverNamePending = false;  // "\\server" is not a folder to create
    } else if (!NiDirectoryExists(work) && !NiCreateDirectory(work)) {
      return false;
    }
    work[i] = '\\';
  }
  return NiDirectoryExists(work) || NiCreateDirectory(work);
}

void NiSetOpenFileFunction(NiOpenFileFunction function) {
  g_openFile = function != nullptr ? function : NiDefaultOpenFile;
}

void NiSetFileAccessibleFunction(NiFileAccessibleFunction function) {
  g_fileAccessible = function != nullptr ? function : NiDefaultFileAccessible;
}

void NiSetDirectoryExistsFunction(NiDirectoryExistsFunction function) {
  g_directoryExists = function != nullptr ? function : NiDefaultDirectoryExists;
}

void NiSetCreateDirectoryFunction(NiCreateDirectoryFunction function) {
  g_createDirectory = function != nullptr ? function : NiDefaultCreateDirectory;
}
