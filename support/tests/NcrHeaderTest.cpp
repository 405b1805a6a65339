#include "support/NcrHeader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<std::uint8_t> Header(const char* signature, std::uint16_t v1, std::uint16_t v2,
                                 std::uint32_t body, std::uint8_t p, std::size_t bodyBytes) {
  std::vector<std::uint8_t> h(24 + bodyBytes, 0);
  std::memcpy(h.data(), signature, 3);
  h[4] = static_cast<std::uint8_t>(v1);
  h[5] = static_cast<std::uint8_t>(v1 >> 8);
  h[6] = static_cast<std::uint8_t>(v2);
  h[7] = static_cast<std::uint8_t>(v2 >> 8);
  for (int i = 0; i < 4; ++i) h[8 + i] = static_cast<std::uint8_t>(body >> (8 * i));
  h[12] = p;
  h[13] = 0x77;  // only the lowest byte of the parameter counts
  return h;
}

TEST(NcrHeaderTest, RecognisesOnlyAValidHeaderWhoseBodyFits) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    bool valid;
  };
  const Case cases[] = {
      {"valid, body fills the rest", Header("NCR", 1, 1, 10, 5, 10), true},
      {"valid, body shorter than the rest", Header("NCR", 1, 1, 4, 5, 10), true},
      {"empty body", Header("NCR", 1, 1, 0, 5, 0), true},
      {"body longer than the file", Header("NCR", 1, 1, 11, 5, 10), false},
      {"wrong signature", Header("NCX", 1, 1, 4, 5, 10), false},
      {"first version word 2", Header("NCR", 2, 1, 4, 5, 10), false},
      {"second version word 0", Header("NCR", 1, 0, 4, 5, 10), false},
      {"shorter than a header", std::vector<std::uint8_t>{'N', 'C', 'R', 0, 1, 0, 1, 0}, false},
  };
  for (const Case& c : cases) {
    NcrHeader h;
    EXPECT_EQ(NcrHeader::Test(c.bytes.data(), c.bytes.size(), &h), c.valid) << c.what;
    if (c.valid) {
      EXPECT_EQ(h.parameter, 5) << c.what;
    }
  }
}

TEST(NcrHeaderTest, DecodesAHandWorkedBody) {
  // "AB" with parameter 1 is stored as 03 43: the last byte is 'B' ^ 1 and
  // the first ('A' ^ 0x43) + 1.
  const std::uint8_t stored[] = {0x03, 0x43};
  std::uint8_t plain[2];
  NcrDecode(stored, plain, 2, 1);
  EXPECT_EQ(plain[0], 'A');
  EXPECT_EQ(plain[1], 'B');
  std::uint8_t encoded[2];
  const std::uint8_t text[] = {'A', 'B'};
  NcrEncode(text, encoded, 2, 1);
  EXPECT_EQ(encoded[0], 0x03);
  EXPECT_EQ(encoded[1], 0x43);
}

TEST(NcrHeaderTest, EncodeAndDecodeRoundTripForEveryParameter) {
  std::vector<std::uint8_t> body(257);
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<std::uint8_t>(i * 37 + 11);
  for (int p = 0; p < 256; ++p) {
    const std::vector<std::uint8_t> file =
        NcrEncodeFile(body.data(), body.size(), static_cast<std::uint8_t>(p));
    NcrHeader h;
    ASSERT_TRUE(NcrHeader::Test(file.data(), file.size(), &h));
    ASSERT_EQ(h.bodyLength, body.size());
    // The copy form decodes into the start of the same buffer, as the readers do.
    std::vector<std::uint8_t> work(file);
    NcrDecode(work.data() + NcrHeader::kSize, work.data(), h.bodyLength, h.parameter);
    ASSERT_EQ(std::vector<std::uint8_t>(work.begin(), work.begin() + 257), body) << "parameter " << p;
    std::vector<std::uint8_t> inPlace(file.begin() + NcrHeader::kSize, file.end());
    NcrDecodeInPlace(inPlace.data(), inPlace.size(), h.parameter);
    ASSERT_EQ(inPlace, body) << "parameter " << p;
  }
}

TEST(NcrHeaderTest, TransformIsLocalSoABodyCanBeDecodedInPieces) {
  // The key=value reader decodes the byte-order mark and the text after it
  // separately; each piece decodes the same as the whole, bar its last byte.
  const std::uint8_t text[] = {0xFF, 0xFE, 'k', 0, '=', 0, '1', 0};
  std::uint8_t stored[sizeof(text)];
  NcrEncode(text, stored, sizeof(text), 0xA5);
  std::uint8_t rest[6];
  std::memcpy(rest, stored + 2, 6);
  NcrDecodeInPlace(rest, 6, 0xA5);
  EXPECT_EQ(0, std::memcmp(rest, text + 2, 6));
}

}  // namespace
