#include "EngineTestEnvironment.h"

#include <gtest/gtest.h>

// Every library of the program, so that all of them register in this test
// program as they do in the client.
#include "engine/core/NiFloodgateSDM.h"
#include "engine/core/NiInit.h"
#include "engine/core/NiMainSDM.h"
#include "engine/core/NiStaticDataManager.h"
#include "engine/core/libraries/NDistCullingSDM.h"
#include "engine/core/libraries/NMaterialSDM.h"
#include "engine/core/libraries/NReflectionSDM.h"
#include "engine/core/libraries/NSBShaderLibSDM.h"
#include "engine/core/libraries/NSpeedTreeSDM.h"
#include "engine/core/libraries/NiAnimationSDM.h"
#include "engine/core/libraries/NiCollisionSDM.h"
#include "engine/core/libraries/NiD3D10EffectShaderSDM.h"
#include "engine/core/libraries/NiD3D10RendererSDM.h"
#include "engine/core/libraries/NiD3DXEffectShaderSDM.h"
#include "engine/core/libraries/NiDX9RendererSDM.h"
#include "engine/core/libraries/NiExtensionSDM.h"
#include "engine/core/libraries/NiFmodAudioSDM.h"
#include "engine/core/libraries/NiMeshSDM.h"
#include "engine/core/libraries/NiParticleSDM.h"
#include "engine/core/libraries/NiPortalSDM.h"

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
