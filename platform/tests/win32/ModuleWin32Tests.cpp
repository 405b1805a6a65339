#include <windows.h>
#include <gtest/gtest.h>

#include "platform/Module.h"

namespace platform {
namespace {

TEST(ModuleWin32, LoadsASystemLibraryAndFindsItsFunctions) {
  auto library = Module::Load("kernel32.dll");
  ASSERT_NE(library, nullptr);
  auto* tick = reinterpret_cast<DWORD(WINAPI*)()>(library->Symbol("GetTickCount"));
  ASSERT_NE(tick, nullptr);
  EXPECT_NE(tick(), 0u);
  EXPECT_EQ(library->Symbol("NoSuchFunctionHere"), nullptr);
  EXPECT_NE(Module::Load("imm32.dll"), nullptr);
}

}  // namespace
}  // namespace platform
