#include "launcher/patch/NPatchFileList.h"

#include <algorithm>

#include "launcher/patch/LauncherFileFunctions.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"

namespace {

char16_t FoldCase(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ')) text.remove_suffix(1);
  return text;
}

// Decimal digits with an optional sign; false when anything else is there
// or the value leaves [minimum, maximum].
bool ParseDecimal(std::string_view text, std::int64_t minimum, std::uint64_t maximum,
                  std::int64_t& signedOut, std::uint64_t& unsignedOut) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.size() > 20) return false;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
    if (value > (UINT64_MAX - digit) / 10) return false;
    value = value * 10 + digit;
  }
  if (negative) {
    if (minimum >= 0 && value != 0) return false;
    if (value > static_cast<std::uint64_t>(-(minimum + 1)) + 1) return false;
    signedOut = value == 0 ? 0 : -static_cast<std::int64_t>(value - 1) - 1;
    unsignedOut = static_cast<std::uint64_t>(signedOut);
    return true;
  }
  if (value > maximum) return false;
  unsignedOut = value;
  signedOut = static_cast<std::int64_t>(value);
  return true;
}

struct ParsedLine {
  std::u16string download;
  std::u16string target;
  std::uint32_t size = 0;
  std::uint32_t timeLow = 0;
  std::uint32_t timeHigh = 0;
  std::int32_t extra = 0;
};

}  // namespace

std::size_t NPatchFileList::NoCaseHash::operator()(const std::u16string& key) const {
  std::uint32_t hash = 0;
  for (char16_t c : key) hash = hash * 33u + FoldCase(c);
  return hash;
}

bool NPatchFileList::NoCaseEquals::operator()(const std::u16string& a, const std::u16string& b) const {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

bool NPatchFileList::LoadList(std::uint32_t version, const std::uint8_t* text, std::size_t length) {
  badLine_ = 0;
  std::vector<ParsedLine> parsed;
  std::string_view cells[kCellCount];
  std::size_t cellIndex = 0;
  std::size_t cellStart = 0;
  std::size_t line = 1;
  bool bad = false;
  auto endCell = [&](std::size_t end) {
    if (cellIndex < kCellCount) {
      cells[cellIndex] = std::string_view(reinterpret_cast<const char*>(text) + cellStart,
                                          end - cellStart);
    }
    ++cellIndex;
  };
  auto endLine = [&]() {
    if (!cells[0].empty() && !cells[1].empty() && !cells[2].empty()) {
      ParsedLine entry;
      std::u16string converted[kCellCount];
      for (std::size_t i = 0; i < kCellCount; ++i) {
        if (cells[i].empty()) continue;
        converted[i] = platform::AnsiToUtf16(cells[i]);
        if (converted[i].size() > kMaxCellChars) bad = true;
      }
      entry.download = converted[0];
      entry.target = converted[1];
      if (!IsContainedRelativePath(entry.download) || !IsContainedRelativePath(entry.target)) {
        bad = true;
      }
      std::int64_t s = 0;
      std::uint64_t u = 0;
      if (ParseDecimal(cells[2], 0, 0xFFFFFFFFull, s, u)) {
        entry.size = static_cast<std::uint32_t>(u);
      } else {
        bad = true;
      }
      if (!cells[3].empty() && !cells[4].empty()) {
        std::int64_t hs = 0, ls = 0;
        std::uint64_t hu = 0, lu = 0;
        if (ParseDecimal(cells[3], INT64_MIN, INT64_MAX, hs, hu) &&
            ParseDecimal(cells[4], INT64_MIN, INT64_MAX, ls, lu)) {
          entry.timeHigh = static_cast<std::uint32_t>(hu);
          entry.timeLow = static_cast<std::uint32_t>(lu);
        } else {
          bad = true;
        }
      }
      if (!cells[5].empty()) {
        if (ParseDecimal(cells[5], INT32_MIN, INT32_MAX, s, u)) {
          entry.extra = static_cast<std::int32_t>(s);
        } else {
          bad = true;
        }
      }
      if (!bad) parsed.push_back(std::move(entry));
    }
    for (auto& cell : cells) cell = std::string_view();
    cellIndex = 0;
  };
  std::size_t i = 0;
  while (i < length && !bad) {
    const std::uint8_t byte = text[i];
    if (byte & 0x80) {
      // A double-byte character: its second byte is never a separator.
      i += (i + 1 < length) ? 2 : 1;
      continue;
    }
    if (byte == '\t') {
      endCell(i);
      cellStart = i + 1;
    } else if (byte == '\r' || byte == '\n') {
      endCell(i);
      endLine();
      if (bad) break;
      cellStart = i + 1;
      if (byte == '\n') ++line;
    }
    ++i;
  }
  if (bad) {
    badLine_ = line;
    return false;
  }
  // A last line without a line end is not taken.
  for (ParsedLine& entry : parsed) {
    const auto found = names_.find(entry.target);
    if (found != names_.end()) {
      NPatchFileInfo* info = found->second;
      if (version > static_cast<std::uint32_t>(info->version)) {
        info->downloadName = std::move(entry.download);
        info->size = entry.size;
        info->version = static_cast<std::int32_t>(version);
        info->fileTimeHigh = entry.timeHigh;
        info->fileTimeLow = entry.timeLow;
        info->extra = entry.extra;
      }
      continue;
    }
    auto info = std::make_unique<NPatchFileInfo>();
    info->targetName = std::move(entry.target);
    info->downloadName = std::move(entry.download);
    info->size = entry.size;
    info->version = static_cast<std::int32_t>(version);
    info->fileTimeHigh = entry.timeHigh;
    info->fileTimeLow = entry.timeLow;
    info->extra = entry.extra;
    info->installFlags = 0;
    names_.emplace(info->targetName, info.get());
    entries_.push_back(std::move(info));
  }
  return true;
}

bool NPatchFileList::Admits(NPatchFileInfo& entry) const {
  if (extraFlag == 0) return true;
  if (extraInstallFlag == 0) return entry.extra == 0 && entry.version > versionThreshold;
  if (entry.version == 0) entry.extra = 1;
  return entry.extra == 1;
}

void NPatchFileList::BuildQueues(std::u16string_view downloadDir) {
  totalSize_ = 0;
  presentSize_ = 0;
  downloadQueue_.clear();
  installQueue_.clear();
  for (const auto& owned : entries_) {
    NPatchFileInfo* entry = owned.get();
    if (!Admits(*entry)) continue;
    totalSize_ += entry->size;
    const std::u16string probe = CombinePathW(downloadDir, entry->downloadName);
    const std::int64_t size = platform::FileSize(NativePathOf(probe));
    if (size >= 0 && platform::FileExists(NativePathOf(probe)) &&
        static_cast<std::uint32_t>(size) == entry->size) {
      installQueue_.push_back(entry);
      presentSize_ += entry->size;
    } else {
      downloadQueue_.push_back(entry);
    }
  }
}

void NPatchFileList::CountExtra() {
  if (extraFlag == 0) return;
  extraCount = 0;
  extraPresentCount = 0;
  extraTotalSize = 0;
  extraPresentSize = 0;
  for (NPatchFileInfo* entry : downloadQueue_) {
    if (!Admits(*entry)) continue;
    ++extraCount;
    extraTotalSize += entry->size;
  }
  for (NPatchFileInfo* entry : installQueue_) {
    if (!Admits(*entry)) continue;
    ++extraCount;
    extraTotalSize += entry->size;
    ++extraPresentCount;
    extraPresentSize += entry->size;
  }
}

std::vector<NPatchFileInfo*> NPatchFileList::AdmittedToDownload() {
  std::vector<NPatchFileInfo*> out;
  for (NPatchFileInfo* entry : downloadQueue_) {
    if (Admits(*entry)) out.push_back(entry);
  }
  return out;
}

void NPatchFileList::MarkDownloaded(NPatchFileInfo* entry) {
  const std::size_t before = downloadQueue_.size();
  downloadQueue_.remove(entry);
  if (downloadQueue_.size() == before) return;
  installQueue_.push_back(entry);
  presentSize_ += entry->size;
  if (extraFlag != 0 && Admits(*entry)) {
    ++extraPresentCount;
    extraPresentSize += entry->size;
  }
}

NPatchFileInfo* NPatchFileList::FindToInstall(std::u16string_view text) {
  const std::u16string wanted = AsciiLower(text);
  for (auto it = installQueue_.begin(); it != installQueue_.end(); ++it) {
    if (AsciiLower((*it)->targetName).find(wanted) != std::u16string::npos) {
      NPatchFileInfo* entry = *it;
      installQueue_.erase(it);
      installQueue_.push_back(entry);
      return entry;
    }
  }
  return nullptr;
}

NPatchFileInfo* NPatchFileList::Find(std::u16string_view targetName) const {
  const auto found = names_.find(std::u16string(targetName));
  return found == names_.end() ? nullptr : found->second;
}

void NPatchFileList::Clear() {
  downloadQueue_.clear();
  installQueue_.clear();
  names_.clear();
  entries_.clear();
  totalSize_ = 0;
  presentSize_ = 0;
  extraCount = 0;
  extraPresentCount = 0;
  extraTotalSize = 0;
  extraPresentSize = 0;
}
