#pragma once
// The controls of the language selection dialog as its logic uses them; the
// Windows program has the real dialog, tests a recorder.
#include <string>

#include "platform/Window.h"

class LanguageDialogPort {
 public:
  virtual ~LanguageDialogPort() = default;
  virtual platform::WindowHandle Handle() const = 0;
  // The combo box of languages.
  virtual void AddLanguage(const std::u16string& name) = 0;
  virtual void SelectLanguage(int row) = 0;
  // The selected row, or -1 when none.
  virtual int SelectedLanguage() const = 0;
  virtual void SetCaption(const std::u16string& caption) = 0;
  virtual void EndDialog(int result) = 0;
};
