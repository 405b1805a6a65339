#include "launcher/win32/LauncherMainWindow.h"

#include <commctrl.h>

#include "launcher/app/CPatchLauncherApp.h"
#include "launcher/app/CPatchLauncherDlg.h"

namespace {

// Timer ids on the window: the logic's ids 0, 1 and 2 moved past 0.
constexpr UINT_PTR kTimerBase = 100;
// A change of the controls posted from another thread (lParam: the change).
constexpr UINT kRunChange = WM_APP + 1;

const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }
const wchar_t* Wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }

struct ControlSpec {
  int id;
  const wchar_t* className;
  DWORD style;
  int x, y, width, height;
  const char16_t* textKey;  // a key of the launcher's texts, or null
  const wchar_t* caption;
};

// The buttons, check boxes, bars and labels: plain controls in the skin's
// places, without the skin's pictures or web panes.
const ControlSpec kControls[] = {
    {CPatchLauncherDlg::kClose, L"BUTTON", BS_PUSHBUTTON, 726, 8, 40, 22, nullptr, L"Close"},
    {CPatchLauncherDlg::kGameRun, L"BUTTON", BS_PUSHBUTTON, 565, 449, 100, 30, nullptr, L"GameRun"},
    {CPatchLauncherDlg::kGameStop, L"BUTTON", BS_PUSHBUTTON, 565, 449, 100, 30, nullptr, L"GameStop"},
    {CPatchLauncherDlg::kGameConfig, L"BUTTON", BS_PUSHBUTTON, 567, 414, 100, 30, nullptr, L"GameConfig"},
    {CPatchLauncherDlg::kPatchStart, L"BUTTON", BS_PUSHBUTTON, 565, 449, 100, 30, nullptr, L"PatchStart"},
    {CPatchLauncherDlg::kWindowMode, L"BUTTON", BS_AUTOCHECKBOX, 42, 418, 80, 20, u"34", nullptr},
    {CPatchLauncherDlg::kAutoStart, L"BUTTON", BS_AUTOCHECKBOX, 211, 419, 100, 20, u"33", nullptr},
    {CPatchLauncherDlg::kChnAgreement, L"BUTTON", BS_AUTOCHECKBOX, 211, 419, 150, 20, u"78", nullptr},
    {CPatchLauncherDlg::kTwnAgreement, L"BUTTON", BS_AUTOCHECKBOX, 379, 420, 150, 20, u"104", nullptr},
    {CPatchLauncherDlg::kBar1, PROGRESS_CLASSW, 0, 21, 450, 537, 8, nullptr, L""},
    {CPatchLauncherDlg::kBar2, PROGRESS_CLASSW, 0, 21, 485, 537, 8, nullptr, L""},
    {CPatchLauncherDlg::kStatusLine, L"STATIC", SS_LEFT, 22, 462, 537, 20, nullptr, L"00:00:00"},
};

}  // namespace

LauncherMainWindow::LauncherMainWindow(CPatchLauncherApp& app) : app_(app) {}

LauncherMainWindow::~LauncherMainWindow() {
  if (window_ != nullptr) ::DestroyWindow(window_);
  if (font_ != nullptr) ::DeleteObject(font_);
}

int LauncherMainWindow::DoModal(CPatchLauncherDlg*& published) {
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = &LauncherMainWindow::Procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(128));
  windowClass.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1);
  windowClass.lpszClassName = kClassName;
  ::RegisterClassExW(&windowClass);

  const int x = (::GetSystemMetrics(SM_CXSCREEN) - 777) / 2;
  const int y = (::GetSystemMetrics(SM_CYSCREEN) - 593) / 2;
  window_ = ::CreateWindowExW(WS_EX_APPWINDOW, kClassName, Wide(app_.GetTextByNumber(1)),
                              WS_POPUP | WS_MINIMIZEBOX | WS_SYSMENU | WS_CLIPCHILDREN, x, y, 777, 593,
                              nullptr, nullptr, instance, this);
  if (window_ == nullptr) return CPatchLauncherDlg::kIdCancel;
  windowThread_ = ::GetCurrentThreadId();
  CreateControls();

  CPatchLauncherDlg logic(app_, *this);
  logic_ = &logic;
  published = &logic;
  logic.OnInitDialog();
  ::ShowWindow(window_, SW_SHOWNORMAL);
  ::UpdateWindow(window_);

  MSG message;
  while (!ended_ && ::GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Enter and Escape do nothing in this window.
    if (message.message == WM_KEYDOWN &&
        (message.wParam == VK_ESCAPE || message.wParam == VK_CANCEL || message.wParam == VK_RETURN)) {
      continue;
    }
    ::TranslateMessage(&message);
    ::DispatchMessageW(&message);
  }
  for (int id = 0; id < 3; ++id) ::KillTimer(window_, kTimerBase + id);
  published = nullptr;
  logic_ = nullptr;
  // Changes still queued are dropped with the window.
  while (::PeekMessageW(&message, window_, kRunChange, kRunChange, PM_REMOVE)) {
    delete reinterpret_cast<std::function<void()>*>(message.lParam);
  }
  ::DestroyWindow(window_);
  window_ = nullptr;
  return result_;
}

void LauncherMainWindow::CreateControls() {
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    font_ = ::CreateFontIndirectW(&metrics.lfMessageFont);
  }
  for (const ControlSpec& entry : kControls) {
    const wchar_t* text =
        entry.textKey != nullptr ? Wide(app_.GetTextFromTextMngr(entry.textKey)) : entry.caption;
    HWND control = ::CreateWindowExW(
        0, entry.className, text, WS_CHILD | WS_VISIBLE | entry.style, entry.x, entry.y, entry.width,
        entry.height, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(entry.id)), instance, nullptr);
    if (control != nullptr && font_ != nullptr)
      ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  }
  // The server buttons of the CHN layout.
  CPatchLauncherDlg::ButtonPlace places[20];
  if (CPatchLauncherDlg::LayoutOf(app_.LanguageCode()) == CPatchLauncherDlg::Layout::kChn) {
    const int count = CPatchLauncherDlg::PlaceServerButtons(app_, places);
    for (int i = 0; i < count; ++i) {
      const int row = places[i].id - CPatchLauncherDlg::kFirstServerButton;
      HWND button =
          ::CreateWindowExW(0, L"BUTTON", Wide(app_.Config().serverNames[row]), WS_CHILD | BS_PUSHBUTTON,
                            places[i].x, places[i].y, 120, 30, window_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(places[i].id)), instance, nullptr);
      if (button != nullptr && font_ != nullptr)
        ::SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    }
  }
}

LRESULT CALLBACK LauncherMainWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* self = reinterpret_cast<LauncherMainWindow*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr || self->window_ != window) return ::DefWindowProcW(window, message, wParam, lParam);
  return self->OnMessage(message, wParam, lParam);
}

LRESULT LauncherMainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCHITTEST: {
      const LRESULT hit = ::DefWindowProcW(window_, message, wParam, lParam);
      return hit == HTCLIENT ? HTCAPTION : hit;
    }
    case WM_TIMER:
      if (logic_ != nullptr && wParam >= kTimerBase && wParam < kTimerBase + 3) {
        logic_->OnTimer(static_cast<int>(wParam - kTimerBase));
      }
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      ::SetBkMode(dc, TRANSPARENT);
      return reinterpret_cast<LRESULT>(::GetSysColorBrush(COLOR_3DFACE));
    }
    case kRunChange: {
      auto* change = reinterpret_cast<std::function<void()>*>(lParam);
      (*change)();
      delete change;
      return 0;
    }
    case WM_CLOSE:
      if (logic_ != nullptr) logic_->OnCancel();
      return 0;
    case WM_COMMAND: {
      if (logic_ == nullptr) break;
      const int id = LOWORD(wParam);
      if (id == CPatchLauncherDlg::kClose || id == CPatchLauncherDlg::kGameStop) {
        logic_->OnCancel();
      } else if (id == CPatchLauncherDlg::kGameRun) {
        logic_->OnGameRun();
      } else if (id == CPatchLauncherDlg::kPatchStart) {
        logic_->OnPatchStart();
      } else if (id >= CPatchLauncherDlg::kFirstServerButton &&
                 id < CPatchLauncherDlg::kFirstServerButton + CPatchLauncherDlg::kMaxServerButtons) {
        logic_->OnServerButton(id - CPatchLauncherDlg::kFirstServerButton);
      } else if (id >= CPatchLauncherDlg::kWindowMode && id <= CPatchLauncherDlg::kTwnAgreement) {
        logic_->OnOptionCheck(id, ::SendMessageW(Control(id), BM_GETCHECK, 0, 0) == BST_CHECKED);
      }
      // GameConfig does nothing: the window has no options dialog.
      return 0;
    }
    default:
      break;
  }
  return ::DefWindowProcW(window_, message, wParam, lParam);
}

void LauncherMainWindow::OnWindowThread(std::function<void()> change) {
  if (window_ == nullptr) return;
  if (::GetCurrentThreadId() == windowThread_) {
    change();
    return;
  }
  auto* posted = new std::function<void()>(std::move(change));
  if (!::PostMessageW(window_, kRunChange, 0, reinterpret_cast<LPARAM>(posted))) delete posted;
}

void LauncherMainWindow::SetStatusLine(const std::u16string& text) {
  OnWindowThread([this, text] {
    HWND line = Control(CPatchLauncherDlg::kStatusLine);
    if (line == nullptr) return;
    ::SetWindowTextW(line, Wide(text));
    ::UpdateWindow(line);
  });
}

void LauncherMainWindow::ShowControl(int id, bool show) {
  OnWindowThread([this, id, show] {
    if (HWND control = Control(id)) ::ShowWindow(control, show ? SW_SHOW : SW_HIDE);
  });
}

void LauncherMainWindow::EnableControl(int id, bool enable) {
  OnWindowThread([this, id, enable] {
    if (HWND control = Control(id)) ::EnableWindow(control, enable ? TRUE : FALSE);
  });
}

void LauncherMainWindow::SetCheck(int id, bool checked) {
  OnWindowThread([this, id, checked] {
    if (HWND control = Control(id))
      ::SendMessageW(control, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  });
}

void LauncherMainWindow::DrawBar(int id, std::int32_t minimum, std::int32_t maximum, std::int32_t position) {
  OnWindowThread([this, id, minimum, maximum, position] {
    HWND bar = Control(id);
    if (bar == nullptr) return;
    ::SendMessageW(bar, PBM_SETRANGE32, static_cast<WPARAM>(minimum), static_cast<LPARAM>(maximum));
    ::SendMessageW(bar, PBM_SETPOS, static_cast<WPARAM>(position), 0);
  });
}

void LauncherMainWindow::SetLabel(int id, const std::u16string& text) {
  OnWindowThread([this, id, text] {
    if (HWND label = Control(id)) ::SetWindowTextW(label, Wide(text));
  });
}

void LauncherMainWindow::Repaint() {
  OnWindowThread([this] { ::InvalidateRect(window_, nullptr, FALSE); });
}

// Timers belong to the window's thread: a timer set from the patch core's
// threads is set there.
void LauncherMainWindow::SetTimer(int id, std::uint32_t intervalMs) {
  OnWindowThread([this, id, intervalMs] { ::SetTimer(window_, kTimerBase + id, intervalMs, nullptr); });
}

void LauncherMainWindow::KillTimer(int id) {
  OnWindowThread([this, id] { ::KillTimer(window_, kTimerBase + id); });
}

void LauncherMainWindow::EndDialog(int result) {
  result_ = result;
  ended_ = true;
  // Wakes the modal loop when this comes from another thread.
  if (window_ != nullptr) ::PostMessageW(window_, WM_NULL, 0, 0);
}

bool LauncherMainWindow::IsForeground() const { return ::GetForegroundWindow() == window_; }

bool LauncherMainWindow::IsShownNormally() const {
  return window_ != nullptr && ::IsWindowVisible(window_) && !::IsIconic(window_);
}

void LauncherMainWindow::Flash() {
  if (window_ != nullptr) ::FlashWindow(window_, TRUE);
}

void LauncherMainWindow::MinimiseToTray() {
  OnWindowThread([this] { ::ShowWindow(window_, SW_MINIMIZE); });
}

void LauncherMainWindow::SetWaitCursor(bool wait) {
  if (wait) {
    savedCursor_ = ::SetCursor(::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)));
  } else {
    ::SetCursor(savedCursor_);
  }
}
