// The registrations of every engine and 3D-layer library, as the client
// links them: each registers once, with its dependency text, and starts
// after the libraries it names.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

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
#include "platform/sound/SoundKit.h"
#include "platform/vegetation/VegetationKit.h"

namespace n3dtest {
namespace {

// The engine runs for the whole test program, started with its defaults.
class EngineEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_TRUE(NiInit(nullptr)); }
  void TearDown() override { NiShutdown(); }
};

const auto* g_environment = ::testing::AddGlobalTestEnvironment(new EngineEnvironment);

int PositionOf(const std::vector<std::string>& order, const std::string& name) {
  auto found = std::find(order.begin(), order.end(), name);
  return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

TEST(LibraryRegistry, TheProgramsLibrariesAreRegisteredOnceWithTheirDependencies) {
  const std::map<std::string, std::string> expected = {
      {"NiMain", ""},
      {"NiFloodgate", "NiMain"},
      {"NiMesh", "NiFloodgate NiMain"},
      {"NiAnimation", "NiMesh NiFloodgate NiMain"},
      {"NiCollision", "NiMesh NiFloodgate NiMain"},
      {"NiPortal", "NiMesh NiFloodgate NiMain"},
      {"NiParticle", "NiAnimation NiMesh NiFloodgate NiMain"},
      {"NiDX9Renderer", "NiMesh NiFloodgate NiMain"},
      {"NiD3D10Renderer", "NiMesh NiFloodgate NiMain"},
      {"NSBShaderLib", "NiMain NiMesh NiFloodgate     NiDX9Renderer NiD3D10Renderer"},
      {"NiD3DXEffectShader", "NiDX9Renderer NiMesh NiFloodgate NiMain"},
      {"NiD3D10EffectShader", "NiD3D10Renderer NiMesh NiFloodgate NiMain"},
      {"NiFmodAudio", "NiMain"},
      {"NiExtension", "NiFmodAudio"},
      {"NMaterial", "NiMesh NiMain NiFloodgate"},
      {"NReflection", "NiMain NiFloodgate NiMesh NiParticle NiAnimation"},
      {"NDistCulling", "NiMain NiMesh"},
      {"NSpeedTree", "NiMain"},
  };
  std::map<std::string, int> seen;
  for (std::uint32_t i = 0; i < NiStaticDataManager::GetLibraryCount(); ++i) {
    ++seen[NiStaticDataManager::GetLibraryName(i)];
  }
  for (const auto& [name, dependencies] : expected) {
    EXPECT_EQ(seen[name], 1) << name;
  }
  EXPECT_STREQ(NSBShaderLibSDM::GetDependencies(), expected.at("NSBShaderLib").c_str());
  EXPECT_STREQ(NiMainSDM::GetDependencies(), "");
  EXPECT_STREQ(NReflectionSDM::GetDependencies(), expected.at("NReflection").c_str());

  // Every library comes after each library it names.
  std::vector<std::string> initialised;
  for (std::uint32_t i = 0; i < NiStaticDataManager::GetInitializedCount(); ++i) {
    initialised.push_back(NiStaticDataManager::GetLibraryName(NiStaticDataManager::GetOrder(i)));
  }
  for (const auto& [name, dependencies] : expected) {
    std::string text = dependencies;
    for (std::size_t at = 0; at < text.size();) {
      std::size_t end = text.find(' ', at);
      if (end == std::string::npos) end = text.size();
      if (end > at) {
        EXPECT_LT(PositionOf(initialised, text.substr(at, end - at)), PositionOf(initialised, name))
            << name << " after " << text.substr(at, end - at);
      }
      at = end + 1;
    }
  }
}

TEST(LibraryRegistration, TheSharedCounterRegistersALibraryOnce) {
  const std::uint32_t libraries = NiStaticDataManager::GetLibraryCount();
  const std::int32_t registrations = NSpeedTreeSDM::GetRegistrationCount();
  // A direct registration shares the counter of the registration objects.
  NSpeedTreeSDM::Register();
  NSpeedTreeSDM extra;
  EXPECT_EQ(NSpeedTreeSDM::GetRegistrationCount(), registrations + 2);
  EXPECT_EQ(NiStaticDataManager::GetLibraryCount(), libraries);
  EXPECT_GE(NiMainSDM::GetRegistrationCount(), 2);  // several files name the main library
}

TEST(LibraryRegistration, InitialisingOrShuttingDownTwiceChangesNothing) {
  ASSERT_TRUE(NDistCullingSDM::IsInitialized());
  const char* name = NDistCullingNames::ms_kCullingDistance;
  NDistCullingSDM::Init();
  EXPECT_EQ(static_cast<const char*>(NDistCullingNames::ms_kCullingDistance), name);
  NDistCullingSDM::Shutdown();
  NDistCullingSDM::Shutdown();
  EXPECT_FALSE(NDistCullingSDM::IsInitialized());
  EXPECT_FALSE(NDistCullingNames::ms_kCullingDistance.Exists());
  NDistCullingSDM::Init();
  EXPECT_STREQ(NDistCullingNames::ms_kCullingDistance, "CullingDistance");
}

TEST(LibraryRegistration, TheLayerLibrariesHoldTheirNamesOnlyWhileInitialised) {
  EXPECT_STREQ(NMaterialNames::ms_kCullingAlpha, "g_CullingAlpha");
  EXPECT_STREQ(NMaterialNames::ms_kHairMaterial, "g_HairMaterial");
  EXPECT_STREQ(NReflectionNames::ms_kTargetMapInfo, "?TargetMapInfo");
  EXPECT_STREQ(NReflectionNames::ms_kPlane, "?Plane");
  EXPECT_TRUE(platform::sound::IsKitOpen());
  EXPECT_TRUE(platform::vegetation::IsKitOpen());
  NiShutdown();
  EXPECT_FALSE(NMaterialNames::ms_kColorMain.Exists());
  EXPECT_FALSE(NReflectionNames::ms_kPlane.Exists());
  EXPECT_FALSE(platform::sound::IsKitOpen());
  EXPECT_FALSE(platform::vegetation::IsKitOpen());
  ASSERT_TRUE(NiInit(nullptr));
  EXPECT_STREQ(NMaterialNames::ms_kColorSub3, "ColorSub3");
}

}  // namespace
}  // namespace n3dtest
