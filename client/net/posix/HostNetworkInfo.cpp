#include "client/net/HostNetworkInfo.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netpacket/packet.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

std::vector<AdapterEntry>& AdapterTable() {
  static std::vector<AdapterEntry> table;
  return table;
}

std::u16string HardwareText(const unsigned char* a) {
  char hex[13] = {};
  std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X%02X%02X", a[0], a[1], a[2], a[3], a[4], a[5]);
  return std::u16string(hex, hex + 12);
}

}  // namespace

void SetAdapterTable(std::vector<AdapterEntry> table) { AdapterTable() = std::move(table); }

std::u16string GetAdapterAddressText(const char* localAddress) {
  if (localAddress == nullptr || localAddress[0] == '\0') return {};
  if (!AdapterTable().empty()) {
    for (const AdapterEntry& entry : AdapterTable()) {
      if (std::strncmp(entry.ipAddress.c_str(), localAddress, 16) == 0)
        return HardwareText(entry.hardware.data());
    }
    return {};
  }
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return {};
  // The interface whose IPv4 address is the local address. The loopback
  // interface has no hardware address and is not an adapter.
  std::string name;
  for (ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
    if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_INET) continue;
    if ((it->ifa_flags & IFF_LOOPBACK) != 0) continue;
    char dotted[INET_ADDRSTRLEN] = {};
    const auto* in = reinterpret_cast<const sockaddr_in*>(it->ifa_addr);
    if (::inet_ntop(AF_INET, &in->sin_addr, dotted, sizeof dotted) == nullptr) continue;
    if (std::strncmp(dotted, localAddress, 16) == 0) {
      name = it->ifa_name;
      break;
    }
  }
  std::u16string text;
  if (!name.empty()) {
    for (ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
      if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_PACKET) continue;
      if (name != it->ifa_name) continue;
      const auto* ll = reinterpret_cast<const sockaddr_ll*>(it->ifa_addr);
      if (ll->sll_halen < 6) break;
      text = HardwareText(ll->sll_addr);
      break;
    }
  }
  ::freeifaddrs(list);
  return text;
}

std::int16_t GetSystemDefaultLanguageId() {
  // POSIX systems have no language id; the client runs as on an English
  // (United States) system.
  return 0x0409;
}
