#include <gtest/gtest.h>

#include "platform/DebugOutput.h"
#include "platform/Module.h"

namespace platform {
namespace {

TEST(Module, MissingLibrariesGiveNull) {
  EXPECT_EQ(Module::Load("verimonde-no-such-library.dll"), nullptr);
  EXPECT_EQ(Module::Load(""), nullptr);
}

TEST(DebugOutput, TextReachesTheHook) {
  std::string seen;
  SetDebugOutputHook([&](std::string_view text) { seen.append(text); });
  DebugOutput("first line\n");
  DebugOutput("second\n");
  SetDebugOutputHook(nullptr);
  DebugOutput("not seen\n");
  EXPECT_EQ(seen, "first line\nsecond\n");
}

}  // namespace
}  // namespace platform
