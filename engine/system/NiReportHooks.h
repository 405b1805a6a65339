#pragma once
// The engine's two replaceable report functions. Callers test a hook for
// null before calling it.
#include <cstdint>

// Shows a text in a top-most message box with an OK button; returns 0.
using NiMessageBoxFunction = std::uint32_t (*)(const char* text, const char* caption);
// Reports a failed check. The default writes the report to the standard
// error stream and asks in an "Assert Failed" box: Abort ends the process
// with exit code 1, Retry and Ignore return false.
using NiAssertReportFunction = bool (*)(const char* expression, const char* file, const char* function,
                                        int line);

extern NiMessageBoxFunction NiMessageBox;
extern NiAssertReportFunction NiAssertReport;

std::uint32_t NiDefaultMessageBox(const char* text, const char* caption);
bool NiDefaultAssertReport(const char* expression, const char* file, const char* function, int line);
