#include "game/map/win32/MapListBox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kListId = 1301;

TEST(MapListBox, AddsLinesWithTheirMapIndexesAndSelectsByData) {
  HWND parent = ::CreateWindowExW(0, L"STATIC", L"maps", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                                  ::GetModuleHandleW(nullptr), nullptr);
  HWND list = ::CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD, 0, 0, 200, 150, parent,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListId)),
                                ::GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(list, nullptr);
  MapListBox box(parent, kListId);
  std::intptr_t data = 0;
  EXPECT_FALSE(box.GetSelectedData(&data));
  box.Add(u"1:Old Town(2)(0)", 1);
  box.Add(u"7:Harbour(0)(1)", 7);
  EXPECT_EQ(::SendMessageW(list, LB_GETCOUNT, 0, 0), 2);
  EXPECT_TRUE(box.SelectData(7));
  ASSERT_TRUE(box.GetSelectedData(&data));
  EXPECT_EQ(data, 7);
  wchar_t text[64] = {};
  ::SendMessageW(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text));
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(text)), u"7:Harbour(0)(1)");
  EXPECT_FALSE(box.SelectData(9));
  box.Reset();
  EXPECT_EQ(::SendMessageW(list, LB_GETCOUNT, 0, 0), 0);
  ::DestroyWindow(parent);
}

}  // namespace
