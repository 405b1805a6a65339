#pragma once
// Fetches one file at a time from the patch server into a local file, in
// steps the caller drives; reads a finished download back into memory; and
// formats byte counts as short size texts.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "launcher/patch/NHttpFile.h"
#include "platform/FileSystem.h"

class NHttpDownloader {
 public:
  static constexpr std::size_t kBlockSize = 1048576;
  static constexpr int kOpenAttempts = 5;
  static constexpr std::uint32_t kCheckTimeoutMs = 5000;

  NHttpDownloader();
  ~NHttpDownloader();
  NHttpDownloader(const NHttpDownloader&) = delete;
  NHttpDownloader& operator=(const NHttpDownloader&) = delete;

  // Opens the address and creates the target file. False after five failed
  // connections, for a status other than 200, for a response without a
  // numeric Content-Length (or with a transfer coding), and when the target
  // cannot be created.
  bool Start(std::u16string_view address, std::u16string_view target);
  // Moves one block of the body to the target file; 0 when the body is
  // complete, cut short or failed (IsComplete tells which).
  std::uint32_t ReadStep();
  // Frees the block, closes the files and the connection. Safe at any time
  // on the thread that downloads.
  void Close();
  // Any thread: ends the waits of the transfer in progress, so that the
  // step returns 0 at once. The next Start clears it.
  void Abort();
  // Closes the target and returns its whole content (owned here until the
  // next read-back or close); null when there is no target or it cannot be
  // read.
  const std::uint8_t* ReadBack(std::size_t* length);

  std::uint64_t ContentLength() const { return contentLength_; }
  std::uint64_t Received() const { return received_; }
  // Every byte the server announced has been written.
  bool IsComplete() const { return active_ && received_ == contentLength_; }
  bool IsActive() const { return active_; }
  int LastError() const { return lastError_; }
  // The status of the last answer, 0 when none arrived.
  int LastStatus() const { return lastStatus_; }
  const char16_t* LengthText() const { return lengthText_; }
  const char16_t* ReceivedText() const { return receivedText_; }

  // v < 1000: "% 3dBytes"; < 1,024,000: "% 5.1fKB" (v/1024); < 1,048,576,000:
  // "% 5.1fMB" (v/2^20); else "% 5.1fGB" (v/2^30); cut to `capacity` - 1.
  static void FormatSize(std::size_t capacity, char16_t* out, std::uint64_t value);
  // Whether a connection to the address's server can be made now.
  static bool CheckConnection(std::u16string_view address);
  // Process-wide: downloads go through the system's HTTP service (WinINet)
  // where there is one, instead of the launcher's own HTTP/1.1 client on
  // platform sockets, which is the default.
  static void UseSystemHttp(bool on);
  // Which HTTP backend the next Start uses: true for the system's service.
  static bool UsesSystemHttp();

 private:
  // The launcher's own client, or the system's HTTP service when chosen.
  std::unique_ptr<platform::HttpRequest> http_;
  bool httpSystem_ = false;
  bool httpOpen_ = false;
  platform::File target_;
  std::u16string targetPath_;
  platform::File readBackFile_;
  std::vector<std::uint8_t> block_;
  std::vector<std::uint8_t> readBack_;
  std::uint64_t contentLength_ = 0;
  std::uint64_t received_ = 0;
  char16_t lengthText_[20];
  char16_t receivedText_[10];
  bool active_ = false;
  int lastError_ = 0;
  int lastStatus_ = 0;
  std::atomic<bool> abort_{false};
};
