#pragma once
// Result codes of the toolkit's operations: the Windows HRESULT values, so
// that callers may compare them with what the Win32 side returns.
#include <cstdint>

using DUIResult = std::int32_t;

inline constexpr DUIResult kDUI_OK = 0;
inline constexpr DUIResult kDUI_E_FAIL = static_cast<DUIResult>(0x80004005u);
inline constexpr DUIResult kDUI_E_INVALIDARG = static_cast<DUIResult>(0x80070057u);
inline constexpr DUIResult kDUI_E_OUTOFMEMORY = static_cast<DUIResult>(0x8007000Eu);

// Dialog ids of live dialogs are 1..1624; 1625 stands for "all".
inline constexpr int kDUIMaxDialogId = 1624;
inline constexpr int kDUIAllDialogs = 1625;
inline constexpr bool IsValidDialogId(int id) { return id >= 1 && id <= kDUIMaxDialogId; }
