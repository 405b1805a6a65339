// The DirectX version decisions: the file table, the provider's answer, the
// packed number and text, and the start-up's refusal below 9.0.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "launcher/app/DirectXVersion.h"

namespace {

struct V {
  std::uint32_t a, b, c, d;
};

class FakeProbe : public DirectXProbe {
 public:
  bool hasSystemDirectory = true;
  std::map<std::u16string, V> files;  // by file name below the system folder
  bool providerAnswers = false;
  std::uint32_t major = 0, minor = 0;
  char16_t letter = u' ';
  mutable int versionReads = 0;

  bool SystemDirectory(std::u16string& folder) const override {
    if (!hasSystemDirectory) return false;
    folder = u"C:\\Windows\\system32";
    return true;
  }
  bool FileFixedVersion(std::u16string_view path, std::uint32_t& low, std::uint32_t& high) const override {
    ++versionReads;
    const std::u16string_view prefix = u"C:\\Windows\\system32\\";
    if (path.substr(0, prefix.size()) != prefix) return false;
    const auto it = files.find(std::u16string(path.substr(prefix.size())));
    if (it == files.end()) return false;
    high = (it->second.a << 16) | it->second.b;
    low = (it->second.c << 16) | it->second.d;
    return true;
  }
  bool QueryDxDiagVersion(std::uint32_t& ma, std::uint32_t& mi, char16_t& le) const override {
    if (!providerAnswers) return false;
    ma = major, mi = minor, le = letter;
    return true;
  }
};

std::u16string Text(const DirectXVersion& v) {
  return std::u16string(1, static_cast<char16_t>(u'0' + v.major)) + u"." +
         static_cast<char16_t>(u'0' + v.minor) + (v.letter == u' ' ? u"" : std::u16string(1, v.letter));
}

}  // namespace

TEST(DirectXVersion, CompareFileVersionOrdersHighHalfFirstUnsigned) {
  struct Case {
    std::uint32_t lowA, highA, lowB, highB;
    int expected;
  } cases[] = {
      {0, 0x00040007, 0, 0x00040007, 0},
      {0xFFFFFFFF, 0x00040007, 0, 0x00040008, -1},  // a smaller high half wins over a larger low half
      {0, 0x00050001, 0xFFFF0000, 0x00040009, 1},
      {0x000002BC, 0x00040007, 0x000002BB, 0x00040007, 1},
      {0x80000000, 0x00040007, 0x00000001, 0x00040007, 1},  // unsigned, not signed
      {0, 0x80000000, 0, 0x7FFFFFFF, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareFileVersion(c.lowA, c.highA, c.lowB, c.highB), c.expected)
        << std::hex << c.highA << "." << c.lowA << " vs " << c.highB << "." << c.lowB;
  }
}

TEST(DirectXVersion, FromFilesFollowsTheTable) {
  struct Case {
    const char* name;
    std::map<std::u16string, V> files;
    const char16_t* expected;
  } cases[] = {
      {"nothing versioned", {}, u"0.0"},
      {"ddraw 4.2.0.95", {{u"ddraw.dll", {4, 2, 0, 95}}}, u"1.0"},
      {"ddraw just below 1.0", {{u"ddraw.dll", {4, 2, 0, 94}}}, u"0.0"},
      {"ddraw 4.6.0.436", {{u"ddraw.dll", {4, 6, 0, 436}}}, u"6.1"},
      {"7.0a", {{u"ddraw.dll", {4, 7, 0, 700}}, {u"dinput.dll", {4, 7, 0, 716}}}, u"7.0a"},
      {"ddraw 6.0.0.1 skips the first-number rows", {{u"ddraw.dll", {6, 0, 0, 1}}}, u"7.0"},
      {"ddraw 5.1.2258.400", {{u"ddraw.dll", {5, 1, 2258, 400}}}, u"8.0"},
      {"ddraw 4.8.0.400", {{u"ddraw.dll", {4, 8, 0, 400}}}, u"8.0"},
      {"d3d8 5.1.2600.900", {{u"d3d8.dll", {5, 1, 2600, 900}}}, u"8.1"},
      {"d3d8 5.1.2600.901", {{u"d3d8.dll", {5, 1, 2600, 901}}}, u"8.1a"},
      {"d3d8 4.8.1.881", {{u"d3d8.dll", {4, 8, 1, 881}}}, u"8.1"},
      {"d3d8 first number 6", {{u"d3d8.dll", {6, 0, 0, 0}}}, u"0.0"},
      {"mpg2splt", {{u"mpg2splt.ax", {6, 3, 1, 885}}}, u"8.1b"},
      {"later row overrides: dpnet 8.2 then nothing",
       {{u"mpg2splt.ax", {6, 3, 1, 885}}, {u"dpnet.dll", {5, 2, 3677, 134}}},
       u"8.2"},
      {"d3drg8x alone", {{u"d3drg8x.dll", {4, 4, 0, 70}}}, u"3.0a"},
      {"dplayx overrides ddraw 6.1",
       {{u"ddraw.dll", {4, 6, 0, 436}}, {u"dplayx.dll", {4, 6, 3, 518}}},
       u"6.1a"},
      {"d3d9 decides",
       {{u"ddraw.dll", {4, 7, 0, 700}}, {u"dinput.dll", {4, 7, 0, 716}}, {u"d3d9.dll", {5, 3, 0, 1}}},
       u"9.0"},
      {"d3d9 alone", {{u"d3d9.dll", {0, 0, 0, 0}}}, u"9.0"},
  };
  for (const Case& c : cases) {
    FakeProbe probe;
    for (const auto& [name, version] : c.files) probe.files[name] = version;
    DirectXVersion v{77, 77, u'x'};
    EXPECT_TRUE(GetDirectXVersionFromFiles(probe, &v.letter, &v.major, &v.minor));
    EXPECT_EQ(Text(v), c.expected) << c.name;
  }
}

TEST(DirectXVersion, FromFilesWithoutSystemFolderOrOutputs) {
  FakeProbe probe;
  probe.hasSystemDirectory = false;
  probe.files[u"d3d9.dll"] = {9, 0, 0, 0};
  DirectXVersion v{5, 5, u'q'};
  EXPECT_TRUE(GetDirectXVersionFromFiles(probe, &v.letter, &v.major, &v.minor));
  EXPECT_EQ(Text(v), u"0.0");
  EXPECT_EQ(probe.versionReads, 0);

  FakeProbe full;
  full.files[u"d3d9.dll"] = {9, 0, 0, 0};
  EXPECT_TRUE(GetDirectXVersionFromFiles(full, nullptr, nullptr, nullptr));
  EXPECT_GT(full.versionReads, 0);
  std::uint32_t major = 0;
  EXPECT_TRUE(GetDirectXVersionFromFiles(full, nullptr, &major, nullptr));
  EXPECT_EQ(major, 9u);
}

TEST(DirectXVersion, QueryPrefersTheProviderAndPacksTheLetter) {
  struct Case {
    bool provider;
    std::uint32_t major, minor;
    char16_t letter;
    bool d3d9File;
    std::uint32_t packed;
    const char16_t* text;
  } cases[] = {
      {true, 9, 0, u'c', false, 0x90003, u"9.0c"},
      {true, 9, 0, u'C', false, 0x90003, u"9.0c"},
      {true, 9, 0, u' ', false, 0x90000, u"9.0"},
      {true, 8, 1, u'b', true, 0x80102, u"8.1b"},  // the provider wins over the files
      {true, 9, 0, u'-', false, 0x90000, u"9.0-"},
      {true, 12, 34, u'z', false, 0xC221A, u"12.34z"},
      {false, 0, 0, u' ', true, 0x90000, u"9.0"},
      {false, 0, 0, u' ', false, 0, u"0.0"},
  };
  for (const Case& c : cases) {
    FakeProbe probe;
    probe.providerAnswers = c.provider;
    probe.major = c.major, probe.minor = c.minor, probe.letter = c.letter;
    if (c.d3d9File) probe.files[u"d3d9.dll"] = {5, 3, 2600, 2180};
    char16_t text[kDirectXTextCapacity] = {u'?'};
    std::uint32_t packed = 1;
    ASSERT_TRUE(GetDirectXVersion(probe, text, &packed));
    EXPECT_EQ(packed, c.packed) << std::hex << c.packed;
    EXPECT_EQ(std::u16string(text), c.text);
  }
}

TEST(DirectXVersion, TextIsCutToNineCharacters) {
  char16_t text[kDirectXTextCapacity];
  FormatDirectXVersion(DirectXVersion{123456, 7890, u'a'}, text);
  EXPECT_EQ(std::u16string(text), u"123456.78");
  EXPECT_TRUE(GetDirectXVersion(FakeProbe{}, nullptr, nullptr));
}
