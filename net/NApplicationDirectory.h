#pragma once
// The folder of the program file, recorded once at start (in 8-bit and
// UTF-16 form) and made the current directory; data paths relative to it
// ("Data\Item.ndt", ".\Data", "\Data", "..\Log") resolve to full paths.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Sync.h"

class NApplicationDirectory {
 public:
  static constexpr int kPathSize = 260;

  // Records the running program's folder and makes it current. 1 (also when
  // the service exists already).
  static int CreateInstance();
  static NApplicationDirectory* GetInstance();
  static void DestroyInstance();

  // The folder of the program at `programPath` (a full path); the current
  // directory changes only when asked.
  explicit NApplicationDirectory(std::string_view programPath, bool makeCurrent = false);

  // Writes the full path of a relative one into the destination (at most
  // destinationSize characters with the terminator). 0 for a null argument.
  int ResolvePath(const char* relativePath, char* destination, int destinationSize);
  int ResolvePathW(const char16_t* relativePath, char16_t* destination, int destinationSize);

  const std::string& Folder() const { return narrow_.folder; }
  const std::u16string& FolderW() const { return wide_.folder; }

  // Removes a folder with everything in it (read-only files too; sub-folders
  // whose names begin with a full stop are left, so the folder stays). The
  // result of removing the folder itself; 1 when it cannot be listed; 0 for
  // a root.
  static int RemoveFolderTree(const char16_t* folder);

 private:
  template <class Char>
  struct Form {
    std::basic_string<Char> fullPath;
    std::basic_string<Char> folder;
    std::vector<std::size_t> separators;  // position of each separator in fullPath
    int level = 0;
    platform::CriticalSection lock;
    void Init(std::basic_string<Char> path);
    int Resolve(const Char* relativePath, Char* destination, int destinationSize);
  };

  Form<char> narrow_;
  Form<char16_t> wide_;
};
