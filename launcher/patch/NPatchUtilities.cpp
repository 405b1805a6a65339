#include "launcher/patch/NPatchUtilities.h"

#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "platform/Thread.h"
#include "support/LauncherFileFunctions.h"

int NPatchUtilities::BackupRenameFile(std::u16string_view path, std::u16string* backupPath) {
  const std::u16string source(path);
  const std::u16string extension = PathGetExtension(source);
  std::u16string candidate = source;
  PathRenameExtension(candidate, extension + u"_old");
  for (int n = 1; PathExistsW(candidate); ++n) {
    if (platform::RemoveFile(NativePathOf(candidate))) break;
    candidate = source;
    PathRenameExtension(candidate, extension + u"_old_" + platform::Utf8ToUtf16(std::to_string(n)));
  }
  if (backupPath != nullptr) *backupPath = candidate;
  const bool moved = platform::RenameFile(NativePathOf(source), NativePathOf(candidate));
  platform::SleepMs(50);
  return moved ? 0 : -1;
}
