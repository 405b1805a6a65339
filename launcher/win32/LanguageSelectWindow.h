#pragma once
// The real language selection dialog (dialog 145, built in memory) around
// `CSelectLanguageDlg`.
#include <cstdint>
#include <string>

#include "launcher/app/CSelectLanguageDlg.h"
#include "launcher/app/LanguageDialogPort.h"

class CPatchLauncherApp;

class LanguageSelectWindow : public LanguageDialogPort {
 public:
  explicit LanguageSelectWindow(CPatchLauncherApp& app);

  // Shows the dialog modally without owner; the dialog is published while
  // it is open. The answer is the dialog's result.
  int DoModal(CSelectLanguageDlg*& published);

  platform::WindowHandle Handle() const override { return window_; }
  void AddLanguage(const std::u16string& name) override;
  void SelectLanguage(int row) override;
  int SelectedLanguage() const override;
  void SetCaption(const std::u16string& caption) override;
  void EndDialog(int result) override;

  // The dialog procedure's work (window, message, wParam, lParam).
  static std::intptr_t Procedure(void* window, unsigned message, std::uintptr_t wParam, std::intptr_t lParam);

 private:
  CPatchLauncherApp& app_;
  CSelectLanguageDlg dialog_;
  void* window_ = nullptr;
};
