#include "client/net/HostNetworkInfo.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netpacket/packet.h>

#include <cstdio>
#include <cstring>
#include <string>

std::u16string GetAdapterAddressText(const char* localAddress) {
  if (localAddress == nullptr || localAddress[0] == '\0') return {};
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
      char hex[13] = {};
      std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X%02X%02X", ll->sll_addr[0], ll->sll_addr[1],
                    ll->sll_addr[2], ll->sll_addr[3], ll->sll_addr[4], ll->sll_addr[5]);
      text.assign(hex, hex + 12);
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
