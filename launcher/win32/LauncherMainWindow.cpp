#include "launcher/win32/LauncherMainWindow.h"

#include <commctrl.h>

#include "launcher/app/CPatchLauncherApp.h"
#include "launcher/app/CPatchLauncherDlg.h"
#include "launcher/app/EnvironmentChecks.h"
#include "launcher/win32/CExDynamicStatic.h"
#include "launcher/win32/CExImageButton.h"
#include "launcher/win32/CImageCheckBox.h"
#include "launcher/win32/GdiBarCanvas.h"
#include "launcher/win32/SkinResources.h"
#include "launcher/win32/Win32EnvironmentProbe.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "support/SafeFormat.h"

namespace {

// Timer ids on the window: the logic's ids 0, 1 and 2 moved past 0.
constexpr UINT_PTR kTimerBase = 100;
// A change of the controls posted from another thread (lParam: the change).
constexpr UINT kRunChange = WM_APP + 1;

const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }
const wchar_t* Wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }

// The id of the first label of the CHN layout's front-server information:
// front server, heading, newest version, installed version.
constexpr int kFrontServerLabel = CPatchLauncherDlg::kStatusLine + 1;

}  // namespace

LauncherMainWindow::LauncherMainWindow(CPatchLauncherApp& app) : app_(app) {}

LauncherMainWindow::~LauncherMainWindow() {
  components_.clear();
  if (window_ != nullptr) ::DestroyWindow(window_);
  if (font_ != nullptr) ::DeleteObject(font_);
  for (const BackgroundImage& image : backgrounds_) ::DeleteObject(image.bitmap);
  for (HBITMAP picture : barPictures_) {
    if (picture != nullptr) ::DeleteObject(picture);
  }
}

int LauncherMainWindow::DoModal(CPatchLauncherDlg*& published) {
  HINSTANCE instance = ::GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = &LauncherMainWindow::Procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadSkinIcon(skin_resources::kAppIcon);
  windowClass.hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_3DFACE + 1);
  windowClass.lpszClassName = kClassName;
  ::RegisterClassExW(&windowClass);

  const int x = (::GetSystemMetrics(SM_CXSCREEN) - 777) / 2;
  const int y = (::GetSystemMetrics(SM_CYSCREEN) - 593) / 2;
  window_ = ::CreateWindowExW(WS_EX_APPWINDOW, kClassName, Wide(app_.GetTextByNumber(1)),
                              WS_POPUP | WS_MINIMIZEBOX | WS_SYSMENU, x, y, 777, 593, nullptr, nullptr,
                              instance, this);
  if (window_ == nullptr) return CPatchLauncherDlg::kIdCancel;
  windowThread_ = ::GetCurrentThreadId();
  language_ = app_.LanguageCode();
  CreateTray();
  LayoutSkin();

  CPatchLauncherDlg logic(app_, *this);
  Win32EnvironmentProbe probe;
  EnvironmentChecks checks(app_, &logic, probe);
  logic.SetEnvironmentChecks(&checks);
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

std::wstring LauncherMainWindow::SkinPath(const std::u16string& name) const {
  const std::u16string path = u"LANG\\" + language_ + u"\\PatchInfo\\" + name;
  return std::wstring(path.begin(), path.end());
}

void LauncherMainWindow::AddBackgroundImage(int id, const std::u16string& name, int x, int y) {
  const std::wstring path = SkinPath(name);
  const HBITMAP bitmap = static_cast<HBITMAP>(
      ::LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  // A picture that cannot be loaded is left out.
  if (bitmap == nullptr) return;
  BITMAP info{};
  ::GetObjectW(bitmap, sizeof info, &info);
  backgrounds_.push_back({id, x, y, info.bmWidth, info.bmHeight, bitmap, true});
}

void LauncherMainWindow::CreateImageButton(int id, const wchar_t* caption, const wchar_t* picture, int x,
                                           int y) {
  auto button = std::make_unique<CExImageButton>();
  if (!button->Create(caption, x, y, window_, id)) return;
  const std::wstring path = SkinPath(std::u16string(picture, picture + ::lstrlenW(picture)));
  if (button->LoadStripBitmap(path)) {
    button->SizeToContent();
  } else {
    char16_t text[600];
    const std::u16string path16(path.begin(), path.end());
    SafeFormat(text, 600, u"Bitmap Load Failed : %s\n", {path16.c_str()});
    platform::ShowMessageBox(window_, text, app_.GetTextByNumber(1), platform::mb::IconError);
  }
  components_.push_back(std::move(button));
}

void LauncherMainWindow::CreateImageCheckBox(int id, const char16_t* textKey, RECT place) {
  auto box = std::make_unique<CImageCheckBox>();
  const std::u16string text = app_.GetTextFromTextMngr(textKey);
  if (!box->Create(std::wstring(text.begin(), text.end()), place, window_, id)) return;
  box->LoadCheckBitmap();
  components_.push_back(std::move(box));
}

void LauncherMainWindow::CreateLabel(int id, const std::u16string& text, RECT place) {
  auto label = std::make_unique<CExDynamicStatic>();
  if (label->Create(std::wstring(text.begin(), text.end()), place, window_, id, font_))
    components_.push_back(std::move(label));
}

void LauncherMainWindow::CreateTray() {
  auto text = [this](const char16_t* key) {
    const std::u16string value = app_.GetTextFromTextMngr(key);
    return std::wstring(value.begin(), value.end());
  };
  tray_.SetMenu({{kTrayOpen, text(u"142")},
                 {0, L""},
                 {kTrayHomePage, text(u"143")},
                 {0, L""},
                 {kTrayExit, text(u"144")}});
  // Without a notification area the window still works, without the icon.
  trayShown_ = tray_.CreateTrayIcon(text(u"1"), window_, skin_resources::kAppIcon, 142, kTrayOpen, false);
  const int frames[] = {129, 130, 131};
  tray_.LoadIconFrames(frames, 3);
}

void LauncherMainWindow::LayoutSkin() {
  const CPatchLauncherDlg::Layout layout = CPatchLauncherDlg::LayoutOf(language_);
  const bool chn = layout == CPatchLauncherDlg::Layout::kChn;
  const bool twn = layout == CPatchLauncherDlg::Layout::kTwn;
  // The process's font: height 9, normal weight, the Swiss family.
  font_ = ::CreateFontW(9, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, nullptr);
  ::SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);

  AddBackgroundImage(kBackgroundPicture, u"Patch_BackGr_" + language_ + u".bmp", 0, 0);
  if (!twn) AddBackgroundImage(kConsiderationPicture, u"Patch_Consideration_" + language_ + u".bmp", 493, 32);
  if (chn) AddBackgroundImage(kServerListPicture, u"Patch_ServerListBack_" + language_ + u".bmp", 26, 130);

  CreateImageButton(CPatchLauncherDlg::kClose, L"Close", L"btn_close.bmp", 726, 8);
  CreateImageButton(CPatchLauncherDlg::kGameRun, L"GameRun", L"btn_gamerun.bmp", 565, 449);
  CreateImageButton(CPatchLauncherDlg::kGameStop, L"GameStop", L"btn_gamestop.bmp", 565, 449);
  CreateImageButton(CPatchLauncherDlg::kGameConfig, L"GameConfig", L"btn_config.bmp", 567, 414);
  if (chn) CreateImageButton(CPatchLauncherDlg::kPatchStart, L"PatchStart", L"btn_patchstart.bmp", 565, 449);
  if (HWND run = Control(CPatchLauncherDlg::kGameRun)) ::ShowWindow(run, SW_HIDE);

  CreateImageCheckBox(CPatchLauncherDlg::kWindowMode, u"34", RECT{42, 418, 122, 438});
  if (chn) CreateImageCheckBox(CPatchLauncherDlg::kChnAgreement, u"78", RECT{211, 419, 361, 439});
  if (twn) CreateImageCheckBox(CPatchLauncherDlg::kTwnAgreement, u"104", RECT{379, 420, 529, 440});
  if (!chn) CreateImageCheckBox(CPatchLauncherDlg::kAutoStart, u"33", RECT{211, 419, 311, 439});

  // Bar 1 (downloads) and bar 2 (installation); neither shows its per cent.
  const struct {
    RECT place;
    int picture;
  } bars[] = {{{21, 450, 558, 458}, skin_resources::kDownloadBar},
              {{21, 485, 558, 493}, skin_resources::kInstallBar}};
  for (int i = 0; i < 2; ++i) {
    BitmapProgressBar& bar = bars_[i];
    bar.left = bars[i].place.left;
    bar.top = bars[i].place.top;
    bar.right = bars[i].place.right;
    bar.bottom = bars[i].place.bottom;
    bar.showPercent = false;
    barPictures_[i] = LoadSkinBitmap(bars[i].picture);
    BITMAP info{};
    if (barPictures_[i] != nullptr) ::GetObjectW(barPictures_[i], sizeof info, &info);
    bar.bitmapWidth = info.bmWidth;
    bar.bitmapHeight = info.bmHeight;
  }
  CreateLabel(CPatchLauncherDlg::kStatusLine, u"00:00:00", RECT{22, 462, 559, 482});

  if (chn) {
    CPatchLauncherDlg::ButtonPlace places[20];
    const int count = CPatchLauncherDlg::PlaceServerButtons(app_, places);
    for (int i = 0; i < count; ++i) {
      const int row = places[i].id - CPatchLauncherDlg::kFirstServerButton;
      auto button = std::make_unique<CExImageButton>();
      const std::u16string name = app_.Config().serverNames[row];
      if (!button->Create(std::wstring(name.begin(), name.end()), places[i].x, places[i].y, window_,
                          places[i].id))
        continue;
      const std::u16string picture = places[i].picture;
      if (button->LoadStripBitmap(SkinPath(picture))) button->SizeToContent();
      button->SetDrawCaption(true);
      ::ShowWindow(button->GetSafeHwnd(), SW_HIDE);
      components_.push_back(std::move(button));
    }
    // The front-server labels: the chosen server (or the prompt) and, once
    // a server was chosen, the heading and the two versions.
    std::int32_t server = -1;
    if (!app_.Options().GetOption("frontserver:", &server)) server = -1;
    if (server >= 0 && server < app_.Config().serverCount) {
      CreateLabel(kFrontServerLabel, app_.Config().serverNames[server], RECT{486, 334, 771, 350});
      CreateLabel(kFrontServerLabel + 1, app_.GetTextFromTextMngr(u"115"), RECT{484, 318, 644, 333});
      CreateLabel(kFrontServerLabel + 2, u"", RECT{484, 360, 638, 375});
      char16_t installed[512];
      SafeFormat(installed, 512, app_.GetTextFromTextMngr(u"79"), {static_cast<int>(app_.State().version)});
      CreateLabel(kFrontServerLabel + 3, installed, RECT{484, 376, 638, 391});
    } else {
      CreateLabel(kFrontServerLabel, app_.GetTextFromTextMngr(u"116"), RECT{486, 334, 771, 350});
    }
  }
  // The web panes stay empty until the front server answers; pane 1000 has
  // no size until then (and is shown in the CHN layout).
  for (int i = 0; i < 5; ++i) panes_[i].Create(window_, CPatchLauncherDlg::kPatchNotesPane + i, font_);
  if (chn) ::ShowWindow(panes_[0].GetSafeHwnd(), SW_SHOW);
  // The version label exists but is never shown.
  CreateLabel(CPatchLauncherDlg::kVersionLabel, u"", RECT{10, 571, 400, 591});
  if (HWND version = Control(CPatchLauncherDlg::kVersionLabel)) ::ShowWindow(version, SW_HIDE);
}

BitmapProgressBar* LauncherMainWindow::BarOf(int id) {
  if (id == CPatchLauncherDlg::kBar1) return &bars_[0];
  if (id == CPatchLauncherDlg::kBar2) return &bars_[1];
  return nullptr;
}

void LauncherMainWindow::PaintSkin(HDC dc) {
  RECT client{};
  ::GetClientRect(window_, &client);
  ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_3DLIGHT));
  const HDC picture = ::CreateCompatibleDC(dc);
  for (const BackgroundImage& image : backgrounds_) {
    // The consideration notice goes after its three seconds.
    if (!image.visible ||
        (image.id == kConsiderationPicture && logic_ != nullptr && !logic_->ConsiderationVisible()))
      continue;
    const HGDIOBJ saved = ::SelectObject(picture, image.bitmap);
    ::BitBlt(dc, image.x, image.y, image.width, image.height, picture, 0, 0, SRCCOPY);
    ::SelectObject(picture, saved);
  }
  ::DeleteDC(picture);
  for (int i = 0; i < 2; ++i) {
    GdiBarCanvas canvas(dc, barPictures_[i], bars_[i].bitmapWidth, bars_[i].bitmapHeight, font_);
    bars_[i].Draw(canvas);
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
  LRESULT reflected = 0;
  if (message != WM_COMMAND &&
      platform::appframe::CWnd::ReflectChildMessage(message, wParam, lParam, &reflected))
    return reflected;
  switch (message) {
    case WM_ERASEBKGND:
      PaintSkin(reinterpret_cast<HDC>(wParam));
      return 1;
    case WM_GETFONT:
      // Every control created later takes the window's font.
      return reinterpret_cast<LRESULT>(font_);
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
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      ::SetTextColor(dc, RGB(255, 255, 255));
      ::SetBkMode(dc, TRANSPARENT);
      return reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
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
      // A check box toggles itself first.
      platform::appframe::CWnd::ReflectChildMessage(message, wParam, lParam, &reflected);
      if (logic_ == nullptr) break;
      const int id = LOWORD(wParam);
      if (id == kTrayExit) {
        logic_->OnCancel();
        return 0;
      }
      if (id == kTrayOpen) {
        tray_.ShowFromTray(window_);
        return 0;
      }
      if (id == CPatchLauncherDlg::kHomePage || id == kTrayHomePage) {
        // Only a web address goes to the shell.
        const char16_t* home = app_.Config().currentWebAddresses[LauncherConfig::kHomePage];
        if (CPatchLauncherApp::IsWebAddress(home)) platform::ShellOpen(platform::Utf16ToUtf8(home));
        return 0;
      }
      if (id == CPatchLauncherDlg::kClose || id == CPatchLauncherDlg::kGameStop) {
        logic_->OnCancel();
      } else if (id == CPatchLauncherDlg::kGameRun) {
        logic_->OnGameRun();
      } else if (id == CPatchLauncherDlg::kPatchStart) {
        logic_->OnPatchStart();
      } else if (id >= CPatchLauncherDlg::kFirstServerButton &&
                 id < CPatchLauncherDlg::kFirstServerButton + CPatchLauncherDlg::kMaxServerButtons) {
        logic_->OnServerButton(id - CPatchLauncherDlg::kFirstServerButton);
        // The chosen server's button shows its selected frame.
        for (const auto& component : components_) {
          const int control = ::GetDlgCtrlID(component->GetSafeHwnd());
          if (control >= CPatchLauncherDlg::kFirstServerButton &&
              control < CPatchLauncherDlg::kFirstServerButton + CPatchLauncherDlg::kMaxServerButtons)
            static_cast<CExImageButton*>(component.get())->SetSelected(control == id);
        }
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
    BitmapProgressBar* bar = BarOf(id);
    if (bar == nullptr) return;
    bar->minimum = minimum;
    bar->maximum = maximum;
    bar->position = position;
    RECT place{bar->left, bar->top, bar->right, bar->bottom};
    ::InvalidateRect(window_, &place, TRUE);
  });
}

void LauncherMainWindow::SetLabel(int id, const std::u16string& text) {
  OnWindowThread([this, id, text] {
    if (HWND label = Control(id)) ::SetWindowTextW(label, Wide(text));
  });
}

void LauncherMainWindow::Repaint() {
  OnWindowThread([this] { ::InvalidateRect(window_, nullptr, TRUE); });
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
  OnWindowThread([this] {
    if (trayShown_)
      tray_.HideToTray(window_);
    else
      ::ShowWindow(window_, SW_MINIMIZE);
  });
}

void LauncherMainWindow::ShowPane(int id, int x, int y, int width, int height,
                                  const std::u16string& address) {
  OnWindowThread([this, id, x, y, width, height, address] {
    const int index = id - CPatchLauncherDlg::kPatchNotesPane;
    if (index < 0 || index >= 5) return;
    platform::webbrowser::CWebBrowser& pane = panes_[index];
    ::SetWindowPos(pane.GetSafeHwnd(), HWND_TOP, x, y, width, height, SWP_NOREDRAW | SWP_SHOWWINDOW);
    pane.Navigate(address);
    ::InvalidateRect(pane.GetSafeHwnd(), nullptr, TRUE);
  });
}

void LauncherMainWindow::SetTrayTip(const std::u16string& tip) {
  OnWindowThread([this, tip] {
    trayTip_ = tip;
    tray_.SetTip(std::wstring(tip.begin(), tip.end()));
  });
}

void LauncherMainWindow::ShowBalloon(const std::u16string& text, const std::u16string& title) {
  OnWindowThread([this, text, title] {
    tray_.ShowBalloonTip(std::wstring(text.begin(), text.end()), std::wstring(title.begin(), title.end()));
  });
}

void LauncherMainWindow::StartIconCycle(std::uint32_t frameMs) {
  OnWindowThread([this, frameMs] { tray_.StartIconCycle(frameMs); });
}

void LauncherMainWindow::StopIconCycle() {
  OnWindowThread([this] { tray_.StopIconCycle(); });
}

void LauncherMainWindow::SetWaitCursor(bool wait) {
  if (wait) {
    savedCursor_ = ::SetCursor(::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)));
  } else {
    ::SetCursor(savedCursor_);
  }
}
