// The engine, with the material library, is started once for the whole
// test program.
#include <gtest/gtest.h>

#include "engine/main/init/NiInit.h"
#include "engine/material/NiMaterialSDM.h"

namespace {

class MaterialEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_TRUE(NiInit(nullptr)); }
  void TearDown() override { NiShutdown(); }
};

const auto* g_environment = ::testing::AddGlobalTestEnvironment(new MaterialEnvironment);

}  // namespace
