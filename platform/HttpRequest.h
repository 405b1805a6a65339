#pragma once
// One HTTP GET as the patch engine reads it: open (request sent, response
// header read), then the body in pieces. Backends: the system's HTTP service
// where the platform has one (WinINet on Windows, reached through
// HttpSessionRequest), and the launcher's own HTTP/1.1 client on platform
// sockets.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class HttpRequest {
 public:
  enum class OpenResult {
    kOk,                // the response header arrived
    kConnectionFailed,  // no connection, or it ended before the header was complete
    kNotHttp,           // the answer is not a well-formed HTTP/1.x response
  };

  virtual ~HttpRequest() = default;

  // Connects to host:port and asks for `path` (the request target, already
  // escaped), never from a cache. `abort`, when given, ends every wait once
  // it is set.
  virtual OpenResult Open(const std::string& host, std::uint16_t port, const std::string& path,
                          const std::atomic<bool>* abort) = 0;
  virtual int StatusCode() const = 0;
  virtual bool HasContentLength() const = 0;
  // At most 0xFFFFFFFF: longer bodies are refused when the header is read.
  virtual std::uint32_t ContentLength() const = 0;
  virtual bool HasTransferEncoding() const = 0;
  // Up to `size` bytes of the body; 0 once Content-Length bytes were
  // delivered, or when the peer closed, a wait timed out, an error occurred
  // or the abort flag was set (the body is then short).
  virtual std::size_t Read(std::uint8_t* buffer, std::size_t size) = 0;
  virtual void Close() = 0;
  // The system's code of the last failure, 0 when none.
  virtual int LastError() const = 0;
};

// The system's own HTTP service where the platform has one; null elsewhere.
std::unique_ptr<HttpRequest> CreateSystemHttpRequest();

}  // namespace platform
