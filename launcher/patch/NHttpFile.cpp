#include "launcher/patch/NHttpFile.h"

#include <algorithm>
#include <string>

bool NHttpFile::WaitReadable() {
  std::uint32_t waited = 0;
  while (waited < kIdleTimeoutMs) {
    if (abort_ != nullptr && abort_->load(std::memory_order_acquire)) return false;
    if (socket_.WaitReadable(kPollSliceMs)) return true;
    waited += kPollSliceMs;
  }
  return false;
}

NHttpFile::OpenResult NHttpFile::Open(const NHttpUrl& url, const std::atomic<bool>* abort) {
  return Open(url.host, url.port, url.path, abort);
}

NHttpFile::OpenResult NHttpFile::Open(const std::string& host, std::uint16_t port, const std::string& path,
                                      const std::atomic<bool>* abort) {
  Close();
  abort_ = abort;
  header_ = NHttpResponseHeader();
  platform::SocketStartup();
  if (!socket_.Connect(host, port, kConnectTimeoutMs)) {
    lastError_ = socket_.LastError();
    return OpenResult::kConnectionFailed;
  }
  NHttpUrl url;
  url.host = host;
  url.port = port;
  std::string request = "GET " + path + " HTTP/1.1\r\n";
  request += "Host: " + url.HostHeader() + "\r\n";
  request += "User-Agent: VerimondeRun\r\n";
  request += "Accept: */*\r\n";
  request += "Cache-Control: no-cache\r\n";
  request += "Pragma: no-cache\r\n";
  request += "Connection: close\r\n\r\n";
  if (!socket_.SendAll(request.data(), request.size())) {
    lastError_ = socket_.LastError();
    Close();
    return OpenResult::kConnectionFailed;
  }
  std::vector<std::uint8_t> received;
  std::uint8_t chunk[4096];
  for (;;) {
    if (!WaitReadable()) {
      Close();
      return OpenResult::kConnectionFailed;
    }
    const int n = socket_.Receive(chunk, sizeof chunk);
    if (n <= 0) {
      lastError_ = socket_.LastError();
      Close();
      return OpenResult::kConnectionFailed;
    }
    received.insert(received.end(), chunk, chunk + n);
    const NHttpResponseHeader::Result result = header_.Parse(received.data(), received.size());
    if (result == NHttpResponseHeader::Result::kMalformed) {
      Close();
      return OpenResult::kNotHttp;
    }
    if (result == NHttpResponseHeader::Result::kComplete) break;
  }
  early_.assign(received.begin() + static_cast<std::ptrdiff_t>(header_.HeaderLength()), received.end());
  earlyAt_ = 0;
  delivered_ = 0;
  return OpenResult::kOk;
}

std::size_t NHttpFile::Read(std::uint8_t* buffer, std::size_t size) {
  if (!header_.HasContentLength()) return 0;
  const std::uint64_t left = header_.ContentLength() - delivered_;
  if (left == 0 || size == 0) return 0;
  const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(left, size));
  std::size_t got = 0;
  if (earlyAt_ < early_.size()) {
    got = std::min(want, early_.size() - earlyAt_);
    std::copy_n(early_.begin() + static_cast<std::ptrdiff_t>(earlyAt_), got, buffer);
    earlyAt_ += got;
  }
  // Fill the block as far as the connection has bytes for it.
  while (got < want && socket_.IsOpen()) {
    if (got > 0 && !socket_.WaitReadable(0)) break;
    if (got == 0 && !WaitReadable()) break;
    const std::size_t piece = std::min<std::size_t>(want - got, 1 << 30);
    const int n = socket_.Receive(buffer + got, static_cast<int>(piece));
    if (n <= 0) {
      lastError_ = socket_.LastError();
      socket_.Close();
      break;
    }
    got += static_cast<std::size_t>(n);
  }
  delivered_ += got;
  return got;
}

void NHttpFile::Close() {
  socket_.Close();
  early_.clear();
  earlyAt_ = 0;
}
