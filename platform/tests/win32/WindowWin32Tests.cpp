// What the Win32 window layer hands to Windows.
#include <windows.h>
#include <gtest/gtest.h>

#include "platform/Window.h"
#include "platform/win32/WideText.h"

namespace platform {
namespace {

int g_created = 0;

std::intptr_t CountingProcedure(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                std::intptr_t lParam) {
  if (message == wm::Create) ++g_created;
  return DefaultWindowProcedure(window, message, wParam, lParam);
}

TEST(WindowWin32, ClassAndWindowAreWhatWasAskedFor) {
  WindowClass windowClass;
  windowClass.name = u"VmTestWin32Class";
  windowClass.style = cs::DblClks | cs::HRedraw | cs::VRedraw;
  windowClass.procedure = CountingProcedure;
  windowClass.iconResource = 653;  // not in this program: the class gets no icon
  windowClass.blackBackground = true;
  static const bool registered = RegisterWindowClass(windowClass);  // once per program
  ASSERT_TRUE(registered);
  g_created = 0;

  WindowHandle window = CreateAppWindow(u"VmTestWin32Class", u"Verimonde Online", ws::ExAppWindow,
                                        ws::Caption | ws::SysMenu | ws::MinimizeBox, 0, 0, 800, 600);
  ASSERT_NE(window, nullptr);
  const HWND hwnd = static_cast<HWND>(window);
  EXPECT_EQ(g_created, 1);
  EXPECT_EQ(reinterpret_cast<HGDIOBJ>(GetClassLongPtrW(hwnd, GCLP_HBRBACKGROUND)),
            GetStockObject(BLACK_BRUSH));
  EXPECT_EQ(static_cast<UINT>(GetClassLongPtrW(hwnd, GCL_STYLE)),
            static_cast<UINT>(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW));
  EXPECT_EQ(GetClassLongPtrW(hwnd, GCLP_HCURSOR), 0);
  EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE)) & 0x00CA0000u, 0x00CA0000u);
  EXPECT_TRUE(GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_APPWINDOW);
  RECT rect;
  ASSERT_TRUE(GetWindowRect(hwnd, &rect));
  EXPECT_EQ(rect.right - rect.left, 800);
  EXPECT_EQ(rect.bottom - rect.top, 600);

  wchar_t title[64] = {};
  GetWindowTextW(hwnd, title, 64);
  EXPECT_EQ(std::u16string(FromWide(title)), u"Verimonde Online");
  ASSERT_TRUE(SetWindowTitle(window, u"\uD55C\uAD6D"));
  GetWindowTextW(hwnd, title, 64);
  EXPECT_EQ(std::u16string(FromWide(title)), u"\uD55C\uAD6D");

  EXPECT_TRUE(ShowAppWindow(window, SW_SHOWNORMAL));
  EXPECT_TRUE(IsWindowVisible(hwnd));
  EXPECT_TRUE(DestroyAppWindow(window));
  EXPECT_FALSE(IsWindow(hwnd));
}

TEST(WideText, ConvertsAtTheBoundary) {
  EXPECT_EQ(ToWide(u"a\u00E9\U0001F600"), std::wstring(L"a\u00E9\U0001F600"));
  EXPECT_EQ(WideFromUtf8("Config\\\xC3\xA9.txt"), std::wstring(L"Config\\\u00E9.txt"));
  const wchar_t text[] = L"x\u20AC";
  EXPECT_EQ(Utf8FromWide(text, 2), "x\xE2\x82\xAC");
}

}  // namespace
}  // namespace platform
