// Libraries loaded at run time on POSIX (dlopen). Windows libraries ("*.dll")
// are never there.
#include "platform/Module.h"

#include <dlfcn.h>

#include <string>

#include "platform/FileSystem.h"

namespace platform {

namespace {

class PosixModule final : public Module {
 public:
  explicit PosixModule(void* handle) : handle_(handle) {}
  ~PosixModule() override { dlclose(handle_); }
  void* Symbol(std::string_view name) const override { return dlsym(handle_, std::string(name).c_str()); }

 private:
  void* handle_;
};

bool IsWindowsLibraryName(std::string_view name) {
  if (name.size() < 4) return false;
  const std::string_view tail = name.substr(name.size() - 4);
  return tail[0] == '.' && (tail[1] | 0x20) == 'd' && (tail[2] | 0x20) == 'l' && (tail[3] | 0x20) == 'l';
}

}  // namespace

std::unique_ptr<Module> Module::Load(std::string_view name) {
  if (name.empty() || IsWindowsLibraryName(name)) return nullptr;
  // A bare name is searched for by the loader; a path is looked up like any
  // other file name.
  const bool hasFolder =
      name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos;
  const std::string file = hasFolder ? NativePath(name) : std::string(name);
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  return std::make_unique<PosixModule>(handle);
}

}  // namespace platform
