#include "engine/system/NiFixedString.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "engine/system/NiFixedStringTable.h"

namespace enginetest {
namespace {

std::uint32_t ReferenceHash(const std::string& text) {
  std::uint32_t hash = 0;
  for (char c : text) hash = hash * 33 + static_cast<std::uint32_t>(static_cast<signed char>(c));
  return hash;
}

TEST(FixedString, EqualTextsShareOneStringCountedByTheirHandles) {
  NiFixedString a("Scene Root");
  NiFixedString b("Scene Root");
  std::string text = "Scene Root";
  EXPECT_NE(a.GetText(), text.c_str());
  EXPECT_EQ(a.GetText(), b.GetText());
  EXPECT_TRUE(a == b);
  EXPECT_EQ(NiFixedString::GetRefCount(a), 3);  // two handles and the table
  NiFixedString c = a;
  EXPECT_EQ(NiFixedString::GetRefCount(a), 4);
  EXPECT_EQ(a.GetLength(), 10u);
  EXPECT_TRUE(a.Equals("Scene Root"));
  EXPECT_TRUE(a.EqualsNoCase("scene ROOT"));
  EXPECT_FALSE(a.Equals("Scene"));
}

TEST(FixedString, ReleasingEveryHandleRemovesTheString) {
  NiFixedStringTable* table = NiFixedStringTable::Get();
  ASSERT_NE(table, nullptr);
  const std::uint32_t before = table->GetStringCount();
  {
    NiFixedString a("Transient Name");
    NiFixedString b(a);
    EXPECT_EQ(table->GetStringCount(), before + 1);
    EXPECT_EQ(table->Lookup("Transient Name", 14), a.GetText());
  }
  EXPECT_EQ(table->GetStringCount(), before);
  EXPECT_EQ(table->Lookup("Transient Name", 14), nullptr);
  NiFixedString again("Transient Name");
  EXPECT_EQ(NiFixedString::GetRefCount(again), 2);
}

TEST(FixedString, NullAndEmptyAreDifferent) {
  NiFixedString none;
  NiFixedString alsoNone(nullptr);
  NiFixedString empty("");
  EXPECT_FALSE(none.Exists());
  EXPECT_EQ(alsoNone.GetText(), nullptr);
  EXPECT_TRUE(empty.Exists());
  EXPECT_EQ(empty.GetLength(), 0u);
  EXPECT_STREQ(empty, "");
  EXPECT_FALSE(none == empty);
  EXPECT_TRUE(none.Equals(nullptr));
  EXPECT_FALSE(empty.Equals(nullptr));
  NiFixedString::Release(nullptr);  // nothing happens
}

TEST(FixedString, TextsDifferingInCaseAreDifferentStrings) {
  NiFixedString lower("ninode");
  NiFixedString upper("NiNode");
  EXPECT_FALSE(lower == upper);
}

TEST(FixedString, AssignmentTakesTheNewStringBeforeReleasingTheOld) {
  NiFixedString name("Only Holder");
  name = name;
  EXPECT_STREQ(name, "Only Holder");
  name = name.GetText();  // the text of the string being replaced
  EXPECT_STREQ(name, "Only Holder");
  EXPECT_EQ(NiFixedString::GetRefCount(name), 2);
  name = "Other";
  EXPECT_STREQ(name, "Other");
  name = nullptr;
  EXPECT_FALSE(name.Exists());
}

TEST(FixedString, TheHashIsTheByteByByteOneOverSignedBytes) {
  const std::string texts[] = {"",
                               "a",
                               "ab",
                               "abc",
                               "abcd",
                               "abcde",
                               "NiTriShapeData",
                               "\xC3\xA9t\xC3\xA9",
                               "\x80\xFF\x7F long text beyond four bytes"};
  for (const std::string& text : texts) {
    std::uint32_t length = 0;
    EXPECT_EQ(NiFixedStringTable::Hash(text.c_str(), length), ReferenceHash(text)) << text;
    EXPECT_EQ(length, text.size());
  }
}

TEST(FixedString, TextsSharingABucketAreBothFound) {
  // Find two short texts that fall into the same bucket.
  std::string first = "name0";
  const std::uint32_t bucket = ReferenceHash(first) % NiFixedStringTable::kBucketCount;
  std::string second;
  for (int i = 1; second.empty(); ++i) {
    std::string candidate = "name" + std::to_string(i);
    if (ReferenceHash(candidate) % NiFixedStringTable::kBucketCount == bucket) second = candidate;
  }
  NiFixedString a(first.c_str());
  NiFixedString b(second.c_str());
  EXPECT_NE(a.GetText(), b.GetText());
  EXPECT_EQ(NiFixedString(first.c_str()).GetText(), a.GetText());
  EXPECT_EQ(NiFixedString(second.c_str()).GetText(), b.GetText());
  EXPECT_STREQ(b, second.c_str());
}

TEST(FixedString, LongTextsKeepTheirFullLength) {
  std::string longText(70000, 'x');
  longText[69999] = 'y';
  NiFixedString a(longText.c_str());
  NiFixedString b(longText.c_str());
  std::string other(70000, 'x');
  NiFixedString c(other.c_str());
  EXPECT_EQ(a.GetText(), b.GetText());
  EXPECT_NE(a.GetText(), c.GetText());
  EXPECT_EQ(a.GetLength(), 70000u);
}

TEST(FixedString, ThreadsInternShareAndReleaseConsistently) {
  NiFixedStringTable* table = NiFixedStringTable::Get();
  const std::uint32_t before = table->GetStringCount();
  std::vector<std::string> texts;
  for (int i = 0; i < 64; ++i) texts.push_back("Shared Text " + std::to_string(i));
  std::atomic<bool> wrong{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < 5000; ++round) {
        const std::string& text = texts[(round * 7 + t) % texts.size()];
        NiFixedString a(text.c_str());
        NiFixedString b = a;
        const std::string own = "Own " + std::to_string(t) + " " + std::to_string(round % 16);
        NiFixedString mine(own.c_str());
        if (text != a.GetText() || a.GetText() != b.GetText() || own != mine.GetText()) {
          wrong = true;
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_FALSE(wrong);
  // Every handle is gone, so every string is gone.
  EXPECT_EQ(table->GetStringCount(), before);
}

TEST(FixedString, ThreadsAgreeOnOneStringPerText) {
  std::vector<const char*> seen(4, nullptr);
  std::vector<NiFixedString> holders(4);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      holders[t] = "Raced Text";
      seen[t] = holders[t].GetText();
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 1; t < 4; ++t) EXPECT_EQ(seen[t], seen[0]);
  EXPECT_EQ(NiFixedString::GetRefCount(seen[0]), 5);
}

}  // namespace
}  // namespace enginetest
