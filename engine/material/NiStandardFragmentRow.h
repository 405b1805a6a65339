#pragma once
// The constant content of one fragment of the standard fragment library:
// its name, stage type and description, its input and output resources in
// list order and its code blocks in list order. A null text is a property
// the fragment leaves empty.
#include <cstdint>
#include <span>

struct NiStandardFragmentResource {
  const char* variable;
  const char* type;
  const char* semantic = nullptr;
  const char* label = nullptr;
  const char* defaultValue = nullptr;
  std::uint32_t count = 1;
};

struct NiStandardFragmentBlock {
  const char* language;
  const char* platforms;
  const char* targets;
  const char* body;
};

struct NiStandardFragmentRow {
  const char* name;
  const char* type;
  const char* description;
  std::span<const NiStandardFragmentResource> inputs;
  std::span<const NiStandardFragmentResource> outputs;
  std::span<const NiStandardFragmentBlock> blocks;
};

namespace standard_fragment {

// The two code-block headings most fragments share.
inline constexpr const char* kLanguages = "hlsl/Cg";
inline constexpr const char* kAllPlatforms = "D3D10/DX9/Xenon/PS3";
inline constexpr const char* kBothStageTargets = "vs_1_1/ps_2_0/vs_4_0/ps_4_0";
inline constexpr const char* kPixelTargets = "ps_2_0/ps_4_0";

constexpr NiStandardFragmentBlock BothStageBlock(const char* body) {
  return {kLanguages, kAllPlatforms, kBothStageTargets, body};
}
constexpr NiStandardFragmentBlock PixelBlock(const char* body) {
  return {kLanguages, kAllPlatforms, kPixelTargets, body};
}

// The fragments, one row each (see the library creation for their order).
extern const NiStandardFragmentRow kTransformNormal;
extern const NiStandardFragmentRow kTransformNBT;
extern const NiStandardFragmentRow kTransformPosition;
extern const NiStandardFragmentRow kWorldToTangent;
extern const NiStandardFragmentRow kTransformSkinnedPosition;
extern const NiStandardFragmentRow kProjectPositionWorldToProj;
extern const NiStandardFragmentRow kProjectPositionWorldToViewToProj;
extern const NiStandardFragmentRow kSphericalHarmonicLighting;
extern const NiStandardFragmentRow kCalculateNormalFromColor;
extern const NiStandardFragmentRow kCalculateParallaxOffset;
extern const NiStandardFragmentRow kCalculateBumpOffset;
extern const NiStandardFragmentRow kOffsetUVFloat2;
extern const NiStandardFragmentRow kOffsetUVFloat3;
extern const NiStandardFragmentRow kOffsetUVFloat4;
extern const NiStandardFragmentRow kTexTransformApply;
extern const NiStandardFragmentRow kProjectTextureCoordinates;
extern const NiStandardFragmentRow kTextureRGBSample;
extern const NiStandardFragmentRow kTextureRGBASample;
extern const NiStandardFragmentRow kTextureRGBProjectSample;
extern const NiStandardFragmentRow kTextureRGBCubeSample;
extern const NiStandardFragmentRow kCalculateFog;
extern const NiStandardFragmentRow kWorldReflect;
extern const NiStandardFragmentRow kCalculateViewVector;
extern const NiStandardFragmentRow kClippingPlaneTest;
extern const NiStandardFragmentRow kLight;
extern const NiStandardFragmentRow kApplyFog;
extern const NiStandardFragmentRow kApplyAlphaTest;
extern const NiStandardFragmentRow kComputeShadingCoefficients;
extern const NiStandardFragmentRow kSplitColorAndOpacity;
extern const NiStandardFragmentRow kSplitRGBA;
extern const NiStandardFragmentRow kCompositeFinalRGBColor;
extern const NiStandardFragmentRow kCompositeFinalRGBAColor;

// The arithmetic families, widest member first, in library order.
extern const NiStandardFragmentRow kArithmetic[22];
// MultiplyScalarSatAddFloat3, MultiplyAddFloat3 and the four conversions.
extern const NiStandardFragmentRow kComposition[6];
// ShadowMap, VSMShadowMap, PCFShadowMap, SpotShadowMap, SpotVSMShadowMap,
// ShadowCubeMap, SpotPCFShadowMap.
extern const NiStandardFragmentRow kShadowMaps[7];
extern const NiStandardFragmentRow kConstructInstanceTransform;

}  // namespace standard_fragment
