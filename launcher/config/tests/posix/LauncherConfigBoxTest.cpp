// POSIX only: the box is recorded there; on Windows it would be shown and wait.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "launcher/config/LauncherConfig.h"
#include "launcher/config/tests/ConfigTestFiles.h"
#include "platform/MessageBox.h"

namespace {

TEST(LauncherConfigBoxTest, MissingLanguageFileShowsItsBox) {
  platform::ClearMessageBoxLog();
  auto config = std::make_unique<LauncherConfig>();
  platform::TempFolder folder;
  const std::string old = platform::CurrentDirectory();
  ASSERT_TRUE(platform::ChangeDirectory(folder.Path()));
  const bool loaded = config->LoadLanguageSelect();
  const std::string current = platform::CurrentDirectory();
  platform::ChangeDirectory(old);
  EXPECT_FALSE(loaded);
  const auto log = platform::MessageBoxLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].text, u"LanguageSelect.ndt Load Failed!!! CurrentDir=" + configtest::Wide(current));
  EXPECT_EQ(log[0].caption, u"Error");
  EXPECT_EQ(log[0].style & 0xF0u, platform::mb::IconError);
  EXPECT_EQ(config->languageCount, 0);
}

}  // namespace
