#pragma once
// Window messages the toolkit handles beyond those of platform/Window.h
// (Win32 values), and the signed coordinates packed into an lParam.
#include <cstdint>

inline constexpr std::uint32_t kDUIWmMove = 0x0003;
inline constexpr std::uint32_t kDUIWmCaptureChanged = 0x0215;
// The last of the mouse messages the dialogs take (WM_MOUSEMOVE .. 0x020D).
inline constexpr std::uint32_t kDUIWmLastMouse = 0x020D;

inline int DUILowWordSigned(std::intptr_t lParam) {
  return static_cast<std::int16_t>(static_cast<std::uint32_t>(lParam) & 0xFFFF);
}
inline int DUIHighWordSigned(std::intptr_t lParam) {
  return static_cast<std::int16_t>((static_cast<std::uint32_t>(lParam) >> 16) & 0xFFFF);
}
inline std::intptr_t DUIMakeLParam(int x, int y) {
  return static_cast<std::intptr_t>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) |
                                    static_cast<std::uint32_t>(x & 0xFFFF));
}
