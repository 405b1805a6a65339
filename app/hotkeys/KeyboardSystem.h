#pragma once
// The keyboard calls of the hotkeys: the virtual key of a scan code
// (MapVirtualKeyW, MAPVK_VSC_TO_VK) and the Shift key's state. Headless,
// scan codes of set 1 map as a US keyboard does and Shift is a recorded
// state that tests set.
#include <cstdint>

namespace keyboard_system {

std::uint32_t MapScanCode(std::uint32_t scanCode);
bool IsShiftHeld();
void SetHeadlessShift(bool held);

}  // namespace keyboard_system
