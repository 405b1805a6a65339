#pragma once
// What the game login tells the server about this machine: the hardware
// address of the network adapter that carries a connection, and the
// system's default language id. One implementation per platform.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The six address bytes of the adapter whose first IPv4 address equals the
// dotted local address, as twelve upper-case hexadecimal digits; empty when
// no adapter matches or the adapters cannot be listed.
std::u16string GetAdapterAddressText(const char* localAddress);

#ifndef _WIN32
// Native builds: the machine's interfaces give the loopback no hardware
// address, so a table of adapters (first IPv4 address text, six address
// bytes) can take their place; an empty table gives the interfaces back.
struct AdapterEntry {
  std::string ipAddress;
  std::array<std::uint8_t, 6> hardware{};
};
void SetAdapterTable(std::vector<AdapterEntry> table);
#endif

// The system's default language id (a Windows LANGID).
std::int16_t GetSystemDefaultLanguageId();
