// Files and folders on POSIX. Game code names files the Windows way, so every
// path goes through NativePath: backslashes become slashes and each existing
// component is found without regard to case. The read-only attribute is the
// owner's write bit, and it is honoured the way Windows honours it (even for
// root): a read-only file cannot be opened for writing, deleted or replaced.
#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/Text.h"
#include "platform/posix/CaseFold.h"

namespace platform {

namespace {

constexpr std::size_t kMaxTransfer = std::size_t{1} << 30;

bool NameExists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

bool MarkedReadOnly(const struct stat& st) { return (st.st_mode & S_IWUSR) == 0; }

// The entry of `folder` ("" for the current one) whose name equals `name`
// without regard to case; the smallest such name when several do; "" when
// none does.
std::string FindEntryNoCase(const std::string& folder, std::string_view name) {
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return {};
  const std::u16string wanted = UpperCased(Utf8ToUtf16(name));
  std::string best;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view candidate = entry->d_name;
    if (candidate == "." || candidate == "..") continue;
    if (UpperCased(Utf8ToUtf16(candidate)) != wanted) continue;
    if (best.empty() || candidate < best) best = candidate;
  }
  closedir(dir);
  return best;
}

int OpenNoInterrupt(const char* path, int flags, mode_t mode) {
  int fd;
  do {
    fd = open(path, flags, mode);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// Copies the whole of `in` to `out`; false on a read or write error.
bool CopyContents(int in, int out) {
  char buffer[16 * 1024];
  for (;;) {
    const ssize_t got = read(in, buffer, sizeof(buffer));
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) return true;
    ssize_t done = 0;
    while (done < got) {
      const ssize_t put = write(out, buffer + done, static_cast<std::size_t>(got - done));
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) return false;
      done += put;
    }
  }
}

}  // namespace

std::string NativePath(std::string_view path) {
  std::string p(path);
  std::replace(p.begin(), p.end(), '\\', '/');
  if (p.empty() || NameExists(p)) return p;

  const bool absolute = p.front() == '/';
  const bool trailing = p.back() == '/';
  std::vector<std::string_view> parts;
  const std::string_view view = p;
  std::size_t start = 0;
  while (start <= view.size()) {
    std::size_t end = view.find('/', start);
    if (end == std::string_view::npos) end = view.size();
    if (end > start) parts.push_back(view.substr(start, end - start));
    start = end + 1;
  }

  std::string out = absolute ? "/" : "";
  bool lookUp = true;  // false once a component is missing: nothing below it exists
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string name(parts[i]);
    if (lookUp && name != "." && name != ".." && !NameExists(out + name)) {
      std::string found = FindEntryNoCase(out, name);
      if (found.empty()) {
        lookUp = false;
      } else {
        name = std::move(found);
      }
    }
    out += name;
    if (i + 1 < parts.size() || trailing) out += '/';
  }
  return out;
}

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
  const std::string native = NativePath(path);
  int flags = O_CLOEXEC;
  switch (mode) {
    case OpenMode::Read:
      flags |= O_RDONLY;
      break;
    case OpenMode::Write:
      flags |= O_WRONLY | O_CREAT | O_TRUNC;
      break;
    case OpenMode::Append:
      flags |= O_WRONLY | O_CREAT | O_APPEND;
      break;
    case OpenMode::ReadWrite:
      flags |= O_RDWR;
      break;
    case OpenMode::Create:
      flags |= O_RDWR | O_CREAT | O_TRUNC;
      break;
  }
  struct stat st;
  if (mode != OpenMode::Read && stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode) && MarkedReadOnly(st)) {
    errno = EACCES;
    return false;
  }
  const int fd = OpenNoInterrupt(native.c_str(), flags, 0666);
  if (fd < 0) return false;
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {  // folders are not files
    close(fd);
    errno = EISDIR;
    return false;
  }
  handle_ = fd;
  return true;
}

void File::Close() {
  if (handle_ != kInvalid) {
    close(static_cast<int>(handle_));
    handle_ = kInvalid;
  }
}

std::int64_t File::Read(void* buffer, std::size_t size) {
  if (!IsOpen()) return -1;
  auto* bytes = static_cast<char*>(buffer);
  std::size_t total = 0;
  while (total < size) {
    const ssize_t got = read(static_cast<int>(handle_), bytes + total, std::min(size - total, kMaxTransfer));
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (got == 0) break;
    total += static_cast<std::size_t>(got);
  }
  return static_cast<std::int64_t>(total);
}

std::int64_t File::Write(const void* data, std::size_t size) {
  if (!IsOpen()) return -1;
  const auto* bytes = static_cast<const char*>(data);
  std::size_t total = 0;
  while (total < size) {
    const ssize_t put = write(static_cast<int>(handle_), bytes + total, std::min(size - total, kMaxTransfer));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return -1;
    total += static_cast<std::size_t>(put);
  }
  return static_cast<std::int64_t>(total);
}

bool File::Seek(std::int64_t offset, SeekOrigin origin) {
  if (!IsOpen()) return false;
  int whence = SEEK_SET;
  if (origin == SeekOrigin::Current) whence = SEEK_CUR;
  if (origin == SeekOrigin::End) whence = SEEK_END;
  return lseek(static_cast<int>(handle_), static_cast<off_t>(offset), whence) >= 0;
}

std::int64_t File::Tell() const {
  if (!IsOpen()) return -1;
  return lseek(static_cast<int>(handle_), 0, SEEK_CUR);
}

std::int64_t File::Size() const {
  if (!IsOpen()) return -1;
  struct stat st;
  if (fstat(static_cast<int>(handle_), &st) != 0) return -1;
  return st.st_size;
}

bool File::Flush() {
  if (!IsOpen()) return false;
  return fdatasync(static_cast<int>(handle_)) == 0;
}

bool FileExists(std::string_view path) {
  struct stat st;
  return stat(NativePath(path).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(std::string_view path) {
  struct stat st;
  return stat(NativePath(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PathExists(std::string_view path) {
  struct stat st;
  return stat(NativePath(path).c_str(), &st) == 0;
}

std::int64_t FileSize(std::string_view path) {
  struct stat st;
  if (stat(NativePath(path).c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return -1;
  return st.st_size;
}

bool MakeDirectory(std::string_view path) {
  const std::string native = NativePath(path);
  if (native.empty()) return false;
  if (mkdir(native.c_str(), 0777) == 0) return true;
  struct stat st;
  return errno == EEXIST && stat(native.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeDirectories(std::string_view path) {
  std::string p(path);
  std::replace(p.begin(), p.end(), '\\', '/');
  if (p.empty()) return false;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t next = p.find('/', pos);
    const std::string prefix = p.substr(0, next);
    // Skip the root and empty components ("a//b").
    if (!prefix.empty() && prefix.back() != '/' && !MakeDirectory(prefix)) return false;
    if (next == std::string::npos) break;
    pos = next + 1;
  }
  return true;
}

bool RemoveFile(std::string_view path) {
  const std::string native = NativePath(path);
  struct stat st;
  if (lstat(native.c_str(), &st) != 0) return false;
  if (S_ISDIR(st.st_mode)) {
    errno = EISDIR;
    return false;
  }
  if (S_ISREG(st.st_mode) && MarkedReadOnly(st)) {
    errno = EACCES;
    return false;
  }
  return unlink(native.c_str()) == 0;
}

bool RemoveEmptyDirectory(std::string_view path) { return rmdir(NativePath(path).c_str()) == 0; }

bool CopyFileTo(std::string_view from, std::string_view to, bool overwrite) {
  const std::string source = NativePath(from);
  const std::string target = NativePath(to);
  struct stat sourceStat;
  if (stat(source.c_str(), &sourceStat) != 0 || S_ISDIR(sourceStat.st_mode)) return false;
  struct stat targetStat;
  if (stat(target.c_str(), &targetStat) == 0) {
    if (!overwrite || S_ISDIR(targetStat.st_mode) || MarkedReadOnly(targetStat)) return false;
    // Copying a file onto itself would truncate it first.
    if (targetStat.st_dev == sourceStat.st_dev && targetStat.st_ino == sourceStat.st_ino) {
      return false;
    }
  }
  const int in = OpenNoInterrupt(source.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (in < 0) return false;
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (overwrite ? O_TRUNC : O_EXCL);
  const int out = OpenNoInterrupt(target.c_str(), flags, 0666);
  if (out < 0) {
    close(in);
    return false;
  }
  bool ok = CopyContents(in, out);
  // Like CopyFile, the copy takes the source's attributes (read-only included).
  if (ok) ok = fchmod(out, sourceStat.st_mode & 07777) == 0;
  close(in);
  if (close(out) != 0) ok = false;
  if (!ok) unlink(target.c_str());
  return ok;
}

bool RenameFile(std::string_view from, std::string_view to) {
  const std::string source = NativePath(from);
  struct stat sourceStat;
  if (lstat(source.c_str(), &sourceStat) != 0) return false;
  std::string target = NativePath(to);
  struct stat targetStat;
  if (lstat(target.c_str(), &targetStat) == 0) {
    if (targetStat.st_dev == sourceStat.st_dev && targetStat.st_ino == sourceStat.st_ino) {
      // The lookup found the source itself: only the case of the name changes,
      // so use the name exactly as the caller wrote it.
      std::string literal(to);
      std::replace(literal.begin(), literal.end(), '\\', '/');
      const std::size_t slash = literal.find_last_of('/');
      const std::size_t targetSlash = target.find_last_of('/');
      target = (targetSlash == std::string::npos ? std::string() : target.substr(0, targetSlash + 1)) +
               (slash == std::string::npos ? literal : literal.substr(slash + 1));
    } else if (!S_ISDIR(targetStat.st_mode) && MarkedReadOnly(targetStat)) {
      errno = EACCES;
      return false;
    }
  }
  return rename(source.c_str(), target.c_str()) == 0;
}

bool IsReadOnly(std::string_view path) {
  struct stat st;
  return stat(NativePath(path).c_str(), &st) == 0 && MarkedReadOnly(st);
}

bool SetReadOnly(std::string_view path, bool readOnly) {
  const std::string native = NativePath(path);
  struct stat st;
  if (stat(native.c_str(), &st) != 0) return false;
  mode_t mode = st.st_mode & 07777;
  mode = readOnly ? (mode & ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH)) : (mode | S_IWUSR);
  return chmod(native.c_str(), mode) == 0;
}

bool ListDirectory(std::string_view path, std::vector<DirectoryEntry>& out) {
  out.clear();
  std::string native = NativePath(path);
  if (native.empty()) native = ".";
  DIR* dir = opendir(native.c_str());
  if (dir == nullptr) return false;
  const int fd = dirfd(dir);
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    DirectoryEntry item;
    item.name = std::string(name);
    struct stat st;
    if (fstatat(fd, entry->d_name, &st, 0) == 0) {
      item.isDirectory = S_ISDIR(st.st_mode);
      item.size = item.isDirectory ? 0 : static_cast<std::uint64_t>(st.st_size);
    }
    out.push_back(std::move(item));
  }
  closedir(dir);
  std::sort(out.begin(), out.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return true;
}

std::string CurrentDirectory() {
  std::string buffer(256, '\0');
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
  buffer.resize(std::strlen(buffer.c_str()));
  return buffer;
}

bool ChangeDirectory(std::string_view path) { return chdir(NativePath(path).c_str()) == 0; }

std::string ExecutablePath() {
  std::string buffer(256, '\0');
  for (;;) {
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return {};
    if (static_cast<std::size_t>(length) < buffer.size()) {
      buffer.resize(static_cast<std::size_t>(length));
      return buffer;
    }
    buffer.resize(buffer.size() * 2);
  }
}

std::string TempDirectory() {
  std::string folder;
  if (const char* env = std::getenv("TMPDIR"); env != nullptr && env[0] != '\0') folder = env;
  if (folder.empty()) folder = "/tmp";
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace platform
