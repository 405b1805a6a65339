#pragma once
// The class library's HTTP session and file over the system's HTTP service:
// each failure is thrown as an InternetException carrying the system's
// error code. HttpSessionRequest turns these into error codes.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

struct InternetException {
  int code = 0;
};

class InternetFile {
 public:
  virtual ~InternetFile() = default;

  // Opens the session (once), the connection and the request: reload, no
  // cache, binary transfer; sends it and reads the response header.
  virtual void Open(const std::string& host, std::uint16_t port, const std::string& path) = 0;
  virtual int StatusCode() = 0;
  // The Content-Length field as received, or empty without one.
  virtual std::string ContentLengthField() = 0;
  virtual bool HasTransferEncoding() = 0;
  // Up to `size` bytes; 0 at the end of the body.
  virtual std::size_t Read(std::uint8_t* buffer, std::size_t size) = 0;
  // Closes the request and the connection; the session stays. Never throws.
  virtual void Close() noexcept = 0;
};

// The system's HTTP service (WinINet on Windows); null where there is none.
std::unique_ptr<InternetFile> CreateInternetFile();

}  // namespace platform
