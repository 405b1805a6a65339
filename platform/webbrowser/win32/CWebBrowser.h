#pragma once
// The web pane: a child window that shows the text of a page. `Navigate`
// records the address, shows it at once and, for an http address, fetches
// the page on a thread of its own and then shows its text (see PageText);
// nothing of the page is run. Other addresses show only the address.
#include <windows.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/appframe/win32/CWnd.h"

namespace platform::webbrowser {

class CWebBrowser : public platform::appframe::CWnd {
 public:
  // Posted to the pane when a fetched page's text is ready.
  static constexpr UINT kPageReady = WM_APP + 40;
  static constexpr std::size_t kMaxPageBytes = 1 << 20;

  CWebBrowser() = default;
  ~CWebBrowser() override;

  // Creates the pane hidden, with no size, as a child of the parent.
  bool Create(HWND parent, int id, HFONT font);
  void Navigate(const std::u16string& address);
  std::u16string LocationURL() const;
  // The text the pane shows.
  std::u16string Text() const;
  // Waits until no fetch runs (tests, the end).
  void WaitForPage();

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Fetch(std::u16string address, unsigned generation);

  mutable std::mutex m_lock;
  std::u16string m_address;
  std::u16string m_pageText;
  unsigned m_generation = 0;
  std::atomic<bool> m_abort{false};
  std::thread m_fetch;
};

}  // namespace platform::webbrowser
