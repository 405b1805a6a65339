// The registry on Windows: the real one, under HKEY_CURRENT_USER or
// HKEY_LOCAL_MACHINE.
#include "platform/Registry.h"

#include <windows.h>

#include "platform/win32/WideText.h"

namespace platform {

namespace {

HKEY RootKey(RegistryRoot root) {
  return root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
}

class Win32RegistryKey final : public RegistryKey {
 public:
  explicit Win32RegistryKey(HKEY key) : key_(key) {}
  ~Win32RegistryKey() override { RegCloseKey(key_); }

  bool GetString(std::u16string_view name, std::u16string& value) const override {
    const std::wstring wideName = ToWide(name);
    DWORD type = 0;
    DWORD size = 0;
    LSTATUS status = RegQueryValueExW(key_, wideName.c_str(), nullptr, &type, nullptr, &size);
    std::wstring buffer;
    // The value may change between the two calls; ask again while it grows.
    for (int attempt = 0; attempt < 4 && status == ERROR_SUCCESS; ++attempt) {
      if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
      buffer.assign(size / sizeof(wchar_t) + 1, L'\0');
      DWORD capacity = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
      status = RegQueryValueExW(key_, wideName.c_str(), nullptr, &type,
                                reinterpret_cast<BYTE*>(buffer.data()), &capacity);
      if (status == ERROR_MORE_DATA) {
        size = capacity;
        status = ERROR_SUCCESS;
        continue;
      }
      if (status != ERROR_SUCCESS) break;
      if (type != REG_SZ && type != REG_EXPAND_SZ) return false;
      // The stored text need not end with a terminator; stop at the first one.
      std::size_t length = capacity / sizeof(wchar_t);
      for (std::size_t i = 0; i < length; ++i) {
        if (buffer[i] == L'\0') {
          length = i;
          break;
        }
      }
      value.assign(FromWide(buffer.data()), length);
      return true;
    }
    return false;
  }

  bool SetString(std::u16string_view name, std::u16string_view value) override {
    const std::wstring wideValue = ToWide(value);
    const DWORD bytes = static_cast<DWORD>((wideValue.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key_, ToWide(name).c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(wideValue.c_str()), bytes) == ERROR_SUCCESS;
  }

  bool GetDword(std::u16string_view name, std::uint32_t& value) const override {
    DWORD type = 0;
    DWORD data = 0;
    DWORD size = sizeof(data);
    if (RegQueryValueExW(key_, ToWide(name).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&data), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof(data)) {
      return false;
    }
    value = data;
    return true;
  }

  bool SetDword(std::u16string_view name, std::uint32_t value) override {
    const DWORD data = value;
    return RegSetValueExW(key_, ToWide(name).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                          sizeof(data)) == ERROR_SUCCESS;
  }

  bool DeleteValue(std::u16string_view name) override {
    return RegDeleteValueW(key_, ToWide(name).c_str()) == ERROR_SUCCESS;
  }

 private:
  HKEY key_;
};

}  // namespace

std::unique_ptr<RegistryKey> RegistryKey::Open(RegistryRoot root, std::u16string_view path, bool create) {
  const std::wstring widePath = ToWide(path);
  HKEY key = nullptr;
  LSTATUS status;
  if (create) {
    status = RegCreateKeyExW(RootKey(root), widePath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_READ | KEY_WRITE, nullptr, &key, nullptr);
  } else {
    status = RegOpenKeyExW(RootKey(root), widePath.c_str(), 0, KEY_READ | KEY_WRITE, &key);
  }
  // A key the user may read but not change (HKLM without administrator
  // rights) still opens for reading.
  if (status == ERROR_ACCESS_DENIED) {
    status = RegOpenKeyExW(RootKey(root), widePath.c_str(), 0, KEY_READ, &key);
  }
  if (status != ERROR_SUCCESS) return nullptr;
  return std::make_unique<Win32RegistryKey>(key);
}

bool DeleteRegistryKey(RegistryRoot root, std::u16string_view path) {
  if (path.empty()) return false;  // the root itself cannot go
  return RegDeleteTreeW(RootKey(root), ToWide(path).c_str()) == ERROR_SUCCESS;
}

void SetRegistryFile(std::string_view) {}

}  // namespace platform
