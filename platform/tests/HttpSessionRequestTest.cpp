#include "platform/HttpSessionRequest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A scripted class-library file: its answers, and where it throws.
struct Script {
  int openError = 0;    // thrown by Open when nonzero
  int statusError = 0;  // thrown by StatusCode when nonzero
  int readError = 0;    // thrown by the read after `readsBeforeError` reads
  int readsBeforeError = 0;
  int status = 200;
  std::string length = "10";
  bool chunked = false;
  std::string body = "0123456789";
  std::size_t piece = 4;
  int closes = 0;
  int reads = 0;
};

class FakeFile : public platform::InternetFile {
 public:
  explicit FakeFile(Script& script) : script_(script) {}
  void Open(const std::string&, std::uint16_t, const std::string&) override {
    at_ = 0;
    if (script_.openError != 0) throw platform::InternetException{script_.openError};
  }
  int StatusCode() override {
    if (script_.statusError != 0) throw platform::InternetException{script_.statusError};
    return script_.status;
  }
  std::string ContentLengthField() override { return script_.length; }
  bool HasTransferEncoding() override { return script_.chunked; }
  std::size_t Read(std::uint8_t* buffer, std::size_t size) override {
    if (script_.readError != 0 && script_.reads == script_.readsBeforeError) {
      throw platform::InternetException{script_.readError};
    }
    ++script_.reads;
    const std::size_t n = std::min({size, script_.piece, script_.body.size() - at_});
    std::memcpy(buffer, script_.body.data() + at_, n);
    at_ += n;
    return n;
  }
  void Close() noexcept override { ++script_.closes; }

 private:
  Script& script_;
  std::size_t at_ = 0;
};

using Result = platform::HttpRequest::OpenResult;

}  // namespace

TEST(HttpSessionRequest, ReadsTheBodyInPiecesUpToItsLength) {
  Script script;
  script.body = "0123456789extra";
  platform::HttpSessionRequest request(std::make_unique<FakeFile>(script));
  ASSERT_EQ(request.Open("h", 80, "/x", nullptr), Result::kOk);
  EXPECT_EQ(request.StatusCode(), 200);
  ASSERT_TRUE(request.HasContentLength());
  EXPECT_EQ(request.ContentLength(), 10u);
  std::uint8_t buffer[64] = {};
  EXPECT_EQ(request.Read(buffer, sizeof buffer), 10u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 10), "0123456789");
  EXPECT_EQ(request.Read(buffer, sizeof buffer), 0u);  // nothing past the length
  EXPECT_EQ(request.LastError(), 0);
}

TEST(HttpSessionRequest, ExceptionsBecomeResultsAndErrorCodes) {
  {
    Script script;
    script.openError = 12029;  // cannot connect
    platform::HttpSessionRequest request(std::make_unique<FakeFile>(script));
    EXPECT_EQ(request.Open("h", 80, "/", nullptr), Result::kConnectionFailed);
    EXPECT_EQ(request.LastError(), 12029);
    EXPECT_GE(script.closes, 1);
  }
  {
    Script script;
    script.statusError = 12150;
    platform::HttpSessionRequest request(std::make_unique<FakeFile>(script));
    EXPECT_EQ(request.Open("h", 80, "/", nullptr), Result::kConnectionFailed);
    EXPECT_EQ(request.LastError(), 12150);
  }
  {
    // A connection that ended before any status line.
    Script script;
    script.status = 0;
    script.length = "junk";
    platform::HttpSessionRequest request(std::make_unique<FakeFile>(script));
    EXPECT_EQ(request.Open("h", 80, "/", nullptr), Result::kConnectionFailed);
  }
  {
    Script script;
    script.readError = 12002;  // timed out after the first piece
    script.readsBeforeError = 1;
    platform::HttpSessionRequest request(std::make_unique<FakeFile>(script));
    ASSERT_EQ(request.Open("h", 80, "/", nullptr), Result::kOk);
    std::uint8_t buffer[64];
    EXPECT_EQ(request.Read(buffer, sizeof buffer), 4u);  // what arrived before the failure
    EXPECT_EQ(request.LastError(), 12002);
    EXPECT_EQ(request.Read(buffer, sizeof buffer), 0u);  // closed
  }
}

TEST(HttpSessionRequest, LengthFieldsThatAreNotNumbersAreRefused) {
  const struct {
    const char* field;
    Result result;
    bool hasLength;
    std::uint32_t length;
  } cases[] = {
      {"10", Result::kOk, true, 10},         {" 4294967295 ", Result::kOk, true, 4294967295u},
      {"", Result::kOk, false, 0},           {"4294967296", Result::kNotHttp, false, 0},
      {"12abc", Result::kNotHttp, false, 0}, {"-1", Result::kNotHttp, false, 0},
  };
  for (const auto& c : cases) {
    Script script;
    script.length = c.field;
    platform::HttpSessionRequest request(std::make_unique<FakeFile>(script));
    EXPECT_EQ(request.Open("h", 80, "/", nullptr), c.result) << c.field;
    EXPECT_EQ(request.HasContentLength(), c.hasLength) << c.field;
    if (c.hasLength) EXPECT_EQ(request.ContentLength(), c.length) << c.field;
  }
}

TEST(HttpSessionRequest, AnAbortEndsTheReadBetweenPieces) {
  Script script;
  std::atomic<bool> abort{false};
  platform::HttpSessionRequest request(std::make_unique<FakeFile>(script));
  ASSERT_EQ(request.Open("h", 80, "/", &abort), Result::kOk);
  abort.store(true);
  std::uint8_t buffer[64];
  EXPECT_EQ(request.Read(buffer, sizeof buffer), 0u);
  EXPECT_EQ(script.reads, 0);
  EXPECT_EQ(request.Open("h", 80, "/", &abort), Result::kConnectionFailed);
}
