#pragma once
// Reads decimal numbers from the start of a small text file the way
// "%d %d ..." does: blanks and line ends before each number are skipped,
// a number is an optional sign and digits, and the scan stops at the first
// thing that is not one. Numbers beyond the 32-bit range are held at its
// ends. Allocates nothing, so the crash handlers can use it.
#include <cstddef>

// Fills values[0..count) in order; returns how many numbers were read.
int ScanDecimals(const char* text, std::size_t length, int* values, int count);
