#include <windows.h>

#include <string>

#include "platform/PrivateProfile.h"

namespace platform {

std::int32_t ReadPrivateProfileInt(std::string_view section, std::string_view key, std::int32_t defaultValue,
                                   std::string_view path) {
  const std::string sectionText(section);
  const std::string keyText(key);
  const std::string pathText(path);
  return static_cast<std::int32_t>(
      GetPrivateProfileIntA(sectionText.c_str(), keyText.c_str(), defaultValue, pathText.c_str()));
}

}  // namespace platform
