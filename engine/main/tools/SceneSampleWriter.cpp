// Writes the sample installation's first geometry, built in code by the
// scene builder:
//
//   SceneSampleWriter <runtime folder>
//       NChar3D/Sample/FirstGeometry.nif (a textured cube, a strip, lines
//       and a small skinned mesh with its skeleton) and the cube's texture
//       NChar3D/Sample/Checker.tga.
//   SceneSampleWriter --seeds <folder>
//       small scene files of the geometry classes (triangle lists, strips,
//       dynamic data, lines, particles, skinned meshes) and of the scene
//       classes (lights with excluded nodes, a texture effect, switch and
//       billboard nodes, an object palette), the seeds of the scene-file
//       fuzz target.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/main/geometry/NiParticles.h"
#include "engine/main/geometry/NiParticlesData.h"
#include "engine/main/geometry/NiTriShapeDynamicData.h"
#include "engine/main/init/NiInit.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/render/NiTextureEffect.h"
#include "engine/main/scene/NiAmbientLight.h"
#include "engine/main/scene/NiBillboardNode.h"
#include "engine/main/scene/NiDefaultAVObjectPalette.h"
#include "engine/main/scene/NiDirectionalLight.h"
#include "engine/main/scene/NiPointLight.h"
#include "engine/main/scene/NiSpotLight.h"
#include "engine/main/scene/NiSwitchNode.h"
#include "engine/main/tools/ImageFileBuilder.h"
#include "engine/main/tools/SceneBuilder.h"

namespace {

using scenetools::Bytes;
using scenetools::SceneBuilder;

constexpr const char* kTextureName = "NChar3D/Sample/Checker.tga";

bool Write(const std::filesystem::path& path, const Bytes& bytes) {
  if (bytes.empty()) {
    std::fprintf(stderr, "SceneSampleWriter: nothing to write for %s\n", path.string().c_str());
    return false;
  }
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "SceneSampleWriter: cannot write %s\n", path.string().c_str());
    return false;
  }
  return true;
}

// A 64 by 64 checker board of 8-pixel squares.
Bytes CheckerTexture() {
  constexpr std::uint16_t kSize = 64;
  std::vector<std::uint8_t> pixels(std::size_t{kSize} * kSize * 4);
  for (std::uint32_t y = 0; y < kSize; ++y) {
    for (std::uint32_t x = 0; x < kSize; ++x) {
      const bool light = ((x / 8) + (y / 8)) % 2 == 0;
      std::uint8_t* p = &pixels[(std::size_t{y} * kSize + x) * 4];
      p[0] = light ? 230 : 60;
      p[1] = light ? 210 : 70;
      p[2] = light ? 160 : 120;
      p[3] = 255;
    }
  }
  return imagefile::TgaFromRgba(pixels.data(), kSize, kSize, false);
}

int WriteSamples(const std::filesystem::path& root) {
  NiNodePtr geometry = SceneBuilder::MakeSampleGeometry(kTextureName);
  if (geometry == nullptr) {
    std::fprintf(stderr, "SceneSampleWriter: the sample geometry could not be built\n");
    return 1;
  }
  bool ok = Write(root / kTextureName, CheckerTexture());
  ok &= Write(root / "NChar3D/Sample/FirstGeometry.nif", SceneBuilder::Save({geometry}));
  return ok ? 0 : 1;
}

int WriteSeeds(const std::filesystem::path& root) {
  bool ok = true;
  NiNodePtr sample = SceneBuilder::MakeSampleGeometry("Checker.tga");
  ok &= sample != nullptr && Write(root / "first_geometry.nif", SceneBuilder::Save({sample}));
  NiNodePtr generated = SceneBuilder::MakeGeneratedGeometry(3, 16, 1);
  ok &= generated != nullptr && Write(root / "generated_grids.nif", SceneBuilder::Save({generated}));

  // Dynamic triangle data with fewer triangles in use, and particles.
  NiNodePtr other = SceneBuilder::MakeNode("Other");
  const NiPoint3 quad[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const std::uint16_t triangles[6] = {0, 1, 2, 0, 2, 3};
  NiPointer<NiTriShapeDynamicData> dynamicData = new NiTriShapeDynamicData;
  dynamicData->SetData(4, quad, nullptr, nullptr, nullptr, 0, 0);
  dynamicData->SetTriangles(2, triangles);
  dynamicData->SetActiveTriangleCount(1);
  dynamicData->SetActiveVertexCount(3);
  NiTriShapePtr dynamic = new NiTriShape;
  dynamic->SetModelData(dynamicData);
  other->AttachChild(dynamic);
  NiPointer<NiParticlesData> particlesData = new NiParticlesData;
  particlesData->SetData(4, quad, nullptr, nullptr, nullptr, 0, 0);
  const float radii[4] = {1.0f, 0.5f, 0.25f, 2.0f};
  particlesData->SetParticleData(radii, radii, nullptr, nullptr);
  NiPointer<NiParticles> particles = new NiParticles;
  particles->SetModelData(particlesData);
  other->AttachChild(particles);
  ok &= Write(root / "dynamic_and_particles.nif", SceneBuilder::Save({other}));

  // The four lights and a texture effect lighting one node and excluding
  // another, a switch node showing its second child, and a billboard.
  NiNodePtr lit = SceneBuilder::MakeNode("Lit");
  NiNodePtr lightsRoot = SceneBuilder::MakeNode("Lights");
  NiNodePtr dark = SceneBuilder::MakeNode("Dark", NiPoint3(5, 0, 0));
  lightsRoot->AttachChild(lit);
  lightsRoot->AttachChild(dark);
  NiPointer<NiPointLight> point = new NiPointLight;
  point->SetQuadraticAttenuation(0.25f);
  NiPointer<NiSpotLight> spot = new NiSpotLight;
  spot->SetSpotAngle(40.0f);
  spot->SetInnerSpotAngle(20.0f);
  spot->SetSwitch(false);
  NiPointer<NiTextureEffect> projector = new NiTextureEffect;
  projector->SetTextureType(NiTextureEffect::PROJECTED_SHADOW);
  projector->SetTextureCoordGen(NiTextureEffect::WORLD_PERSPECTIVE);
  projector->SetClippingPlaneEnable(true);
  projector->SetModelClippingPlane(NiPlane(NiPoint3(0, 0, 1), 2.0f));
  projector->SetMaxAnisotropy(8);
  NiDynamicEffect* effects[] = {new NiAmbientLight, new NiDirectionalLight, point, spot, projector};
  for (NiDynamicEffect* effect : effects) {
    lightsRoot->AttachChild(effect);
    lit->AttachEffect(effect);
    effect->AttachUnaffectedNode(dark);
  }
  NiSwitchNodePtr choice = new NiSwitchNode;
  choice->SetName("Choice");
  for (const char* name : {"First", "Second", "Third"}) choice->AttachChild(SceneBuilder::MakeNode(name));
  choice->SetIndex(1);
  lit->AttachChild(choice);
  NiPointer<NiBillboardNode> card = new NiBillboardNode;
  card->SetName("Card");
  card->SetMode(NiBillboardNode::RIGID_FACE_CENTER);
  card->AttachChild(SceneBuilder::MakeGridShape("CardFace", 1, 1));
  lit->AttachChild(card);
  ok &= Write(root / "lights_switch_billboard.nif", SceneBuilder::Save({lightsRoot}));

  // An object palette naming objects of its scene, saved beside it.
  NiPointer<NiDefaultAVObjectPalette> palette = new NiDefaultAVObjectPalette;
  palette->SetScene(lightsRoot);
  palette->SetAVObject("Lit", lit);
  palette->SetAVObject("Choice", choice);
  palette->SetAVObject("Card", card);
  ok &= Write(root / "object_palette.nif", SceneBuilder::Save({lightsRoot, palette}));
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool seeds = argc == 3 && std::string(argv[1]) == "--seeds";
  if (!seeds && argc != 2) {
    std::fprintf(stderr, "usage: SceneSampleWriter <runtime folder> | --seeds <folder>\n");
    return 2;
  }
  if (!NiInit()) {
    std::fprintf(stderr, "SceneSampleWriter: the engine did not start\n");
    return 1;
  }
  const int result = seeds ? WriteSeeds(argv[2]) : WriteSamples(argv[1]);
  NiShutdown();
  return result;
}
