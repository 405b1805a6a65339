#include "engine/material/NiStandardFragmentLibrary.h"

#include <array>

#include "engine/main/shader/NiFragmentCodeBlock.h"
#include "engine/main/shader/NiMaterialFragmentNode.h"
#include "engine/main/shader/NiMaterialResource.h"

namespace {

using namespace standard_fragment;

constexpr std::array<const NiStandardFragmentRow*, kStandardFragmentCount> kOrder = {
    &kTransformNormal,
    &kTransformNBT,
    &kTransformPosition,
    &kWorldToTangent,
    &kTransformSkinnedPosition,
    &kProjectPositionWorldToProj,
    &kProjectPositionWorldToViewToProj,
    &kSphericalHarmonicLighting,
    &kCalculateNormalFromColor,
    &kCalculateParallaxOffset,
    &kCalculateBumpOffset,
    &kOffsetUVFloat2,
    &kOffsetUVFloat3,
    &kOffsetUVFloat4,
    &kTexTransformApply,
    &kProjectTextureCoordinates,
    &kTextureRGBSample,
    &kTextureRGBASample,
    &kTextureRGBProjectSample,
    &kTextureRGBCubeSample,
    &kCalculateFog,
    &kWorldReflect,
    &kCalculateViewVector,
    &kClippingPlaneTest,
    &kLight,
    &kApplyFog,
    &kApplyAlphaTest,
    &kComputeShadingCoefficients,
    &kSplitColorAndOpacity,
    &kSplitRGBA,
    &kCompositeFinalRGBColor,
    &kCompositeFinalRGBAColor,
    &kArithmetic[0],
    &kArithmetic[1],
    &kArithmetic[2],
    &kArithmetic[3],
    &kArithmetic[4],
    &kArithmetic[5],
    &kArithmetic[6],
    &kArithmetic[7],
    &kArithmetic[8],
    &kArithmetic[9],
    &kArithmetic[10],
    &kArithmetic[11],
    &kArithmetic[12],
    &kArithmetic[13],
    &kArithmetic[14],
    &kArithmetic[15],
    &kArithmetic[16],
    &kArithmetic[17],
    &kArithmetic[18],
    &kArithmetic[19],
    &kArithmetic[20],
    &kArithmetic[21],
    &kComposition[0],
    &kComposition[1],
    &kComposition[2],
    &kComposition[3],
    &kComposition[4],
    &kComposition[5],
    &kShadowMaps[0],
    &kShadowMaps[1],
    &kShadowMaps[2],
    &kShadowMaps[3],
    &kShadowMaps[4],
    &kShadowMaps[5],
    &kShadowMaps[6],
    &kConstructInstanceTransform,
};

NiMaterialResource* MakeResource(const NiStandardFragmentResource& row) {
  auto* resource = new NiMaterialResource;
  resource->SetType(NiFixedString(row.type));
  if (row.semantic != nullptr) resource->SetSemantic(NiFixedString(row.semantic));
  if (row.label != nullptr) resource->SetLabel(NiFixedString(row.label));
  if (row.variable != nullptr) resource->SetVariable(NiFixedString(row.variable));
  if (row.defaultValue != nullptr) resource->SetDefaultValue(NiFixedString(row.defaultValue));
  if (row.count != 1) resource->SetCount(row.count);
  return resource;
}

}  // namespace

void AddStandardFragment(NiFragmentLibrary& library, const NiStandardFragmentRow& row) {
  NiMaterialFragmentNodePtr node = new NiMaterialFragmentNode;
  node->SetType(NiFixedString(row.type));
  node->SetName(NiFixedString(row.name));
  node->SetDescription(row.description);
  for (const NiStandardFragmentResource& input : row.inputs) {
    NiMaterialResourcePtr resource = MakeResource(input);
    node->AddInput(resource);
  }
  for (const NiStandardFragmentResource& output : row.outputs) {
    NiMaterialResourcePtr resource = MakeResource(output);
    node->AddOutput(resource);
  }
  for (const NiStandardFragmentBlock& code : row.blocks) {
    NiFragmentCodeBlockPtr block = new NiFragmentCodeBlock;
    block->SetLanguage(NiFixedString(code.language));
    block->SetPlatforms(NiFixedString(code.platforms));
    block->SetTargets(NiFixedString(code.targets));
    block->SetText(code.body);
    node->AddCodeBlock(block);
  }
  library.AddFragment(node);
}

NiFragmentLibrary* CreateStandardFragmentLibrary() {
  auto* library = new NiFragmentLibrary(kStandardFragmentLibraryVersion);
  for (const NiStandardFragmentRow* row : kOrder) AddStandardFragment(*library, *row);
  return library;
}
