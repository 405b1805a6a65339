#pragma once
// The last-write time of a file as a Windows FILETIME (100-nanosecond steps
// since 1601-01-01 UTC), split in its two 32-bit halves.
#include <cstdint>
#include <string_view>

// Sets the last-write time; creation and access times are left alone.
bool SetFileWriteTime(std::string_view path, std::uint32_t low, std::uint32_t high);
// Reads it; false when the file cannot be examined.
bool GetFileWriteTime(std::string_view path, std::uint32_t& low, std::uint32_t& high);
