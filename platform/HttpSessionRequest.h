#pragma once
// An HttpRequest over the class library's InternetFile: every exception the
// file throws becomes a result and an error code; nothing escapes.
#include <memory>

#include "platform/HttpRequest.h"
#include "platform/InternetFile.h"

namespace platform {

class HttpSessionRequest : public HttpRequest {
 public:
  // Bodies are read in pieces of this size, the abort flag checked between.
  static constexpr std::size_t kReadPiece = 65536;

  explicit HttpSessionRequest(std::unique_ptr<InternetFile> file);
  ~HttpSessionRequest() override;

  OpenResult Open(const std::string& host, std::uint16_t port, const std::string& path,
                  const std::atomic<bool>* abort) override;
  int StatusCode() const override { return status_; }
  bool HasContentLength() const override { return hasLength_; }
  std::uint32_t ContentLength() const override { return length_; }
  bool HasTransferEncoding() const override { return hasTransferEncoding_; }
  std::size_t Read(std::uint8_t* buffer, std::size_t size) override;
  void Close() override;
  int LastError() const override { return lastError_; }

 private:
  bool Aborted() const { return abort_ != nullptr && abort_->load(std::memory_order_acquire); }

  std::unique_ptr<InternetFile> file_;
  const std::atomic<bool>* abort_ = nullptr;
  bool open_ = false;
  int status_ = 0;
  bool hasLength_ = false;
  std::uint32_t length_ = 0;
  bool hasTransferEncoding_ = false;
  std::uint64_t delivered_ = 0;
  int lastError_ = 0;
};

}  // namespace platform
