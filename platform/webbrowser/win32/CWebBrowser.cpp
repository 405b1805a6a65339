#include "platform/webbrowser/win32/CWebBrowser.h"

#include <vector>

#include "platform/HttpRequest.h"
#include "platform/webbrowser/PageText.h"

namespace platform::webbrowser {

namespace {

const wchar_t* Wide(const std::u16string& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

}  // namespace

CWebBrowser::~CWebBrowser() {
  m_abort = true;
  if (m_fetch.joinable()) m_fetch.join();
  DestroyWindow();
}

bool CWebBrowser::Create(HWND parent, int id, HFONT font) {
  const HWND pane = ::CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                      WS_CHILD | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0,
                                      0, 0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                      ::GetModuleHandleW(nullptr), nullptr);
  if (pane == nullptr) return false;
  if (font != nullptr) ::SendMessageW(pane, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return SubclassWindow(pane);
}

void CWebBrowser::Navigate(const std::u16string& address) {
  unsigned generation = 0;
  {
    std::lock_guard<std::mutex> hold(m_lock);
    m_address = address;
    m_pageText = address;
    generation = ++m_generation;
  }
  if (m_hWnd != nullptr) ::SetWindowTextW(m_hWnd, Wide(address));
  // One fetch at a time: a running one is ended first.
  m_abort = true;
  if (m_fetch.joinable()) m_fetch.join();
  m_abort = false;
  std::string host, path;
  std::uint16_t port = 0;
  if (!SplitHttpAddress(address, host, port, path)) return;
  m_fetch = std::thread([this, address, generation] { Fetch(address, generation); });
}

void CWebBrowser::Fetch(std::u16string address, unsigned generation) {
  std::string host, path;
  std::uint16_t port = 0;
  if (!SplitHttpAddress(address, host, port, path)) return;
  std::unique_ptr<HttpRequest> request = CreateSystemHttpRequest();
  if (request == nullptr || request->Open(host, port, path, &m_abort) != HttpRequest::OpenResult::kOk) return;
  std::string page;
  std::vector<std::uint8_t> piece(16384);
  for (;;) {
    const std::size_t got = request->Read(piece.data(), piece.size());
    if (got == 0) break;
    page.append(reinterpret_cast<const char*>(piece.data()), got);
    if (page.size() >= kMaxPageBytes) break;
  }
  request->Close();
  if (request->StatusCode() != 200) return;
  const std::u16string text = PageText(page);
  {
    std::lock_guard<std::mutex> hold(m_lock);
    if (generation != m_generation) return;
    m_pageText = text;
  }
  if (m_hWnd != nullptr) ::PostMessageW(m_hWnd, kPageReady, generation, 0);
}

void CWebBrowser::WaitForPage() {
  if (m_fetch.joinable()) m_fetch.join();
}

std::u16string CWebBrowser::LocationURL() const {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_address;
}

std::u16string CWebBrowser::Text() const {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_pageText;
}

LRESULT CWebBrowser::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kPageReady) {
    std::u16string text;
    {
      std::lock_guard<std::mutex> hold(m_lock);
      if (wParam != m_generation) return 0;
      text = m_pageText;
    }
    // The edit control wants CR LF line ends.
    std::u16string shown;
    for (const char16_t c : text) {
      if (c == u'\n') shown += u'\r';
      shown += c;
    }
    ::SetWindowTextW(m_hWnd, Wide(shown));
    return 0;
  }
  return Default(message, wParam, lParam);
}

}  // namespace platform::webbrowser
