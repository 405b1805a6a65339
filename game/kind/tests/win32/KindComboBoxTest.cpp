#include "game/kind/win32/KindComboBox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int kComboId = 1201;

// A hidden window holding one drop-down list, as the tool windows have.
class ComboWindow {
 public:
  explicit ComboWindow(DWORD comboStyle) {
    parent_ = ::CreateWindowExW(0, L"STATIC", L"kinds", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr,
                                ::GetModuleHandleW(nullptr), nullptr);
    combo_ = ::CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | CBS_DROPDOWNLIST | comboStyle, 0, 0, 200, 150,
                               parent_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kComboId)),
                               ::GetModuleHandleW(nullptr), nullptr);
  }
  ~ComboWindow() { ::DestroyWindow(parent_); }
  HWND parent() const { return parent_; }
  bool ok() const { return parent_ != nullptr && combo_ != nullptr; }

  int Count() const { return static_cast<int>(::SendMessageW(combo_, CB_GETCOUNT, 0, 0)); }
  std::u16string Text(int item) const {
    wchar_t text[128] = {};
    ::SendMessageW(combo_, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text));
    return std::u16string(reinterpret_cast<const char16_t*>(text));
  }
  LRESULT Data(int item) const {
    return ::SendMessageW(combo_, CB_GETITEMDATA, static_cast<WPARAM>(item), 0);
  }

 private:
  HWND parent_ = nullptr;
  HWND combo_ = nullptr;
};

TEST(KindComboBox, EmptiesTheBoxThenAddsNamesWithTheirKindNumbers) {
  ComboWindow window(0);
  ASSERT_TRUE(window.ok());
  KindComboBox box(window.parent(), kComboId);
  box.Add(u"stale", 7);
  ASSERT_EQ(window.Count(), 1);

  box.Reset();
  box.Add(u"NONAME", 1);
  box.Add(u"Swordsman", 101);
  box.Add(u"\uAC80\uC0AC", 2199);
  ASSERT_EQ(window.Count(), 3);
  EXPECT_EQ(window.Text(0), u"NONAME");
  EXPECT_EQ(window.Data(0), 1);
  EXPECT_EQ(window.Text(1), u"Swordsman");
  EXPECT_EQ(window.Data(1), 101);
  EXPECT_EQ(window.Text(2), u"\uAC80\uC0AC");
  EXPECT_EQ(window.Data(2), 2199);
}

TEST(KindComboBox, ASortedBoxKeepsEachNumberWithItsName) {
  ComboWindow window(CBS_SORT);
  ASSERT_TRUE(window.ok());
  KindComboBox box(window.parent(), kComboId);
  box.Reset();
  box.Add(u"Zebra", 5);
  box.Add(u"Antelope", 9);
  ASSERT_EQ(window.Count(), 2);
  EXPECT_EQ(window.Text(0), u"Antelope");
  EXPECT_EQ(window.Data(0), 9);
  EXPECT_EQ(window.Data(1), 5);
}

}  // namespace
