// The sample installation holds a text for every key the launcher looks up,
// in both of its languages.
#include <gtest/gtest.h>

#include <string>

#include "launcher/app/LauncherTexts.h"
#include "platform/Text.h"

namespace {

TEST(SampleTexts, EveryLauncherKeyHasATextInEachLanguage) {
  const char16_t* const keys[] = {u"1",
                                  u"2",
                                  u"3",
                                  u"4",
                                  u"5",
                                  u"7",
                                  u"8",
                                  u"21",
                                  u"26",
                                  u"27",
                                  u"29",
                                  u"33",
                                  u"34",
                                  u"35",
                                  u"78",
                                  u"80",
                                  u"104",
                                  u"127",
                                  u"128",
                                  u"129",
                                  u"130",
                                  u"132",
                                  u"133",
                                  u"134",
                                  u"135",
                                  u"136",
                                  u"154",
                                  u"patch_Launcher",
                                  u"Patch_Launcher_choice",
                                  u"FreeSpace1",
                                  u"FreeSpace2",
                                  u"FreeSpace3",
                                  u"FullVer_Title",
                                  u"FullVer_DownloadQuestion",
                                  u"FullVer_DownloadStart",
                                  u"FullVer_DownloadComplete",
                                  u"FullVer_InstallQuestion",
                                  u"FullVer_Installing",
                                  u"FullVer_InstallComplete",
                                  u"FullVer_InstallError",
                                  u"FullDownloadingMutex"};
  for (const char16_t* code : {u"ENG", u"KOR"}) {
    LauncherTexts texts;
    const std::u16string path = platform::Utf8ToUtf16(VM_RUNTIME_DIR "/") + LauncherTexts::PathOf(code);
    ASSERT_TRUE(texts.Load(path)) << platform::Utf16ToUtf8(path);
    for (const char16_t* key : keys) {
      const std::u16string text = texts.Get(key);
      EXPECT_NE(text.rfind(u"NoText:", 0), 0u)
          << platform::Utf16ToUtf8(code) << " " << platform::Utf16ToUtf8(key);
      EXPECT_FALSE(text.empty());
    }
  }
  LauncherTexts eng;
  ASSERT_TRUE(eng.Load(platform::Utf8ToUtf16(VM_RUNTIME_DIR "/") + LauncherTexts::PathOf(u"ENG")));
  EXPECT_EQ(std::u16string(eng.Get(1)), u"Verimonde Patch Launcher");
}

}  // namespace
