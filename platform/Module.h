#pragma once
// Loading a library by name at run time (LoadLibrary / dlopen).
#include <memory>
#include <string_view>

namespace platform {

class Module {
 public:
  // Null when the library is not there (on POSIX, Windows libraries such as
  // "imm32.dll" are never there).
  static std::unique_ptr<Module> Load(std::string_view name);
  virtual ~Module() = default;  // frees the library
  virtual void* Symbol(std::string_view name) const = 0;
};

}  // namespace platform
