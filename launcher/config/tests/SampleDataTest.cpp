// The sample installation's launcher files, as the data build writes them
// into the runtime tree: everything the launcher reads at start-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "launcher/config/FixedText.h"
#include "launcher/config/GameOptions.h"
#include "launcher/config/GraphicsVersions.h"
#include "launcher/config/LauncherConfig.h"
#include "launcher/config/LauncherOptions.h"
#include "launcher/config/PatchState.h"
#include "launcher/config/tests/ConfigTestFiles.h"
#include "platform/MessageBox.h"

namespace {

const std::string kRuntime = VM_RUNTIME_DIR;

std::u16string Runtime(const char* relative) { return configtest::Wide(kRuntime + "/" + relative); }

TEST(SampleDataTest, ConfigurationTablesRead) {
  platform::ClearMessageBoxLog();
  auto config = std::make_unique<LauncherConfig>();
  ASSERT_TRUE(config->LoadLanguageSelect(Runtime("LanguageSelect.ndt")));
  ASSERT_TRUE(config->LoadPatchInfo(Runtime("PatchInfo/PatchInfo.ndt")));
  const std::u16string language(FixedText::View(config->defaultLanguage));
  EXPECT_NE(language, u"NUL");
  bool offered = false;
  for (int i = 0; i < config->languageCount; ++i) {
    offered = offered || FixedText::View(config->languageCodes[i]) == language;
  }
  EXPECT_TRUE(offered) << "the default language is one of LanguageSelect.ndt";

  for (int i = 0; i < config->languageCount; ++i) {
    // Every language offered has its address file ("LANG\%s\PatchInfo\PatchInfoURL.ndt").
    const std::u16string url = configtest::Wide(kRuntime) + u"\\LANG\\" +
                               std::u16string(FixedText::View(config->languageCodes[i])) +
                               u"\\PatchInfo\\PatchInfoURL.ndt";
    auto byLanguage = std::make_unique<LauncherConfig>();
    ASSERT_TRUE(byLanguage->LoadPatchInfo(url));
    for (int kind = 0; kind < LauncherConfig::kWebKinds; ++kind) {
      for (int set = 0; set < 2; ++set) {
        EXPECT_FALSE(FixedText::View(byLanguage->webAddresses[kind][set]).empty()) << kind << set;
      }
    }
  }

  ASSERT_TRUE(config->LoadServerList(Runtime("ServerIP.ndt")));
  ASSERT_GE(config->serverCount, 1);
  EXPECT_STRNE(config->firstAddresses[0], "");
  EXPECT_TRUE(platform::MessageBoxLog().empty());

  GraphicsVersions versions;
  EXPECT_TRUE(versions.Load(Runtime("PatchInfo/Graphics.ndt")));
}

TEST(SampleDataTest, StateAndOptionFilesRead) {
  PatchState state;
  ASSERT_TRUE(state.Load(Runtime("PatchInfo/Patch.dat")));
  EXPECT_EQ(state.KeyCount(), 8);  // nothing but the known keys
  EXPECT_GE(state.version, 0);
  EXPECT_EQ(std::u16string(FixedText::View(state.filename)), u"Verimonde.exe");

  auto game = std::make_unique<GameOptions>();
  ASSERT_TRUE(game->Load(Runtime("Config/SoundConfig.dat")));
  std::int32_t server = -1;
  EXPECT_TRUE(game->GetOption("frontserver:", &server));
  EXPECT_EQ(server, 0);
  auto launcher = std::make_unique<LauncherOptions>();
  ASSERT_TRUE(launcher->Load(Runtime("Config/PatchLauncher.conf")));
  EXPECT_EQ(launcher->OptionCount(), 9);
}

}  // namespace
