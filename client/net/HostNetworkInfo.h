#pragma once
// What the game login tells the server about this machine: the hardware
// address of the network adapter that carries a connection, and the
// system's default language id. One implementation per platform.
#include <cstdint>
#include <string>

// The six address bytes of the adapter whose first IPv4 address equals the
// dotted local address, as twelve upper-case hexadecimal digits; empty when
// no adapter matches or the adapters cannot be listed.
std::u16string GetAdapterAddressText(const char* localAddress);

// The system's default language id (a Windows LANGID).
std::int16_t GetSystemDefaultLanguageId();
