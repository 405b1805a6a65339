#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/NSerialBlockReader.h"
#include "net/NSerialBuffer.h"
#include "net/NSerialReader.h"
#include "net/NSerialTextPairRecord.h"
#include "net/NSerialWriter.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Written(const NSerialBuffer& buffer) {
  return Bytes(buffer.Data() + NSerialBuffer::kHeaderSize, buffer.Data() + buffer.Position());
}

// A record of the same kind that a newer writer extended with two values.
class ExtendedRecord : public NSerialTextPairRecord {
 public:
  int WriteFields(NSerialWriter& writer, NSerialBuffer& buffer) override {
    NSerialTextPairRecord::WriteFields(writer, buffer);
    writer.WriteU32(0xAAAAAAAA);
    writer.WriteText(u"later field");
    return 1;
  }
};

class OtherRecord : public NSerializable {
 public:
  OtherRecord() : NSerializable(77, 1, 2) {}
};

TEST(NSerialBuffer, StartsWithTheMagicAndGrowsKeepingItsBytes) {
  NSerialBuffer buffer;
  ASSERT_TRUE(buffer.IsValid());
  EXPECT_EQ(buffer.Capacity(), 4096u);
  EXPECT_EQ(buffer.Position(), 8u);
  EXPECT_EQ(Bytes(buffer.Data(), buffer.Data() + 4), Bytes({0x34, 0xCA, 0x1F, 0x00}));
  NSerialWriter writer(&buffer);
  for (std::uint32_t i = 0; i < 2000; ++i) writer.WriteU32(i);
  EXPECT_EQ(buffer.Capacity(), 8192u);
  EXPECT_EQ(buffer.PayloadSize(), 8000u);
  EXPECT_EQ(Bytes(buffer.Data(), buffer.Data() + 4), Bytes({0x34, 0xCA, 0x1F, 0x00}));
  buffer.Rewind();
  NSerialReader reader(&buffer);
  for (std::uint32_t i = 0; i < 2000; ++i) ASSERT_EQ(reader.ReadU32(), i);
  EXPECT_EQ(reader.ReadU32(), 0u);  // the end of the data
  EXPECT_EQ(buffer.Position(), 8008u);
}

TEST(NSerialCount, EncodesInOneTwoFourOrFiveBytes) {
  struct Case {
    std::uint32_t n;
    Bytes bytes;
  };
  const Case cases[] = {
      {0, {0x00}},
      {63, {0xFC}},
      {64, {0x01, 0x01}},
      {16383, {0xFD, 0xFF}},
      {16384, {0x02, 0x00, 0x01, 0x00}},
      {0x3FFFFFFF, {0xFE, 0xFF, 0xFF, 0xFF}},
      {0x40000000, {0x03, 0x00, 0x00, 0x00, 0x40}},
      {0xFFFFFFFF, {0x03, 0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const Case& c : cases) {
    NSerialBuffer buffer;
    NSerialWriter writer(&buffer);
    writer.WriteCount(c.n);
    EXPECT_EQ(Written(buffer), c.bytes) << c.n;
    buffer.Rewind();
    NSerialReader reader(&buffer);
    EXPECT_EQ(reader.ReadCount(), c.n);
    EXPECT_EQ(buffer.Position(), 8 + c.bytes.size());
  }
}

TEST(NSerialReader, ALongTextIsCutToTheCapacityButConsumedWhole) {
  NSerialBuffer buffer;
  NSerialWriter writer(&buffer);
  const std::u16string forty(40, u'x');
  writer.WriteText(forty.c_str());
  writer.WriteU32(0x12345678);
  writer.WriteText(u"short");
  writer.WriteText(nullptr);
  buffer.Rewind();
  NSerialReader reader(&buffer);
  char16_t text[32];
  std::fill(std::begin(text), std::end(text), u'#');
  EXPECT_EQ(reader.ReadTextInto(text, 32), 1);
  EXPECT_EQ(std::u16string(text), std::u16string(31, u'x'));
  EXPECT_EQ(reader.ReadU32(), 0x12345678u);
  // A capacity of 0 takes nothing and still moves past the text.
  char16_t untouched[2] = {u'a', u'b'};
  EXPECT_EQ(reader.ReadTextInto(untouched, 0), 1);
  EXPECT_EQ(untouched[0], u'a');
  EXPECT_EQ(std::u16string(reader.ReadText()), u"");
  EXPECT_EQ(reader.ReadText(), nullptr);  // nothing left
}

TEST(NSerialReader, NarrowTextsAndByteRunsAreBoundedByTheCaller) {
  // A text, a byte run of six bytes (01 02 03 04 00 00), then a count.
  NSerialBuffer plain;
  NSerialWriter w(&plain);
  w.WriteText(u"caf\u00e9 latte");
  w.WriteCount(6);
  w.WriteU32(0x04030201u);
  w.WriteCount(0);
  w.WriteCount(0);
  w.WriteCount(4);
  plain.Rewind();
  NSerialReader reader(&plain);
  char narrow[6];
  EXPECT_EQ(reader.ReadNarrowTextInto(narrow, sizeof narrow), 1);
  EXPECT_EQ(std::string(narrow), "caf\xE9 ");
  std::uint8_t bytes[3] = {0, 0, 0};
  EXPECT_EQ(reader.ReadBytes(bytes, 3), 3u);
  EXPECT_EQ(Bytes(bytes, bytes + 3), Bytes({1, 2, 3}));
  EXPECT_EQ(reader.ReadCount(), 4u);  // after all six bytes of the run
  EXPECT_EQ(reader.ReadCount(), 0u);
}

TEST(NSerialReader, ShortDataFailsSoftWithoutMoving) {
  NSerialBuffer source;
  NSerialWriter writer(&source);
  writer.WriteText(u"abcdef");
  // Cut the buffer inside the text: the count says 6 units (12 bytes), 5
  // bytes are there.
  const Bytes cut(source.Data(), source.Data() + 8 + 1 + 5);
  NSerialBuffer buffer;
  buffer.AttachForeign(cut.data(), static_cast<std::uint32_t>(cut.size()));
  ASSERT_TRUE(buffer.IsValid());
  NSerialReader reader(&buffer);
  char16_t text[8] = {u'z', 0};
  EXPECT_EQ(reader.ReadText(), nullptr);
  EXPECT_EQ(reader.ReadTextInto(text, 8), 0);
  EXPECT_EQ(text[0], u'z');
  EXPECT_EQ(reader.ReadBytes(text, 8), 0u);
  EXPECT_EQ(reader.ReadU64(), 0u);
  EXPECT_EQ(buffer.Position(), 8u);
  EXPECT_EQ(reader.ReadCount(), 6u);         // the count itself is there
  EXPECT_EQ(reader.ReadU32(), 0x00620061u);  // "ab"
  // A foreign buffer is never written.
  NSerialWriter refused(&buffer);
  refused.WriteU32(1);
  EXPECT_EQ(buffer.Position(), 13u);
  NSerialReader none(nullptr);
  EXPECT_EQ(none.ReadU32(), 0u);
  EXPECT_EQ(none.ReadText(), nullptr);
}

TEST(NSerializable, ARecordRoundTripsThroughItsBlock) {
  NSerialTextPairRecord record;
  record.SetFirstText(u"first text");
  record.SetSecondText(u"second");
  record.firstValue = -5;
  record.secondValue = 123456;
  NSerialBuffer buffer;
  ASSERT_EQ(record.Write(buffer), 1);
  const Bytes written = Written(buffer);
  // Tag 25458 * 65536 + 1 * 256 + 1, then the length of the fields.
  EXPECT_EQ(Bytes(written.begin(), written.begin() + 4), Bytes({0x01, 0x01, 0x72, 0x63}));
  const std::uint32_t length = written[4] | (written[5] << 8) | (written[6] << 16) | (written[7] << 24);
  EXPECT_EQ(length, written.size() - 8);
  buffer.Rewind();
  NSerialTextPairRecord copy;
  ASSERT_EQ(copy.Read(buffer), 1);
  EXPECT_EQ(std::u16string(copy.FirstText()), u"first text");
  EXPECT_EQ(std::u16string(copy.SecondText()), u"second");
  EXPECT_EQ(copy.firstValue, -5);
  EXPECT_EQ(copy.secondValue, 123456);

  NSerialTextPairRecord other;
  EXPECT_EQ(other.CopyFrom(record), 1);
  EXPECT_EQ(std::u16string(other.SecondText()), u"second");
  EXPECT_EQ(other.secondValue, 123456);
}

TEST(NSerializable, ABlockOfAnotherKindIsLeftWhereItIs) {
  NSerialBuffer buffer;
  NSerialTextPairRecord record;
  record.firstValue = 9;
  ASSERT_EQ(record.Write(buffer), 1);
  buffer.Rewind();
  OtherRecord other;
  EXPECT_EQ(other.Read(buffer), 0);
  EXPECT_EQ(buffer.Position(), 8u);
  NSerialTextPairRecord same;
  EXPECT_EQ(same.Read(buffer), 1);
  EXPECT_EQ(same.firstValue, 9);
}

TEST(NSerializable, FieldsTheReaderDoesNotKnowAreSkippedAtTheBlockEnd) {
  NSerialBuffer buffer;
  ExtendedRecord newer;
  newer.SetFirstText(u"a");
  newer.secondValue = 42;
  ASSERT_EQ(newer.Write(buffer), 1);
  NSerialWriter after(&buffer);
  after.WriteU32(0xBEEF);
  buffer.Rewind();
  NSerialTextPairRecord older;
  ASSERT_EQ(older.Read(buffer), 1);
  EXPECT_EQ(older.secondValue, 42);
  NSerialReader reader(&buffer);
  EXPECT_EQ(reader.ReadU32(), 0xBEEFu);
}

TEST(NSerializable, NoReadPassesTheBlockEnd) {
  // A block whose length says 4 holds a text that runs past it.
  NSerialBuffer buffer;
  NSerialWriter writer(&buffer);
  writer.WriteU32(NSerialTextPairRecord().Tag());
  writer.WriteU32(4);
  writer.WriteText(u"0123456789");
  buffer.Rewind();
  NSerialTextPairRecord record;
  record.SetFirstText(u"kept");
  EXPECT_EQ(record.Read(buffer), 0);
  EXPECT_EQ(std::u16string(record.FirstText()), u"kept");
  EXPECT_EQ(buffer.Position(), 8u + 8u + 4u);  // moved to the block's end
}

TEST(NSerializable, NestedRecordsGoInlineOrAsTheirOwnBlock) {
  NSerialBuffer buffer;
  NSerialWriter writer(&buffer);
  NSerialTextPairRecord inner;  // version byte 2 is 1: inline
  inner.firstValue = 7;
  inner.WriteNested(writer, buffer);
  const Bytes inline_ = Written(buffer);
  EXPECT_EQ(inline_[0], 0u);  // starts with the empty first text, no tag
  buffer.Rewind();
  NSerialReader reader(&buffer);
  NSerialTextPairRecord back;
  EXPECT_EQ(back.ReadNested(reader, buffer), 1);
  EXPECT_EQ(back.firstValue, 7);
}

}  // namespace
