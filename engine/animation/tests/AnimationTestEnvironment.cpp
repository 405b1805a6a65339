// The engine, with the animation library, is started once for the whole
// test program.
#include <gtest/gtest.h>

#include "engine/animation/NiAnimationSDM.h"
#include "engine/main/init/NiInit.h"

namespace {

class AnimationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_TRUE(NiInit(nullptr)); }
  void TearDown() override { NiShutdown(); }
};

const auto* g_environment = ::testing::AddGlobalTestEnvironment(new AnimationEnvironment);

}  // namespace
