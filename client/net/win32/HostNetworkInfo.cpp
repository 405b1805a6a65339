#include "client/net/HostNetworkInfo.h"

#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>

#include <cstdio>
#include <cstring>
#include <vector>

std::u16string GetAdapterAddressText(const char* localAddress) {
  if (localAddress == nullptr || localAddress[0] == '\0') return {};
  // The adapter list in one buffer of the size the game has always used,
  // grown when the system asks for more.
  ULONG size = 10368;
  std::vector<unsigned char> buffer(size);
  DWORD result = ::GetAdaptersInfo(reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data()), &size);
  if (result == ERROR_BUFFER_OVERFLOW) {
    buffer.resize(size);
    result = ::GetAdaptersInfo(reinterpret_cast<IP_ADAPTER_INFO*>(buffer.data()), &size);
  }
  if (result != NO_ERROR) return {};
  for (const IP_ADAPTER_INFO* adapter = reinterpret_cast<const IP_ADAPTER_INFO*>(buffer.data());
       adapter != nullptr; adapter = adapter->Next) {
    if (std::strncmp(adapter->IpAddressList.IpAddress.String, localAddress, 16) != 0) continue;
    if (adapter->AddressLength < 6) return {};
    char hex[13] = {};
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X%02X%02X", adapter->Address[0], adapter->Address[1],
                  adapter->Address[2], adapter->Address[3], adapter->Address[4], adapter->Address[5]);
    return std::u16string(hex, hex + 12);
  }
  return {};
}

std::int16_t GetSystemDefaultLanguageId() { return static_cast<std::int16_t>(::GetSystemDefaultLangID()); }
