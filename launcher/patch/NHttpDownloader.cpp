#include "launcher/patch/NHttpDownloader.h"

#include <cstdio>

#include "platform/MessageBox.h"
#include "platform/Socket.h"
#include "platform/Text.h"
#include "platform/Thread.h"
#include "support/LauncherFileFunctions.h"

namespace {

void CopyText(char16_t* out, std::size_t capacity, std::u16string_view text) {
  if (capacity == 0) return;
  const std::size_t n = std::min(text.size(), capacity - 1);
  std::copy_n(text.begin(), n, out);
  out[n] = 0;
}

std::atomic<bool> g_systemHttp{false};

std::unique_ptr<platform::HttpRequest> MakeRequest() {
  if (g_systemHttp.load()) {
    if (auto system = platform::CreateSystemHttpRequest()) return system;
  }
  return std::make_unique<NHttpFile>();
}

}  // namespace

void NHttpDownloader::UseSystemHttp(bool on) { g_systemHttp.store(on); }

bool NHttpDownloader::UsesSystemHttp() {
  return g_systemHttp.load() && platform::CreateSystemHttpRequest() != nullptr;
}

NHttpDownloader::NHttpDownloader() {
  CopyText(lengthText_, 20, u"0.0KB");
  CopyText(receivedText_, 10, u"0.0KB");
}

NHttpDownloader::~NHttpDownloader() { Close(); }

void NHttpDownloader::FormatSize(std::size_t capacity, char16_t* out, std::uint64_t value) {
  if (out == nullptr || capacity == 0) return;
  char text[64];
  if (value < 1000) {
    std::snprintf(text, sizeof text, "% 3dBytes", static_cast<int>(value));
  } else if (value < 1024000ull) {
    std::snprintf(text, sizeof text, "% 5.1fKB", static_cast<double>(value) / 1024.0);
  } else if (value < 1048576000ull) {
    std::snprintf(text, sizeof text, "% 5.1fMB", static_cast<double>(value) / 1048576.0);
  } else {
    std::snprintf(text, sizeof text, "% 5.1fGB", static_cast<double>(value) / 1073741824.0);
  }
  CopyText(out, capacity, platform::Utf8ToUtf16(text));
}

bool NHttpDownloader::CheckConnection(std::u16string_view address) {
  NHttpUrl url;
  if (!url.Parse(address)) return false;
  platform::SocketStartup();
  platform::TcpSocket probe;
  return probe.Connect(url.host, url.port, kCheckTimeoutMs);
}

bool NHttpDownloader::Start(std::u16string_view address, std::u16string_view target) {
  abort_.store(false, std::memory_order_release);
  if (httpOpen_) {
    http_->Close();
    httpOpen_ = false;
  }
  // One request object (and so one system session) serves every download.
  const bool system = g_systemHttp.load();
  if (!http_ || system != httpSystem_) {
    http_ = MakeRequest();
    httpSystem_ = system;
  }
  target_.Close();
  active_ = false;
  contentLength_ = 0;
  received_ = 0;
  lastStatus_ = 0;
  lastError_ = 0;
  NHttpUrl url;
  if (!url.Parse(address)) return false;
  using OpenResult = platform::HttpRequest::OpenResult;
  OpenResult opened = OpenResult::kConnectionFailed;
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    if (abort_.load(std::memory_order_acquire)) return false;
    opened = http_->Open(url.host, url.port, url.path, &abort_);
    if (opened != OpenResult::kConnectionFailed) break;
    lastError_ = http_->LastError();
  }
  if (opened != OpenResult::kOk) {
    http_->Close();
    return false;
  }
  lastStatus_ = http_->StatusCode();
  if (http_->StatusCode() != 200 || !http_->HasContentLength() || http_->HasTransferEncoding()) {
    http_->Close();
    return false;
  }
  httpOpen_ = true;
  contentLength_ = http_->ContentLength();
  std::u16string path(target);
  NormalizePathW(path);
  if (!target_.Open(NativePathOf(path), platform::OpenMode::Write)) {
    http_->Close();
    httpOpen_ = false;
    return false;
  }
  targetPath_ = path;
  if (block_.size() != kBlockSize) block_.assign(kBlockSize, 0);
  received_ = 0;
  CopyText(receivedText_, 10, u"0.0KB");
  FormatSize(20, lengthText_, contentLength_);
  active_ = true;
  return true;
}

std::uint32_t NHttpDownloader::ReadStep() {
  if (!active_ || !httpOpen_ || !target_.IsOpen()) return 0;
  const std::size_t n = http_->Read(block_.data(), block_.size());
  if (n == 0) return 0;
  if (target_.Write(block_.data(), n) != static_cast<std::int64_t>(n)) {
    const std::u16string text = u"An error occurred while writing " + targetPath_ + u".";
    platform::ShowMessageBox(nullptr, text, u"File Exception", platform::mb::IconError);
    return 0;
  }
  received_ += n;
  FormatSize(10, receivedText_, received_);
  return static_cast<std::uint32_t>(n);
}

void NHttpDownloader::Abort() { abort_.store(true, std::memory_order_release); }

void NHttpDownloader::Close() {
  block_.clear();
  block_.shrink_to_fit();
  target_.Close();
  readBackFile_.Close();
  if (httpOpen_ && http_) http_->Close();
  httpOpen_ = false;
  active_ = false;
}

const std::uint8_t* NHttpDownloader::ReadBack(std::size_t* length) {
  if (length != nullptr) *length = 0;
  if (targetPath_.empty()) return nullptr;
  readBack_.clear();
  readBackFile_.Close();
  target_.Close();
  platform::SleepMs(20);
  if (!readBackFile_.Open(NativePathOf(targetPath_), platform::OpenMode::Read)) {
    platform::ShowMessageBox(nullptr, u"NHttpDownloader File Exception!", u"Error", platform::mb::IconError);
    return nullptr;
  }
  const std::int64_t size = readBackFile_.Size();
  if (size < 0) return nullptr;
  readBack_.resize(static_cast<std::size_t>(size) + 1, 0);
  const std::int64_t got = readBackFile_.Read(readBack_.data(), static_cast<std::size_t>(size));
  readBackFile_.Close();
  if (got != size) return nullptr;
  if (length != nullptr) *length = static_cast<std::size_t>(size);
  return readBack_.data();
}
