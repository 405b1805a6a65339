#pragma once
// One HTTP/1.x GET over a TCP connection: the request, the response header
// and the body, read in pieces, up to its Content-Length.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "launcher/patch/NHttpResponseHeader.h"
#include "launcher/patch/NHttpUrl.h"
#include "platform/Socket.h"

class NHttpFile {
 public:
  static constexpr std::uint32_t kConnectTimeoutMs = 15000;
  // A response that sends nothing for this long is given up.
  static constexpr std::uint32_t kIdleTimeoutMs = 60000;
  static constexpr std::uint32_t kPollSliceMs = 100;

  enum class OpenResult {
    kOk,                // a complete response header arrived
    kConnectionFailed,  // no connection, or it ended before the header was complete
    kNotHttp,           // the answer is not a well-formed HTTP/1.x response
  };

  NHttpFile() = default;
  NHttpFile(const NHttpFile&) = delete;
  NHttpFile& operator=(const NHttpFile&) = delete;

  // Connects, sends the request (never served from a cache) and reads the
  // response header. `abort`, when given, ends every wait once it is set.
  OpenResult Open(const NHttpUrl& url, const std::atomic<bool>* abort);

  const NHttpResponseHeader& Header() const { return header_; }

  // Up to `size` bytes of the body; 0 once Content-Length bytes were
  // delivered, or when the peer closed, the wait timed out, an error
  // occurred or the abort flag was set (the body is then short).
  std::size_t Read(std::uint8_t* buffer, std::size_t size);
  std::uint64_t BodyDelivered() const { return delivered_; }
  void Close();
  int LastError() const { return lastError_; }

 private:
  bool WaitReadable();

  platform::TcpSocket socket_;
  NHttpResponseHeader header_;
  std::vector<std::uint8_t> early_;  // body bytes that came with the header
  std::size_t earlyAt_ = 0;
  std::uint64_t delivered_ = 0;
  const std::atomic<bool>* abort_ = nullptr;
  int lastError_ = 0;
};
