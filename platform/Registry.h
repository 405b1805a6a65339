#pragma once
// The registry. On POSIX it is a store kept in one file (VM_REGISTRY_FILE, or
// ~/.verimonde/registry.txt), read and written whole under a lock.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum class RegistryRoot { CurrentUser, LocalMachine };

class RegistryKey {
 public:
  // Null when the key is missing (create false) or cannot be made.
  static std::unique_ptr<RegistryKey> Open(RegistryRoot root, std::u16string_view path, bool create);
  virtual ~RegistryKey() = default;
  virtual bool GetString(std::u16string_view name, std::u16string& value) const = 0;
  virtual bool SetString(std::u16string_view name, std::u16string_view value) = 0;
  virtual bool GetDword(std::u16string_view name, std::uint32_t& value) const = 0;
  virtual bool SetDword(std::u16string_view name, std::uint32_t value) = 0;
  virtual bool DeleteValue(std::u16string_view name) = 0;
};

bool DeleteRegistryKey(RegistryRoot root, std::u16string_view path);
// POSIX: use another backing file (tests); ignored on Windows.
void SetRegistryFile(std::string_view path);

}  // namespace platform
