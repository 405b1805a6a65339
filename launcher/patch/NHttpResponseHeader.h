#pragma once
// The status line and header fields of an HTTP/1.x response, read from the
// bytes that arrive before the body.
#include <cstddef>
#include <cstdint>
#include <string_view>

class NHttpResponseHeader {
 public:
  // Header blocks above this size are refused.
  static constexpr std::size_t kMaxHeaderBytes = 65536;

  enum class Result {
    kNeedMore,   // the blank line that ends the header has not arrived yet
    kComplete,   // parsed; HeaderLength() bytes belong to the header
    kMalformed,  // not an HTTP/1.x response, or a field that cannot be trusted
  };

  // Looks at the bytes received so far (from the start of the response).
  Result Parse(const std::uint8_t* data, std::size_t size);

  int StatusCode() const { return status_; }
  bool HasContentLength() const { return hasLength_; }
  // At most 0xFFFFFFFF: longer bodies are refused as malformed.
  std::uint32_t ContentLength() const { return length_; }
  bool HasTransferEncoding() const { return hasTransferEncoding_; }
  std::size_t HeaderLength() const { return headerLength_; }

 private:
  bool ParseStatusLine(std::string_view line);
  bool ParseField(std::string_view line);

  int status_ = 0;
  bool hasLength_ = false;
  std::uint32_t length_ = 0;
  bool hasTransferEncoding_ = false;
  std::size_t headerLength_ = 0;
};
