#include "ui/services/SystemCursor.h"

// No system cursor off Windows: nothing loads, nothing is shown.
SystemCursor::Handle SystemCursor::LoadCursorFile(const char16_t*) { return nullptr; }
void SystemCursor::DestroyCursor(Handle) {}
void SystemCursor::SetCursor(Handle) {}
bool SystemCursor::GetCursorPos(DUIPoint*) { return false; }
void SystemCursor::SetCursorPos(int, int) {}
bool SystemCursor::GetClientScreenRect(DUIRect*) { return false; }
