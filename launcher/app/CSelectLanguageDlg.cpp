#include "launcher/app/CSelectLanguageDlg.h"

#include <algorithm>
#include <string>

#include "launcher/app/CPatchLauncherApp.h"
#include "platform/MessageBox.h"

namespace {

bool SameCode(const char16_t* a, const char16_t* b) {
  auto lower = [](char16_t c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
  };
  for (; *a != 0 || *b != 0; ++a, ++b) {
    if (lower(*a) != lower(*b)) return false;
  }
  return true;
}

}  // namespace

CSelectLanguageDlg::CSelectLanguageDlg(CPatchLauncherApp& app, LanguageDialogPort& port)
    : app_(app), port_(port) {}

bool CSelectLanguageDlg::OnInitDialog() {
  const LauncherConfig& config = app_.Config();
  const int count = std::clamp(config.languageCount, 0, LauncherConfig::kMaxLanguages);
  int selected = -1;
  for (int row = 0; row < count; ++row) {
    port_.AddLanguage(config.languageNames[row]);
    if (SameCode(config.languageCodes[row], config.defaultLanguage)) selected = row;
  }
  port_.SelectLanguage(selected >= 0 ? selected : 0);
  port_.SetCaption(kCaption);
  return true;
}

void CSelectLanguageDlg::OnConfirm() {
  LauncherConfig& config = app_.Config();
  const int row = port_.SelectedLanguage();
  const int count = std::clamp(config.languageCount, 0, LauncherConfig::kMaxLanguages);
  if (row >= 0 && row < count) {
    std::copy(std::begin(config.languageCodes[row]), std::end(config.languageCodes[row]),
              std::begin(config.defaultLanguage));
    config.defaultLanguage[LauncherConfig::kNameLength - 1] = 0;
  }
  if (platform::ShowMessageBox(port_.Handle(), kRestartQuestion, kRestartCaption, platform::mb::YesNo) ==
      platform::mb::IdYes) {
    config.SavePatchInfo(u"./PatchInfo/PatchInfo.ndt");
    app_.RestartLauncher();
  }
  port_.EndDialog(platform::mb::IdOk);
}
