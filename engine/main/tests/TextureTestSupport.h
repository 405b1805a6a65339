#pragma once
// Support of the property, extra-data and texture tests: the classes'
// library start-up around each suite, and scene-file round trips.
#include <gtest/gtest.h>

#include <vector>

#include "engine/main/init/NiMainTextureClasses.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/main/tools/SceneBuilder.h"

namespace enginetest {

class TextureClassesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { NiMainTextureClasses::StartUp(); }
  static void TearDownTestSuite() { NiMainTextureClasses::ShutDown(); }
  // Tests may switch preloading off; every test starts with the defaults.
  void TearDown() override {
    NiSourceTexture::SetPreload(true);
    NiSourceTexture::SetDestroyAppDataFlag(true);
  }

  // The object saved as the only top-level object of a scene file and
  // loaded back; null when the load fails.
  static NiObjectPtr RoundTrip(NiObject* object) {
    const scenetools::Bytes file = scenetools::SceneBuilder::Save({object});
    if (file.empty()) return nullptr;
    std::vector<NiObjectPtr> loaded = scenetools::SceneBuilder::Load(file);
    return loaded.size() == 1 ? loaded[0] : nullptr;
  }

  // The top-level object of a raw file, or null (error code in `error`).
  static NiObjectPtr LoadRaw(const scenetools::RawNifWriter& writer, std::uint32_t* error = nullptr) {
    std::vector<NiObjectPtr> loaded = scenetools::SceneBuilder::Load(writer.Build(), error);
    return loaded.size() == 1 ? loaded[0] : nullptr;
  }
};

}  // namespace enginetest
