#include "platform/PrivateProfile.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/FileSystem.h"

namespace platform {

std::int32_t ReadPrivateProfileInt(std::string_view section, std::string_view key, std::int32_t defaultValue,
                                   std::string_view path) {
  std::vector<std::uint8_t> bytes;
  if (!ReadWholeFile(path, bytes)) return defaultValue;
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return ProfileIntFromText(text, section, key, defaultValue);
}

}  // namespace platform
