// Files and folders on Windows: the wide Win32 file calls, paths converted
// from UTF-8.
#include "platform/FileSystem.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/WideText.h"

namespace platform {

namespace {

constexpr DWORD kMaxTransfer = 1u << 30;
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

DWORD Attributes(std::string_view path) { return GetFileAttributesW(WideFromUtf8(path).c_str()); }

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Windows refuses to write to a read-only file; Wine running as root would
// not, since it keeps the attribute in the Unix mode bits. Checking first
// gives the Windows answer everywhere.
bool IsReadOnlyFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
         (attributes & FILE_ATTRIBUTE_READONLY);
}

}  // namespace

std::string NativePath(std::string_view path) { return std::string(path); }

File::~File() { Close(); }

File::File(File&& other) noexcept : handle_(other.handle_) { other.handle_ = kInvalid; }

File& File::operator=(File&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = other.handle_;
    other.handle_ = kInvalid;
  }
  return *this;
}

bool File::Open(std::string_view path, OpenMode mode) {
  Close();
  DWORD access = 0;
  DWORD disposition = 0;
  switch (mode) {
    case OpenMode::Read:
      access = GENERIC_READ;
      disposition = OPEN_EXISTING;
      break;
    case OpenMode::Write:
      access = GENERIC_WRITE;
      disposition = CREATE_ALWAYS;
      break;
    case OpenMode::Append:
      // Append-only access: the system puts every write at the end.
      access = FILE_APPEND_DATA | FILE_READ_ATTRIBUTES | SYNCHRONIZE;
      disposition = OPEN_ALWAYS;
      break;
    case OpenMode::ReadWrite:
      access = GENERIC_READ | GENERIC_WRITE;
      disposition = OPEN_EXISTING;
      break;
    case OpenMode::Create:
      access = GENERIC_READ | GENERIC_WRITE;
      disposition = CREATE_ALWAYS;
      break;
  }
  const std::wstring wide = WideFromUtf8(path);
  if (mode != OpenMode::Read && IsReadOnlyFile(wide)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  const HANDLE handle =
      CreateFileW(wide.c_str(), access, kShareAll, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  handle_ = reinterpret_cast<std::intptr_t>(handle);
  return true;
}

void File::Close() {
  if (handle_ != kInvalid) {
    CloseHandle(AsHandle(handle_));
    handle_ = kInvalid;
  }
}

std::int64_t File::Read(void* buffer, std::size_t size) {
  if (!IsOpen()) return -1;
  auto* bytes = static_cast<char*>(buffer);
  std::size_t total = 0;
  while (total < size) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - total, kMaxTransfer));
    DWORD got = 0;
    if (!ReadFile(AsHandle(handle_), bytes + total, chunk, &got, nullptr)) return -1;
    if (got == 0) break;
    total += got;
  }
  return static_cast<std::int64_t>(total);
}

std::int64_t File::Write(const void* data, std::size_t size) {
  if (!IsOpen()) return -1;
  const auto* bytes = static_cast<const char*>(data);
  std::size_t total = 0;
  while (total < size) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - total, kMaxTransfer));
    DWORD put = 0;
    if (!WriteFile(AsHandle(handle_), bytes + total, chunk, &put, nullptr) || put == 0) return -1;
    total += put;
  }
  return static_cast<std::int64_t>(total);
}

bool File::Seek(std::int64_t offset, SeekOrigin origin) {
  if (!IsOpen()) return false;
  DWORD method = FILE_BEGIN;
  if (origin == SeekOrigin::Current) method = FILE_CURRENT;
  if (origin == SeekOrigin::End) method = FILE_END;
  LARGE_INTEGER distance;
  distance.QuadPart = offset;
  return SetFilePointerEx(AsHandle(handle_), distance, nullptr, method) != 0;
}

std::int64_t File::Tell() const {
  if (!IsOpen()) return -1;
  LARGE_INTEGER zero;
  zero.QuadPart = 0;
  LARGE_INTEGER position;
  if (!SetFilePointerEx(AsHandle(handle_), zero, &position, FILE_CURRENT)) return -1;
  return position.QuadPart;
}

std::int64_t File::Size() const {
  if (!IsOpen()) return -1;
  LARGE_INTEGER size;
  if (!GetFileSizeEx(AsHandle(handle_), &size)) return -1;
  return size.QuadPart;
}

bool File::Flush() {
  if (!IsOpen()) return false;
  return FlushFileBuffers(AsHandle(handle_)) != 0;
}

bool FileExists(std::string_view path) {
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(std::string_view path) {
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool PathExists(std::string_view path) { return Attributes(path) != INVALID_FILE_ATTRIBUTES; }

std::int64_t FileSize(std::string_view path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(WideFromUtf8(path).c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return -1;
  }
  return (static_cast<std::int64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool MakeDirectory(std::string_view path) {
  if (path.empty()) return false;
  if (CreateDirectoryW(WideFromUtf8(path).c_str(), nullptr)) return true;
  return GetLastError() == ERROR_ALREADY_EXISTS && DirectoryExists(path);
}

bool MakeDirectories(std::string_view path) {
  if (path.empty()) return false;
  std::size_t pos = 0;
  // A UNC name's server and share ("\\server\share") cannot be created.
  if (path.size() > 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
    int skip = 0;
    pos = 2;
    while (pos < path.size() && skip < 2) {
      if (IsSeparator(path[pos])) ++skip;
      ++pos;
    }
  }
  for (;;) {
    std::size_t next = pos;
    while (next < path.size() && !IsSeparator(path[next])) ++next;
    const std::string_view prefix = path.substr(0, next);
    const bool drive = prefix.size() == 2 && prefix[1] == ':';
    if (next > pos && !drive && !MakeDirectory(prefix)) return false;
    if (next >= path.size()) break;
    pos = next + 1;
  }
  return true;
}

bool RemoveFile(std::string_view path) {
  const std::wstring wide = WideFromUtf8(path);
  if (IsReadOnlyFile(wide)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  return DeleteFileW(wide.c_str()) != 0;
}

bool RemoveEmptyDirectory(std::string_view path) { return RemoveDirectoryW(WideFromUtf8(path).c_str()) != 0; }

bool CopyFileTo(std::string_view from, std::string_view to, bool overwrite) {
  const std::wstring target = WideFromUtf8(to);
  if (IsReadOnlyFile(target)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  return CopyFileW(WideFromUtf8(from).c_str(), target.c_str(), overwrite ? FALSE : TRUE) != 0;
}

bool RenameFile(std::string_view from, std::string_view to) {
  const std::wstring target = WideFromUtf8(to);
  if (IsReadOnlyFile(target)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return false;
  }
  return MoveFileExW(WideFromUtf8(from).c_str(), target.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED) != 0;
}

bool IsReadOnly(std::string_view path) {
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

bool SetReadOnly(std::string_view path, bool readOnly) {
  const std::wstring wide = WideFromUtf8(path);
  DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  if (readOnly) {
    attributes = (attributes & ~FILE_ATTRIBUTE_NORMAL) | FILE_ATTRIBUTE_READONLY;
  } else {
    attributes &= ~FILE_ATTRIBUTE_READONLY;
    if (attributes == 0) attributes = FILE_ATTRIBUTE_NORMAL;
  }
  return SetFileAttributesW(wide.c_str(), attributes) != 0;
}

bool ListDirectory(std::string_view path, std::vector<DirectoryEntry>& out) {
  out.clear();
  std::wstring pattern = WideFromUtf8(path);
  if (!pattern.empty() && pattern.back() != L'\\' && pattern.back() != L'/') pattern += L'\\';
  pattern += L'*';
  WIN32_FIND_DATAW data;
  const HANDLE find = FindFirstFileW(pattern.c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND;
  do {
    const std::wstring_view name = data.cFileName;
    if (name == L"." || name == L"..") continue;
    DirectoryEntry item;
    item.name = Utf8FromWide(name.data(), name.size());
    item.isDirectory = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    item.size =
        item.isDirectory ? 0 : (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    out.push_back(std::move(item));
  } while (FindNextFileW(find, &data));
  FindClose(find);
  std::sort(out.begin(), out.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return true;
}

std::string CurrentDirectory() {
  const DWORD needed = GetCurrentDirectoryW(0, nullptr);
  if (needed == 0) return {};
  std::wstring buffer(needed, L'\0');
  const DWORD length = GetCurrentDirectoryW(needed, buffer.data());
  if (length == 0 || length >= needed) return {};
  return Utf8FromWide(buffer.data(), length);
}

bool ChangeDirectory(std::string_view path) { return SetCurrentDirectoryW(WideFromUtf8(path).c_str()) != 0; }

std::string ExecutablePath() {
  std::wstring buffer(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) return {};
    if (length < buffer.size()) return Utf8FromWide(buffer.data(), length);
    buffer.resize(buffer.size() * 2);
  }
}

std::string TempDirectory() {
  wchar_t buffer[MAX_PATH + 2];
  DWORD length = GetTempPathW(MAX_PATH + 2, buffer);
  if (length == 0 || length > MAX_PATH + 1) return {};
  while (length > 1 && (buffer[length - 1] == L'\\' || buffer[length - 1] == L'/')) --length;
  return Utf8FromWide(buffer, length);
}

}  // namespace platform
