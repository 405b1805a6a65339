#pragma once
// The dialog that lets the player choose the installation's language when
// "./PatchInfo/PatchInfo.ndt" names none yet ("NUL"). A confirmed choice is
// written back to that file and the launcher restarts in that language.
#include "launcher/app/LanguageDialogPort.h"
#include "platform/MessageBox.h"

class CPatchLauncherApp;

class CSelectLanguageDlg {
 public:
  static constexpr int kDialogId = 145;
  static constexpr int kOk = platform::mb::IdOk;
  static constexpr int kLanguageList = 1029;
  static constexpr const char16_t* kCaption = u"Language Setting";
  static constexpr const char16_t* kRestartQuestion = u"Will you restart the launcher in selected language?";
  static constexpr const char16_t* kRestartCaption = u"Restart Launcher";

  CSelectLanguageDlg(CPatchLauncherApp& app, LanguageDialogPort& port);

  // Lists the languages, selects the current one (row 0 when none matches)
  // and sets the caption. Always true.
  bool OnInitDialog();
  // Command 1 (OK, Return): takes the selected language and, on Yes to the
  // restart question, saves the configuration and restarts the launcher.
  void OnConfirm();

 private:
  CPatchLauncherApp& app_;
  LanguageDialogPort& port_;
};
