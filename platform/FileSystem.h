#pragma once
// Files and folders. Paths are UTF-8. The game names files Windows-style
// ("Config\\ErrorLog.txt"); on POSIX backslashes are separators and every
// component is looked up without regard to case, so those names work as is.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class OpenMode {
  Read,       // existing file, read only
  Write,      // create or truncate, write only
  Append,     // create if missing, every write goes to the end
  ReadWrite,  // existing file, read and write
  Create,     // create or truncate, read and write
};

enum class SeekOrigin { Begin, Current, End };

class File {
 public:
  File() = default;
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;

  bool Open(std::string_view path, OpenMode mode);
  void Close();
  bool IsOpen() const { return handle_ != kInvalid; }

  // Bytes read or written, or -1 on error; a short read means end of file.
  std::int64_t Read(void* buffer, std::size_t size);
  std::int64_t Write(const void* data, std::size_t size);
  bool Seek(std::int64_t offset, SeekOrigin origin);
  std::int64_t Tell() const;
  std::int64_t Size() const;
  bool Flush();

 private:
  static constexpr std::intptr_t kInvalid = -1;
  std::intptr_t handle_ = kInvalid;
};

// Whole-file helpers; false when the file cannot be opened or read/written.
bool ReadWholeFile(std::string_view path, std::vector<std::uint8_t>& out);
bool WriteWholeFile(std::string_view path, const void* data, std::size_t size);

bool FileExists(std::string_view path);        // an existing file (not a folder)
bool DirectoryExists(std::string_view path);   // an existing folder
bool PathExists(std::string_view path);        // either
std::int64_t FileSize(std::string_view path);  // -1 when missing

bool MakeDirectory(std::string_view path);    // one level; true if it exists
bool MakeDirectories(std::string_view path);  // every missing level
bool RemoveFile(std::string_view path);
bool RemoveEmptyDirectory(std::string_view path);
bool CopyFileTo(std::string_view from, std::string_view to, bool overwrite);
bool RenameFile(std::string_view from, std::string_view to);  // replaces `to`
bool IsReadOnly(std::string_view path);
bool SetReadOnly(std::string_view path, bool readOnly);

struct DirectoryEntry {
  std::string name;  // without the folder; "." and ".." are never listed
  bool isDirectory = false;
  std::uint64_t size = 0;
};
bool ListDirectory(std::string_view path, std::vector<DirectoryEntry>& out);

std::string CurrentDirectory();
bool ChangeDirectory(std::string_view path);
std::string ExecutablePath();  // full path of the running program
std::string TempDirectory();   // ends without a separator

// The path as the operating system wants it: on POSIX separators become '/'
// and each existing component is matched without regard to case; on Windows
// the path is returned unchanged.
std::string NativePath(std::string_view path);

}  // namespace platform
