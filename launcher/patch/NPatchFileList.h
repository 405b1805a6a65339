#pragma once
// The merged file lists of a patch run and its two queues: entries still to
// download, and entries downloaded (or already present) and ready to
// install. For a lite installation a filter decides which entries take part
// in the general run and which in the extra run.
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/patch/NPatchFileInfo.h"

class NPatchFileList {
 public:
  static constexpr std::size_t kCellCount = 6;
  static constexpr std::size_t kMaxCellChars = 255;

  using Queue = std::list<NPatchFileInfo*>;

  NPatchFileList() = default;
  NPatchFileList(const NPatchFileList&) = delete;
  NPatchFileList& operator=(const NPatchFileList&) = delete;

  // Merges one list's lines (the bytes of a ".lst" file in the system code
  // page). Number cells are read by the C library's rules; a line with a
  // cell above 255 characters is left out. False, with nothing of this list
  // stored, when a name is not a path inside its folder (drive letters, any
  // ":", rooted or UNC names, ".." components); BadLine() then tells the
  // 1-based line.
  bool LoadList(std::uint32_t version, const std::uint8_t* text, std::size_t length);
  std::size_t BadLine() const { return badLine_; }
  // The folders the names are joined to; when set, LoadList also refuses a
  // name whose joined path, put in canonical form, leaves its folder.
  void SetFolders(std::u16string_view downloadDir, std::u16string_view installDir) {
    downloadDir_ = downloadDir;
    installDir_ = installDir;
  }

  // Rebuilds both queues against the download folder.
  void BuildQueues(std::u16string_view downloadDir);
  // The filtered count of a lite run; nothing when the extra flag is 0.
  void CountExtra();

  // The download queue's admitted entries, in order.
  std::vector<NPatchFileInfo*> AdmittedToDownload();
  // Moves a downloaded entry from the download queue to the install queue.
  void MarkDownloaded(NPatchFileInfo* entry);
  // The first install-queue entry whose target name contains the text
  // (without regard to case), moved to the end of the queue; null if none.
  NPatchFileInfo* FindToInstall(std::u16string_view text);

  // Frees every entry and empties the name map and both queues.
  void Clear();

  bool Admits(NPatchFileInfo& entry) const;

  const Queue& DownloadQueue() const { return downloadQueue_; }
  const Queue& InstallQueue() const { return installQueue_; }
  std::size_t EntryCount() const { return entries_.size(); }
  NPatchFileInfo* Find(std::u16string_view targetName) const;

  std::uint64_t TotalSize() const { return totalSize_; }
  std::uint64_t PresentSize() const { return presentSize_; }

  std::int32_t extraFlag = 0;
  std::int32_t extraInstallFlag = 0;
  std::int32_t liteParam = 0;
  std::int32_t versionThreshold = 0;
  // The filtered count.
  std::int32_t extraCount = 0;
  std::int32_t extraPresentCount = 0;
  std::uint64_t extraTotalSize = 0;
  std::uint64_t extraPresentSize = 0;

 private:
  // A name cell is a relative path that stays inside the folder it is
  // joined to (when the folder is known).
  // `ascii` is the byte check's answer: 1 safe, 0 refused, -1 not plain
  // ASCII (then the UTF-16 text is checked).
  bool NameIsSafe(std::string_view cell, int ascii, const std::u16string& folder);
  // Checks one line's cells and keeps it when cells 1 to 3 are there; false
  // when a name is not safe.
  bool TakeLine(const std::string_view (&cells)[kCellCount]);

  // The name map: target names without regard to case (A-Z folded), in
  // an open-addressed table of hash and entry.
  struct NameSlot {
    std::uint32_t hash = 0;
    NPatchFileInfo* entry = nullptr;
  };
  static std::uint32_t NameHash(std::u16string_view name);
  // The same hash of a name in plain ASCII bytes.
  static std::uint32_t NameHash(std::string_view asciiName);
  static bool SameName(std::u16string_view a, std::u16string_view b);
  static bool SameName(std::u16string_view a, std::string_view asciiB);
  NPatchFileInfo* FindName(std::u16string_view name, std::uint32_t hash) const;
  NPatchFileInfo* FindName(std::string_view asciiName, std::uint32_t hash) const;
  // Room for `count` names with the table at most three quarters full.
  void ReserveNames(std::size_t count);
  void AddName(NPatchFileInfo* entry, std::uint32_t hash);

  std::vector<std::unique_ptr<NPatchFileInfo>> entries_;
  std::vector<NameSlot> names_;
  std::size_t nameCount_ = 0;
  Queue downloadQueue_;
  Queue installQueue_;
  std::uint64_t totalSize_ = 0;
  std::uint64_t presentSize_ = 0;
  std::size_t badLine_ = 0;
  std::u16string downloadDir_;
  std::u16string installDir_;

  // A checked line of the list being loaded, still in its bytes.
  struct PendingLine {
    std::string_view download;
    std::string_view target;
    std::uint32_t size = 0;
    std::uint32_t timeLow = 0;
    std::uint32_t timeHigh = 0;
    std::int32_t extra = 0;
    std::uint32_t hash = 0;      // of the target name
    bool ascii = false;          // the target name is plain ASCII
    bool downloadAscii = false;  // the download name is plain ASCII
  };
  std::vector<PendingLine> lines_;
  // The bytes of the list being loaded.
  const char* listBegin_ = nullptr;
  const char* listEnd_ = nullptr;
  std::u16string download_;
  std::u16string target_;
};
