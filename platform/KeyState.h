#pragma once
// Keyboard state and the user's input settings: keys held down, the caret
// blink time and the wheel's scroll lines. On POSIX the headless keyboard
// holds no key unless a test presses one.
#include <cstdint>

namespace platform {

// Virtual-key codes the callers name.
namespace vk {
constexpr int Back = 0x08;
constexpr int Tab = 0x09;
constexpr int Return = 0x0D;
constexpr int Shift = 0x10;
constexpr int Control = 0x11;
constexpr int Menu = 0x12;
constexpr int Escape = 0x1B;
constexpr int End = 0x23;
constexpr int Home = 0x24;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
constexpr int Insert = 0x2D;
constexpr int Delete = 0x2E;
}  // namespace vk

// The key is held down as the current message was sent (GetKeyState).
bool IsKeyDown(int virtualKey);
// The key is held down now (GetAsyncKeyState).
bool IsKeyPhysicallyDown(int virtualKey);
// Marks a key as held or released for IsKeyDown (POSIX: the headless
// keyboard; Windows: the thread's keyboard state).
void SetHeadlessKeyDown(int virtualKey, bool down);

// The caret blink time in milliseconds (POSIX: 530).
std::uint32_t CaretBlinkTime();
// Lines scrolled by one wheel notch (POSIX: 3).
int WheelScrollLines();

// Presses or releases a key as if typed (keybd_event); POSIX: recorded for
// tests as the key held or released.
void SendKeyEvent(int virtualKey, bool release);

}  // namespace platform
