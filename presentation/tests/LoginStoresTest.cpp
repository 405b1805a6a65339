// The world list buffer of the login road and the password digest.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/LittleEndian.h"
#include "presentation/login/PasswordDigest.h"
#include "presentation/login/cltWorldListBuffer.h"

namespace {

// A world-list payload of `count` announced records, `present` of them
// present, each record's id being its position.
std::vector<std::uint8_t> WorldList(std::size_t count, std::size_t present) {
  std::vector<std::uint8_t> bytes(2 + present * cltWorldListBuffer::kRecordSize, 0);
  platform::le::WriteU16(bytes.data(), static_cast<std::uint16_t>(count));
  for (std::size_t i = 0; i < present; ++i) {
    platform::le::WriteI32(
        bytes.data() + 2 + i * cltWorldListBuffer::kRecordSize + cltWorldListBuffer::kWorldIdOffset,
        static_cast<std::int32_t>(i + 1));
  }
  return bytes;
}

std::int32_t IdOf(const cltWorldListBuffer::Record& r) {
  return platform::le::ReadI32(r.data() + cltWorldListBuffer::kWorldIdOffset);
}

std::string Hex(const std::u16string& text) { return std::string(text.begin(), text.end()); }

std::string Md5Hex(const std::string& text) {
  Md5Context context;
  Md5Begin(context);
  Md5Append(context, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  std::uint8_t digest[16];
  Md5Finish(context, digest);
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (std::uint8_t b : digest) {
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 15]);
  }
  return out;
}

}  // namespace

TEST(cltWorldListBuffer, StoresTheRecordsInMessageOrderAndReadsByPosition) {
  cltWorldListBuffer buffer;
  const auto bytes = WorldList(3, 3);
  ASSERT_TRUE(buffer.SetFromMessage(bytes.data(), bytes.size()));
  EXPECT_EQ(buffer.Count(), 3u);
  cltWorldListBuffer::Record r{};
  for (std::size_t p : {0u, 4u}) EXPECT_FALSE(buffer.GetRecord(p, r)) << p;
  for (std::size_t p = 1; p <= 3; ++p) {
    ASSERT_TRUE(buffer.GetRecord(p, r));
    EXPECT_EQ(IdOf(r), static_cast<std::int32_t>(p));
  }
  buffer.Clear();
  EXPECT_EQ(buffer.Count(), 0u);
  EXPECT_FALSE(buffer.GetRecord(1, r));
}

TEST(cltWorldListBuffer, KeepsTheFirstHundredOfALongerList) {
  cltWorldListBuffer buffer;
  const auto bytes = WorldList(101, 101);
  ASSERT_TRUE(buffer.SetFromMessage(bytes.data(), bytes.size()));
  EXPECT_EQ(buffer.Count(), 100u);
  cltWorldListBuffer::Record r{};
  ASSERT_TRUE(buffer.GetRecord(100, r));
  EXPECT_EQ(IdOf(r), 100);
  EXPECT_FALSE(buffer.GetRecord(101, r));
}

TEST(cltWorldListBuffer, RefusesAPayloadShorterThanItsRecords) {
  struct Case {
    std::size_t count;
    std::size_t present;
    std::size_t cut;  // bytes removed from the end
  };
  const Case cases[] = {{2, 1, 0}, {3, 3, 1}, {200, 99, 0}, {1, 0, 0}};
  for (const Case& c : cases) {
    cltWorldListBuffer buffer;
    const auto first = WorldList(1, 1);
    ASSERT_TRUE(buffer.SetFromMessage(first.data(), first.size()));
    const auto bytes = WorldList(c.count, c.present);
    EXPECT_FALSE(buffer.SetFromMessage(bytes.data(), bytes.size() - c.cut)) << c.count;
    EXPECT_EQ(buffer.Count(), 1u) << c.count;
  }
  cltWorldListBuffer buffer;
  const std::uint8_t one = 1;
  EXPECT_FALSE(buffer.SetFromMessage(&one, 1));
  EXPECT_FALSE(buffer.SetFromMessage(nullptr, 0));
}

TEST(cltWorldListBuffer, StatusItemsReplaceTheLastTwelveBytesByPosition) {
  cltWorldListBuffer buffer;
  const auto list = WorldList(3, 3);
  ASSERT_TRUE(buffer.SetFromMessage(list.data(), list.size()));
  // Two items for three worlds: the third keeps its status.
  std::vector<std::uint8_t> status(2 + 2 * 12, 0);
  platform::le::WriteU16(status.data(), 2);
  for (int i = 0; i < 2; ++i) platform::le::WriteI32(status.data() + 2 + 12 * i + 8, 70 + i);
  ASSERT_TRUE(buffer.UpdateStatus(status.data(), status.size()));
  cltWorldListBuffer::Record r{};
  for (std::size_t p = 1; p <= 3; ++p) {
    ASSERT_TRUE(buffer.GetRecord(p, r));
    EXPECT_EQ(platform::le::ReadI32(r.data() + 220), p <= 2 ? static_cast<std::int32_t>(69 + p) : 0);
    EXPECT_EQ(IdOf(r), static_cast<std::int32_t>(p));
  }
  // More items than worlds touch only the worlds in use; a short payload is refused.
  std::vector<std::uint8_t> many(2 + 300 * 12, 0xEE);
  platform::le::WriteU16(many.data(), 300);
  EXPECT_TRUE(buffer.UpdateStatus(many.data(), many.size()));
  EXPECT_EQ(buffer.Count(), 3u);
  EXPECT_FALSE(buffer.UpdateStatus(many.data(), many.size() - 1));
}

TEST(cltWorldListBuffer, ReadersAndWritersOnTwoThreadsSeeWholeLists) {
  cltWorldListBuffer buffer;
  const auto small = WorldList(1, 1);
  const auto large = WorldList(100, 100);
  std::thread writer([&] {
    for (int i = 0; i < 200; ++i) {
      const auto& b = (i % 2) != 0 ? small : large;
      buffer.SetFromMessage(b.data(), b.size());
    }
  });
  for (int i = 0; i < 200; ++i) {
    const std::size_t n = buffer.Count();
    EXPECT_TRUE(n == 0 || n == 1 || n == 100);
  }
  writer.join();
}

TEST(PasswordDigest, Md5GivesTheReferenceDigests) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, digest] : cases) EXPECT_EQ(Md5Hex(text), digest) << text;
}

TEST(PasswordDigest, PaddingAroundTheFiftySixByteEdge) {
  // 55 bytes fit one block with the padding, 56 need two; appending in
  // pieces gives the same digest as one append.
  for (std::size_t n : {55u, 56u, 63u, 64u, 65u, 119u, 120u}) {
    const std::string text(n, 'x');
    Md5Context whole;
    Md5Begin(whole);
    Md5Append(whole, reinterpret_cast<const std::uint8_t*>(text.data()), n);
    std::uint8_t a[16];
    Md5Finish(whole, a);
    Md5Context pieces;
    Md5Begin(pieces);
    for (std::size_t i = 0; i < n; i += 7) {
      Md5Append(pieces, reinterpret_cast<const std::uint8_t*>(text.data()) + i,
                std::min<std::size_t>(7, n - i));
    }
    std::uint8_t b[16];
    Md5Finish(pieces, b);
    EXPECT_EQ(std::string(a, a + 16), std::string(b, b + 16)) << n;
  }
  EXPECT_EQ(Md5Hex(std::string(55, 'x')), "04364420e25c512fd958a70738aa8f72");
  EXPECT_EQ(Md5Hex(std::string(56, 'x')), "668a72d5ba17f08e62dabcafad6db14b");
}

TEST(PasswordDigest, PasswordDigestCoversTheGivenLength) {
  EXPECT_EQ(Hex(MakePasswordDigest(u"abc", 3)), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Hex(MakePasswordDigest(u"", 0)), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Hex(MakePasswordDigest(u"abcdef", 3)), "900150983cd24fb0d6963f7d28e17f72");
  // The text is cut at 40 bytes.
  const std::u16string longer(60, u'q');
  EXPECT_EQ(MakePasswordDigest(longer, 60), MakePasswordDigest(std::u16string(40, u'q'), 40));
  const std::u16string d = MakePasswordDigest(u"p\u00e4ss", 4);
  ASSERT_EQ(d.size(), 32u);
  for (char16_t c : d) EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'));
}
