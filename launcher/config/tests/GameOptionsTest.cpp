#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "launcher/config/GameOptions.h"
#include "launcher/config/LauncherOptions.h"
#include "launcher/config/tests/ConfigTestFiles.h"

namespace {

using configtest::ReadBytes;
using configtest::Wide;
using configtest::WriteBytes;

void Parse(GameOptions& options, std::string_view text) {
  options.Parse(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

struct Values {
  std::int32_t a, b, c;
};

Values Get(const GameOptions& options, const char* key) {
  std::int32_t a = -99, b = -99;
  if (!options.GetOption(key, &a, &b)) return {-99, -99, -99};
  for (int i = options.OptionCount() - 1; i >= 0; --i) {
    if (std::string(options.OptionAt(i).key) == key) return {a, b, options.OptionAt(i).values[2]};
  }
  return {a, b, -99};
}

TEST(GameOptionsTest, GameDefaultsInOrder) {
  auto options = std::make_unique<GameOptions>();
  options->SetDefaults();
  EXPECT_EQ(options->Serialize(),
            "effectsound: 1 \r\n"
            "backgroundsound: 1 \r\n"
            "fullscreenmode: 1 \r\n"
            "resolution: 1024 768 16\r\n"
            "language: 0 \r\n"
            "graphiclevel: 2 \r\n"
            "checkgraphic: 1 \r\n");
}

TEST(GameOptionsTest, LauncherDefaultsInOrder) {
  auto options = std::make_unique<LauncherOptions>();
  options->SetDefaults();
  EXPECT_EQ(options->Serialize(),
            "msgbox_winupdate: 1 \r\n"
            "msgbox_amdcpu: 1 \r\n"
            "patch_connection_log: 0 \r\n"
            "patch_limit_size_mb: 1024 \r\n"
            "patch_limit_list_count: 100 \r\n"
            "test_env_not_enough_freespace: 0 \r\n"
            "test_env_need_windows_update: 0 \r\n"
            "test_env_need_amdcpudriver_update: 0 \r\n"
            "log_gamestart_parameter: 0 \r\n");
  std::int32_t value = 0;
  EXPECT_FALSE(options->GetOption("effectsound:", &value));
}

TEST(GameOptionsTest, WrittenLineLeavesOutMissingValues) {
  struct Case {
    Values values;
    const char* line;
  };
  const Case cases[] = {
      {{-1, -1, -1}, "k: \r\n"},
      {{0, 0, 0}, "k: 0 \r\n"},
      {{-1, 5, 0}, "k: 5 \r\n"},
      {{3, 0, 9}, "k: 3 9\r\n"},
      {{800, 600, 32}, "k: 800 600 32\r\n"},
      {{-7, -2, -3}, "k: \r\n"},
  };
  for (const Case& c : cases) {
    auto options = std::make_unique<GameOptions>();
    ASSERT_EQ(options->AddOption("k:", c.values.a, c.values.b, c.values.c), 0);
    EXPECT_EQ(options->Serialize(), c.line);
  }
}

TEST(GameOptionsTest, KeysAreLowerCasedAndValueSlotsCarryOver) {
  auto options = std::make_unique<GameOptions>();
  options->SetDefaults();
  Parse(*options, "Resolution: 1024 768\r\n");
  Values v = Get(*options, "resolution:");
  EXPECT_EQ(v.a, 1024);
  EXPECT_EQ(v.b, 768);
  EXPECT_EQ(v.c, -1);  // first line: the third slot is still -1

  Parse(*options, "resolution: 800 600 32\r\nlanguage: 0\r\n");
  v = Get(*options, "language:");
  EXPECT_EQ(v.a, 0);
  EXPECT_EQ(v.b, 600);
  EXPECT_EQ(v.c, 32);
  EXPECT_NE(options->Serialize().find("language: 0 600 32\r\n"), std::string::npos);
  EXPECT_NE(options->Serialize().find("resolution: 800 600 32\r\n"), std::string::npos);
}

TEST(GameOptionsTest, UnknownKeysAreKeptInLowerCase) {
  auto options = std::make_unique<GameOptions>();
  options->SetDefaults();
  Parse(*options, "LowTexture: 1\r\nfrontserver: 3\r\nCameraZoom: 12 4 7\r\n");
  EXPECT_EQ(options->OptionCount(), 10);
  EXPECT_EQ(Get(*options, "lowtexture:").a, 1);
  std::int32_t server = -1;
  EXPECT_TRUE(options->GetOption("FrontServer:", &server));
  EXPECT_EQ(server, 3);
  const std::string text = options->Serialize();
  EXPECT_NE(text.find("lowtexture: 1 \r\nfrontserver: 3 \r\ncamerazoom: 12 4 7\r\n"), std::string::npos);
}

TEST(GameOptionsTest, LinesThatAreSkippedOrPartlyRead) {
  auto options = std::make_unique<GameOptions>();
  options->SetDefaults();
  Parse(*options,
        " effectsound: 0\r\n"              // starts with a blank: skipped
        "\r\n"                             // empty
        "\t\r\n"                           // nothing but white space
        "graphiclevel: 4 x 9\r\n"          // reading stops at the first non-number
        "checkgraphic: 99999999999\r\n");  // clamped like the C conversion
  EXPECT_EQ(Get(*options, "effectsound:").a, 1);
  const Values level = Get(*options, "graphiclevel:");
  EXPECT_EQ(level.a, 4);
  EXPECT_EQ(level.b, -1);
  EXPECT_EQ(Get(*options, "checkgraphic:").a, 2147483647);
  EXPECT_EQ(options->OptionCount(), 7);
}

TEST(GameOptionsTest, LongKeysAndLinesAreCut) {
  auto options = std::make_unique<GameOptions>();
  // A key word is read up to 139 bytes and kept as 127 characters.
  Parse(*options, std::string(150, 'K') + " 5\r\n");
  ASSERT_EQ(options->OptionCount(), 1);
  EXPECT_EQ(std::string(options->OptionAt(0).key), std::string(127, 'k'));
  // Bytes beyond 255 in a line are dropped with the rest of the line.
  options->Reset();
  Parse(*options, "a: 1" + std::string(251, ' ') + "2 b: 3\r\nc: 4\r\n");
  ASSERT_EQ(options->OptionCount(), 2);
  EXPECT_EQ(Get(*options, "a:").a, 1);
  EXPECT_EQ(Get(*options, "a:").b, -1);
  EXPECT_EQ(Get(*options, "c:").a, 4);
}

TEST(GameOptionsTest, GetAndSetOption) {
  auto options = std::make_unique<GameOptions>();
  options->SetDefaults();
  std::int32_t a = 55, b = 66;
  EXPECT_FALSE(options->GetOption("frontserver:", &a, &b));
  EXPECT_EQ(a, 55);
  EXPECT_EQ(b, 66);

  EXPECT_TRUE(options->SetOption("RESOLUTION:", 1280, -1));
  EXPECT_TRUE(options->GetOption("resolution:", &a, &b));
  EXPECT_EQ(a, 1280);
  EXPECT_EQ(b, 768);  // -1 leaves the second value
  EXPECT_TRUE(options->SetOption("resolution:", 1280, 1024));
  EXPECT_TRUE(options->GetOption("resolution:", &a, &b));
  EXPECT_EQ(b, 1024);
  EXPECT_EQ(Get(*options, "resolution:").c, 16);

  EXPECT_TRUE(options->SetOption("frontserver:", 2, 5));
  const Values added = Get(*options, "frontserver:");
  EXPECT_EQ(added.a, 2);
  EXPECT_EQ(added.b, 5);
  EXPECT_EQ(added.c, -1);
  EXPECT_EQ(options->OptionCount(), 8);
}

TEST(GameOptionsTest, TwoHundredOptionsAtMost) {
  auto options = std::make_unique<GameOptions>();
  options->SetDefaults();
  std::string text;
  for (int i = 0; i < 250; ++i) text += "key" + std::to_string(i) + ": " + std::to_string(i) + "\r\n";
  text += "effectsound: 0\r\n";
  Parse(*options, text);
  EXPECT_EQ(options->OptionCount(), 200);
  EXPECT_EQ(Get(*options, "key192:").a, 192);
  std::int32_t value = 0;
  EXPECT_FALSE(options->GetOption("key193:", &value));
  EXPECT_EQ(options->AddOption("more:", 1, 1, 1), -1);
  EXPECT_FALSE(options->SetOption("more:", 1));
  EXPECT_EQ(Get(*options, "effectsound:").a, 0);  // known keys still read
}

TEST(GameOptionsTest, AddingAnExistingKeyFindsTheNewOption) {
  auto options = std::make_unique<GameOptions>();
  EXPECT_EQ(options->AddOption("x:", 1, -1, -1), 0);
  EXPECT_EQ(options->AddOption("X:", 2, -1, -1), 1);
  std::int32_t value = 0;
  EXPECT_TRUE(options->GetOption("x:", &value));
  EXPECT_EQ(value, 2);
  EXPECT_EQ(options->Serialize(), "x: 1 \r\nx: 2 \r\n");
}

TEST(GameOptionsTest, MissingFileIsCreatedWithTheDefaults) {
  platform::TempFolder folder;
  const std::string file = folder / "Config/SoundConfig.dat";  // the folder is made too
  auto options = std::make_unique<GameOptions>();
  EXPECT_FALSE(options->Load(Wide(file)));
  EXPECT_EQ(ReadBytes(file), options->Serialize());
  EXPECT_EQ(options->OptionCount(), 7);
  // The path is remembered, so a later change is saved to the same file.
  EXPECT_TRUE(options->SetOption("graphiclevel:", 4));
  EXPECT_TRUE(options->Save());
  EXPECT_NE(ReadBytes(file).find("graphiclevel: 4 \r\n"), std::string::npos);

  auto launcher = std::make_unique<LauncherOptions>();
  const std::string conf = folder / "Config/PatchLauncher.conf";
  EXPECT_FALSE(launcher->Load(Wide(conf)));
  EXPECT_NE(ReadBytes(conf).find("patch_limit_size_mb: 1024 \r\n"), std::string::npos);
}

TEST(GameOptionsTest, FileRoundTrip) {
  platform::TempFolder folder;
  const std::string file = folder / "SoundConfig.dat";
  WriteBytes(file,
             "effectsound: 0\r\nResolution: 800 600 32\r\nlanguage: 0\r\nfrontserver: 2\r\n"
             "clientonly: 7 8 9\r\n");
  auto options = std::make_unique<GameOptions>();
  ASSERT_TRUE(options->Load(Wide(file)));
  EXPECT_EQ(options->OptionCount(), 9);
  ASSERT_TRUE(options->Save());
  EXPECT_EQ(ReadBytes(file),
            "effectsound: 0 \r\n"
            "backgroundsound: 1 \r\n"
            "fullscreenmode: 1 \r\n"
            "resolution: 800 600 32\r\n"
            "language: 0 600 32\r\n"
            "graphiclevel: 2 \r\n"
            "checkgraphic: 1 \r\n"
            "frontserver: 2 600 32\r\n"
            "clientonly: 7 8 9\r\n");
}

TEST(GameOptionsTest, SecondLoadStartsOverFromTheDefaults) {
  platform::TempFolder folder;
  const std::string file = folder / "SoundConfig.dat";
  WriteBytes(file, "effectsound: 0\r\nextra: 5\r\n");
  auto options = std::make_unique<GameOptions>();
  ASSERT_TRUE(options->Load(Wide(file)));
  ASSERT_TRUE(options->Load(Wide(file)));
  EXPECT_EQ(options->OptionCount(), 8);
}

TEST(GameOptionsTest, FailedSaveKeepsTheOldFile) {
  platform::TempFolder folder;
  const std::string file = folder / "PatchLauncher.conf";
  WriteBytes(file, "msgbox_amdcpu: 0\r\n");
  auto options = std::make_unique<LauncherOptions>();
  ASSERT_TRUE(options->Load(Wide(file)));
  ASSERT_TRUE(platform::SetReadOnly(file, true));
  EXPECT_TRUE(options->SetOption("msgbox_amdcpu:", 1));
  EXPECT_FALSE(options->Save());
  ASSERT_TRUE(platform::SetReadOnly(file, false));
  EXPECT_EQ(ReadBytes(file), "msgbox_amdcpu: 0\r\n");
  EXPECT_TRUE(options->Save(u""));  // "" means the remembered path
  EXPECT_EQ(ReadBytes(file).substr(0, 19), "msgbox_winupdate: 1");
}

}  // namespace
