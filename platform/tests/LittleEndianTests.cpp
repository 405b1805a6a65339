#include "platform/LittleEndian.h"

#include <gtest/gtest.h>

#include <array>

namespace platform::le {
namespace {

// Known byte patterns, read back at an odd offset so nothing relies on
// alignment, and written again byte for byte.
TEST(LittleEndian, ReadsAndWritesKnownPatternsAtAnOddOffset) {
  const std::array<std::uint8_t, 9> bytes = {0xEE, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x88};
  const std::uint8_t* p = bytes.data() + 1;
  EXPECT_EQ(ReadU16(p), 0x0201u);
  EXPECT_EQ(ReadU32(p), 0x04030201u);
  EXPECT_EQ(ReadU64(p), 0x8807060504030201ull);
  EXPECT_EQ(ReadI64(p), static_cast<std::int64_t>(0x8807060504030201ull));

  std::array<std::uint8_t, 9> out{};
  out[0] = 0xEE;
  WriteU64(out.data() + 1, 0x8807060504030201ull);
  EXPECT_EQ(out, bytes);
  out.fill(0);
  WriteU32(out.data() + 1, 0x04030201u);
  WriteU16(out.data() + 5, 0x0605u);
  EXPECT_EQ((std::array<std::uint8_t, 7>{out[0], out[1], out[2], out[3], out[4], out[5], out[6]}),
            (std::array<std::uint8_t, 7>{0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06}));
  EXPECT_EQ(out[7], 0x00);  // nothing written past the field
}

TEST(LittleEndian, SignedValuesKeepTheirSignThroughARoundTrip) {
  std::array<std::uint8_t, 8> buffer{};
  for (const std::int16_t v :
       {std::int16_t{0}, std::int16_t{-1}, std::int16_t{-32768}, std::int16_t{32767}}) {
    WriteI16(buffer.data(), v);
    EXPECT_EQ(ReadI16(buffer.data()), v);
  }
  for (const std::int32_t v : {0, -1, -30, INT32_MIN, INT32_MAX}) {
    WriteI32(buffer.data(), v);
    EXPECT_EQ(ReadI32(buffer.data()), v);
  }
  WriteI32(buffer.data(), -2);
  EXPECT_EQ(buffer[0], 0xFE);
  EXPECT_EQ(buffer[3], 0xFF);
  for (const std::int64_t v : {std::int64_t{-1}, INT64_MIN, INT64_MAX, std::int64_t{1} << 40}) {
    WriteI64(buffer.data(), v);
    EXPECT_EQ(ReadI64(buffer.data()), v);
  }
}

static_assert(ReadU32(std::array<std::uint8_t, 4>{0x78, 0x56, 0x34, 0x12}.data()) == 0x12345678u);

}  // namespace
}  // namespace platform::le
