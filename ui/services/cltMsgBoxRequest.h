#pragma once
// A question or notice for the shared message box (dialog id 1): who asks,
// title, text, buttons and the asker's own question code. Built on the
// caller's stack; the message box keeps its own copy.
#include <cstdint>

class cltDialogBase;

class cltMsgBoxRequest {
 public:
  static constexpr int kTitleLength = 128;  // characters with the terminator
  static constexpr int kTextLength = 512;

  // Every field cleared.
  cltMsgBoxRequest();

  // Stores the owner (and its dialog id, or its parent's for a child dialog
  // whose parent exists), the texts when not null (cut and terminated), and
  // the remaining fields.
  void Set(cltDialogBase* owner, const char16_t* title, const char16_t* text, std::int16_t buttonStyle,
           std::int16_t kind, std::int32_t rememberIndex, bool houseStyle);

  cltDialogBase* m_pOwner;
  char16_t m_szTitle[kTitleLength];
  char16_t m_szText[kTextLength];
  // 0 one button, 1 and 2 two buttons, 3 one button; others keep the buttons.
  std::int16_t m_nButtonStyle;
  std::int16_t m_nKind;
  std::int32_t m_nOwnerId;
  // 0..2 selects a remembered answer for kinds 5 and 11; -1 none.
  std::int32_t m_nRememberIndex;
  bool m_bHouseStyle;
};
