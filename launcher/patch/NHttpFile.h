#pragma once
// One HTTP/1.x GET over a TCP connection: the request, the response header
// and the body, read in pieces, up to its Content-Length. The HTTP client on
// platform sockets behind the platform's HttpRequest.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "launcher/patch/NHttpResponseHeader.h"
#include "launcher/patch/NHttpUrl.h"
#include "platform/HttpRequest.h"
#include "platform/Socket.h"

class NHttpFile : public platform::HttpRequest {
 public:
  static constexpr std::uint32_t kConnectTimeoutMs = 15000;
  // A response that sends nothing for this long is given up.
  static constexpr std::uint32_t kIdleTimeoutMs = 60000;
  static constexpr std::uint32_t kPollSliceMs = 100;

  NHttpFile() = default;
  NHttpFile(const NHttpFile&) = delete;
  NHttpFile& operator=(const NHttpFile&) = delete;

  ~NHttpFile() override = default;

  // Connects, sends the request (never served from a cache) and reads the
  // response header. `abort`, when given, ends every wait once it is set.
  OpenResult Open(const NHttpUrl& url, const std::atomic<bool>* abort);
  OpenResult Open(const std::string& host, std::uint16_t port, const std::string& path,
                  const std::atomic<bool>* abort) override;

  const NHttpResponseHeader& Header() const { return header_; }
  int StatusCode() const override { return header_.StatusCode(); }
  bool HasContentLength() const override { return header_.HasContentLength(); }
  std::uint32_t ContentLength() const override { return header_.ContentLength(); }
  bool HasTransferEncoding() const override { return header_.HasTransferEncoding(); }

  std::size_t Read(std::uint8_t* buffer, std::size_t size) override;
  std::uint64_t BodyDelivered() const { return delivered_; }
  void Close() override;
  int LastError() const override { return lastError_; }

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
