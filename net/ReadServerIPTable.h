#pragma once
// The login server's addresses from the table "ServerIP.ndt": two 8-bit text
// columns of 32 bytes (primary and alternative address) under one header
// line. The row used is the one numbered by the options file's
// "frontserver:" value, counted from 0 over the rows that read.
#include <cstdint>
#include <string_view>

constexpr int kServerAddressSize = 128;

// Copies the row's two addresses into the buffers (each at least 128 bytes,
// at most 127 characters and a terminator) and returns 1; 0 when the table
// cannot be opened or ends before the row. A negative row counts as 0.
int ReadServerIPTable(char* primary, char* alternative, std::int32_t frontServerRow,
                      std::string_view path = "ServerIP.ndt");
