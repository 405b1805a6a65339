#include "launcher/win32/NxTrayIcon.h"

#include <algorithm>

#include "launcher/win32/SkinResources.h"

namespace {

constexpr const wchar_t* kWindowClass = L"VerimondeTrayIconWindow";
constexpr UINT kStateFlag = 0x8, kBalloonFlag = 0x10;

const UINT& TaskbarCreated() {
  static const UINT message = ::RegisterWindowMessageW(L"TaskbarCreated");
  return message;
}

void CopyCut(wchar_t* target, std::size_t capacity, const std::wstring& text) {
  const std::size_t length = std::min(text.size(), capacity - 1);
  std::copy(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length), target);
  target[length] = 0;
}

HWND CreateHiddenWindow(void* object) {
  WNDCLASSW kind{};
  kind.lpfnWndProc = ::DefWindowProcW;
  kind.hInstance = ::GetModuleHandleW(nullptr);
  kind.lpszClassName = kWindowClass;
  ::RegisterClassW(&kind);  // fails harmlessly once registered
  return ::CreateWindowExW(0, kWindowClass, L"", WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, nullptr, nullptr, ::GetModuleHandleW(nullptr), object);
}

}  // namespace

NxTrayIcon::NxTrayIcon() {
  m_data.cbSize = sizeof m_data;
  m_data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  m_data.uCallbackMessage = kCallbackMessage;
  m_shell = [](DWORD request, NOTIFYICONDATAW& data) { return ::Shell_NotifyIconW(request, &data) != FALSE; };
  m_loadIcon = [](int id) { return LoadSkinIcon(id); };
  TaskbarCreated();
}

NxTrayIcon::~NxTrayIcon() {
  if (!m_bRemoved) {
    m_data.uFlags = 0;
    if (Request(NIM_DELETE)) m_bHidden = m_bRemoved = true;
  }
  m_bReAddPending = false;
  if (m_iconWindow != nullptr) ::DestroyWindow(m_iconWindow);
  if (m_ownerWindow != nullptr) ::DestroyWindow(m_ownerWindow);
  ClearIconFrames();
  for (const auto& [id, icon] : m_loadedIcons) ::DestroyIcon(icon);
}

bool NxTrayIcon::Request(DWORD request) { return m_shell && m_shell(request, m_data); }

bool NxTrayIcon::Modify() { return m_bHidden || Request(NIM_MODIFY); }

HICON NxTrayIcon::LoadIcon(int id) {
  for (const auto& [known, icon] : m_loadedIcons)
    if (known == id) return icon;
  const HICON icon = m_loadIcon ? m_loadIcon(id) : nullptr;
  if (icon != nullptr) m_loadedIcons.emplace_back(id, icon);
  return icon;
}

bool NxTrayIcon::CreateTrayIcon(const std::wstring& tip, HWND notifyWindow, int iconId, UINT id,
                                UINT defaultItem, bool defaultByPosition) {
  m_baseIconId = iconId;
  m_notifyWindow = notifyWindow;
  m_baseTip = tip.substr(0, kTipLength);
  SetIconById(iconId);
  SetTip(m_baseTip);
  if (m_iconWindow == nullptr) {
    m_iconWindow = CreateHiddenWindow(this);
    if (m_iconWindow == nullptr) return false;
    ::SetWindowLongPtrW(m_iconWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ::SetWindowLongPtrW(m_iconWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NxTrayIcon::Procedure));
  }
  m_data.hWnd = m_iconWindow;
  m_data.uID = id;
  m_defaultItem = defaultItem;
  m_bDefaultByPosition = defaultByPosition;
  return AddToTray();
}

void NxTrayIcon::SetTip(const std::wstring& tip) {
  m_tip = tip.substr(0, kTipLength);
  m_data.uFlags = NIF_TIP;
  CopyCut(m_data.szTip, kTipLength + 1, m_tip);
  Modify();
}

bool NxTrayIcon::SetIconById(int iconId) { return SetIconHandle(LoadIcon(iconId)); }

bool NxTrayIcon::SetIconHandle(HICON icon) {
  m_currentIcon = icon;
  if (icon == m_data.hIcon) return true;
  m_data.uFlags = NIF_ICON;
  m_data.hIcon = icon;
  return Modify();
}

bool NxTrayIcon::ShowBalloonTip(const std::wstring& text, const std::wstring& title) {
  if (text.empty()) return false;
  m_data.uFlags |= kBalloonFlag;
  CopyCut(m_data.szInfo, 256, text);
  CopyCut(m_data.szInfoTitle, 64, title);
  m_data.uTimeout = 10000;
  m_data.dwInfoFlags = NIIF_INFO;
  const bool shown = Request(NIM_MODIFY);
  // Later requests must not show it again.
  m_data.szInfo[0] = 0;
  m_data.uFlags &= ~kBalloonFlag;
  return shown;
}

bool NxTrayIcon::AddToTray() {
  if (!m_bRemoved) {
    m_bReAddPending = false;
    const UINT flags = m_data.uFlags;
    m_data.uFlags = 0;
    if (Request(NIM_DELETE)) m_bHidden = m_bRemoved = true;
    m_data.uFlags = flags;
  }
  m_data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  if (Request(NIM_ADD)) {
    m_bHidden = m_bRemoved = false;
    return true;
  }
  m_bReAddPending = true;
  return false;
}

bool NxTrayIcon::ShowInTray() {
  if (!m_bRemoved && !m_bHidden) return true;
  if (!m_bRemoved && m_bHidden) {
    m_data.uFlags = kStateFlag;
    m_data.dwState = 0;
    m_data.dwStateMask = NIS_HIDDEN;
    if (Request(NIM_MODIFY)) {
      m_bHidden = m_bRemoved = false;
      return true;
    }
  }
  return AddToTray();
}

bool NxTrayIcon::LoadIconFrames(const int* iconIds, int count, const std::wstring* tips) {
  ClearIconFrames();
  for (int i = 0; i < count; ++i) {
    const HICON icon = m_loadIcon ? m_loadIcon(iconIds[i]) : nullptr;
    if (icon == nullptr) return false;
    m_frames.push_back({icon, tips != nullptr ? tips[i] : m_baseTip});
  }
  return true;
}

void NxTrayIcon::ClearIconFrames() {
  for (const TRAYICONDATA& frame : m_frames) {
    if (m_data.hIcon == frame.icon) m_data.hIcon = nullptr;
    ::DestroyIcon(frame.icon);
  }
  m_frames.clear();
  m_currentFrame = 0;
}

UINT_PTR NxTrayIcon::StartIconCycle(UINT periodMs) {
  // A cycle runs only over frames.
  if (m_frames.empty() || m_iconWindow == nullptr) return 0;
  return ::SetTimer(m_iconWindow, m_cycleTimer, periodMs, nullptr);
}

bool NxTrayIcon::StopIconCycle() {
  if (m_iconWindow != nullptr) ::KillTimer(m_iconWindow, m_cycleTimer);
  SetTip(m_baseTip);
  return SetIconById(m_baseIconId);
}

void NxTrayIcon::OnCycleTimer(UINT_PTR timer) {
  if (timer != m_cycleTimer || m_frames.empty()) return;
  if (m_currentFrame < m_frames.size()) {
    const TRAYICONDATA& frame = m_frames[m_currentFrame];
    if (!frame.tip.empty()) SetTip(frame.tip);
    if (frame.icon != nullptr) SetIconHandle(frame.icon);
  }
  m_currentFrame = (m_currentFrame + 1) % m_frames.size();
}

HMENU NxTrayIcon::BuildMenu() const {
  if (m_menu.empty()) return nullptr;
  const HMENU bar = ::CreateMenu();
  const HMENU popup = ::CreatePopupMenu();
  for (const MenuItem& item : m_menu) {
    if (item.command == 0)
      ::AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
    else
      ::AppendMenuW(popup, MF_STRING, item.command, item.text.c_str());
  }
  ::AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), L"");
  return bar;
}

LRESULT NxTrayIcon::HandleTrayMessage(UINT id, UINT mouse) {
  if (id != m_data.uID || m_notifyWindow == nullptr) return 0;
  if (::SendMessageW(m_notifyWindow, kCallbackMessage, id, mouse) != 0) return 1;
  if (mouse == WM_RBUTTONUP || mouse == WM_CONTEXTMENU || mouse == NIN_SELECT || mouse == NIN_KEYSELECT) {
    const HMENU menu = BuildMenu();
    const HMENU popup = menu != nullptr ? ::GetSubMenu(menu, 0) : nullptr;
    if (popup == nullptr) {
      if (menu != nullptr) ::DestroyMenu(menu);
      return 0;
    }
    ::SetMenuDefaultItem(popup, m_defaultItem, m_bDefaultByPosition ? TRUE : FALSE);
    POINT cursor{};
    ::GetCursorPos(&cursor);
    ::SetForegroundWindow(m_notifyWindow);
    if (m_menuCallback) m_menuCallback(popup);
    ::TrackPopupMenu(popup, TPM_LEFTBUTTON, cursor.x, cursor.y, 0, m_notifyWindow, nullptr);
    ::PostMessageW(m_notifyWindow, WM_NULL, 0, 0);
    ::DestroyMenu(menu);
    Request(NIM_SETFOCUS);
    return 1;
  }
  if (mouse == WM_LBUTTONDBLCLK) {
    ::SetForegroundWindow(m_notifyWindow);
    UINT command = m_defaultItem;
    if (m_bDefaultByPosition) {
      if (m_defaultItem >= m_menu.size()) return 0;
      command = m_menu[m_defaultItem].command;
    }
    ::SendMessageW(m_notifyWindow, WM_COMMAND, command, 0);
    return 1;
  }
  return 1;
}

bool NxTrayIcon::ReAddIcon() {
  // An icon the shell held (it lost it when it restarted) or one whose add
  // failed is added again, with its message, icon and tip.
  if (m_bRemoved && !m_bReAddPending) return false;
  m_data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  const bool added = Request(NIM_ADD);
  m_bHidden = m_bRemoved = m_bReAddPending = !added;
  return added;
}

bool NxTrayIcon::DetachFromTaskbar(HWND window) {
  if (m_ownerWindow == nullptr) m_ownerWindow = CreateHiddenWindow(nullptr);
  if (m_ownerWindow == nullptr) return false;
  ::SetWindowLongPtrW(window, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(m_ownerWindow));
  return true;
}

void NxTrayIcon::HideToTray(HWND window) {
  DetachFromTaskbar(window);
  ::ShowWindow(window, SW_HIDE);
}

BOOL NxTrayIcon::ShowFromTray(HWND window) {
  ::SetWindowLongPtrW(window, GWLP_HWNDPARENT, 0);
  ::ShowWindow(window, SW_SHOW);
  ::RedrawWindow(window, nullptr, nullptr,
                 RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW);
  ::SetActiveWindow(window);
  return ::SetForegroundWindow(window);
}

LRESULT CALLBACK NxTrayIcon::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<NxTrayIcon*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self != nullptr) {
    if (message == kCallbackMessage)
      return self->HandleTrayMessage(static_cast<UINT>(wParam), LOWORD(lParam));
    if (message == WM_TIMER) {
      self->OnCycleTimer(wParam);
      return 0;
    }
    if (message == TaskbarCreated() || (message == WM_SETTINGCHANGE && wParam == SPI_SETWORKAREA)) {
      self->ReAddIcon();
      return 0;
    }
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}
