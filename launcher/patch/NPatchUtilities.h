#pragma once
// File operations of the patch engine's self-update.
#include <string>
#include <string_view>

class NPatchUtilities {
 public:
  // Moves the file to a backup name: its extension x becomes "x_old", or
  // "x_old_1", "x_old_2" ... while an older backup exists and cannot be
  // deleted. The backup path is given back. 0 on success, -1 otherwise.
  static int BackupRenameFile(std::u16string_view path, std::u16string* backupPath);
};
