// The arithmetic, composition, conversion and shadow-map fragments of the
// standard fragment library.
#include "engine/material/NiStandardFragmentRow.h"

namespace standard_fragment {

namespace {

using Resource = NiStandardFragmentResource;
using Block = NiStandardFragmentBlock;

constexpr const char* kVertexPixel = "Vertex/Pixel";
constexpr const char* kPixelVertex = "Pixel/Vertex";
constexpr const char* kPixel = "Pixel";

// The arithmetic families: two operands, an operand and a scale, one
// operand, or two operands and an amount, of one width each.
constexpr Resource kTwoFloat4[] = {{"V1", "float4"}, {"V2", "float4"}};
constexpr Resource kTwoFloat3[] = {{"V1", "float3"}, {"V2", "float3"}};
constexpr Resource kTwoFloat2[] = {{"V1", "float2"}, {"V2", "float2"}};
constexpr Resource kTwoFloat[] = {{"V1", "float"}, {"V2", "float"}};
constexpr Resource kScaledFloat4[] = {{"V1", "float4"}, {"Scale", "float"}};
constexpr Resource kScaledFloat3[] = {{"V1", "float3"}, {"Scale", "float"}};
constexpr Resource kScaledFloat2[] = {{"V1", "float2"}, {"Scale", "float"}};
constexpr Resource kOneFloat4[] = {{"V1", "float4"}};
constexpr Resource kOneFloat3[] = {{"V1", "float3"}};
constexpr Resource kOneFloat2[] = {{"V1", "float2"}};
constexpr Resource kOneFloat[] = {{"V1", "float"}};
constexpr Resource kLerpFloat4In[] = {
    {"V1", "float4"}, {"V2", "float4"}, {"LerpAmount", "float", nullptr, nullptr, "(0.5)"}};
constexpr Resource kLerpFloat3In[] = {
    {"V1", "float3"}, {"V2", "float3"}, {"LerpAmount", "float", nullptr, nullptr, "(0.5)"}};
constexpr Resource kLerpFloat2In[] = {
    {"V1", "float2"}, {"V2", "float2"}, {"LerpAmount", "float", nullptr, nullptr, "(0.5)"}};
constexpr Resource kLerpFloatIn[] = {
    {"V1", "float"}, {"V2", "float"}, {"LerpAmount", "float", nullptr, nullptr, "(0.5)"}};
constexpr Resource kVectorInFloat4[] = {{"VectorIn", "float4"}};
constexpr Resource kVectorInFloat3[] = {{"VectorIn", "float3"}};
constexpr Resource kVectorInFloat2[] = {{"VectorIn", "float2"}};
constexpr Resource kOutputFloat4[] = {{"Output", "float4"}};
constexpr Resource kOutputFloat3[] = {{"Output", "float3"}};
constexpr Resource kOutputFloat2[] = {{"Output", "float2"}};
constexpr Resource kOutputFloat[] = {{"Output", "float"}};
constexpr Resource kVectorOutFloat4[] = {{"VectorOut", "float4"}};
constexpr Resource kVectorOutFloat3[] = {{"VectorOut", "float3"}};
constexpr Resource kVectorOutFloat2[] = {{"VectorOut", "float2"}};

constexpr Block kAddCode[] = {BothStageBlock(R"(    Output = V1 + V2;)")};
constexpr Block kMultiplyCode[] = {BothStageBlock(R"(    Output = V1 * V2;)")};
constexpr Block kScaleCode[] = {BothStageBlock(R"(    Output = Scale * V1;)")};
constexpr Block kSaturateCode[] = {BothStageBlock(R"(    Output = saturate(V1);)")};
constexpr Block kLerpCode[] = {BothStageBlock(R"(    Output = lerp(V1, V2, LerpAmount);)")};
constexpr Block kNormalizeCode[] = {BothStageBlock(R"(    VectorOut = normalize(VectorIn);)")};

// MultiplyScalarSatAddFloat3
constexpr Resource kMultiplyScalarSatAddIn[] = {
    {"V1", "float3", "Color", nullptr, "(1.0, 1.0, 1.0)"},
    {"V2", "float3", "Color", nullptr, "(1.0, 1.0, 1.0)"},
    {"Scalar", "float", "Scalar", nullptr, "(0.0)"},
};
constexpr Resource kColorFloat3Out[] = {{"Output", "float3", "Color"}};
constexpr Block kMultiplyScalarSatAddCode[] = {
    PixelBlock(R"(    Output = V1 * saturate(V2.rgb + Scalar.rrr);)")};

// MultiplyAddFloat3
constexpr Resource kMultiplyAddIn[] = {
    {"V1", "float3", "Color", nullptr, "(1.0, 1.0, 1.0)"},
    {"V2", "float3", "Color", nullptr, "(1.0, 1.0, 1.0)"},
    {"V3", "float3", "Scalar", nullptr, "(1.0, 1.0, 1.0)"},
};
constexpr Block kMultiplyAddCode[] = {PixelBlock(R"(    Output = (V1 * V2) + V3;)")};

// The conversions.
constexpr Resource kFloatInput[] = {{"Input", "float", nullptr, nullptr, "(1.0)"}};
constexpr Resource kFloat4Input[] = {{"Input", "float4", nullptr, nullptr, "(1.0, 1.0, 1.0, 1.0)"}};
constexpr Resource kFloat3Input[] = {{"Input", "float3", nullptr, nullptr, "(1.0, 1.0, 1.0)"}};
constexpr Resource kColorFloat4Out[] = {{"Output", "float4", "Color"}};
constexpr Resource kColorFloatOut[] = {{"Output", "float", "Color"}};
constexpr Block kFloatToFloat3Code[] = {PixelBlock(R"(    Output = Input.rrr;)")};
constexpr Block kFloatToFloat4Code[] = {PixelBlock(R"(    Output = Input.rrrr;)")};
constexpr Block kFirstComponentCode[] = {PixelBlock(R"(    Output = Input.r;)")};

// The shadow-map fragments. Their inputs come from one set, always in
// this order.
constexpr Resource kShadowWorldPos = {"WorldPos", "float4", "Position", "World"};
constexpr Resource kShadowLightType = {"LightType", "int", "LightType", nullptr, "(0)"};
constexpr Resource kShadowMapSampler = {"ShadowMap", "sampler2D", "Texture"};
constexpr Resource kShadowCubeSampler = {"ShadowMap", "samplerCUBE", "Texture"};
constexpr Resource kShadowMapSize = {"ShadowMapSize", "float2", nullptr, nullptr, "(512,512)"};
constexpr Resource kShadowLightDirection = {"LightDirection", "float3", "LightDirection", nullptr,
                                            "(1.0, 0.0, 0.0)"};
constexpr Resource kShadowLightPos = {"LightPos", "float3", "Position", "Light"};
constexpr Resource kShadowCosOfCutoff = {"CosOfCutoff", "float", nullptr, nullptr, "(0.0)"};
constexpr Resource kShadowProjection = {"WorldToLightProjMat", "float4x4"};
constexpr Resource kShadowDirectionalBias = {"ShadowBias", "float", nullptr, nullptr, "(0.005)"};
constexpr Resource kShadowPointBias = {"ShadowBias", "float", nullptr, nullptr, "(0.0005)"};
constexpr Resource kShadowVSMPowerEpsilon = {"ShadowVSMPowerEpsilon", "float2", nullptr, nullptr,
                                             "(10.0, 0.001)"};

constexpr Resource kDirectionalShadowIn[] = {kShadowWorldPos, kShadowLightType,  kShadowMapSampler,
                                             kShadowMapSize,  kShadowProjection, kShadowDirectionalBias};
constexpr Resource kDirectionalVSMShadowIn[] = {
    kShadowWorldPos,   kShadowLightType,       kShadowMapSampler,     kShadowMapSize,
    kShadowProjection, kShadowDirectionalBias, kShadowVSMPowerEpsilon};
constexpr Resource kSpotShadowIn[] = {kShadowWorldPos,    kShadowLightType,      kShadowMapSampler,
                                      kShadowMapSize,     kShadowLightDirection, kShadowLightPos,
                                      kShadowCosOfCutoff, kShadowProjection,     kShadowPointBias};
constexpr Resource kSpotVSMShadowIn[] = {
    kShadowWorldPos, kShadowLightType,   kShadowMapSampler, kShadowMapSize,   kShadowLightDirection,
    kShadowLightPos, kShadowCosOfCutoff, kShadowProjection, kShadowPointBias, kShadowVSMPowerEpsilon};
constexpr Resource kCubeShadowIn[] = {kShadowWorldPos, kShadowLightType, kShadowCubeSampler,
                                      kShadowMapSize,  kShadowLightPos,  kShadowPointBias};
constexpr Resource kShadowOut[] = {{"ShadowOut", "float", "Shadow"}};

// The shadow bodies sample the map unconditionally and choose the result
// at the end, so no texture read sits inside flow control.

// Directional set-up: map coordinate, depth and the outside-the-map test.
#define VM_DIRECTIONAL_SETUP                                                             \
  "    float4 LightProjPos = mul(WorldPos, WorldToLightProjMat);\n"                      \
  "    float2 ShadowTexC = 0.5 * LightProjPos.xy / LightProjPos.w + float2(0.5, 0.5);\n" \
  "    ShadowTexC.y = 1.0 - ShadowTexC.y;\n"                                             \
  "    float LightSpaceDepth = saturate(LightProjPos.z / LightProjPos.w);\n"             \
  "    float2 ClampedTexC = saturate(ShadowTexC);\n"                                     \
  "    bool bOutside = (ClampedTexC.x != ShadowTexC.x) || (ClampedTexC.y != ShadowTexC.y);\n"

// Directional end: lit outside the map; only directional lights are served.
#define VM_DIRECTIONAL_END     \
  "    if (bOutside)\n"        \
  "    {\n"                    \
  "        ShadowOut = 1.0;\n" \
  "    }\n"                    \
  "    if (LightType != 0)\n"  \
  "    {\n"                    \
  "        ShadowOut = 0.0;\n" \
  "    }"

// Spot set-up: the cone test, the map coordinate and the biased depth;
// the console block rescales the depth from [-1, 1] to [0, 1].
#define VM_SPOT_SETUP_HEAD                                              \
  "    float3 LightToPos = normalize(WorldPos.xyz - LightPos);\n"       \
  "    bool bInCone = dot(LightDirection, LightToPos) > CosOfCutoff;\n" \
  "    float4 LightProjPos = mul(WorldPos, WorldToLightProjMat);\n"     \
  "    float3 ProjPos = LightProjPos.xyz / LightProjPos.w;\n"           \
  "    float2 ShadowTexC = 0.5 * ProjPos.xy + float2(0.5, 0.5);\n"      \
  "    ShadowTexC.y = 1.0 - ShadowTexC.y;\n"
#define VM_SPOT_DEPTH_RESCALE "    ProjPos.z = ProjPos.z * 0.5 + 0.5;\n"
#define VM_SPOT_SETUP_TAIL "    float LightSpaceDepth = clamp(ProjPos.z - ShadowBias, 0.0, 1.0);\n"
#define VM_SPOT_SETUP VM_SPOT_SETUP_HEAD VM_SPOT_SETUP_TAIL
#define VM_SPOT_SETUP_RESCALED VM_SPOT_SETUP_HEAD VM_SPOT_DEPTH_RESCALE VM_SPOT_SETUP_TAIL

// Spot end: shadowed outside the cone; only spot lights are served.
#define VM_SPOT_END            \
  "    if (!bInCone)\n"        \
  "    {\n"                    \
  "        ShadowOut = 0.0;\n" \
  "    }\n"                    \
  "    if (LightType != 2)\n"  \
  "    {\n"                    \
  "        ShadowOut = 1.0;\n" \
  "    }"

// The variance test of the filtered depth and squared depth.
#define VM_VARIANCE_TEST(depth)                                                                             \
  "    float Variance = min(1.0, max(0.0, Moments.g - Moments.r * Moments.r + ShadowVSMPowerEpsilon.y));\n" \
  "    float Delta = " depth                                                                                \
  " - Moments.r;\n"                                                                                         \
  "    ShadowOut = pow(Variance / (Variance + Delta * Delta), ShadowVSMPowerEpsilon.x);\n"

// The 2x2 filter: one texel step per axis, from the width on u and from
// the height on v, and bilinear weights from the texel position.
#define VM_FILTER_2X2                                                                \
  "    float2 TexelStep = 1.0 / ShadowMapSize;\n"                                    \
  "    float2 Weights = frac(ShadowTexC * ShadowMapSize);\n"                         \
  "    float SampleA = tex2D(ShadowMap, ShadowTexC).r;\n"                            \
  "    float SampleB = tex2D(ShadowMap, ShadowTexC + float2(TexelStep.x, 0.0)).r;\n" \
  "    float SampleD = tex2D(ShadowMap, ShadowTexC + TexelStep).r;\n"                \
  "    float SampleC = tex2D(ShadowMap, ShadowTexC + float2(0.0, TexelStep.y)).r;\n" \
  "    float LitA = (Depth <= SampleA) ? 1.0 : 0.0;\n"                               \
  "    float LitB = (Depth <= SampleB) ? 1.0 : 0.0;\n"                               \
  "    float LitC = (Depth <= SampleC) ? 1.0 : 0.0;\n"                               \
  "    float LitD = (Depth <= SampleD) ? 1.0 : 0.0;\n"                               \
  "    ShadowOut = lerp(lerp(LitA, LitB, Weights.x), lerp(LitC, LitD, Weights.x), Weights.y);\n"

// One row of the 4x4 filter: four samples from RowTexC to the right.
#define VM_FILTER_4X4_ROW(weight)                                                                      \
  "    Lit.x = (Depth <= tex2D(ShadowMap, RowTexC).r) ? 1.0 : 0.0;\n"                                  \
  "    Lit.y = (Depth <= tex2D(ShadowMap, RowTexC + float2(TexelStep.x, 0.0)).r) ? 1.0 : 0.0;\n"       \
  "    Lit.z = (Depth <= tex2D(ShadowMap, RowTexC + float2(2.0 * TexelStep.x, 0.0)).r) ? 1.0 : 0.0;\n" \
  "    Lit.w = (Depth <= tex2D(ShadowMap, RowTexC + float2(3.0 * TexelStep.x, 0.0)).r) ? 1.0 : 0.0;\n" \
  "    Sum += RowWeights." weight                                                                      \
  " * dot(ColumnWeights, Lit);\n"                                                                      \
  "    RowTexC.y += TexelStep.y;\n"

// The 4x4 filter over the grid from ShadowTexC, with column weights from
// the width and row weights from the height; the weight total is computed.
#define VM_FILTER_4X4 \
  "    float2 Fraction = frac(ShadowTexC * ShadowMapSize);\n"                                  \
  "    float4 ColumnWeights = float4(1.0 - Fraction.x, 1.0, 1.0, Fraction.x);\n"               \
  "    float4 RowWeights = float4(1.0 - Fraction.y, 1.0, 1.0, Fraction.y);\n"                  \
  "    float2 RowTexC = ShadowTexC;\n"                                                         \
  "    float4 Lit;\n"                                                                          \
  "    float Sum = 0.0;\n" VM_FILTER_4X4_ROW("x") VM_FILTER_4X4_ROW("y") VM_FILTER_4X4_ROW("z") \
      VM_FILTER_4X4_ROW("w")                                                                   \
  "    float WeightTotal = dot(RowWeights, float4(1.0, 1.0, 1.0, 1.0)) *\n"                    \
  "        dot(ColumnWeights, float4(1.0, 1.0, 1.0, 1.0));\n"                                  \
  "    ShadowOut = Sum / WeightTotal;\n"

constexpr Block kShadowMapCode[] = {PixelBlock(
    VM_DIRECTIONAL_SETUP
    "    float MapDepth = tex2D(ShadowMap, ShadowTexC).r;\n"
    "    ShadowOut = (MapDepth >= LightSpaceDepth - ShadowBias) ? 1.0 : 0.0;\n" VM_DIRECTIONAL_END)};

constexpr Block kVSMShadowMapCode[] = {
    PixelBlock(VM_DIRECTIONAL_SETUP "    float4 Moments = tex2D(ShadowMap, ShadowTexC);\n" VM_VARIANCE_TEST(
        "LightSpaceDepth") "    if (LightSpaceDepth - ShadowBias <= Moments.r)\n"
                           "    {\n"
                           "        ShadowOut = 1.0;\n"
                           "    }\n" VM_DIRECTIONAL_END)};

constexpr Block kPCFShadowMapCode[] = {
    {kLanguages, "DX9", "ps_2_0",
     VM_DIRECTIONAL_SETUP
     "    float Depth = LightSpaceDepth - ShadowBias;\n" VM_FILTER_2X2 VM_DIRECTIONAL_END},
    {kLanguages, "DX9/D3D10/Xenon/PS3", "ps_3_0/ps_4_0",
     VM_DIRECTIONAL_SETUP
     "    float2 TexelStep = 1.0 / ShadowMapSize;\n"
     "    float Depth = LightSpaceDepth - ShadowBias;\n" VM_FILTER_4X4 VM_DIRECTIONAL_END},
};

#define VM_SPOT_SINGLE                                     \
  "    float MapDepth = tex2D(ShadowMap, ShadowTexC).r;\n" \
  "    ShadowOut = (MapDepth < LightSpaceDepth) ? 0.0 : 1.0;\n" VM_SPOT_END

constexpr Block kSpotShadowMapCode[] = {
    {kLanguages, "D3D10/DX9/Xenon", kPixelTargets, VM_SPOT_SETUP VM_SPOT_SINGLE},
    {kLanguages, "PS3", "ps_3_0", VM_SPOT_SETUP_RESCALED VM_SPOT_SINGLE},
};

// The depth of S5 already carries the bias; the comparison takes it off
// once more.
#define VM_SPOT_VSM \
  "    float4 Moments = tex2D(ShadowMap, ShadowTexC);\n"            \
  VM_VARIANCE_TEST("LightSpaceDepth")                               \
  "    if (LightSpaceDepth - ShadowBias <= Moments.r)\n"            \
  "    {\n"                                                         \
  "        ShadowOut = 1.0;\n"                                      \
  "    }\n" VM_SPOT_END

constexpr Block kSpotVSMShadowMapCode[] = {
    {kLanguages, "D3D10/DX9/Xenon", kPixelTargets, VM_SPOT_SETUP VM_SPOT_VSM},
    {kLanguages, "PS3", "ps_3_0", VM_SPOT_SETUP_RESCALED VM_SPOT_VSM},
};

constexpr Block kShadowCubeMapCode[] = {
    PixelBlock("    float3 LightToPos = WorldPos.xyz - LightPos;\n"
               "    LightToPos.z = -LightToPos.z;\n"
               "    // Here the bias scales the distance to the light.\n"
               "    float Reference = sqrt(dot(LightToPos, LightToPos)) * ShadowBias;\n"
               "    float MapDistance = texCUBE(ShadowMap, normalize(LightToPos)).r;\n"
               "    ShadowOut = (MapDistance == 0.0 || MapDistance > Reference) ? 1.0 : 0.0;\n"
               "    if (LightType == 0 || LightType == 2)\n"
               "    {\n"
               "        ShadowOut = 1.0;\n"
               "    }")};

// The spot 4x4 grid starts one texel up and to the left.
#define VM_SPOT_FILTER_4X4                        \
  "    float2 TexelStep = 1.0 / ShadowMapSize;\n" \
  "    float Depth = LightSpaceDepth;\n"          \
  "    ShadowTexC -= TexelStep;\n" VM_FILTER_4X4 VM_SPOT_END

constexpr Block kSpotPCFShadowMapCode[] = {
    {kLanguages, "DX9", "ps_2_0",
     VM_SPOT_SETUP "    float Depth = LightSpaceDepth;\n" VM_FILTER_2X2 VM_SPOT_END},
    {kLanguages, "DX9/D3D10/Xenon", "ps_3_0/ps_4_0", VM_SPOT_SETUP VM_SPOT_FILTER_4X4},
    {kLanguages, "PS3", "ps_3_0", VM_SPOT_SETUP_RESCALED VM_SPOT_FILTER_4X4},
};

}  // namespace

const NiStandardFragmentRow kArithmetic[22] = {
    {"AddFloat4", kPixelVertex, "This fragment adds two float4's together.", kTwoFloat4, kOutputFloat4,
     kAddCode},
    {"AddFloat3", kPixelVertex, "This fragment adds two float3's together.", kTwoFloat3, kOutputFloat3,
     kAddCode},
    {"AddFloat2", kPixelVertex, "This fragment adds two float2's together.", kTwoFloat2, kOutputFloat2,
     kAddCode},
    {"AddFloat", kPixelVertex, "This fragment adds two floats together.", kTwoFloat, kOutputFloat, kAddCode},
    {"MultiplyFloat4", kPixelVertex, "This fragment multiplies two float4's together.", kTwoFloat4,
     kOutputFloat4, kMultiplyCode},
    {"MultiplyFloat3", kPixelVertex, "This fragment multiplies two float3's together.", kTwoFloat3,
     kOutputFloat3, kMultiplyCode},
    {"MultiplyFloat2", kPixelVertex, "This fragment multiplies two float2's together.", kTwoFloat2,
     kOutputFloat2, kMultiplyCode},
    {"MultiplyFloat", kPixelVertex, "This fragment multiplies two floats together.", kTwoFloat, kOutputFloat,
     kMultiplyCode},
    {"ScaleFloat4", kPixelVertex, "This fragment scales a float4 by a constant.", kScaledFloat4,
     kOutputFloat4, kScaleCode},
    {"ScaleFloat3", kPixelVertex, "This fragment scales a float3 by a constant.", kScaledFloat3,
     kOutputFloat3, kScaleCode},
    {"ScaleFloat2", kPixelVertex, "This fragment scales a float2 by a constant.", kScaledFloat2,
     kOutputFloat2, kScaleCode},
    {"SaturateFloat4", kPixelVertex, "This fragment saturates a float4.", kOneFloat4, kOutputFloat4,
     kSaturateCode},
    {"SaturateFloat3", kPixelVertex, "This fragment saturates a float3.", kOneFloat3, kOutputFloat3,
     kSaturateCode},
    {"SaturateFloat2", kPixelVertex, "This fragment saturates a float2.", kOneFloat2, kOutputFloat2,
     kSaturateCode},
    {"SaturateFloat", kPixelVertex, "This fragment saturates a float.", kOneFloat, kOutputFloat,
     kSaturateCode},
    {"LerpFloat4", kPixelVertex, "This fragment linearly interpolates two float4's.", kLerpFloat4In,
     kOutputFloat4, kLerpCode},
    {"LerpFloat3", kPixelVertex, "This fragment linearly interpolates two float3's.", kLerpFloat3In,
     kOutputFloat3, kLerpCode},
    {"LerpFloat2", kPixelVertex, "This fragment linearly interpolates two float2's.", kLerpFloat2In,
     kOutputFloat2, kLerpCode},
    {"LerpFloat", kPixelVertex, "This fragment linearly interpolates two floats.", kLerpFloatIn, kOutputFloat,
     kLerpCode},
    {"NormalizeFloat4", kVertexPixel, "This fragment normalizes a float4.", kVectorInFloat4, kVectorOutFloat4,
     kNormalizeCode},
    {"NormalizeFloat3", kVertexPixel, "This fragment normalizes a float3.", kVectorInFloat3, kVectorOutFloat3,
     kNormalizeCode},
    {"NormalizeFloat2", kVertexPixel, "This fragment normalizes a float2.", kVectorInFloat2, kVectorOutFloat2,
     kNormalizeCode},
};

const NiStandardFragmentRow kComposition[6] = {
    {"MultiplyScalarSatAddFloat3", kPixel,
     "This fragment accumulates into the current colour: it multiplies the\n"
     "current colour by the sampled colour after a scalar has been added to\n"
     "the sampled colour and the sum clamped to [0.0, 1.0].",
     kMultiplyScalarSatAddIn, kColorFloat3Out, kMultiplyScalarSatAddCode},
    {"MultiplyAddFloat3", kVertexPixel, "This fragment computes (V1 * V2) + V3 for float3's.", kMultiplyAddIn,
     kColorFloat3Out, kMultiplyAddCode},
    {"FloatToFloat3", kVertexPixel, "This fragment copies a float into the three components of a float3.",
     kFloatInput, kColorFloat3Out, kFloatToFloat3Code},
    {"FloatToFloat4", kVertexPixel, "This fragment copies a float into the four components of a float4.",
     kFloatInput, kColorFloat4Out, kFloatToFloat4Code},
    {"Float4ToFloat", kVertexPixel, "This fragment takes the first component of a float4.", kFloat4Input,
     kColorFloatOut, kFirstComponentCode},
    {"Float3ToFloat", kVertexPixel, "This fragment takes the first component of a float3.", kFloat3Input,
     kColorFloatOut, kFirstComponentCode},
};

const NiStandardFragmentRow kShadowMaps[7] = {
    {"ShadowMap", kPixel,
     "This fragment gives the shadow coefficient of a directional light\n"
     "from one sample of its shadow map: 1.0 lit, 0.0 shadowed.",
     kDirectionalShadowIn, kShadowOut, kShadowMapCode},
    {"VSMShadowMap", kPixel,
     "This fragment gives the shadow coefficient of a directional light\n"
     "from a variance shadow map.",
     kDirectionalVSMShadowIn, kShadowOut, kVSMShadowMapCode},
    {"PCFShadowMap", kPixel,
     "This fragment gives the shadow coefficient of a directional light\n"
     "from a filtered (percentage-closer) lookup of its shadow map.",
     kDirectionalShadowIn, kShadowOut, kPCFShadowMapCode},
    {"SpotShadowMap", kPixel,
     "This fragment gives the shadow coefficient of a spot light from one\n"
     "sample of its shadow map; outside the cone is shadowed.",
     kSpotShadowIn, kShadowOut, kSpotShadowMapCode},
    {"SpotVSMShadowMap", kPixel,
     "This fragment gives the shadow coefficient of a spot light from a\n"
     "variance shadow map; outside the cone is shadowed.",
     kSpotVSMShadowIn, kShadowOut, kSpotVSMShadowMapCode},
    {"ShadowCubeMap", kPixel,
     "This fragment gives the shadow coefficient of a point light from a\n"
     "cube map that stores the scaled distance to the light.",
     kCubeShadowIn, kShadowOut, kShadowCubeMapCode},
    {"SpotPCFShadowMap", kPixel,
     "This fragment gives the shadow coefficient of a spot light from a\n"
     "filtered (percentage-closer) lookup of its shadow map; outside the\n"
     "cone is shadowed.",
     kSpotShadowIn, kShadowOut, kSpotPCFShadowMapCode},
};

}  // namespace standard_fragment
