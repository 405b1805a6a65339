#pragma once
// Message boxes. On POSIX nothing is shown: every box is recorded in a log
// that tests read, and answered with a preset button. On Windows the boxes
// are shown, unless record mode (for tests) is on.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Window.h"

namespace platform {

// Style bits and results have the Win32 values.
namespace mb {
constexpr std::uint32_t Ok = 0x0;
constexpr std::uint32_t OkCancel = 0x1;
constexpr std::uint32_t AbortRetryIgnore = 0x2;
constexpr std::uint32_t YesNoCancel = 0x3;
constexpr std::uint32_t YesNo = 0x4;
constexpr std::uint32_t RetryCancel = 0x5;
constexpr std::uint32_t IconError = 0x10;
constexpr std::uint32_t IconQuestion = 0x20;
constexpr std::uint32_t IconWarning = 0x30;
constexpr std::uint32_t IconInformation = 0x40;
constexpr std::uint32_t TopMost = 0x40000;
constexpr int IdOk = 1;
constexpr int IdCancel = 2;
constexpr int IdAbort = 3;
constexpr int IdRetry = 4;
constexpr int IdIgnore = 5;
constexpr int IdYes = 6;
constexpr int IdNo = 7;
}  // namespace mb

int ShowMessageBox(WindowHandle owner, std::u16string_view text, std::u16string_view caption,
                   std::uint32_t style);

struct MessageBoxRecord {
  std::u16string text;
  std::u16string caption;
  std::uint32_t style;
};
// POSIX, and Windows in record mode: the boxes shown so far, and the
// answer the next ones get (default IdOk). On Windows outside record mode
// the log stays empty.
std::vector<MessageBoxRecord> MessageBoxLog();
void ClearMessageBoxLog();
void SetMessageBoxAnswer(int answer);
// Adds a box to the log and returns the answer preset for it (what the
// headless build and the record mode do instead of showing it).
int RecordMessageBox(std::u16string_view text, std::u16string_view caption, std::uint32_t style);
// Windows: on, the boxes are recorded and answered instead of shown (off
// at start). POSIX always records; the switch changes nothing there.
void RecordMessageBoxes(bool on);

}  // namespace platform
