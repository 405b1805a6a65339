// The class library's HTTP session and file over WinINet: a reloaded,
// uncached, binary GET. Failures are thrown with WinINet's error code.
#include <windows.h>
#include <wininet.h>

#include "platform/InternetFile.h"
#include "platform/win32/WideText.h"

namespace platform {

namespace {

constexpr DWORD kConnectTimeoutMs = 15000;
constexpr DWORD kReceiveTimeoutMs = 60000;

[[noreturn]] void Throw() {
  InternetException failure;
  failure.code = static_cast<int>(GetLastError());
  if (failure.code == 0) failure.code = ERROR_INTERNET_INTERNAL_ERROR;
  throw failure;
}

class WinInetFile : public InternetFile {
 public:
  ~WinInetFile() override {
    Close();
    if (session_ != nullptr) InternetCloseHandle(session_);
  }

  void Open(const std::string& host, std::uint16_t port, const std::string& path) override {
    Close();
    if (session_ == nullptr) {
      session_ = InternetOpenW(L"VerimondeRun", INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
      if (session_ == nullptr) Throw();
      DWORD connect = kConnectTimeoutMs;
      DWORD receive = kReceiveTimeoutMs;
      InternetSetOptionW(session_, INTERNET_OPTION_CONNECT_TIMEOUT, &connect, sizeof connect);
      InternetSetOptionW(session_, INTERNET_OPTION_RECEIVE_TIMEOUT, &receive, sizeof receive);
      InternetSetOptionW(session_, INTERNET_OPTION_SEND_TIMEOUT, &receive, sizeof receive);
    }
    connection_ = InternetConnectW(session_, WideFromUtf8(host).c_str(), port, nullptr, nullptr,
                                   INTERNET_SERVICE_HTTP, 0, 0);
    if (connection_ == nullptr) Throw();
    const DWORD flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_PRAGMA_NOCACHE |
                        INTERNET_FLAG_TRANSFER_BINARY | INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_NO_UI;
    request_ = HttpOpenRequestW(connection_, L"GET", WideFromUtf8(path).c_str(), nullptr, nullptr, nullptr,
                                flags, 0);
    if (request_ == nullptr) Throw();
    if (!HttpSendRequestW(request_, nullptr, 0, nullptr, 0)) Throw();
  }

  int StatusCode() override {
    DWORD status = 0;
    DWORD size = sizeof status;
    if (!HttpQueryInfoW(request_, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr)) {
      Throw();
    }
    return static_cast<int>(status);
  }

  std::string ContentLengthField() override { return Field(HTTP_QUERY_CONTENT_LENGTH); }

  bool HasTransferEncoding() override { return !Field(HTTP_QUERY_TRANSFER_ENCODING).empty(); }

  std::size_t Read(std::uint8_t* buffer, std::size_t size) override {
    if (request_ == nullptr) return 0;
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(size > 0x40000000u ? 0x40000000u : size);
    if (!InternetReadFile(request_, buffer, want, &got)) Throw();
    return got;
  }

  void Close() noexcept override {
    if (request_ != nullptr) InternetCloseHandle(request_);
    if (connection_ != nullptr) InternetCloseHandle(connection_);
    request_ = nullptr;
    connection_ = nullptr;
  }

 private:
  // A header field's text, or empty when the response has none.
  std::string Field(DWORD which) {
    wchar_t text[256];
    DWORD size = sizeof text;
    if (!HttpQueryInfoW(request_, which, text, &size, nullptr)) {
      const DWORD error = GetLastError();
      if (error == ERROR_HTTP_HEADER_NOT_FOUND) return std::string();
      if (error == ERROR_INSUFFICIENT_BUFFER) return std::string("?");  // too long to be a number
      Throw();
    }
    return Utf8FromWide(text, size / sizeof(wchar_t));
  }

  HINTERNET session_ = nullptr;
  HINTERNET connection_ = nullptr;
  HINTERNET request_ = nullptr;
};

}  // namespace

std::unique_ptr<InternetFile> CreateInternetFile() { return std::make_unique<WinInetFile>(); }

}  // namespace platform
