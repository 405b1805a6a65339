#include "EngineTestEnvironment.h"

#include <gtest/gtest.h>

// The main library registers in every program that includes its header;
// the programs of higher libraries register theirs the same way.
#include "engine/main/init/NiInit.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiStaticDataManager.h"
#include "engine/main/shader/NiShaderSystem.h"

namespace enginetest {

std::vector<std::string>& InitCalls() {
  static std::vector<std::string> calls;
  return calls;
}

std::vector<std::string>& ShutdownCalls() {
  static std::vector<std::string> calls;
  return calls;
}

void RestartEngine(const NiInitOptions* options) {
  NiShutdown();
  ASSERT_TRUE(NiInit(options));
}

namespace {

// Three test libraries registered before main in the reverse of their
// dependency order: C needs B and the main library, B needs A.
void InitA() { InitCalls().push_back("TestLibA"); }
void InitB() { InitCalls().push_back("TestLibB"); }
void InitC() { InitCalls().push_back("TestLibC"); }
void ShutdownA() { ShutdownCalls().push_back("TestLibA"); }
void ShutdownB() { ShutdownCalls().push_back("TestLibB"); }
void ShutdownC() { ShutdownCalls().push_back("TestLibC"); }

const bool g_registered = [] {
  // The shader system starts and stops with the engine, as the program's
  // material library (in the 3D layer) starts and stops it.
  NiStaticDataManager::RegisterLibrary("TestShaderSystem", NiShaderSystem::StartUp, NiShaderSystem::ShutDown,
                                       "NiMain");
  NiStaticDataManager::RegisterLibrary("TestLibC", InitC, ShutdownC, "TestLibB  NiMain");
  NiStaticDataManager::RegisterLibrary("TestLibB", InitB, ShutdownB, "TestLibA");
  NiStaticDataManager::RegisterLibrary("TestLibA", InitA, ShutdownA, "   ");
  return true;
}();

class EngineEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_TRUE(NiInit(nullptr)); }
  void TearDown() override { NiShutdown(); }
};

const auto* g_environment = ::testing::AddGlobalTestEnvironment(new EngineEnvironment);

}  // namespace
}  // namespace enginetest
