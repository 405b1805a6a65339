#include <gtest/gtest.h>

#include <string>

#include "launcher/patch/NHttpDownloader.h"
#include "launcher/patch/NHttpResponseHeader.h"
#include "launcher/patch/NHttpUrl.h"
#include "launcher/patch/tests/PatchTestSupport.h"
#include "launcher/patch/tests/TestHttpServer.h"
#include "platform/Text.h"

using patchtest::W;

TEST(NHttpResponseHeader, ReadsStatusAndLength) {
  struct Case {
    std::string bytes;
    NHttpResponseHeader::Result result;
    int status;
    bool hasLength;
    std::uint32_t length;
  } cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 12\r\n\r\nbody", NHttpResponseHeader::Result::kComplete, 200, true,
       12},
      {"HTTP/1.0 404 Not Found\ncontent-length:0\n\n", NHttpResponseHeader::Result::kComplete, 404, true, 0},
      {"HTTP/1.1 200 OK\r\nContent-Length: 4294967295\r\n\r\n", NHttpResponseHeader::Result::kComplete, 200,
       true, 4294967295u},
      {"HTTP/1.1 200 OK\r\nServer: x\r\n\r\n", NHttpResponseHeader::Result::kComplete, 200, false, 0},
      {"HTTP/1.1 200 OK\r\nContent-Len", NHttpResponseHeader::Result::kNeedMore, 0, false, 0},
      {"HTTP/1.1 200 OK\r\nContent-Length: 4294967296\r\n\r\n", NHttpResponseHeader::Result::kMalformed, 0,
       false, 0},
      {"HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", NHttpResponseHeader::Result::kMalformed, 0, false, 0},
      {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n",
       NHttpResponseHeader::Result::kMalformed, 0, false, 0},
      {"HTTP/2 200 OK\r\n\r\n", NHttpResponseHeader::Result::kMalformed, 0, false, 0},
      {"SSH-2.0-OpenSSH\r\n\r\n", NHttpResponseHeader::Result::kMalformed, 0, false, 0},
      {"HTTP/1.1 200 OK\r\nNo colon here\r\n\r\n", NHttpResponseHeader::Result::kMalformed, 0, false, 0},
  };
  for (const Case& c : cases) {
    NHttpResponseHeader header;
    const auto result = header.Parse(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size());
    EXPECT_EQ(result, c.result) << c.bytes;
    if (result != NHttpResponseHeader::Result::kComplete) continue;
    EXPECT_EQ(header.StatusCode(), c.status) << c.bytes;
    EXPECT_EQ(header.HasContentLength(), c.hasLength) << c.bytes;
    EXPECT_EQ(header.ContentLength(), c.length) << c.bytes;
  }
  std::string huge = "HTTP/1.1 200 OK\r\nX: " + std::string(70000, 'a');
  NHttpResponseHeader header;
  EXPECT_EQ(header.Parse(reinterpret_cast<const std::uint8_t*>(huge.data()), huge.size()),
            NHttpResponseHeader::Result::kMalformed);
}

TEST(NHttpUrl, SplitsAndEscapes) {
  NHttpUrl url;
  ASSERT_TRUE(url.Parse(u"http://patch.example.com:8080/Live/NPatch/12/Data\\My File.npz"));
  EXPECT_EQ(url.host, "patch.example.com");
  EXPECT_EQ(url.port, 8080);
  EXPECT_EQ(url.path, "/Live/NPatch/12/Data/My%20File.npz");
  EXPECT_EQ(url.HostHeader(), "patch.example.com:8080");
  ASSERT_TRUE(url.Parse(u"HTTP://host"));
  EXPECT_EQ(url.path, "/");
  EXPECT_EQ(url.port, 80);
  EXPECT_FALSE(url.Parse(u"https://host/x"));
  EXPECT_FALSE(url.Parse(u"http:///x"));
  EXPECT_FALSE(url.Parse(u"http://host:99999/x"));
  EXPECT_FALSE(url.Parse(u"http://user@host/x"));
}

TEST(NHttpDownloader, FormatsSizes) {
  struct Case {
    std::uint64_t value;
    const char* text;
  } cases[] = {
      {0, "  0Bytes"},      {999, " 999Bytes"},        {1000, "  1.0KB"},       {1023999, " 1000.0KB"},
      {1024000, "  1.0MB"}, {1048575999, " 1000.0MB"}, {1048576000, "  1.0GB"}, {5368709120ull, "  5.0GB"},
  };
  for (const Case& c : cases) {
    char16_t out[20];
    NHttpDownloader::FormatSize(20, out, c.value);
    EXPECT_EQ(platform::Utf16ToUtf8(out), c.text) << c.value;
  }
  char16_t small[10];
  NHttpDownloader::FormatSize(10, small, 1023999);
  EXPECT_EQ(platform::Utf16ToUtf8(small), " 1000.0KB");
}

// Each case runs over the launcher's own HTTP client and, where the system
// has one, over the system's HTTP service (WinINet under Wine).
class NHttpDownloaderTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    NHttpDownloader::UseSystemHttp(GetParam());
    if (GetParam() && !NHttpDownloader::UsesSystemHttp()) GTEST_SKIP() << "no system HTTP service here";
    ASSERT_TRUE(server.Start());
  }
  void TearDown() override { NHttpDownloader::UseSystemHttp(false); }
  std::u16string Url(const std::string& path) { return W(server.BaseUrl() + path); }
  patchtest::TestHttpServer server;
  patchtest::ScratchFolder folder{"downloader"};
  NHttpDownloader downloader;
};

TEST_P(NHttpDownloaderTest, FetchesAFileInSteps) {
  const std::string body(3 * 1048576 + 17, 'q');
  server.SetBody("/big.bin", body);
  ASSERT_TRUE(downloader.Start(Url("/big.bin"), W(folder / "big.bin")));
  EXPECT_EQ(downloader.ContentLength(), body.size());
  std::uint64_t total = 0;
  while (std::uint32_t n = downloader.ReadStep()) {
    EXPECT_LE(n, NHttpDownloader::kBlockSize);
    total += n;
  }
  EXPECT_EQ(total, body.size());
  EXPECT_TRUE(downloader.IsComplete());
  std::size_t length = 0;
  const std::uint8_t* back = downloader.ReadBack(&length);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(back), length), body);
  downloader.Close();
  EXPECT_EQ(patchtest::ReadFile(folder / "big.bin"), body);
}

TEST_P(NHttpDownloaderTest, RefusesWhatIsNotAWholeFile) {
  patchtest::Route noLength;
  noLength.body = "abc";
  noLength.noLength = true;
  server.SetRoute("/nolength", noLength);
  EXPECT_FALSE(downloader.Start(Url("/missing"), W(folder / "missing")));
  EXPECT_EQ(server.Requests("/missing"), 1);  // no further attempt after a 404
  EXPECT_EQ(downloader.LastStatus(), 404);
  EXPECT_FALSE(patchtest::Exists(folder / "missing"));
  EXPECT_FALSE(downloader.Start(Url("/nolength"), W(folder / "nolength")));
}

TEST_P(NHttpDownloaderTest, ACutBodyIsNotComplete) {
  patchtest::Route cut;
  cut.body = std::string(5000, 'z');
  cut.cutAt = 1200;
  server.SetRoute("/cut", cut);
  ASSERT_TRUE(downloader.Start(Url("/cut"), W(folder / "cut")));
  while (downloader.ReadStep() != 0) {
  }
  EXPECT_EQ(downloader.Received(), 1200u);
  EXPECT_FALSE(downloader.IsComplete());
}

TEST_P(NHttpDownloaderTest, EmptyFileAndRetriedConnections) {
  server.SetBody("/empty", "");
  ASSERT_TRUE(downloader.Start(Url("/empty"), W(folder / "empty")));
  EXPECT_EQ(downloader.ReadStep(), 0u);
  EXPECT_TRUE(downloader.IsComplete());
  EXPECT_EQ(downloader.Received(), 0u);

  patchtest::Route flaky;
  flaky.body = "finally";
  flaky.dropFirst = 4;
  server.SetRoute("/flaky", flaky);
  ASSERT_TRUE(downloader.Start(Url("/flaky"), W(folder / "flaky")))
      << "status " << downloader.LastStatus() << ", error " << downloader.LastError() << ", requests "
      << server.Requests("/flaky");
  while (downloader.ReadStep() != 0) {
  }
  downloader.Close();
  EXPECT_EQ(server.Requests("/flaky"), 5);
  EXPECT_EQ(patchtest::ReadFile(folder / "flaky"), "finally");

  flaky.dropFirst = 5;
  server.SetRoute("/gone", flaky);
  EXPECT_FALSE(downloader.Start(Url("/gone"), W(folder / "gone")));
  EXPECT_EQ(server.Requests("/gone"), 5);
}

INSTANTIATE_TEST_SUITE_P(Backends, NHttpDownloaderTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("SystemHttp") : std::string("OwnClient");
                         });
