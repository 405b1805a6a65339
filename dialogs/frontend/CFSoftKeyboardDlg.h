#pragma once
// The on-screen keyboard (595) for typing the account and password into
// the login window with the mouse. Its layouts come from
// "LANG/<language>/SoftKeyboard.ndt": a "<Config>" section (first row
// "TRUE", second row the layout count) and a "<Data>" section (per layout a
// caption text id and a string whose first 43 characters fall on the 43
// character keys). Layout key 0 also switches upper and lower case. Every
// key goes to the login window's focused box as a character.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/manager/DialogIds.h"
#include "ui/manager/cltDialogBase.h"

class CFSoftKeyboardDlg : public cltDialogBase {
 public:
  static constexpr int kDialogId = dialog_id::kSoftKeyboard;
  static constexpr int kKeyCount = 43;
  static constexpr int kFirstKey = 9553;
  static constexpr int kTabKey = 9654;
  static constexpr int kBackspaceKey = 9655;
  static constexpr int kFirstLayoutKey = 9665;
  static constexpr std::size_t kLayoutChars = 127;
  static constexpr std::uint32_t kDigitColour = 0xFFC58CED;  // alpha 255, red 197, green 140, blue 237
  static constexpr std::uint32_t kKeyColour = 0xFFFFFFFF;

  struct Key {
    char16_t caption = 0;
    bool visible = false;
    std::uint32_t colour = kKeyColour;
  };

  // `folder` holds "LANG/"; `language` is the client's language code.
  CFSoftKeyboardDlg(std::u16string folder = u".", std::u16string language = u"eng");

  // Made before: closes itself instead.
  void Create() override;
  void OnEvent(int controlId, std::uint32_t event);

  // Reads a layout table; false (unusable) when it is not complete.
  bool LoadTable(const void* bytes, std::size_t size);
  bool IsUsable() const { return m_bUsable; }
  void ShowLayout(int index);
  int GetLayoutCount() const { return static_cast<int>(m_Layouts.size()); }
  int GetCurrentLayout() const { return m_iLayout; }
  bool IsUpperCase() const { return m_bUpper; }
  const Key& GetKey(int index) const { return m_Keys[static_cast<std::size_t>(index)]; }
  const std::u16string& GetLayoutKeyCaption(int index) const {
    return m_LayoutCaptions[static_cast<std::size_t>(index)];
  }
  // The place of character key 0..42: rows of 10, 10, 12 and 11 keys.
  static void KeyPosition(int index, int& x, int& y);

 private:
  void FocusLogin();

  std::u16string m_Folder;
  std::u16string m_Language;
  bool m_bUsable = false;
  std::vector<std::u16string> m_Layouts;
  std::vector<std::int32_t> m_CaptionIds;
  std::vector<std::u16string> m_LayoutCaptions;
  int m_iLayout = 0;
  bool m_bUpper = false;
  std::array<Key, kKeyCount> m_Keys{};
};
