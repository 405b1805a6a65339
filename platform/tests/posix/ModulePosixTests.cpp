#include <gtest/gtest.h>

#include "platform/Module.h"

namespace platform {
namespace {

TEST(ModulePosix, LoadsASharedLibraryAndFindsItsSymbols) {
  auto library = Module::Load("libm.so.6");
  ASSERT_NE(library, nullptr);
  auto* cosine = reinterpret_cast<double (*)(double)>(library->Symbol("cos"));
  ASSERT_NE(cosine, nullptr);
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  EXPECT_EQ(library->Symbol("no_such_symbol_here"), nullptr);
}

TEST(ModulePosix, WindowsLibrariesAreNeverThere) {
  EXPECT_EQ(Module::Load("imm32.dll"), nullptr);
  EXPECT_EQ(Module::Load("VERSION.DLL"), nullptr);
}

}  // namespace
}  // namespace platform
