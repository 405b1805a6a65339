#pragma once
// Test helpers of the game-data loaders: a temporary folder for a small
// installation, .ndt tables written as UTF-16LE from rows of cells, text
// tables loaded once per program, and the message boxes the loaders show.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "support/NTextManagerA.h"
#include "support/TextTables.h"

namespace gametest {

class TempFolder {
 public:
  explicit TempFolder(const std::string& tag) {
    static int counter = 0;
    path_ = platform::TempDirectory() + "/vm_" + tag + "_" + std::to_string(platform::CurrentProcessId()) +
            "_" + std::to_string(++counter);
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& relative) const { return path_ + "/" + relative; }

  // Writes UTF-16LE text with its byte-order mark.
  void WriteText(const std::string& relative, const std::u16string& text) const {
    const std::string path = File(relative);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::u16string marked = u"\xFEFF" + text;
    platform::WriteWholeFile(path, marked.data(), marked.size() * 2);
  }
  void WriteBytes(const std::string& relative, const std::vector<std::uint8_t>& bytes) const {
    const std::string path = File(relative);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    platform::WriteWholeFile(path, bytes.data(), bytes.size());
  }
  // A table: the data marker, one caption line, the rows (cells joined by
  // TAB) and the end marker.
  void WriteTable(const std::string& relative, const std::vector<std::u16string>& rows) const {
    std::u16string text = u"<data>\r\ncaption\r\n";
    for (const std::u16string& row : rows) text += row + u"\r\n";
    text += u"<end>\r\n";
    WriteText(relative, text);
  }

 private:
  std::string path_;
};

// Cells joined by TAB.
inline std::u16string Row(std::initializer_list<std::u16string> cells) {
  std::u16string out;
  bool first = true;
  for (const std::u16string& cell : cells) {
    if (!first) out += u'\t';
    out += cell;
    first = false;
  }
  return out;
}

inline std::u16string N(long long value) { return platform::Utf8ToUtf16(std::to_string(value)); }

// Loads one text table from "key TAB text" lines (call once per table and
// program: the tables are process-wide).
inline void LoadTexts(int tableId, const std::u16string& lines) {
  static bool shared = false;
  if (!shared) {
    NTextManagerA::InitShared(10000, 45000, 32);
    shared = true;
  }
  static TempFolder folder("texts");
  const std::string relative = "table" + std::to_string(tableId) + ".ntx";
  folder.WriteText(relative, lines);
  LoadTextTable(tableId, platform::Utf8ToUtf16(folder.File(relative)));
}

// The titles of the message boxes shown since the last call, and clears
// the log.
inline std::vector<std::u16string> TakeMessageTitles() {
  std::vector<std::u16string> titles;
  for (const platform::MessageBoxRecord& record : platform::MessageBoxLog()) titles.push_back(record.caption);
  platform::ClearMessageBoxLog();
  return titles;
}

inline std::vector<platform::MessageBoxRecord> TakeMessages() {
  std::vector<platform::MessageBoxRecord> records = platform::MessageBoxLog();
  platform::ClearMessageBoxLog();
  return records;
}

}  // namespace gametest
