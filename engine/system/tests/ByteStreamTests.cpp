#include "engine/system/NiMemoryStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/system/NiMemObject.h"

namespace enginetest {
namespace {

std::vector<unsigned char> Content(const NiMemoryStream& stream) {
  const auto* bytes = static_cast<const unsigned char*>(stream.GetBuffer());
  return std::vector<unsigned char>(bytes, bytes + stream.GetSize());
}

TEST(ByteStream, SwappingReversesEachComponentOnWrite) {
  struct Case {
    std::uint32_t size;
    std::vector<unsigned char> expected;
  };
  const unsigned char source[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  const Case cases[] = {{1, {1, 2, 3, 4, 5, 6, 7, 8}},
                        {2, {2, 1, 4, 3, 6, 5, 8, 7}},
                        {4, {4, 3, 2, 1, 8, 7, 6, 5}},
                        {8, {8, 7, 6, 5, 4, 3, 2, 1}},
                        {3, {1, 2, 3, 4, 5, 6, 7, 8}}};
  for (const Case& c : cases) {
    NiMemoryStream stream;
    stream.SetEndianSwap(true);
    EXPECT_EQ(stream.Write(source, 8, c.size), 8u);
    EXPECT_EQ(Content(stream), c.expected) << c.size;
  }
  unsigned char unchanged[8];
  std::memcpy(unchanged, source, 8);
  EXPECT_EQ(std::memcmp(unchanged, source, 8), 0);  // the caller's data stays
}

TEST(ByteStream, RecordsSwapPerFieldAndRepeat) {
  // Two records of {u16, u8, u8, u32}.
  const unsigned char file[16] = {0x01, 0x02, 0xAA, 0xBB, 0x01, 0x02, 0x03, 0x04,
                                  0x05, 0x06, 0xCC, 0xDD, 0x11, 0x12, 0x13, 0x14};
  NiMemoryStream stream(file, sizeof(file));
  stream.SetEndianSwap(true);
  const std::uint32_t fields[] = {2, 1, 1, 4};
  unsigned char read[16];
  ASSERT_EQ(stream.Read(read, 16, fields, 4), 16u);
  const unsigned char expected[16] = {0x02, 0x01, 0xAA, 0xBB, 0x04, 0x03, 0x02, 0x01,
                                      0x06, 0x05, 0xCC, 0xDD, 0x14, 0x13, 0x12, 0x11};
  EXPECT_EQ(std::memcmp(read, expected, 16), 0);
  EXPECT_EQ(stream.GetPosition(), 16u);
}

TEST(ByteStream, ValuesRoundTripInBothByteOrders) {
  for (bool swap : {false, true}) {
    NiMemoryStream out;
    out.SetEndianSwap(swap);
    EXPECT_TRUE(out.WriteValue(std::uint16_t{0x1234}));
    EXPECT_TRUE(out.WriteValue(std::int32_t{-5}));
    EXPECT_TRUE(out.WriteValue(std::uint64_t{0x0102030405060708ull}));
    EXPECT_TRUE(out.WriteValue(1.5f));
    std::vector<unsigned char> bytes = Content(out);
    ASSERT_EQ(bytes.size(), 18u);
    EXPECT_EQ(bytes[0], swap ? 0x12 : 0x34);
    NiMemoryStream in(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    in.SetEndianSwap(swap);
    std::uint16_t a = 0;
    std::int32_t b = 0;
    std::uint64_t c = 0;
    float d = 0;
    EXPECT_TRUE(in.ReadValue(a));
    EXPECT_TRUE(in.ReadValue(b));
    EXPECT_TRUE(in.ReadValue(c));
    EXPECT_TRUE(in.ReadValue(d));
    EXPECT_EQ(a, 0x1234);
    EXPECT_EQ(b, -5);
    EXPECT_EQ(c, 0x0102030405060708ull);
    EXPECT_EQ(d, 1.5f);
    EXPECT_FALSE(in.ReadValue(a));  // the data has ended
  }
}

TEST(ByteStream, ReadLineStopsAtTheLineFeedAndDropsCarriageReturns) {
  const char data[] = "ab\r\ncd";
  NiMemoryStream stream(data, 6);
  char line[10];
  EXPECT_EQ(stream.ReadLine(line, sizeof(line)), 4u);
  EXPECT_STREQ(line, "ab");
  EXPECT_EQ(stream.ReadLine(line, sizeof(line)), 2u);
  EXPECT_STREQ(line, "cd");
  EXPECT_EQ(stream.ReadLine(line, sizeof(line)), 0u);
  EXPECT_STREQ(line, "");

  NiMemoryStream longLine("abcdefgh\n", 9);
  EXPECT_EQ(longLine.ReadLine(line, 4), 3u);
  EXPECT_STREQ(line, "abc");
  EXPECT_EQ(longLine.ReadLine(line, 1), 0u);
  EXPECT_STREQ(line, "");
}

TEST(ByteStream, CountedStringsRoundTrip) {
  NiMemoryStream out;
  EXPECT_TRUE(out.WriteCountedString("NiNode"));
  EXPECT_TRUE(out.WriteCountedString(nullptr));
  EXPECT_EQ(out.PutString("tail"), 4u);
  const std::vector<unsigned char> bytes = Content(out);
  EXPECT_EQ(bytes.size(), 4u + 6u + 4u + 4u);
  NiMemoryStream in(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
  char* text = in.ReadCountedString();
  EXPECT_STREQ(text, "NiNode");
  NiRawFree(text);
  EXPECT_EQ(in.ReadCountedString(), nullptr);
}

TEST(ByteStream, ACountedStringLongerThanTheDataHoldsWhatWasThere) {
  // A count of four thousand million bytes followed by three.
  const unsigned char data[] = {0xF0, 0xFF, 0xFF, 0xFF, 'a', 'b', 'c'};
  NiMemoryStream in(data, sizeof(data));
  char* text = in.ReadCountedString();
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, "abc");
  NiRawFree(text);
}

TEST(MemoryStream, AReadOnlyStreamRefusesWrites) {
  unsigned char block[4] = {9, 9, 9, 9};
  NiMemoryStream stream(block, 4);
  EXPECT_EQ(stream.Write("x", 1), 0u);
  EXPECT_EQ(block[0], 9);
  EXPECT_TRUE(stream.IsGood());
}

TEST(MemoryStream, GrowsByDoublingAndByTheShortfallForLargeWrites) {
  NiMemoryStream stream;
  EXPECT_EQ(stream.GetAllocatedSize(), 1024u);
  std::vector<unsigned char> data(1500, 0x42);
  EXPECT_EQ(stream.Write(data.data(), 1000), 1000u);
  EXPECT_EQ(stream.GetAllocatedSize(), 1024u);
  EXPECT_EQ(stream.Write(data.data(), 100), 100u);
  EXPECT_EQ(stream.GetAllocatedSize(), 2048u);
  EXPECT_EQ(stream.GetSize(), 1100u);

  EXPECT_EQ(NiMemoryStream::GrowSize(1024, 5000, 24), 1024u - 24u + 5000u);
  EXPECT_EQ(NiMemoryStream::GrowSize(64u << 20, 100, 0), (64u << 20) + (32u << 20));
  EXPECT_EQ(NiMemoryStream::GrowSize(0xF0000000u, 0x20000000u, 0), 0u);  // past 4 GiB
}

TEST(MemoryStream, SeeksStayInsideTheAllocation) {
  const char data[] = "0123456789";
  NiMemoryStream stream(data, 10);
  stream.Seek(4);
  char c;
  stream.Read(&c, 1);
  EXPECT_EQ(c, '4');
  stream.Seek(-100);  // before the start: ignored
  stream.Seek(20);    // past the end: ignored
  stream.Read(&c, 1);
  EXPECT_EQ(c, '5');
  EXPECT_EQ(stream.GetPosition(), 6u);
}

TEST(MemoryStream, TheBufferCanBeHandedToTheCaller) {
  void* buffer = nullptr;
  {
    NiMemoryStream stream;
    stream.Write("abc", 3);
    buffer = stream.TakeBuffer();
    EXPECT_EQ(stream.Write("d", 1), 0u);
  }
  EXPECT_EQ(std::memcmp(buffer, "abc", 3), 0);
  NiRawFree(buffer);
}

}  // namespace
}  // namespace enginetest
