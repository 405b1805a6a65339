#include "net/NApplicationDirectory.h"

#include <cstring>
#include <mutex>

#include "net/NShellPath.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"

namespace {

std::mutex g_serviceLock;
std::unique_ptr<NApplicationDirectory> g_instance;

template <class Char>
bool IsSeparator(Char c) {
  return c == '\\' || c == '/';
}

template <class Char>
bool StartsWith(const Char* text, const char* prefix) {
  for (; *prefix != 0; ++prefix, ++text) {
    if (*text != static_cast<Char>(*prefix)) return false;
  }
  return true;
}

bool RemoveTree(const std::string& folder) {
  std::vector<platform::DirectoryEntry> entries;
  if (!platform::ListDirectory(folder, entries)) return true;
  for (const platform::DirectoryEntry& entry : entries) {
    const std::string path = folder + "\\" + entry.name;
    if (platform::IsReadOnly(path)) platform::SetReadOnly(path, false);
    if (!entry.isDirectory) {
      platform::RemoveFile(path);
    } else if (!entry.name.empty() && entry.name[0] != '.') {
      RemoveTree(path);
    }
  }
  return platform::RemoveEmptyDirectory(folder);
}

}  // namespace

template <class Char>
void NApplicationDirectory::Form<Char>::Init(std::basic_string<Char> path) {
  if (path.size() > static_cast<std::size_t>(kPathSize - 1)) path.resize(kPathSize - 1);
  fullPath = std::move(path);
  separators.clear();
  for (std::size_t i = 0; i < fullPath.size(); ++i) {
    if (IsSeparator(fullPath[i])) separators.push_back(i);
  }
  level = static_cast<int>(separators.size()) - 1;
  folder = separators.empty() ? std::basic_string<Char>() : fullPath.substr(0, separators.back());
}

template <class Char>
int NApplicationDirectory::Form<Char>::Resolve(const Char* relativePath, Char* destination,
                                               int destinationSize) {
  if (relativePath == nullptr || destination == nullptr) return 0;
  platform::ScopedLock guard(lock);
  const Char* rest = relativePath;
  int up = level;
  if (StartsWith(rest, "..\\")) {
    // Each "..\" climbs one folder while there is one above.
    while (StartsWith(rest, "..\\") && up > 0) {
      rest += 3;
      --up;
    }
  } else if (StartsWith(rest, ".\\")) {
    rest += 2;
  } else if (*rest == '\\') {
    rest += 1;
  }
  std::basic_string<Char> result;
  if (up == level) {
    result = folder;
  } else {
    result = fullPath.substr(0, separators[static_cast<std::size_t>(up)]);
  }
  result += Char('\\');
  for (; *rest != 0; ++rest) result += *rest;
  // The result is built in a buffer of 260 characters.
  if (result.size() > static_cast<std::size_t>(kPathSize - 1)) result.resize(kPathSize - 1);
  if (destinationSize > 0) {
    std::size_t n = result.size();
    if (n > static_cast<std::size_t>(destinationSize - 1)) n = static_cast<std::size_t>(destinationSize - 1);
    std::memcpy(destination, result.data(), n * sizeof(Char));
    destination[n] = 0;
  }
  return 1;
}

NApplicationDirectory::NApplicationDirectory(std::string_view programPath, bool makeCurrent) {
  narrow_.Init(platform::Utf16ToAnsi(platform::Utf8ToUtf16(programPath)));
  wide_.Init(platform::Utf8ToUtf16(programPath));
  if (makeCurrent && !narrow_.folder.empty()) {
    platform::ChangeDirectory(platform::Utf16ToUtf8(wide_.folder));
  }
}

int NApplicationDirectory::CreateInstance() {
  std::lock_guard<std::mutex> guard(g_serviceLock);
  if (!g_instance) g_instance = std::make_unique<NApplicationDirectory>(platform::ExecutablePath(), true);
  return 1;
}

NApplicationDirectory* NApplicationDirectory::GetInstance() {
  std::lock_guard<std::mutex> guard(g_serviceLock);
  return g_instance.get();
}

void NApplicationDirectory::DestroyInstance() {
  std::lock_guard<std::mutex> guard(g_serviceLock);
  g_instance.reset();
}

int NApplicationDirectory::ResolvePath(const char* relativePath, char* destination, int destinationSize) {
  return narrow_.Resolve(relativePath, destination, destinationSize);
}

int NApplicationDirectory::ResolvePathW(const char16_t* relativePath, char16_t* destination,
                                        int destinationSize) {
  return wide_.Resolve(relativePath, destination, destinationSize);
}

int NApplicationDirectory::RemoveFolderTree(const char16_t* folder) {
  if (folder == nullptr || NShellPath::IsRootW(folder)) return 0;
  return RemoveTree(platform::Utf16ToUtf8(folder)) ? 1 : 0;
}
