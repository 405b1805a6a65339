// The standard fragments run on sample values: each case generates the
// fragment's function and a call fed by literal constants or variables,
// draws one pixel with it and reads the result back.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/material/tests/programs/FragmentProgram.h"

namespace {

using programtest::FragmentProgram;
using programtest::GlslProgramRunner;
using programtest::ProgramResult;
using programtest::SamplerBinding;

constexpr const char* kIdentity =
    "(1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0)";

struct ValueCase {
  const char* label;
  const char* fragment;
  std::vector<std::pair<const char*, const char*>> literals;
  const char* result;
  std::array<float, 4> expected;
  const char* before = "";
  std::vector<std::pair<const char*, const char*>> variables = {};
  const char* target = "ps_2_0";
  const char* platform = "DX9";
  const char* language = "hlsl";
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.label; }

ProgramResult RunCase(const ValueCase& c, const std::string& uniforms = "",
                      const std::vector<SamplerBinding>& samplers = {}) {
  FragmentProgram program(c.fragment, c.target, c.platform, c.language);
  EXPECT_TRUE(program.HasBlock()) << c.fragment << " has no block for " << c.platform << " " << c.target;
  for (const auto& [variable, value] : c.literals) program.Literal(variable, value);
  for (const auto& [variable, expression] : c.variables) program.Variable(variable, expression);
  return program.Run(uniforms, c.before, c.result, samplers);
}

void ExpectValue(const ValueCase& c, const ProgramResult& result) {
  ASSERT_TRUE(result.compiled) << result.log;
  ASSERT_TRUE(result.written) << c.label << ": the pixel was discarded";
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(result.value[i], c.expected[i], 1e-5f) << c.label << ", component " << i;
  }
}

class StandardFragmentProgram : public ::testing::TestWithParam<ValueCase> {
 protected:
  void SetUp() override {
    if (GlslProgramRunner::Get() == nullptr) GTEST_SKIP() << "no off-screen OpenGL context";
  }
};

TEST_P(StandardFragmentProgram, GivesTheValueItsBodyStates) { ExpectValue(GetParam(), RunCase(GetParam())); }

const std::vector<ValueCase> kArithmeticCases = {
    {"SaturateFloat3 clamps each component",
     "SaturateFloat3",
     {{"V1", "(-1.0, 0.5, 2.0)"}},
     "float4(Output_CallOut0, 0.0)",
     {0.0f, 0.5f, 1.0f, 0.0f}},
    {"SaturateFloat clamps",
     "SaturateFloat",
     {{"V1", "(1.5)"}},
     "float4(Output_CallOut0, 0.0, 0.0, 0.0)",
     {1.0f, 0.0f, 0.0f, 0.0f}},
    {"LerpFloat left unconnected gives the mean",
     "LerpFloat",
     {{"V1", "(2.0)"}, {"V2", "(4.0)"}},
     "float4(Output_CallOut0, 0.0, 0.0, 0.0)",
     {3.0f, 0.0f, 0.0f, 0.0f}},
    {"LerpFloat3 with an amount",
     "LerpFloat3",
     {{"V1", "(0.0, 0.0, 0.0)"}, {"V2", "(4.0, 8.0, -4.0)"}, {"LerpAmount", "(0.25)"}},
     "float4(Output_CallOut0, 0.0)",
     {1.0f, 2.0f, -1.0f, 0.0f}},
    {"AddFloat4",
     "AddFloat4",
     {{"V1", "(1.0, 2.0, 3.0, 4.0)"}, {"V2", "(0.5, 0.5, 0.5, 0.5)"}},
     "Output_CallOut0",
     {1.5f, 2.5f, 3.5f, 4.5f}},
    {"AddFloat",
     "AddFloat",
     {{"V1", "(1.0)"}, {"V2", "(0.25)"}},
     "float4(Output_CallOut0, 0.0, 0.0, 0.0)",
     {1.25f, 0.0f, 0.0f, 0.0f}},
    {"MultiplyFloat2 per component",
     "MultiplyFloat2",
     {{"V1", "(2.0, 3.0)"}, {"V2", "(4.0, -1.0)"}},
     "float4(Output_CallOut0, 0.0, 0.0)",
     {8.0f, -3.0f, 0.0f, 0.0f}},
    {"ScaleFloat3",
     "ScaleFloat3",
     {{"V1", "(1.0, 2.0, 3.0)"}, {"Scale", "(2.0)"}},
     "float4(Output_CallOut0, 0.0)",
     {2.0f, 4.0f, 6.0f, 0.0f}},
    {"NormalizeFloat2",
     "NormalizeFloat2",
     {{"VectorIn", "(3.0, 4.0)"}},
     "float4(VectorOut_CallOut0, 0.0, 0.0)",
     {0.6f, 0.8f, 0.0f, 0.0f}},
    {"MultiplyScalarSatAddFloat3 saturates the sum",
     "MultiplyScalarSatAddFloat3",
     {{"V1", "(2.0, 2.0, 2.0)"}, {"V2", "(0.5, 0.9, -1.0)"}, {"Scalar", "(0.2)"}},
     "float4(Output_CallOut0, 0.0)",
     {1.4f, 2.0f, 0.0f, 0.0f}},
    {"MultiplyAddFloat3",
     "MultiplyAddFloat3",
     {{"V1", "(1.0, 2.0, 3.0)"}, {"V2", "(2.0, 2.0, 2.0)"}, {"V3", "(0.5, 0.5, 0.5)"}},
     "float4(Output_CallOut0, 0.0)",
     {2.5f, 4.5f, 6.5f, 0.0f}},
    {"FloatToFloat3",
     "FloatToFloat3",
     {{"Input", "(0.25)"}},
     "float4(Output_CallOut0, 0.0)",
     {0.25f, 0.25f, 0.25f, 0.0f}},
    {"FloatToFloat4 of the default", "FloatToFloat4", {}, "Output_CallOut0", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"Float4ToFloat takes the first",
     "Float4ToFloat",
     {{"Input", "(7.0, 1.0, 2.0, 3.0)"}},
     "float4(Output_CallOut0, 0.0, 0.0, 0.0)",
     {7.0f, 0.0f, 0.0f, 0.0f}},
    {"Float3ToFloat takes the first",
     "Float3ToFloat",
     {{"Input", "(5.0, 1.0, 2.0)"}},
     "float4(Output_CallOut0, 0.0, 0.0, 0.0)",
     {5.0f, 0.0f, 0.0f, 0.0f}},
};
INSTANTIATE_TEST_SUITE_P(Arithmetic, StandardFragmentProgram, ::testing::ValuesIn(kArithmeticCases));

const std::vector<ValueCase> kColourCases = {
    {"CompositeFinalRGBAColor clamps only the opacity",
     "CompositeFinalRGBAColor",
     {{"FinalColor", "(2.0, 0.5, 0.0)"}, {"FinalOpacity", "(1.5)"}},
     "OutputColor_CallOut0",
     {2.0f, 0.5f, 0.0f, 1.0f}},
    {"CompositeFinalRGBColor adds without clamping",
     "CompositeFinalRGBColor",
     {{"DiffuseColor", "(0.25, 0.5, 1.0)"}, {"SpecularColor", "(1.0, 1.0, 1.0)"}},
     "float4(OutputColor_CallOut0, 0.0)",
     {1.25f, 1.5f, 2.0f, 0.0f}},
    {"SplitColorAndOpacity",
     "SplitColorAndOpacity",
     {{"ColorAndOpacity", "(0.1, 0.2, 0.3, 0.4)"}},
     "float4(Color_CallOut0, Opacity_CallOut0)",
     {0.1f, 0.2f, 0.3f, 0.4f}},
    {"SplitRGBA",
     "SplitRGBA",
     {{"ColorAndOpacity", "(0.1, 0.2, 0.3, 0.4)"}},
     "float4(Alpha_CallOut0, Blue_CallOut0, Green_CallOut0, Red_CallOut0)",
     {0.4f, 0.3f, 0.2f, 0.1f}},
    {"ApplyFog with the default amount leaves the colour",
     "ApplyFog",
     {{"UnfoggedColor", "(0.2, 0.4, 0.6)"}, {"FogColor", "(1.0, 1.0, 1.0)"}},
     "float4(FoggedColor_CallOut0, 0.0)",
     {0.2f, 0.4f, 0.6f, 0.0f}},
    {"ApplyFog with amount 0 gives the fog colour",
     "ApplyFog",
     {{"UnfoggedColor", "(0.2, 0.4, 0.6)"}, {"FogColor", "(1.0, 0.5, 0.0)"}, {"FogAmount", "(0.0)"}},
     "float4(FoggedColor_CallOut0, 0.0)",
     {1.0f, 0.5f, 0.0f, 0.0f}},
    {"ComputeShadingCoefficients saturates",
     "ComputeShadingCoefficients",
     {{"MatEmissive", "(0.1, 0.0, 0.0)"},
      {"MatAmbient", "(0.5, 0.5, 0.5)"},
      {"LightAmbientAccum", "(0.2, 0.2, 0.2)"},
      {"MatDiffuse", "(1.0, 1.0, 1.0)"},
      {"LightDiffuseAccum", "(0.5, 1.5, 0.0)"},
      {"MatSpecular", "(0.5, 0.5, 0.5)"},
      {"LightSpecularAccum", "(4.0, 4.0, 4.0)"}},
     "float4(Diffuse_CallOut0, Specular_CallOut0.x)",
     {0.7f, 1.0f, 0.1f, 1.0f}},
    {"ComputeShadingCoefficients without saturation",
     "ComputeShadingCoefficients",
     {{"MatEmissive", "(0.1, 0.0, 0.0)"},
      {"MatAmbient", "(0.5, 0.5, 0.5)"},
      {"LightAmbientAccum", "(0.2, 0.2, 0.2)"},
      {"MatDiffuse", "(1.0, 1.0, 1.0)"},
      {"LightDiffuseAccum", "(0.5, 1.5, 0.0)"},
      {"MatSpecular", "(0.5, 0.5, 0.5)"},
      {"LightSpecularAccum", "(4.0, 4.0, 4.0)"},
      {"Saturate", "(false)"}},
     "float4(Diffuse_CallOut0, Specular_CallOut0.x)",
     {0.7f, 1.6f, 0.1f, 2.0f}},
};
INSTANTIATE_TEST_SUITE_P(Colour, StandardFragmentProgram, ::testing::ValuesIn(kColourCases));

constexpr const char* kBones =
    "    float4x3 Bones[30];\n"
    "    for (int i = 0; i < 30; i++)\n"
    "    {\n"
    "        Bones[i] = float4x3(1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0);\n"
    "    }\n"
    "    Bones[0] = float4x3(1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0, 1.0, 2.0, 3.0);\n"
    "    Bones[3] = float4x3(2.0, 0.0, 0.0, 0.0, 2.0, 0.0, 0.0, 0.0, 2.0, 7.0, 8.0, 9.0);\n";

// The same bones in the console layout: three rows of four, the
// translation in the fourth column.
constexpr const char* kColumnBones =
    "    float3x4 Bones[30];\n"
    "    for (int i = 0; i < 30; i++)\n"
    "    {\n"
    "        Bones[i] = float3x4(1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0);\n"
    "    }\n"
    "    Bones[0] = float3x4(1.0, 0.0, 0.0, 1.0, 0.0, 1.0, 0.0, 2.0, 0.0, 0.0, 1.0, 3.0);\n"
    "    Bones[3] = float3x4(2.0, 0.0, 0.0, 7.0, 0.0, 2.0, 0.0, 8.0, 0.0, 0.0, 2.0, 9.0);\n";

const std::vector<ValueCase> kGeometryCases = {
    {"TransformNormal ignores the translation",
     "TransformNormal",
     {{"Normal", "(1.0, 0.0, 0.0)"},
      {"World", "(2.0, 0.0, 0.0, 0.0, 0.0, 2.0, 0.0, 0.0, 0.0, 0.0, 2.0, 0.0, 9.0, 9.0, 9.0, 1.0)"}},
     "float4(WorldNrm_CallOut0, 0.0)",
     {2.0f, 0.0f, 0.0f, 0.0f}},
    {"TransformNBT does not normalise",
     "TransformNBT",
     {{"Normal", "(0.0, 0.0, 1.0)"},
      {"Binormal", "(0.0, 1.0, 0.0)"},
      {"Tangent", "(1.0, 0.0, 0.0)"},
      {"World", "(2.0, 0.0, 0.0, 0.0, 0.0, 2.0, 0.0, 0.0, 0.0, 0.0, 2.0, 0.0, 0.0, 0.0, 0.0, 1.0)"}},
     "float4(length(WorldNrm_CallOut0), length(WorldBinormal_CallOut0), length(WorldTangent_CallOut0), "
     "WorldNrm_CallOut0.z)",
     {2.0f, 2.0f, 2.0f, 2.0f}},
    {"TransformPosition",
     "TransformPosition",
     {{"Position", "(1.0, 2.0, 3.0)"},
      {"World", "(1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 10.0, 20.0, 30.0, 1.0)"}},
     "WorldPos_CallOut0",
     {11.0f, 22.0f, 33.0f, 1.0f}},
    {"ProjectPositionWorldToProj",
     "ProjectPositionWorldToProj",
     {{"WorldPosition", "(1.0, 2.0, 3.0, 1.0)"},
      {"ViewProjection", "(2.0, 0.0, 0.0, 0.0, 0.0, 3.0, 0.0, 0.0, 0.0, 0.0, 4.0, 0.0, 0.0, 0.0, 0.0, 1.0)"}},
     "ProjPos_CallOut0",
     {2.0f, 6.0f, 12.0f, 1.0f}},
    {"ProjectPositionWorldToViewToProj",
     "ProjectPositionWorldToViewToProj",
     {{"WorldPosition", "(1.0, 2.0, 3.0, 1.0)"},
      {"ViewTransform", "(1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 1.0, 1.0, 1.0, 1.0)"},
      {"ProjTransform", "(2.0, 0.0, 0.0, 0.0, 0.0, 2.0, 0.0, 0.0, 0.0, 0.0, 2.0, 0.0, 0.0, 0.0, 0.0, 1.0)"}},
     "float4(ProjPos_CallOut0.xyz, ViewPos_CallOut0.x)",
     {4.0f, 6.0f, 8.0f, 2.0f}},
    {"WorldToTangent",
     "WorldToTangent",
     {{"VectorIn", "(1.0, 2.0, 3.0)"},
      {"WorldNormalIn", "(0.0, 0.0, 1.0)"},
      {"WorldBinormalIn", "(1.0, 0.0, 0.0)"},
      {"WorldTangentIn", "(0.0, 1.0, 0.0)"}},
     "float4(VectorOut_CallOut0, 0.0)",
     {2.0f, 1.0f, 3.0f, 0.0f}},
    {"TexTransformApply ignores the third row and translates by the fourth",
     "TexTransformApply",
     {{"TexCoord", "(0.1, 0.2)"},
      {"TexTransform", "(1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 5.0, 5.0, 5.0, 5.0, 0.25, 0.5, 0.0, 1.0)"}},
     "float4(TexCoordOut_CallOut0, 0.0, 0.0)",
     {0.35f, 0.7f, 0.0f, 0.0f}},
    {"ProjectTextureCoordinates keeps all four",
     "ProjectTextureCoordinates",
     {{"TexCoord", "(1.0, 2.0, 3.0)"},
      {"TexTransform", "(1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 1.0, 1.0, 1.0, 2.0)"}},
     "TexCoordOut_CallOut0",
     {2.0f, 3.0f, 4.0f, 2.0f}},
    {"OffsetUVFloat2",
     "OffsetUVFloat2",
     {{"TexCoordIn", "(0.1, 0.2)"}, {"TexCoordOffset", "(0.5, 0.25)"}},
     "float4(TexCoordOut_CallOut0, 0.0, 0.0)",
     {0.6f, 0.45f, 0.0f, 0.0f}},
    {"OffsetUVFloat3 leaves z",
     "OffsetUVFloat3",
     {{"TexCoordIn", "(0.1, 0.2, 0.7)"}, {"TexCoordOffset", "(0.5, 0.25)"}},
     "float4(TexCoordOut_CallOut0, 0.0)",
     {0.6f, 0.45f, 0.7f, 0.0f}},
    {"OffsetUVFloat4 leaves z and w",
     "OffsetUVFloat4",
     {{"TexCoordIn", "(0.1, 0.2, 0.7, 0.9)"}, {"TexCoordOffset", "(0.5, 0.25)"}},
     "TexCoordOut_CallOut0",
     {0.6f, 0.45f, 0.7f, 0.9f}},
    {"ClippingPlaneTest on the plane",
     "ClippingPlaneTest",
     {{"WorldPos", "(2.0, 5.0, 5.0, 1.0)"}, {"WorldClipPlane", "(1.0, 0.0, 0.0, 2.0)"}},
     "float4(Scalar_CallOut0, 0.0, 0.0, 0.0)",
     {0.0f, 0.0f, 0.0f, 0.0f}},
    {"ClippingPlaneTest on the plane, inverted",
     "ClippingPlaneTest",
     {{"WorldPos", "(2.0, 5.0, 5.0, 1.0)"},
      {"WorldClipPlane", "(1.0, 0.0, 0.0, 2.0)"},
      {"InvertClip", "(true)"}},
     "float4(Scalar_CallOut0, 0.0, 0.0, 0.0)",
     {1.0f, 0.0f, 0.0f, 0.0f}},
    {"ClippingPlaneTest on the positive side",
     "ClippingPlaneTest",
     {{"WorldPos", "(3.0, 5.0, 5.0, 1.0)"}, {"WorldClipPlane", "(1.0, 0.0, 0.0, 2.0)"}},
     "float4(Scalar_CallOut0, 0.0, 0.0, 0.0)",
     {1.0f, 0.0f, 0.0f, 0.0f}},
    {"ClippingPlaneTest with the default plane",
     "ClippingPlaneTest",
     {{"WorldPos", "(-1.0, 5.0, 5.0, 1.0)"}},
     "float4(Scalar_CallOut0, 0.0, 0.0, 0.0)",
     {0.0f, 0.0f, 0.0f, 0.0f}},
    {"WorldReflect normalises by default",
     "WorldReflect",
     {{"WorldNrm", "(0.0, 2.0, 0.0)"}, {"WorldViewVector", "(0.0, 1.0, 0.0)"}},
     "float4(WorldReflect_CallOut0, 0.0)",
     {0.0f, 1.0f, 0.0f, 0.0f}},
    {"WorldReflect without normalising scales",
     "WorldReflect",
     {{"WorldNrm", "(0.0, 2.0, 0.0)"},
      {"WorldViewVector", "(0.0, 1.0, 0.0)"},
      {"NormalizeNormal", "(false)"}},
     "float4(WorldReflect_CallOut0, 0.0)",
     {0.0f, 7.0f, 0.0f, 0.0f}},
    {"CalculateViewVector with the camera at the origin",
     "CalculateViewVector",
     {{"WorldPos", "(1.0, 2.0, 3.0, 1.0)"}},
     "float4(WorldViewVector_CallOut0, 0.0)",
     {-1.0f, -2.0f, -3.0f, 0.0f}},
    {"CalculateViewVector",
     "CalculateViewVector",
     {{"WorldPos", "(1.0, 2.0, 3.0, 1.0)"}, {"CameraPos", "(1.0, 1.0, 1.0)"}},
     "float4(WorldViewVector_CallOut0, 0.0)",
     {0.0f, -1.0f, -2.0f, 0.0f}},
    {"ConstructInstanceTransform translates by the w components",
     "ConstructInstanceTransform",
     {{"Position1", "(1.0, 0.0, 0.0, 5.0)"},
      {"Position2", "(0.0, 1.0, 0.0, 6.0)"},
      {"Position3", "(0.0, 0.0, 1.0, 7.0)"}},
     "mul(float4(1.0, 2.0, 3.0, 1.0), InstanceWorld_CallOut0)",
     {6.0f, 8.0f, 10.0f, 1.0f}},
    {"ConstructInstanceTransform fourth row",
     "ConstructInstanceTransform",
     {{"Position1", "(1.0, 0.0, 0.0, 5.0)"},
      {"Position2", "(0.0, 1.0, 0.0, 6.0)"},
      {"Position3", "(0.0, 0.0, 1.0, 7.0)"}},
     "mul(float4(0.0, 0.0, 0.0, 1.0), InstanceWorld_CallOut0)",
     {5.0f, 6.0f, 7.0f, 1.0f}},
    {"TransformSkinnedPosition with weights (0, 0, 0) uses the fourth bone",
     "TransformSkinnedPosition",
     {{"Position", "(1.0, 1.0, 1.0)"}, {"BlendIndices", "(0, 1, 2, 3)"}, {"BlendWeights", "(0.0, 0.0, 0.0)"}},
     "WorldPos_CallOut0",
     {9.0f, 10.0f, 11.0f, 1.0f},
     kBones,
     {{"Bones", "Bones"}}},
    {"TransformSkinnedPosition with weights (1, 0, 0) uses the first bone",
     "TransformSkinnedPosition",
     {{"Position", "(1.0, 1.0, 1.0)"}, {"BlendIndices", "(0, 1, 2, 3)"}, {"BlendWeights", "(1.0, 0.0, 0.0)"}},
     "WorldPos_CallOut0",
     {2.0f, 3.0f, 4.0f, 1.0f},
     kBones,
     {{"Bones", "Bones"}}},
    {"TransformSkinnedPosition blends and keeps w at 1",
     "TransformSkinnedPosition",
     {{"Position", "(1.0, 1.0, 1.0)"}, {"BlendIndices", "(3, 0, 1, 2)"}, {"BlendWeights", "(0.5, 0.5, 0.0)"}},
     "WorldPos_CallOut0",
     {5.5f, 6.5f, 7.5f, 1.0f},
     kBones,
     {{"Bones", "Bones"}}},
    {"TransformSkinnedPosition gives the blended matrix",
     "TransformSkinnedPosition",
     {{"Position", "(1.0, 1.0, 1.0)"}, {"BlendIndices", "(0, 1, 2, 3)"}, {"BlendWeights", "(0.0, 0.0, 0.0)"}},
     "mul(float4(1.0, 0.0, 0.0, 1.0), SkinBoneTransform_CallOut0)",
     {9.0f, 8.0f, 9.0f, 1.0f},
     kBones,
     {{"Bones", "Bones"}}},
    {"TransformSkinnedPosition, console block, with weights (0, 0, 0)",
     "TransformSkinnedPosition",
     {{"Position", "(1.0, 1.0, 1.0)"}, {"BlendIndices", "(0, 1, 2, 3)"}, {"BlendWeights", "(0.0, 0.0, 0.0)"}},
     "WorldPos_CallOut0",
     {9.0f, 10.0f, 11.0f, 1.0f},
     kColumnBones,
     {{"Bones", "Bones"}},
     "vs_1_1",
     "PS3",
     "Cg"},
    {"TransformSkinnedPosition, console block, blends",
     "TransformSkinnedPosition",
     {{"Position", "(1.0, 1.0, 1.0)"}, {"BlendIndices", "(3, 0, 1, 2)"}, {"BlendWeights", "(0.5, 0.5, 0.0)"}},
     "WorldPos_CallOut0",
     {5.5f, 6.5f, 7.5f, 1.0f},
     kColumnBones,
     {{"Bones", "Bones"}},
     "vs_1_1",
     "PS3",
     "Cg"},
    {"TransformSkinnedPosition, console block, gives the same matrix",
     "TransformSkinnedPosition",
     {{"Position", "(1.0, 1.0, 1.0)"}, {"BlendIndices", "(0, 1, 2, 3)"}, {"BlendWeights", "(0.0, 0.0, 0.0)"}},
     "mul(float4(1.0, 0.0, 0.0, 1.0), SkinBoneTransform_CallOut0)",
     {9.0f, 8.0f, 9.0f, 1.0f},
     kColumnBones,
     {{"Bones", "Bones"}},
     "vs_1_1",
     "PS3",
     "Cg"},
};
INSTANTIATE_TEST_SUITE_P(Geometry, StandardFragmentProgram, ::testing::ValuesIn(kGeometryCases));

constexpr const char* kCoefficients =
    "    float3 Coefficients[9];\n"
    "    for (int i = 0; i < 9; i++)\n"
    "    {\n"
    "        Coefficients[i] = float3(0.0, 0.0, 0.0);\n"
    "    }\n"
    "    Coefficients[0] = float3(1.0, 0.0, 0.0);\n"
    "    Coefficients[3] = float3(0.0, 1.0, 0.0);\n"
    "    Coefficients[7] = float3(0.0, 0.0, 1.0);\n"
    "    Coefficients[8] = float3(5.0, 5.0, 5.0);\n";

const std::vector<ValueCase> kShadingCases = {
    {"CalculateFog linear at 0",
     "CalculateFog",
     {{"FogType", "(3)"}, {"ViewPosition", "(0.0, 0.0, 0.0, 1.0)"}, {"FogStartEnd", "(0.0, 100.0)"}},
     "float4(FogOut_CallOut0, 0.0, 0.0, 0.0)",
     {1.0f, 0.0f, 0.0f, 0.0f}},
    {"CalculateFog linear at 50",
     "CalculateFog",
     {{"FogType", "(3)"}, {"ViewPosition", "(0.0, 0.0, 50.0, 1.0)"}, {"FogStartEnd", "(0.0, 100.0)"}},
     "float4(FogOut_CallOut0, 0.0, 0.0, 0.0)",
     {0.5f, 0.0f, 0.0f, 0.0f}},
    {"CalculateFog linear at 100",
     "CalculateFog",
     {{"FogType", "(3)"}, {"ViewPosition", "(0.0, 0.0, 100.0, 1.0)"}, {"FogStartEnd", "(0.0, 100.0)"}},
     "float4(FogOut_CallOut0, 0.0, 0.0, 0.0)",
     {0.0f, 0.0f, 0.0f, 0.0f}},
    {"CalculateFog linear beyond the end",
     "CalculateFog",
     {{"FogType", "(3)"}, {"ViewPosition", "(0.0, 0.0, 150.0, 1.0)"}, {"FogStartEnd", "(0.0, 100.0)"}},
     "float4(FogOut_CallOut0, 0.0, 0.0, 0.0)",
     {0.0f, 0.0f, 0.0f, 0.0f}},
    {"CalculateFog range counts w",
     "CalculateFog",
     {{"FogType", "(3)"},
      {"ViewPosition", "(0.0, 0.0, 30.0, 40.0)"},
      {"FogStartEnd", "(0.0, 100.0)"},
      {"FogRange", "(true)"}},
     "float4(FogOut_CallOut0, 0.0, 0.0, 0.0)",
     {0.5f, 0.0f, 0.0f, 0.0f}},
    {"CalculateFog exponential",
     "CalculateFog",
     {{"FogType", "(1)"}, {"ViewPosition", "(0.0, 0.0, 2.0, 1.0)"}, {"FogDensity", "(0.5)"}},
     "float4(FogOut_CallOut0, 0.0, 0.0, 0.0)",
     {1.0f / 2.7182818f, 0.0f, 0.0f, 0.0f}},
    {"CalculateFog squared exponential",
     "CalculateFog",
     {{"FogType", "(2)"}, {"ViewPosition", "(0.0, 0.0, 4.0, 1.0)"}, {"FogDensity", "(0.5)"}},
     "float4(FogOut_CallOut0, 0.0, 0.0, 0.0)",
     {0.01831564f, 0.0f, 0.0f, 0.0f}},
    {"CalculateFog none",
     "CalculateFog",
     {{"FogType", "(0)"}, {"ViewPosition", "(0.0, 0.0, 50.0, 1.0)"}},
     "float4(FogOut_CallOut0, 0.0, 0.0, 0.0)",
     {1.0f, 0.0f, 0.0f, 0.0f}},
    {"CalculateFog of an unknown type gives no fog",
     "CalculateFog",
     {{"FogType", "(7)"}, {"ViewPosition", "(0.0, 0.0, 50.0, 1.0)"}},
     "float4(FogOut_CallOut0, 0.0, 0.0, 0.0)",
     {1.0f, 0.0f, 0.0f, 0.0f}},
    {"CalculateNormalFromColor standard",
     "CalculateNormalFromColor",
     {{"NormalMap", "(0.5, 0.5, 1.0, 1.0)"},
      {"WorldNormalIn", "(0.0, 0.0, 2.0)"},
      {"WorldBinormalIn", "(0.0, 1.0, 0.0)"},
      {"WorldTangentIn", "(1.0, 0.0, 0.0)"}},
     "float4(WorldNormalOut_CallOut0, 0.0)",
     {0.0f, 0.0f, 1.0f, 0.0f}},
    {"CalculateNormalFromColor DXN ignores blue",
     "CalculateNormalFromColor",
     {{"NormalMap", "(0.5, 0.5, 0.0, 0.0)"},
      {"WorldNormalIn", "(0.0, 0.0, 1.0)"},
      {"WorldBinormalIn", "(0.0, 1.0, 0.0)"},
      {"WorldTangentIn", "(1.0, 0.0, 0.0)"},
      {"NormalMapType", "(1)"}},
     "float4(WorldNormalOut_CallOut0, 0.0)",
     {0.0f, 0.0f, 1.0f, 0.0f}},
    {"CalculateNormalFromColor DXT5 reads x from alpha",
     "CalculateNormalFromColor",
     {{"NormalMap", "(0.0, 0.5, 0.0, 1.0)"},
      {"WorldNormalIn", "(0.0, 0.0, 1.0)"},
      {"WorldBinormalIn", "(0.0, 1.0, 0.0)"},
      {"WorldTangentIn", "(1.0, 0.0, 0.0)"},
      {"NormalMapType", "(2)"}},
     "float4(WorldNormalOut_CallOut0, 0.0)",
     {1.0f, 0.0f, 0.0f, 0.0f}},
    {"CalculateParallaxOffset at half height",
     "CalculateParallaxOffset",
     {{"TexCoord", "(0.3, 0.4)"}, {"Height", "(0.5, 0.5)"}},
     "float4(ParallaxOffsetUV_CallOut0, 0.0, 0.0)",
     {0.3f, 0.4f, 0.0f, 0.0f}},
    {"CalculateParallaxOffset at full height",
     "CalculateParallaxOffset",
     {{"TexCoord", "(0.3, 0.4)"}, {"Height", "(1.0, 1.0)"}, {"TangentSpaceEyeVec", "(2.0, 4.0, 0.0)"}},
     "float4(ParallaxOffsetUV_CallOut0, 0.0, 0.0)",
     {0.35f, 0.5f, 0.0f, 0.0f}},
    {"CalculateBumpOffset with the default matrix",
     "CalculateBumpOffset",
     {{"DuDv", "(0.1, 0.2)"}},
     "float4(BumpOffset_CallOut0, 0.0, 0.0)",
     {0.3f, 0.3f, 0.0f, 0.0f}},
    {"CalculateBumpOffset",
     "CalculateBumpOffset",
     {{"DuDv", "(1.0, 2.0)"}, {"BumpMatrix", "(1.0, 2.0, 3.0, 4.0)"}},
     "float4(BumpOffset_CallOut0, 0.0, 0.0)",
     {7.0f, 10.0f, 0.0f, 0.0f}},
    {"9thOrderSphericalHarmonicLighting",
     "9thOrderSphericalHarmonicLighting",
     {{"WorldNormal", "(0.0, 0.0, 1.0)"}},
     "DiffuseColorOut_CallOut0",
     {1.0f, 1.0f, 2.0f, 1.0f},
     kCoefficients,
     {{"SHCoefficients", "Coefficients"}}},
};
INSTANTIATE_TEST_SUITE_P(Shading, StandardFragmentProgram, ::testing::ValuesIn(kShadingCases));

// Light: result (diffuse sum, ambient sum x) or (specular sum, 0).
const std::vector<ValueCase> kLightCases = {
    {"directional ignores position and attenuation",
     "Light",
     {{"WorldPos", "(0.0, 0.0, 0.0, 1.0)"},
      {"WorldNrm", "(0.0, 0.0, 1.0)"},
      {"LightDirection", "(0.0, 0.0, -1.0)"},
      {"LightPos", "(100.0, 100.0, 100.0, 1.0)"},
      {"LightAttenuation", "(5.0, 5.0, 5.0)"},
      {"LightSpotAttenuation", "(0.9, 0.8, 2.0)"}},
     "float4(DiffuseAccumOut_CallOut0, AmbientAccumOut_CallOut0.x)",
     {1.0f, 1.0f, 1.0f, 1.0f}},
    {"directional in full shadow adds nothing",
     "Light",
     {{"WorldPos", "(0.0, 0.0, 0.0, 1.0)"},
      {"WorldNrm", "(0.0, 0.0, 1.0)"},
      {"LightDirection", "(0.0, 0.0, -1.0)"},
      {"Shadow", "(0.0)"},
      {"SpecularEnable", "(true)"},
      {"WorldViewVector", "(0.0, 0.0, 1.0)"}},
     "float4(DiffuseAccumOut_CallOut0.xy, AmbientAccumOut_CallOut0.x, SpecularAccumOut_CallOut0.x)",
     {0.0f, 0.0f, 0.0f, 0.0f}},
    {"point within distance 1 is unattenuated",
     "Light",
     {{"WorldPos", "(0.0, 0.0, 0.0, 1.0)"},
      {"WorldNrm", "(0.0, 0.0, 1.0)"},
      {"LightType", "(1)"},
      {"LightPos", "(0.0, 0.0, 0.5, 1.0)"}},
     "float4(DiffuseAccumOut_CallOut0, AmbientAccumOut_CallOut0.x)",
     {1.0f, 1.0f, 1.0f, 1.0f}},
    {"point at distance 4 gives a quarter",
     "Light",
     {{"WorldPos", "(0.0, 0.0, 0.0, 1.0)"},
      {"WorldNrm", "(0.0, 0.0, 1.0)"},
      {"LightType", "(1)"},
      {"LightPos", "(0.0, 0.0, 4.0, 1.0)"},
      {"DiffuseAccum", "(0.5, 0.0, 0.0)"}},
     "float4(DiffuseAccumOut_CallOut0, AmbientAccumOut_CallOut0.x)",
     {0.75f, 0.25f, 0.25f, 0.25f}},
    {"point in full shadow adds nothing",
     "Light",
     {{"WorldPos", "(0.0, 0.0, 0.0, 1.0)"},
      {"WorldNrm", "(0.0, 0.0, 1.0)"},
      {"LightType", "(1)"},
      {"LightPos", "(0.0, 0.0, 0.5, 1.0)"},
      {"Shadow", "(0.0)"}},
     "float4(DiffuseAccumOut_CallOut0, AmbientAccumOut_CallOut0.x)",
     {0.0f, 0.0f, 0.0f, 0.0f}},
    {"spot on its axis",
     "Light",
     {{"WorldPos", "(0.0, 0.0, 0.0, 1.0)"},
      {"WorldNrm", "(0.0, 0.0, 1.0)"},
      {"LightType", "(2)"},
      {"LightPos", "(0.0, 0.0, 4.0, 1.0)"},
      {"LightDirection", "(0.0, 0.0, -1.0)"},
      {"LightSpotAttenuation", "(1.0, 0.5, 1.0)"}},
     "float4(DiffuseAccumOut_CallOut0, AmbientAccumOut_CallOut0.x)",
     {0.25f, 0.25f, 0.25f, 0.25f}},
    {"spot in full shadow adds nothing",
     "Light",
     {{"WorldPos", "(0.0, 0.0, 0.0, 1.0)"},
      {"WorldNrm", "(0.0, 0.0, 1.0)"},
      {"LightType", "(2)"},
      {"LightPos", "(0.0, 0.0, 4.0, 1.0)"},
      {"LightDirection", "(0.0, 0.0, -1.0)"},
      {"LightSpotAttenuation", "(1.0, 0.5, 1.0)"},
      {"Shadow", "(0.0)"}},
     "float4(DiffuseAccumOut_CallOut0, AmbientAccumOut_CallOut0.x)",
     {0.0f, 0.0f, 0.0f, 0.0f}},
    {"spot outside its cone adds nothing",
     "Light",
     {{"WorldPos", "(0.0, 0.0, 0.0, 1.0)"},
      {"WorldNrm", "(0.0, 0.0, 1.0)"},
      {"LightType", "(2)"},
      {"LightPos", "(0.0, 0.0, 4.0, 1.0)"},
      {"LightDirection", "(1.0, 0.0, 0.0)"},
      {"LightSpotAttenuation", "(1.0, 0.5, 1.0)"}},
     "float4(DiffuseAccumOut_CallOut0, AmbientAccumOut_CallOut0.x)",
     {0.0f, 0.0f, 0.0f, 0.0f}},
    {"specular facing the light",
     "Light",
     {{"WorldPos", "(0.0, 0.0, 0.0, 1.0)"},
      {"WorldNrm", "(0.0, 0.0, 1.0)"},
      {"LightDirection", "(0.0, 0.0, -1.0)"},
      {"SpecularEnable", "(true)"},
      {"WorldViewVector", "(0.0, 0.0, 1.0)"},
      {"LightSpecular", "(1.0, 0.5, 0.25)"},
      {"SpecularAccum", "(0.5, 0.5, 0.5)"}},
     "float4(SpecularAccumOut_CallOut0, 0.0)",
     {1.5f, 1.0f, 0.75f, 0.0f}},
    {"specular facing away adds nothing",
     "Light",
     {{"WorldPos", "(0.0, 0.0, 0.0, 1.0)"},
      {"WorldNrm", "(0.0, 0.0, -1.0)"},
      {"LightDirection", "(0.0, 0.0, -1.0)"},
      {"SpecularEnable", "(true)"},
      {"WorldViewVector", "(0.0, 0.0, 1.0)"},
      {"SpecularAccum", "(0.5, 0.5, 0.5)"}},
     "float4(SpecularAccumOut_CallOut0, 0.0)",
     {0.5f, 0.5f, 0.5f, 0.0f}},
    {"specular off passes the sum through",
     "Light",
     {{"WorldPos", "(0.0, 0.0, 0.0, 1.0)"},
      {"WorldNrm", "(0.0, 0.0, 1.0)"},
      {"LightDirection", "(0.0, 0.0, -1.0)"},
      {"WorldViewVector", "(0.0, 0.0, 1.0)"},
      {"SpecularAccum", "(0.5, 0.25, 0.125)"}},
     "float4(SpecularAccumOut_CallOut0, 0.0)",
     {0.5f, 0.25f, 0.125f, 0.0f}},
};
INSTANTIATE_TEST_SUITE_P(Light, StandardFragmentProgram, ::testing::ValuesIn(kLightCases));

// The alpha test: whether the pixel survives.
struct AlphaCase {
  const char* mask;
  const char* value;
  bool kept;
};

TEST(StandardFragmentAlphaTest, DiscardsAsTheMaskSays) {
  if (GlslProgramRunner::Get() == nullptr) GTEST_SKIP() << "no off-screen OpenGL context";
  const AlphaCase cases[] = {
      {"(0.0, 1.0, 1.0)", "(0.4)", false}, {"(0.0, 1.0, 1.0)", "(0.5)", false},
      {"(0.0, 1.0, 1.0)", "(0.6)", true},  {"(0.0, 0.0, 0.0)", "(0.4)", true},
      {"(1.0, 0.0, 1.0)", "(0.6)", false}, {"(1.0, 0.0, 1.0)", "(0.4)", true},
      {"(1.0, 1.0, 1.0)", "(0.5)", false}, {"(0.0, 0.0, 1.0)", "(0.6)", true},
  };
  for (const AlphaCase& c : cases) {
    FragmentProgram program("ApplyAlphaTest", "ps_2_0");
    program.Literal("AlphaTestFunction", c.mask)
        .Literal("AlphaTestValue", c.value)
        .Literal("AlphaTestRef", "(0.5)");
    const ProgramResult result = program.Run("", "", "float4(1.0, 1.0, 1.0, 1.0)");
    ASSERT_TRUE(result.compiled) << result.log;
    EXPECT_EQ(result.written, c.kept) << "mask " << c.mask << ", value " << c.value;
  }
}

TEST(StandardFragmentAlphaTest, TheDefaultFunctionDiscardsNothing) {
  if (GlslProgramRunner::Get() == nullptr) GTEST_SKIP() << "no off-screen OpenGL context";
  FragmentProgram program("ApplyAlphaTest", "ps_2_0");
  program.Literal("AlphaTestValue", "(0.0)").Literal("AlphaTestRef", "(0.5)");
  const ProgramResult result = program.Run("", "", "float4(1.0, 1.0, 1.0, 1.0)");
  ASSERT_TRUE(result.compiled) << result.log;
  EXPECT_TRUE(result.written);
}

// Texture sampling on float textures.
TEST(StandardFragmentTextures, SaturateClampsOnlyWhenAsked) {
  GlslProgramRunner* runner = GlslProgramRunner::Get();
  if (runner == nullptr) GTEST_SKIP() << "no off-screen OpenGL context";
  const std::uint32_t texture = runner->MakeTexture(1, 1, {2.0f, 0.5f, -1.0f, 3.0f});
  const std::vector<SamplerBinding> samplers = {{"Map", texture, false}};
  const ValueCase cases[] = {
      {"RGB saturated",
       "TextureRGBSample",
       {{"TexCoord", "(0.5, 0.5)"}},
       "float4(ColorOut_CallOut0, 0.0)",
       {1.0f, 0.5f, 0.0f, 0.0f},
       "",
       {{"Sampler", "Map"}}},
      {"RGB unsaturated",
       "TextureRGBSample",
       {{"TexCoord", "(0.5, 0.5)"}, {"Saturate", "(false)"}},
       "float4(ColorOut_CallOut0, 0.0)",
       {2.0f, 0.5f, -1.0f, 0.0f},
       "",
       {{"Sampler", "Map"}}},
      {"RGBA unsaturated",
       "TextureRGBASample",
       {{"TexCoord", "(0.5, 0.5)"}, {"Saturate", "(false)"}},
       "ColorOut_CallOut0",
       {2.0f, 0.5f, -1.0f, 3.0f},
       "",
       {{"Sampler", "Map"}}},
      {"RGBA saturated",
       "TextureRGBASample",
       {{"TexCoord", "(0.5, 0.5)"}},
       "ColorOut_CallOut0",
       {1.0f, 0.5f, 0.0f, 1.0f},
       "",
       {{"Sampler", "Map"}}},
  };
  for (const ValueCase& c : cases) ExpectValue(c, RunCase(c, "uniform sampler2D Map;\n", samplers));
}

TEST(StandardFragmentTextures, ProjectedSampleDividesByZ) {
  GlslProgramRunner* runner = GlslProgramRunner::Get();
  if (runner == nullptr) GTEST_SKIP() << "no off-screen OpenGL context";
  // 2x2 texels: (0, 0) holds 0.1, (1, 0) 0.2, (0, 1) 0.3, (1, 1) 0.4.
  const std::uint32_t texture = runner->MakeTexture(
      2, 2, {0.1f, 0.0f, 0.0f, 1.0f, 0.2f, 0.0f, 0.0f, 1.0f, 0.3f, 0.0f, 0.0f, 1.0f, 0.4f, 0.0f, 0.0f, 1.0f});
  const ValueCase c = {"projected",
                       "TextureRGBProjectSample",
                       {{"TexCoord", "(1.5, 0.5, 2.0)"}},
                       "float4(ColorOut_CallOut0, 0.0)",
                       {0.2f, 0.0f, 0.0f, 0.0f},
                       "",
                       {{"Sampler", "Map"}}};
  ExpectValue(c, RunCase(c, "uniform sampler2D Map;\n", {{"Map", texture, false}}));
}

TEST(StandardFragmentTextures, CubeSample) {
  GlslProgramRunner* runner = GlslProgramRunner::Get();
  if (runner == nullptr) GTEST_SKIP() << "no off-screen OpenGL context";
  const float texel[4] = {0.25f, 0.5f, 1.5f, 1.0f};
  const std::uint32_t texture = runner->MakeCubeTexture(texel);
  const ValueCase c = {"cube",
                       "TextureRGBCubeSample",
                       {{"TexCoord", "(0.0, 1.0, 0.0)"}},
                       "float4(ColorOut_CallOut0, 0.0)",
                       {0.25f, 0.5f, 1.0f, 0.0f},
                       "",
                       {{"Sampler", "Map"}}};
  ExpectValue(c, RunCase(c, "uniform samplerCUBE Map;\n", {{"Map", texture, true}}));
}

// The shadow fragments read a map bound as "Map"; the light projection is
// the identity, so the world position's x and y place the map coordinate
// (u = 0.5 x + 0.5, v = 0.5 - 0.5 y) and its z is the depth.
struct ShadowCase {
  const char* label;
  const char* fragment;
  const char* target;
  std::vector<std::pair<const char*, const char*>> literals;
  float expected;
};

// Rows of a map `width` texels wide whose rows hold the given depths.
std::vector<float> RowsOfDepth(int width, const std::vector<float>& rows) {
  std::vector<float> texels;
  for (float depth : rows) {
    for (int x = 0; x < width; ++x) texels.insert(texels.end(), {depth, depth * depth, 0.0f, 1.0f});
  }
  return texels;
}

float RunShadow(const ShadowCase& c, std::uint32_t texture, bool cube, std::string& log,
                const char* platform = "DX9") {
  FragmentProgram program(c.fragment, c.target, platform);
  EXPECT_TRUE(program.HasBlock()) << c.fragment << " has no block for " << c.target;
  program.Variable("ShadowMap", "Map");
  if (!cube) program.Literal("WorldToLightProjMat", kIdentity);
  for (const auto& [variable, value] : c.literals) program.Literal(variable, value);
  const ProgramResult result =
      program.Run(cube ? "uniform samplerCUBE Map;\n" : "uniform sampler2D Map;\n", "",
                  "float4(ShadowOut_CallOut0, 0.0, 0.0, 0.0)", {{"Map", texture, cube}});
  log = result.log;
  EXPECT_TRUE(result.compiled) << result.log;
  return result.value[0];
}

TEST(StandardFragmentShadows, LightKindsCentreAndCone) {
  GlslProgramRunner* runner = GlslProgramRunner::Get();
  if (runner == nullptr) GTEST_SKIP() << "no off-screen OpenGL context";
  // A 2x2 map: far (lit) everywhere but texel (0, 0), which holds depth 0.
  const std::uint32_t map = runner->MakeTexture(
      2, 2, {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.0f, 1.0f});
  // Spot inputs: the light one unit behind the position, shining along +z.
  const ShadowCase cases[] = {
      {"directional map, lit texel", "ShadowMap", "ps_2_0", {{"WorldPos", "(0.5, -0.5, 0.5, 1.0)"}}, 1.0f},
      {"directional map, shadowing texel",
       "ShadowMap",
       "ps_2_0",
       {{"WorldPos", "(-0.5, 0.5, 0.5, 1.0)"}},
       0.0f},
      {"directional map asked for a point light",
       "ShadowMap",
       "ps_2_0",
       {{"WorldPos", "(0.5, -0.5, 0.5, 1.0)"}, {"LightType", "(1)"}},
       0.0f},
      {"directional map asked for a spot light",
       "VSMShadowMap",
       "ps_2_0",
       {{"WorldPos", "(0.5, -0.5, 0.5, 1.0)"}, {"LightType", "(2)"}},
       0.0f},
      {"directional map outside the map",
       "ShadowMap",
       "ps_2_0",
       {{"WorldPos", "(-3.0, 0.5, 0.5, 1.0)"}},
       1.0f},
      {"directional filter outside the map",
       "PCFShadowMap",
       "ps_2_0",
       {{"WorldPos", "(-0.5, 1.5, 0.5, 1.0)"}},
       1.0f},
      {"directional sample equal to depth less bias",
       "ShadowMap",
       "ps_2_0",
       {{"WorldPos", "(0.5, -0.5, 1.0, 1.0)"}, {"ShadowBias", "(0.0)"}},
       1.0f},
      {"spot inside the cone",
       "SpotShadowMap",
       "ps_2_0",
       {{"WorldPos", "(0.5, -0.5, 0.5, 1.0)"},
        {"LightType", "(2)"},
        {"LightPos", "(0.5, -0.5, -0.5)"},
        {"LightDirection", "(0.0, 0.0, 1.0)"}},
       1.0f},
      {"spot position on the cone",
       "SpotShadowMap",
       "ps_2_0",
       {{"WorldPos", "(0.5, -0.5, 0.5, 1.0)"},
        {"LightType", "(2)"},
        {"LightPos", "(0.5, -0.5, -0.5)"},
        {"LightDirection", "(0.0, 0.0, 1.0)"},
        {"CosOfCutoff", "(1.0)"}},
       0.0f},
      {"spot position beside the light with the default cut-off",
       "SpotShadowMap",
       "ps_2_0",
       {{"WorldPos", "(0.5, -0.5, 0.5, 1.0)"},
        {"LightType", "(2)"},
        {"LightPos", "(-0.5, -0.5, 0.5)"},
        {"LightDirection", "(0.0, 0.0, 1.0)"}},
       0.0f},
      {"spot filter position on the cone",
       "SpotPCFShadowMap",
       "ps_3_0",
       {{"WorldPos", "(0.5, -0.5, 0.5, 1.0)"},
        {"LightType", "(2)"},
        {"LightPos", "(0.5, -0.5, -0.5)"},
        {"LightDirection", "(0.0, 0.0, 1.0)"},
        {"CosOfCutoff", "(1.0)"}},
       0.0f},
      {"spot map asked for a point light",
       "SpotVSMShadowMap",
       "ps_2_0",
       {{"WorldPos", "(-0.5, 0.5, 0.5, 1.0)"}, {"LightType", "(1)"}, {"LightPos", "(5.0, 5.0, 5.0)"}},
       1.0f},
      {"spot map has no outside-the-map test",
       "SpotShadowMap",
       "ps_2_0",
       {{"WorldPos", "(-3.0, 3.0, 0.5, 1.0)"},
        {"LightType", "(2)"},
        {"LightPos", "(-3.0, 3.0, -0.5)"},
        {"LightDirection", "(0.0, 0.0, 1.0)"}},
       0.0f},
      {"directional variance map outside the map",
       "VSMShadowMap",
       "ps_2_0",
       {{"WorldPos", "(-3.0, 3.0, 0.5, 1.0)"}},
       1.0f},
      {"spot map asked for a directional light",
       "SpotShadowMap",
       "ps_2_0",
       {{"WorldPos", "(-0.5, 0.5, 0.5, 1.0)"}, {"LightPos", "(5.0, 5.0, 5.0)"}},
       1.0f},
      {"spot sample equal to its depth",
       "SpotShadowMap",
       "ps_2_0",
       {{"WorldPos", "(0.5, -0.5, 1.0, 1.0)"},
        {"LightType", "(2)"},
        {"LightPos", "(0.5, -0.5, 0.0)"},
        {"LightDirection", "(0.0, 0.0, 1.0)"},
        {"ShadowBias", "(0.0)"}},
       1.0f},
  };
  for (const ShadowCase& c : cases) {
    std::string log;
    EXPECT_FLOAT_EQ(RunShadow(c, map, false, log), c.expected) << c.label << "\n" << log;
  }
}

TEST(StandardFragmentShadows, CubeMapComparesTheScaledDistance) {
  GlslProgramRunner* runner = GlslProgramRunner::Get();
  if (runner == nullptr) GTEST_SKIP() << "no off-screen OpenGL context";
  // The position lies 4 units from the light; with the default bias the
  // reference is 0.002.
  struct CubeCase {
    float texel;
    const char* lightType;
    float expected;
  };
  const CubeCase cases[] = {
      {0.0f, "(1)", 1.0f},   {0.001f, "(1)", 0.0f}, {0.003f, "(1)", 1.0f},
      {0.001f, "(0)", 1.0f}, {0.001f, "(2)", 1.0f},
  };
  for (const CubeCase& c : cases) {
    const float texel[4] = {c.texel, 0.0f, 0.0f, 1.0f};
    const std::uint32_t map = runner->MakeCubeTexture(texel);
    const ShadowCase shadow = {
        "cube",
        "ShadowCubeMap",
        "ps_2_0",
        {{"WorldPos", "(0.0, 4.0, 0.0, 1.0)"}, {"LightPos", "(0.0, 0.0, 0.0)"}, {"LightType", c.lightType}},
        c.expected};
    std::string log;
    EXPECT_FLOAT_EQ(RunShadow(shadow, map, true, log), c.expected)
        << "texel " << c.texel << " type " << c.lightType << "\n"
        << log;
  }
}

TEST(StandardFragmentShadows, VarianceIsClampedBeforeTheTest) {
  GlslProgramRunner* runner = GlslProgramRunner::Get();
  if (runner == nullptr) GTEST_SKIP() << "no off-screen OpenGL context";
  // A variance of 0 becomes the epsilon; one below minus the epsilon
  // becomes 0. With an exponent of 1 and an epsilon of 0.01, a position
  // 0.1 behind a flat mean gives 0.01 / (0.01 + 0.01).
  const std::uint32_t flat = runner->MakeTexture(1, 1, {0.5f, 0.25f, 0.0f, 1.0f});
  const std::uint32_t below = runner->MakeTexture(1, 1, {0.5f, 0.2f, 0.0f, 1.0f});
  const ShadowCase behind = {"0.1 behind",
                             "VSMShadowMap",
                             "ps_2_0",
                             {{"WorldPos", "(0.0, 0.0, 0.6, 1.0)"}, {"ShadowVSMPowerEpsilon", "(1.0, 0.01)"}},
                             0.0f};
  std::string log;
  EXPECT_NEAR(RunShadow(behind, flat, false, log), 0.5f, 1e-4f) << log;
  EXPECT_EQ(RunShadow(behind, below, false, log), 0.0f) << log;
  // With the defaults the same position is all but shadowed.
  ShadowCase defaults = behind;
  defaults.literals.pop_back();
  EXPECT_NEAR(RunShadow(defaults, flat, false, log), std::pow(0.001f / 0.011f, 10.0f), 1e-9f) << log;
}

TEST(StandardFragmentShadows, ConsoleSpotBlocksRescaleTheDepth) {
  GlslProgramRunner* runner = GlslProgramRunner::Get();
  if (runner == nullptr) GTEST_SKIP() << "no off-screen OpenGL context";
  // A map depth of 0.25 against a projected depth of 0: lit on Direct3D,
  // where the depth stays 0, and shadowed on the console, where it becomes
  // 0.5.
  const std::uint32_t map = runner->MakeTexture(1, 1, {0.25f, 0.0625f, 0.0f, 1.0f});
  const ShadowCase c = {"spot",
                        "SpotShadowMap",
                        "ps_3_0",
                        {{"WorldPos", "(0.0, 0.0, 0.0, 1.0)"},
                         {"LightType", "(2)"},
                         {"LightPos", "(0.0, 0.0, -1.0)"},
                         {"LightDirection", "(0.0, 0.0, 1.0)"},
                         {"ShadowBias", "(0.0)"}},
                        0.0f};
  std::string log;
  EXPECT_EQ(RunShadow(c, map, false, log, "PS3"), 0.0f) << log;
  ShadowCase direct3D = c;
  direct3D.target = "ps_2_0";
  EXPECT_EQ(RunShadow(direct3D, map, false, log), 1.0f) << log;
}

TEST(StandardFragmentShadows, VarianceTest) {
  GlslProgramRunner* runner = GlslProgramRunner::Get();
  if (runner == nullptr) GTEST_SKIP() << "no off-screen OpenGL context";
  // Mean depth 0.4 with mean square 0.2: variance 0.04 (+ 0.001).
  const std::uint32_t map = runner->MakeTexture(1, 1, {0.4f, 0.2f, 0.0f, 1.0f});
  const float behind = std::pow(0.041f / (0.041f + 0.01f), 10.0f);
  const ShadowCase cases[] = {
      {"directional, 0.1 behind the mean",
       "VSMShadowMap",
       "ps_2_0",
       {{"WorldPos", "(0.0, 0.0, 0.5, 1.0)"}},
       behind},
      {"directional, in front of the mean",
       "VSMShadowMap",
       "ps_2_0",
       {{"WorldPos", "(0.0, 0.0, 0.3, 1.0)"}},
       1.0f},
      {"spot, 0.1 behind the mean",
       "SpotVSMShadowMap",
       "ps_2_0",
       {{"WorldPos", "(0.0, 0.0, 0.5, 1.0)"},
        {"LightType", "(2)"},
        {"LightPos", "(0.0, 0.0, -0.5)"},
        {"LightDirection", "(0.0, 0.0, 1.0)"},
        {"ShadowBias", "(0.0)"}},
       behind},
  };
  for (const ShadowCase& c : cases) {
    std::string log;
    EXPECT_NEAR(RunShadow(c, map, false, log), c.expected, 1e-4f) << c.label << "\n" << log;
  }
}

// Percentage-closer filters on maps that are wider than they are high:
// the upper rows are far (lit), the lower rows hold depth 0 (shadowing),
// and the position lies at the centre of texel (0, 0) of the grid, so the
// filter's result is the share of lit samples, one half, only when it
// steps by the height on v.
TEST(StandardFragmentShadows, FiltersStepByTheHeightOnV) {
  GlslProgramRunner* runner = GlslProgramRunner::Get();
  if (runner == nullptr) GTEST_SKIP() << "no off-screen OpenGL context";
  const std::uint32_t twoRows = runner->MakeTexture(8, 2, RowsOfDepth(8, {1.0f, 0.0f}));
  const std::uint32_t fourRows = runner->MakeTexture(8, 4, RowsOfDepth(8, {1.0f, 1.0f, 0.0f, 0.0f}));
  struct FilterCase {
    ShadowCase shadow;
    std::uint32_t map;
  };
  const FilterCase cases[] = {
      {{"directional 2x2",
        "PCFShadowMap",
        "ps_2_0",
        {{"WorldPos", "(-0.875, 0.5, 0.5, 1.0)"}, {"ShadowMapSize", "(8.0, 2.0)"}},
        0.5f},
       twoRows},
      {{"directional 4x4",
        "PCFShadowMap",
        "ps_3_0",
        {{"WorldPos", "(-0.875, 0.75, 0.5, 1.0)"}, {"ShadowMapSize", "(8.0, 4.0)"}},
        0.5f},
       fourRows},
      {{"spot 2x2",
        "SpotPCFShadowMap",
        "ps_2_0",
        {{"WorldPos", "(-0.875, 0.5, 0.5, 1.0)"},
         {"ShadowMapSize", "(8.0, 2.0)"},
         {"LightType", "(2)"},
         {"LightPos", "(-0.875, 0.5, -0.5)"},
         {"LightDirection", "(0.0, 0.0, 1.0)"},
         {"ShadowBias", "(0.0)"}},
        0.5f},
       twoRows},
      {{"spot 4x4, one texel back",
        "SpotPCFShadowMap",
        "ps_3_0",
        {{"WorldPos", "(-0.625, 0.25, 0.5, 1.0)"},
         {"ShadowMapSize", "(8.0, 4.0)"},
         {"LightType", "(2)"},
         {"LightPos", "(-0.625, 0.25, -0.5)"},
         {"LightDirection", "(0.0, 0.0, 1.0)"},
         {"ShadowBias", "(0.0)"}},
        0.5f},
       fourRows},
  };
  for (const FilterCase& c : cases) {
    std::string log;
    EXPECT_FLOAT_EQ(RunShadow(c.shadow, c.map, false, log), c.shadow.expected) << c.shadow.label << "\n"
                                                                               << log;
  }
}

}  // namespace
