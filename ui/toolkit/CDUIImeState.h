#pragma once
// The input-method state shared by every input-method edit box: the game
// window and its saved input context, the keyboard layout with its
// one-character indicator, the on/off state, the recognition of older
// Chinese input methods and their reading string, and the filter that sees
// every window message before the dialogs.
#include <cstdint>

#include "platform/Window.h"
#include "ui/toolkit/CDUIImeLibraries.h"

// Window messages and codes of the input-method layer.
namespace ime {
constexpr std::uint32_t kInputLangChange = 0x0051;
constexpr std::uint32_t kStartComposition = 0x010D;
constexpr std::uint32_t kEndComposition = 0x010E;
constexpr std::uint32_t kComposition = 0x010F;
constexpr std::uint32_t kNotify = 0x0282;

constexpr std::uint32_t kCompStr = 0x0008;
constexpr std::uint32_t kCompAttr = 0x0010;
constexpr std::uint32_t kCompClause = 0x0020;
constexpr std::uint32_t kCursorPos = 0x0080;
constexpr std::uint32_t kResultStr = 0x0800;

constexpr std::uintptr_t kChangeCandidate = 0x0003;
constexpr std::uintptr_t kCloseCandidate = 0x0004;
constexpr std::uintptr_t kOpenCandidate = 0x0005;
constexpr std::uintptr_t kSetConversionMode = 0x0006;
constexpr std::uintptr_t kSetOpenStatus = 0x0008;
constexpr std::uintptr_t kPrivate = 0x000E;

constexpr std::uint32_t kNotifyCompositionStr = 0x0015;
constexpr std::uint32_t kNotifyCloseCandidate = 0x0011;
constexpr std::uint32_t kCompositionCancel = 0x0004;
constexpr std::uint32_t kConversionNative = 0x0001;

constexpr std::uint16_t kLangChineseTraditional = 0x0404;
constexpr std::uint16_t kLangChineseSimplified = 0x0804;
constexpr std::uint16_t kPrimaryChinese = 0x04;
constexpr std::uint16_t kPrimaryJapanese = 0x11;
constexpr std::uint16_t kPrimaryKorean = 0x12;
}  // namespace ime

class CDUIImeState {
 public:
  enum State : std::int32_t { kOff = 0, kOn = 1, kEnglish = 2 };

  static void SaveContext();
  static void DetectLanguage();
  static void RefreshState();
  static void LoadReadingFunctions();
  static std::uint32_t OldChineseImeId(int index);
  static void DetectReadingOrientation(std::uint32_t id);
  static void ReadReadingString();
  // True when the message is consumed.
  static bool FilterAppMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam);

  static std::uint16_t LanguageId() { return static_cast<std::uint16_t>(s_Layout & 0xFFFF); }
  static std::uint16_t PrimaryLanguage() { return static_cast<std::uint16_t>(s_Layout & 0x3FF); }
  // Forgets the layouts seen and the old-IME cache (a new process state).
  static void Reset();

  static platform::WindowHandle s_Window;
  static DUIInputContext s_SavedContext;
  static DUIKeyboardLayout s_Layout;
  static DUIKeyboardLayout s_LastLayout;
  static const char16_t* s_pIndicator;
  static char16_t s_EnglishIndicator[3];
  static bool s_bVerticalCandidates;
  static bool s_bChineseIme;
  static std::int32_t s_nState;
  static bool s_bHorizontalReading;
  static bool s_bShowReadingWindow;
  static bool s_bSystemEnabled;
  static bool s_bFinalising;
  static std::uint32_t s_OldIds[2];
  static DUIKeyboardLayout s_OldIdLayout;
  // The last key-message parameter of Shift, Ctrl and Alt (top bit set: released).
  static std::intptr_t s_ShiftParam;
  static std::intptr_t s_CtrlParam;
  static std::intptr_t s_AltParam;
};
