#include "EngineTestEnvironment.h"

#include <gtest/gtest.h>

// Every library of the program, so that all of them register in this test
// program as they do in the client.
#include "engine/animation/NiAnimationSDM.h"
#include "engine/audio/extension/NiExtensionSDM.h"
#include "engine/audio/fmod/NiFmodAudioSDM.h"
#include "engine/collision/NiCollisionSDM.h"
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiInit.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiStaticDataManager.h"
#include "engine/mesh/NiMeshSDM.h"
#include "engine/particles/NiParticleSDM.h"
#include "engine/portal/NiPortalSDM.h"
#include "engine/renderers/d3d10/NiD3D10RendererSDM.h"
#include "engine/renderers/dx9/NiDX9RendererSDM.h"
#include "engine/shaderlibs/effects/d3d10/NiD3D10EffectShaderSDM.h"
#include "engine/shaderlibs/effects/dx9/NiD3DXEffectShaderSDM.h"
#include "engine/shaderlibs/nsb/NSBShaderLibSDM.h"
#include "n3d/libraries/NDistCullingSDM.h"
#include "n3d/libraries/NMaterialSDM.h"
#include "n3d/libraries/NReflectionSDM.h"
#include "n3d/libraries/NSpeedTreeSDM.h"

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
