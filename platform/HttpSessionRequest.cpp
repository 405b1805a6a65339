#include "platform/HttpSessionRequest.h"

#include <algorithm>

namespace platform {

namespace {

// A Content-Length field: digits only (blanks around them allowed), at most
// 0xFFFFFFFF.
bool ParseLength(const std::string& field, std::uint32_t& out) {
  std::size_t at = 0;
  while (at < field.size() && (field[at] == ' ' || field[at] == '\t')) ++at;
  std::uint64_t value = 0;
  std::size_t digits = 0;
  for (; at < field.size() && field[at] >= '0' && field[at] <= '9'; ++at, ++digits) {
    value = value * 10 + static_cast<std::uint64_t>(field[at] - '0');
    if (value > 0xFFFFFFFFull) return false;
  }
  while (at < field.size() && (field[at] == ' ' || field[at] == '\t')) ++at;
  if (digits == 0 || at != field.size()) return false;
  out = static_cast<std::uint32_t>(value);
  return true;
}

}  // namespace

HttpSessionRequest::HttpSessionRequest(std::unique_ptr<InternetFile> file) : file_(std::move(file)) {}

HttpSessionRequest::~HttpSessionRequest() { Close(); }

HttpRequest::OpenResult HttpSessionRequest::Open(const std::string& host, std::uint16_t port,
                                                 const std::string& path, const std::atomic<bool>* abort) {
  Close();
  abort_ = abort;
  status_ = 0;
  hasLength_ = false;
  length_ = 0;
  hasTransferEncoding_ = false;
  delivered_ = 0;
  if (!file_) return OpenResult::kConnectionFailed;
  if (Aborted()) return OpenResult::kConnectionFailed;
  try {
    file_->Open(host, port, path);
    open_ = true;
    status_ = file_->StatusCode();
    if (status_ < 100 || status_ > 999) {
      // No status line came back: the connection ended before an answer.
      status_ = 0;
      Close();
      return OpenResult::kConnectionFailed;
    }
    const std::string length = file_->ContentLengthField();
    if (!length.empty()) {
      if (!ParseLength(length, length_)) {
        Close();
        return OpenResult::kNotHttp;
      }
      hasLength_ = true;
    }
    hasTransferEncoding_ = file_->HasTransferEncoding();
  } catch (const InternetException& failure) {
    lastError_ = failure.code;
    Close();
    return OpenResult::kConnectionFailed;
  }
  return OpenResult::kOk;
}

std::size_t HttpSessionRequest::Read(std::uint8_t* buffer, std::size_t size) {
  if (!open_ || !hasLength_ || size == 0) return 0;
  const std::uint64_t left = length_ - delivered_;
  const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(left, size));
  std::size_t got = 0;
  try {
    while (got < want && !Aborted()) {
      const std::size_t n = file_->Read(buffer + got, std::min(want - got, kReadPiece));
      if (n == 0) break;
      got += n;
    }
  } catch (const InternetException& failure) {
    lastError_ = failure.code;
    Close();
  }
  delivered_ += got;
  return got;
}

void HttpSessionRequest::Close() {
  if (file_) file_->Close();
  open_ = false;
}

std::unique_ptr<HttpRequest> CreateSystemHttpRequest() {
  std::unique_ptr<InternetFile> file = CreateInternetFile();
  if (!file) return nullptr;
  return std::make_unique<HttpSessionRequest>(std::move(file));
}

}  // namespace platform
