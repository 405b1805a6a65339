#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "launcher/config/FixedText.h"
#include "launcher/config/PatchState.h"
#include "launcher/config/tests/ConfigTestFiles.h"
#include "platform/Text.h"

namespace {

using configtest::ReadBytes;
using configtest::Wide;
using configtest::WriteBytes;

std::u16string Text(const char16_t* buffer, std::size_t capacity) {
  return std::u16string(FixedText::View(buffer, capacity));
}
template <std::size_t N>
std::u16string Text(const char16_t (&buffer)[N]) {
  return Text(buffer, N);
}

void Parse(PatchState& state, std::string_view text) {
  state.Parse(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

TEST(PatchStateTest, DefaultsAndKeyOrder) {
  PatchState state;
  EXPECT_EQ(Text(state.filename), u"Verimonde.exe");
  EXPECT_EQ(Text(state.downloadFolder), u"Downloaded Patches");
  EXPECT_EQ(Text(state.path), Wide(platform::CurrentDirectory()));
  EXPECT_EQ(Text(state.langcode), u"");
  EXPECT_EQ(state.version, -1);
  EXPECT_EQ(state.liteVersion, -1);
  EXPECT_EQ(state.autoStart, 0);
  EXPECT_EQ(state.agreement, 0);
  EXPECT_EQ(state.liteCheck, 0);
  EXPECT_EQ(Text(state.filePath), u"");

  const char* order[] = {"filename",    "path",      "version",   "langcode",
                         "liteversion", "aggrement", "litecheck", "autostart"};
  ASSERT_EQ(state.KeyCount(), 8);
  for (int i = 0; i < 8; ++i) EXPECT_STREQ(state.Key(i).key, order[i]);
}

TEST(PatchStateTest, ReadsKnownKeysByTypeAndLowerCase) {
  PatchState state;
  Parse(state,
        "filename=Game.exe\r\n"
        "path=C:\\Games\\Verimonde\r\n"
        "Version=512\r\n"
        "LANGCODE=kor\r\n"
        "liteversion=  -40xyz\r\n"
        "aggrement=1\n"
        "litecheck=abc\r\n"
        "autostart=7");  // last line without a line end
  EXPECT_EQ(Text(state.filename), u"Game.exe");
  EXPECT_EQ(Text(state.path), u"C:\\Games\\Verimonde");
  EXPECT_EQ(state.version, 512);
  EXPECT_EQ(Text(state.langcode), u"kor");
  EXPECT_EQ(state.liteVersion, -40);
  EXPECT_EQ(state.agreement, 1);
  EXPECT_EQ(state.liteCheck, 0);  // no digits
  EXPECT_EQ(state.autoStart, 7);
  EXPECT_EQ(state.KeyCount(), 8);
}

TEST(PatchStateTest, IgnoresCommentsBlankStartsAndLinesWithoutEquals) {
  PatchState state;
  Parse(state,
        "//version=1\r\n"
        "/version=2\r\n"
        " version=3\r\n"
        "\tversion=4\r\n"
        "\r\n"
        "\n"
        "version 5\r\n"
        "version=6\r\n");
  EXPECT_EQ(state.version, 6);
  EXPECT_EQ(state.KeyCount(), 8);
}

TEST(PatchStateTest, BlankBeforeEqualsMakesANewKey) {
  PatchState state;
  Parse(state, "version =512\r\n");
  EXPECT_EQ(state.version, -1);
  ASSERT_EQ(state.KeyCount(), 9);
  EXPECT_STREQ(state.Key(8).key, "version ");
  EXPECT_EQ(state.Key(8).type, PatchState::kText);
  EXPECT_EQ(Text(static_cast<const char16_t*>(state.Key(8).field), 128), u"512");
}

TEST(PatchStateTest, TextIsCutToItsField) {
  PatchState state;
  Parse(state, "langcode=ABCDEFGHIJKLMNOP\r\nfilename=\r\n");
  EXPECT_EQ(Text(state.langcode), u"ABCDEFGHI");  // 10 characters with the terminator
  EXPECT_EQ(Text(state.filename), u"");
  const std::string longKey(80, 'k');
  Parse(state, longKey + "=" + std::string(300, 'v') + "\r\n");
  ASSERT_EQ(state.KeyCount(), 9);
  EXPECT_EQ(std::string(state.Key(8).key), std::string(63, 'k'));
  EXPECT_EQ(Text(static_cast<const char16_t*>(state.Key(8).field), 128), std::u16string(127, u'v'));
}

TEST(PatchStateTest, TextComesFromTheSystemCodePage) {
  PatchState state;
  Parse(state, "filename=Caf\xE9.exe\r\n");  // Windows-1252 e acute
  EXPECT_EQ(Text(state.filename), u"Caf\u00E9.exe");
  EXPECT_NE(state.Serialize().find("filename=Caf\xE9.exe\r\n"), std::string::npos);
}

TEST(PatchStateTest, OverlongLineKeepsItsStartAndDropsTheRest) {
  PatchState state;
  // The rest of a line beyond 1023 bytes does not turn into a line of its own.
  std::string line = "filename=" + std::string(1014, 'a');
  ASSERT_EQ(line.size(), 1023u);
  line += "version=9\r\n";
  Parse(state, line);
  EXPECT_EQ(Text(state.filename), std::u16string(259, u'a'));
  EXPECT_EQ(state.version, -1);
  EXPECT_EQ(state.KeyCount(), 8);
}

TEST(PatchStateTest, EveryUnknownKeyIsKeptAndWrittenBack) {
  PatchState state;
  Parse(state, "one=1\r\ntwo=2\r\nthree=3\r\nversion=5\r\ntwo=22\r\nfour=4\r\nfive=5\r\n");
  ASSERT_EQ(state.KeyCount(), 13);
  const char* const extra[] = {"one", "two", "three", "four", "five"};
  for (int i = 0; i < 5; ++i) EXPECT_STREQ(state.Key(8 + i).key, extra[i]);
  EXPECT_EQ(state.version, 5);
  EXPECT_EQ(Text(static_cast<const char16_t*>(state.Key(9).field), 128), u"22");
  const std::string written = state.Serialize();
  EXPECT_NE(written.find("autostart=0\r\none=1\r\ntwo=22\r\nthree=3\r\nfour=4\r\nfive=5\r\n"),
            std::string::npos);
  int more = 0;
  EXPECT_EQ(state.AddKey("more", PatchState::kInteger, &more, sizeof(more)), 13);
  // Many keys: the table grows and still finds each one.
  PatchState many;
  std::string file;
  for (int i = 0; i < 300; ++i) file += "key" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  Parse(many, file);
  ASSERT_EQ(many.KeyCount(), 308);
  for (int i = 0; i < 300; i += 37) {
    const PatchState::KeyEntry* entry = many.FindKey("key" + std::to_string(i));
    ASSERT_NE(entry, nullptr) << i;
    EXPECT_EQ(Text(static_cast<const char16_t*>(entry->field), 128),
              platform::Utf8ToUtf16(std::to_string(i)));
  }
  EXPECT_EQ(many.FindKey("version"), &many.Key(2));
}

TEST(PatchStateTest, AddKeyRefusesEmptyKeysAndBadFields) {
  PatchState state;
  std::int32_t number = 0;
  char16_t text[4];
  EXPECT_EQ(state.AddKey("", PatchState::kInteger, &number, sizeof(number)), -1);
  EXPECT_EQ(state.AddKey("n", PatchState::kInteger, &number, 2), -1);
  EXPECT_EQ(state.AddKey("t", PatchState::kText, text, 1), -1);
  EXPECT_EQ(state.AddKey("t", PatchState::kText, nullptr, 8), -1);
  EXPECT_EQ(state.KeyCount(), 8);
  EXPECT_EQ(state.AddKey("t", PatchState::kText, text, sizeof(text)), 8);
}

TEST(PatchStateTest, WritesEveryKeyInRegistrationOrderWithCrLf) {
  PatchState state;
  Parse(state, "mykey=abc\r\nversion=812\r\nlangcode=ENG\r\n");
  state.path[0] = 0;
  FixedText::Copy(state.path, u"D:\\Verimonde");
  EXPECT_EQ(state.Serialize(),
            "filename=Verimonde.exe\r\n"
            "path=D:\\Verimonde\r\n"
            "version=812\r\n"
            "langcode=ENG\r\n"
            "liteversion=-1\r\n"
            "aggrement=0\r\n"
            "litecheck=0\r\n"
            "autostart=0\r\n"
            "mykey=abc\r\n");
}

TEST(PatchStateTest, FileRoundTrip) {
  platform::TempFolder folder;
  const std::string file = folder / "Patch.dat";
  WriteBytes(file,
             "filename=Verimonde.exe\r\npath=C:\\Old\r\nversion=700\r\nlangcode=GER\r\n"
             "liteversion=650\r\naggrement=1\r\nlitecheck=1\r\nautostart=1\r\nextra=kept value\r\n");
  PatchState state;
  ASSERT_TRUE(state.Load(Wide(file)));
  EXPECT_EQ(Text(state.filePath), Wide(file));
  EXPECT_EQ(state.version, 700);
  state.version = 701;
  FixedText::Copy(state.path, u"C:\\New");
  ASSERT_TRUE(state.Save());  // to the path it was read from

  PatchState again;
  ASSERT_TRUE(again.Load(Wide(file)));
  EXPECT_EQ(again.version, 701);
  EXPECT_EQ(Text(again.path), u"C:\\New");
  EXPECT_EQ(Text(again.langcode), u"GER");
  EXPECT_EQ(again.liteVersion, 650);
  EXPECT_EQ(again.agreement, 1);
  EXPECT_EQ(again.liteCheck, 1);
  EXPECT_EQ(again.autoStart, 1);
  ASSERT_NE(again.FindKey("extra"), nullptr);
  EXPECT_EQ(Text(static_cast<const char16_t*>(again.FindKey("extra")->field), 128), u"kept value");
  EXPECT_EQ(ReadBytes(file), state.Serialize());
  EXPECT_FALSE(platform::FileExists(file + ".tmp"));
}

TEST(PatchStateTest, SaveWritesAllKeysEvenWhenTheFileHadNone) {
  platform::TempFolder folder;
  const std::string file = folder / "Patch.dat";
  WriteBytes(file, "");
  PatchState state;
  ASSERT_TRUE(state.Load(Wide(file)));
  ASSERT_TRUE(state.Save());
  const std::string written = ReadBytes(file);
  for (const char* key : {"filename=Verimonde.exe\r\n", "path=", "version=-1\r\n", "langcode=\r\n",
                          "liteversion=-1\r\n", "aggrement=0\r\n", "litecheck=0\r\n", "autostart=0\r\n"}) {
    EXPECT_NE(written.find(key), std::string::npos) << key;
  }
}

TEST(PatchStateTest, MissingFileFailsAndForgetsThePath) {
  platform::TempFolder folder;
  PatchState state;
  EXPECT_FALSE(state.Load(Wide(folder / "Patch.dat")));
  EXPECT_EQ(Text(state.filePath), u"");
  EXPECT_EQ(state.version, -1);
  // Without a path of its own, Save needs one.
  EXPECT_FALSE(state.Save());
  EXPECT_FALSE(platform::FileExists(folder / "Patch.dat"));
}

TEST(PatchStateTest, RelativePathsAndBackslashesAreTakenFromTheCurrentFolder) {
  platform::TempFolder folder;
  ASSERT_TRUE(platform::MakeDirectory(folder / "PatchInfo"));
  WriteBytes(folder / "PatchInfo/Patch.dat", "version=42\r\n");
  const std::string old = platform::CurrentDirectory();
  ASSERT_TRUE(platform::ChangeDirectory(folder.Path()));
  PatchState state;
  const bool loaded = state.Load(u".\\PatchInfo\\Patch.dat");
  state.version = 43;
  const bool saved = state.Save();
  platform::ChangeDirectory(old);
  EXPECT_TRUE(loaded);
  EXPECT_TRUE(saved);
  EXPECT_NE(ReadBytes(folder / "PatchInfo/Patch.dat").find("version=43\r\n"), std::string::npos);
}

TEST(PatchStateTest, FailedSaveKeepsTheOldFile) {
  platform::TempFolder folder;
  const std::string file = folder / "Patch.dat";
  WriteBytes(file, "version=5\r\n");
  PatchState state;
  ASSERT_TRUE(state.Load(Wide(file)));
  state.version = 6;

  // A read-only file is left alone.
  ASSERT_TRUE(platform::SetReadOnly(file, true));
  EXPECT_FALSE(state.Save());
  EXPECT_EQ(ReadBytes(file), "version=5\r\n");
  ASSERT_TRUE(platform::SetReadOnly(file, false));

  // A target that is a folder, or lies in a folder that does not exist.
  EXPECT_FALSE(state.Save(Wide(folder.Path())));
  EXPECT_FALSE(state.Save(Wide(folder / "missing/Patch.dat")));
  EXPECT_FALSE(platform::FileExists(folder / "missing/Patch.dat.tmp"));
  EXPECT_EQ(ReadBytes(file), "version=5\r\n");
}

}  // namespace
