#include "client/startup/InstallFiles.h"

#include <cstdint>
#include <vector>

#include "platform/DebugOutput.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "support/NDataTable.h"

namespace {

constexpr std::int32_t kDeleteFile = 1;
constexpr std::int32_t kDeleteFolder = 2;
constexpr int kListPathBytes = 512;

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// "C:", "C:\", "\", "/" and the like.
bool IsRoot(std::string_view folder) {
  while (!folder.empty() && IsSeparator(folder.back())) folder.remove_suffix(1);
  if (folder.empty()) return true;
  return folder.size() == 2 && folder[1] == ':';
}

}  // namespace

bool IsInstallationPath(std::u16string_view path) {
  if (path.empty()) return false;
  if (path[0] == u'/' || path[0] == u'\\') return false;
  if (path.find(u':') != std::u16string_view::npos) return false;
  bool namesSomething = false;
  std::size_t pos = 0;
  while (pos <= path.size()) {
    std::size_t end = path.find_first_of(u"/\\", pos);
    if (end == std::u16string_view::npos) end = path.size();
    const std::u16string_view part = path.substr(pos, end - pos);
    // "..", and names of dots and blanks alone, which Windows may resolve
    // to a parent folder.
    if (part != u"." && !part.empty() && part.find_first_not_of(u". ") == std::u16string_view::npos) {
      return false;
    }
    if (!part.empty() && part != u".") namesSomething = true;
    pos = end + 1;
  }
  return namesSomething;
}

bool DeleteFolderTree(std::string_view folder) {
  if (IsRoot(folder)) return false;
  std::vector<platform::DirectoryEntry> entries;
  if (!platform::ListDirectory(folder, entries)) return true;
  const std::string base(folder);
  for (const platform::DirectoryEntry& entry : entries) {
    const std::string child = base + "\\" + entry.name;
    if (entry.isDirectory) {
      if (!entry.name.empty() && entry.name[0] != '.') DeleteFolderTree(child);
    } else {
      if (platform::IsReadOnly(child)) platform::SetReadOnly(child, false);
      platform::RemoveFile(child);
    }
  }
  return platform::RemoveEmptyDirectory(folder);
}

int ApplyDeleteList(std::string_view listPath) {
  NDataTable table;
  if (!table.Open(listPath)) return 0;
  std::int32_t action = 0;
  char16_t path[kListPathBytes / 2] = {};
  const NDataColumn columns[] = {
      {NDataColumn::kInt32, &action, 4},
      {NDataColumn::kWString, path, kListPathBytes},
      {NDataColumn::kEnd, nullptr, 0},
  };
  table.BindColumns(columns);
  table.SkipToData(1);
  int refused = 0;
  while (true) {
    action = 0;
    path[0] = 0;
    if (!table.ReadRow()) break;
    if (action != kDeleteFile && action != kDeleteFolder) continue;
    const std::u16string_view rowPath(path, platform::WLength(path));
    if (!IsInstallationPath(rowPath)) {
      // A row that reaches outside the installation is refused and traced.
      platform::DebugOutput(
          "DeleteFileList: refused path outside the installation: " + platform::Utf16ToUtf8(rowPath) + "\n");
      ++refused;
      continue;
    }
    const std::string target = platform::Utf16ToUtf8(rowPath);
    if (action == kDeleteFile) {
      platform::RemoveFile(target);
    } else {
      DeleteFolderTree(target);
    }
  }
  return refused;
}

void ReplaceOtherLauncher() {
  constexpr char kNewLauncher[] = "BrumelRun1.exe";
  constexpr char kLauncher[] = "BrumelRun.exe";
  if (!platform::FileExists(kNewLauncher)) return;
  if (platform::CopyFileTo(kNewLauncher, kLauncher, true)) platform::RemoveFile(kNewLauncher);
}
