#include "launcher/win32/LanguageSelectWindow.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Builds a dialog template in memory, field by field.
class TemplateWriter {
 public:
  void Word(WORD value) { words_.push_back(value); }
  void Dword(DWORD value) {
    Word(static_cast<WORD>(value & 0xFFFF));
    Word(static_cast<WORD>(value >> 16));
  }
  void Text(const wchar_t* text) {
    for (; *text != 0; ++text) Word(static_cast<WORD>(*text));
    Word(0);
  }
  void AlignDword() {
    if (words_.size() % 2 != 0) Word(0);
  }
  void Item(DWORD style, short x, short y, short cx, short cy, WORD id, WORD classAtom, const wchar_t* text) {
    AlignDword();
    Dword(style | WS_CHILD | WS_VISIBLE);
    Dword(0);
    Word(static_cast<WORD>(x)), Word(static_cast<WORD>(y)), Word(static_cast<WORD>(cx)),
        Word(static_cast<WORD>(cy));
    Word(id);
    Word(0xFFFF), Word(classAtom);
    Text(text);
    Word(0);  // no creation data
  }
  const DLGTEMPLATE* Data() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  std::vector<WORD> words_;
};

INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return LanguageSelectWindow::Procedure(window, message, wParam, lParam);
}

}  // namespace

LanguageSelectWindow::LanguageSelectWindow(CPatchLauncherApp& app) : app_(app), dialog_(app, *this) {}

int LanguageSelectWindow::DoModal(CSelectLanguageDlg*& published) {
  TemplateWriter t;
  t.Dword(DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU);
  t.Dword(0);
  t.Word(2);  // controls
  t.Word(0), t.Word(0), t.Word(186), t.Word(94);
  t.Word(0);  // no menu
  t.Word(0);  // standard class
  t.Text(L"Dialog");
  t.Word(8);
  t.Text(L"MS Shell Dlg");
  t.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 69, 73, 50, 14, CSelectLanguageDlg::kOk, 0x0080, L"OK");
  // The drop-down list gets room below the box.
  t.Item(CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 50, 24, 87, 16 + 80, CSelectLanguageDlg::kLanguageList,
         0x0085, L"");
  published = &dialog_;
  const INT_PTR result = ::DialogBoxIndirectParamW(::GetModuleHandleW(nullptr), t.Data(), nullptr,
                                                   &DialogProcedure, reinterpret_cast<LPARAM>(this));
  published = nullptr;
  window_ = nullptr;
  return static_cast<int>(result);
}

std::intptr_t LanguageSelectWindow::Procedure(void* window, unsigned message, std::uintptr_t wParam,
                                              std::intptr_t lParam) {
  const HWND hwnd = static_cast<HWND>(window);
  if (message == WM_INITDIALOG) {
    auto* self = reinterpret_cast<LanguageSelectWindow*>(lParam);
    ::SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    self->window_ = hwnd;
    return self->dialog_.OnInitDialog() ? TRUE : FALSE;
  }
  auto* self = reinterpret_cast<LanguageSelectWindow*>(::GetWindowLongPtrW(hwnd, DWLP_USER));
  if (self == nullptr) return FALSE;
  if (message == WM_COMMAND) {
    const WORD id = LOWORD(wParam);
    if (id == IDOK) {
      self->dialog_.OnConfirm();
      return TRUE;
    }
    if (id == IDCANCEL) {
      ::EndDialog(hwnd, IDCANCEL);
      return TRUE;
    }
  }
  return FALSE;
}

void LanguageSelectWindow::AddLanguage(const std::u16string& name) {
  ::SendDlgItemMessageW(static_cast<HWND>(window_), CSelectLanguageDlg::kLanguageList, CB_ADDSTRING, 0,
                        reinterpret_cast<LPARAM>(name.c_str()));
}

void LanguageSelectWindow::SelectLanguage(int row) {
  ::SendDlgItemMessageW(static_cast<HWND>(window_), CSelectLanguageDlg::kLanguageList, CB_SETCURSEL,
                        static_cast<WPARAM>(row), 0);
}

int LanguageSelectWindow::SelectedLanguage() const {
  const LRESULT row = ::SendDlgItemMessageW(static_cast<HWND>(window_), CSelectLanguageDlg::kLanguageList,
                                            CB_GETCURSEL, 0, 0);
  return row == CB_ERR ? -1 : static_cast<int>(row);
}

void LanguageSelectWindow::SetCaption(const std::u16string& caption) {
  ::SetWindowTextW(static_cast<HWND>(window_), reinterpret_cast<const wchar_t*>(caption.c_str()));
}

void LanguageSelectWindow::EndDialog(int result) { ::EndDialog(static_cast<HWND>(window_), result); }
