// The system library is started once for the whole test program.
#include <gtest/gtest.h>

#include "engine/system/tests/SystemStart.h"

namespace enginetest {
namespace {

class SystemEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_TRUE(StartSystem()); }
  void TearDown() override { StopSystem(); }
};

const auto* g_environment = ::testing::AddGlobalTestEnvironment(new SystemEnvironment);

}  // namespace
}  // namespace enginetest
