// Libraries loaded at run time on Windows (LoadLibraryW).
#include "platform/Module.h"

#include <windows.h>

#include <string>

#include "platform/win32/WideText.h"

namespace platform {

namespace {

class Win32Module final : public Module {
 public:
  explicit Win32Module(HMODULE handle) : handle_(handle) {}
  ~Win32Module() override { FreeLibrary(handle_); }
  void* Symbol(std::string_view name) const override {
    return reinterpret_cast<void*>(GetProcAddress(handle_, std::string(name).c_str()));
  }

 private:
  HMODULE handle_;
};

}  // namespace

std::unique_ptr<Module> Module::Load(std::string_view name) {
  if (name.empty()) return nullptr;
  const HMODULE handle = LoadLibraryW(WideFromUtf8(name).c_str());
  if (handle == nullptr) return nullptr;
  return std::make_unique<Win32Module>(handle);
}

}  // namespace platform
