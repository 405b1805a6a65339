#include "net/cltMsg.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(cltMsg, FramesNumberLengthAndPayload) {
  const std::uint8_t payload[] = {0x10, 0x20, 0x30};
  const cltMsg message(0x1234, 3, payload);
  ASSERT_TRUE(message.IsValid());
  EXPECT_EQ(message.Length(), 8);
  EXPECT_EQ(message.Number(), 0x1234);
  const std::uint8_t* bytes = message.Data();
  EXPECT_EQ(bytes[0], 8);
  EXPECT_EQ(bytes[1], 0);
  EXPECT_EQ(bytes[3], 0x34);
  EXPECT_EQ(bytes[4], 0x12);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes + 5, bytes + 8), std::vector<std::uint8_t>({0x10, 0x20, 0x30}));
}

TEST(cltMsg, LargestPayloadIsAccepted) {
  std::vector<std::uint8_t> payload(19999);
  for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<std::uint8_t>(i * 7);
  const cltMsg message(77, 19999, payload.data());
  ASSERT_TRUE(message.IsValid());
  EXPECT_EQ(message.Length(), 20004);
  EXPECT_EQ(message.Data()[5 + 19998], payload[19998]);
}

TEST(cltMsg, NullPayloadSetsLengthWithoutCopying) {
  const cltMsg message(9, 12, nullptr);
  ASSERT_TRUE(message.IsValid());
  EXPECT_EQ(message.Length(), 17);
  EXPECT_EQ(message.Number(), 9);
}

TEST(cltMsg, InitWithIntWritesTheValueLittleEndian) {
  struct Case {
    std::int32_t value;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {-1, {0xFF, 0xFF, 0xFF, 0xFF}},
      {0x01020304, {0x04, 0x03, 0x02, 0x01}},
      {0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    cltMsg message;
    EXPECT_FALSE(message.IsValid());
    message.InitWithInt(338, c.value);
    ASSERT_TRUE(message.IsValid());
    EXPECT_EQ(message.Length(), 9);
    EXPECT_EQ(message.Number(), 338);
    EXPECT_EQ(std::vector<std::uint8_t>(message.Data() + 5, message.Data() + 9), c.bytes) << c.value;
  }
}

}  // namespace
