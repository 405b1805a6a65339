#include "app/hotkeys/KeyboardSystem.h"

#include <windows.h>

namespace keyboard_system {

std::uint32_t MapScanCode(std::uint32_t scanCode) { return MapVirtualKeyW(scanCode, MAPVK_VSC_TO_VK); }
bool IsShiftHeld() { return (GetAsyncKeyState(VK_SHIFT) & 0x8000) != 0; }
void SetHeadlessShift(bool) {}

}  // namespace keyboard_system
