#pragma once
// The system library started as the engine's start-up starts it, for the
// tests and fuzz targets of this library: a pooled allocator installed
// (with the engine's default chunk size), the processor description and the
// interned-string table.
namespace enginetest {

// False when an allocator is installed already or the parts cannot be made.
bool StartSystem();
void StopSystem();

}  // namespace enginetest
