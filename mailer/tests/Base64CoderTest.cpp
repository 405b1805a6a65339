#include "mailer/Base64Coder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

std::string Encode(const std::string& bytes, unsigned flags) {
  return Base64Coder::Encode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), flags);
}

std::string EncodeLines(const std::string& bytes) {
  return Base64Coder::EncodeLines(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

using namespace std::string_view_literals;

struct Vector {
  std::string_view input;
  const char* padded;
  const char* unpadded;
};

// RFC 4648, section 10, plus bytes above 0x7F.
TEST(Base64Coder, StandardVectorsOnOneLine) {
  const Vector vectors[] = {
      {"", "", ""},
      {"f", "Zg==", "Zg"},
      {"fo", "Zm8=", "Zm8"},
      {"foo", "Zm9v", "Zm9v"},
      {"foob", "Zm9vYg==", "Zm9vYg"},
      {"fooba", "Zm9vYmE=", "Zm9vYmE"},
      {"foobar", "Zm9vYmFy", "Zm9vYmFy"},
      {"\xFF\xFE\xFD\x00\x80"sv, "//79AIA=", "//79AIA"},
  };
  for (const Vector& v : vectors) {
    const std::string input(v.input);
    SCOPED_TRACE(v.padded);
    EXPECT_EQ(Encode(input, Base64Coder::kNoLineBreaks), v.padded);
    EXPECT_EQ(Encode(input, Base64Coder::kNoLineBreaks | Base64Coder::kNoPadding), v.unpadded);
  }
}

TEST(Base64Coder, LoginLineOfALongNameStaysOnOneLine) {
  const std::string name(100, 'a');  // 136 characters, far beyond one 76-character line
  const std::string encoded = Encode(name, Base64Coder::kNoLineBreaks);
  EXPECT_EQ(encoded.size(), 136u);
  EXPECT_EQ(encoded.find('\r'), std::string::npos);
}

TEST(Base64Coder, LineBreaksSeparateFullLinesAndSetOffTheLastShortGroup) {
  const std::string full(57, 'M');  // exactly 19 groups
  const std::string encodedFull = Encode(full, 0);
  EXPECT_EQ(encodedFull.size(), 76u);
  EXPECT_EQ(encodedFull.find("\r\n"), std::string::npos) << "no CR LF after the last full line";

  const std::string twoLines = Encode(full + full, 0);
  EXPECT_EQ(twoLines.size(), 76u + 2u + 76u);
  EXPECT_EQ(twoLines.substr(76, 2), "\r\n");

  const std::string withTail = Encode(full + "M", 0);
  EXPECT_EQ(withTail, encodedFull + "\r\nTQ==");
}

TEST(Base64Coder, AttachmentLinesAlwaysEndInALineEnd) {
  struct Case {
    std::size_t size;
    std::size_t lines;          // CR LF count
    std::size_t lastLineChars;  // characters after the last-but-one CR LF
  };
  const Case cases[] = {
      {0, 1, 0},    // a single line end
      {1, 1, 4},    // "xx==" and its line end
      {56, 1, 76},  // 18 groups and a two-byte group fill one line
      {57, 2, 0},   // one full line, its line end and an empty line
      {58, 2, 4},   // a full line, then the short group on the next
      {114, 3, 0},  // two full lines and an empty one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const std::string encoded = EncodeLines(std::string(c.size, 'x'));
    std::size_t count = 0;
    for (std::size_t at = encoded.find("\r\n"); at != std::string::npos; at = encoded.find("\r\n", at + 2)) {
      ++count;
    }
    EXPECT_EQ(count, c.lines);
    ASSERT_GE(encoded.size(), 2u);
    EXPECT_EQ(encoded.substr(encoded.size() - 2), "\r\n");
    const std::string body = encoded.substr(0, encoded.size() - 2);
    const std::size_t lastBreak = body.rfind("\r\n");
    const std::size_t lastLine = lastBreak == std::string::npos ? body.size() : body.size() - lastBreak - 2;
    EXPECT_EQ(lastLine, c.lastLineChars);
  }
  EXPECT_EQ(EncodeLines("foob"), "Zm9vYg==\r\n");
}

}  // namespace
