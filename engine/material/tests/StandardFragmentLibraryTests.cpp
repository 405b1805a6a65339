// The standard fragment library: its size, order and version, each
// fragment's stage, resources and code blocks, and what a material gets
// when it looks a fragment up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/main/shader/NiFragmentCodeBlock.h"
#include "engine/main/shader/NiMaterialFragmentNode.h"
#include "engine/material/NiMaterialGraph.h"
#include "engine/material/NiStandardFragmentLibrary.h"
#include "engine/material/tests/MaterialTestSupport.h"

namespace {

std::string Text(const NiFixedString& text) { return text.Exists() ? text.GetText() : ""; }

// "Variable:type:Semantic:Label", then "=default" and "[count]" where set.
std::string Signature(const NiMaterialResource* resource) {
  std::string text = Text(resource->GetVariable()) + ":" + Text(resource->GetType()) + ":" +
                     Text(resource->GetSemantic()) + ":" + Text(resource->GetLabel());
  if (resource->GetDefaultValue().GetLength() != 0) text += "=" + Text(resource->GetDefaultValue());
  if (resource->GetCount() != 1) text += "[" + std::to_string(resource->GetCount()) + "]";
  return text;
}

std::string Signatures(const NiMaterialNode::ResourceArray& resources) {
  std::string text;
  for (std::uint32_t i = 0; i < resources.GetSize(); ++i) {
    if (i != 0) text += " ";
    text += Signature(resources.GetAt(i));
  }
  return text;
}

struct FragmentEntry {
  const char* name;
  const char* type;
  const char* inputs;
  const char* outputs;
};

// The 68 fragments in library order.
const std::vector<FragmentEntry> kFragments = {
    {"TransformNormal", "Vertex/Pixel",
     "Normal:float3:Normal:Local World:float4x4:WorldMatrix:", "WorldNrm:float3:Normal:World"},
    {"TransformNBT", "Vertex/Pixel",
     "Normal:float3:Normal:Local Binormal:float3:Binormal:Local Tangent:float3:Tangent:Local "
     "World:float4x4:WorldMatrix:",
     "WorldNrm:float3:Normal:World WorldBinormal:float3:Binormal:World WorldTangent:float3:Tangent:World"},
    {"TransformPosition", "Vertex/Pixel",
     "Position:float3:Position:Local World:float4x4:WorldMatrix:", "WorldPos:float4:Position:World"},
    {"WorldToTangent", "Vertex/Pixel",
     "VectorIn:float3::World WorldNormalIn:float3:Normal:World WorldBinormalIn:float3:Binormal:World "
     "WorldTangentIn:float3:Tangent:World",
     "VectorOut:float3::Tangent"},
    {"TransformSkinnedPosition", "Vertex/Pixel",
     "Position:float3:Position:Local BlendIndices:int4:BlendIndices: BlendWeights:float3:BlendWeight:Local "
     "Bones:BONEMATRIX_TYPE:SkinBoneMatrix:World[30]",
     "WorldPos:float4:Position:World SkinBoneTransform:float4x4:WorldMatrix:"},
    {"ProjectPositionWorldToProj", "Vertex/Pixel",
     "WorldPosition:float4:Position:World ViewProjection:float4x4:ViewProjMatrix:",
     "ProjPos:float4:Position:Proj"},
    {"ProjectPositionWorldToViewToProj", "Vertex/Pixel",
     "WorldPosition:float4:Position:World ViewTransform:float4x4:ViewMatrix: "
     "ProjTransform:float4x4:ProjMatrix:",
     "ViewPos:float4:Position:View ProjPos:float4:Position:Proj"},
    {"9thOrderSphericalHarmonicLighting", "Vertex/Pixel",
     "WorldNormal:float3:Normal:World SHCoefficients:float3:SHCoefficients:[9]",
     "DiffuseColorOut:float4:Color:"},
    {"CalculateNormalFromColor", "Pixel",
     "NormalMap:float4:Color: WorldNormalIn:float3:Normal:World WorldBinormalIn:float3:Binormal:World "
     "WorldTangentIn:float3:Tangent:World NormalMapType:int:NormalMapType:=(0)",
     "WorldNormalOut:float3:Normal:World"},
    {"CalculateParallaxOffset", "Pixel",
     "TexCoord:float2:TexCoord: Height:float2:Color: OffsetScale:float:ParallaxOffsetScale:=(0.05) "
     "TangentSpaceEyeVec:float3:ViewVector:Tangent=(1.0, 0.0, 0.0)",
     "ParallaxOffsetUV:float2:TexCoord:"},
    {"CalculateBumpOffset", "Pixel", "DuDv:float2:Color: BumpMatrix:float4:BumpMatrix:=(1.0, 1.0, 1.0, 1.0)",
     "BumpOffset:float2:UVSet:"},
    {"OffsetUVFloat2", "Vertex/Pixel",
     "TexCoordIn:float2:TexCoord: TexCoordOffset:float2:TexCoord:", "TexCoordOut:float2:UVSet:"},
    {"OffsetUVFloat3", "Vertex/Pixel",
     "TexCoordIn:float3:TexCoord: TexCoordOffset:float2:TexCoord:", "TexCoordOut:float3:UVSet:"},
    {"OffsetUVFloat4", "Vertex/Pixel",
     "TexCoordIn:float4:TexCoord: TexCoordOffset:float2:TexCoord:", "TexCoordOut:float4:UVSet:"},
    {"TexTransformApply", "Vertex/Pixel",
     "TexCoord:float2:TexCoord: TexTransform:float4x4:TexTransform:", "TexCoordOut:float2:TexCoord:"},
    {"ProjectTextureCoordinates", "Vertex/Pixel",
     "TexCoord:float3:TexCoord: TexTransform:float4x4:TexTransform:", "TexCoordOut:float4:TexCoord:"},
    {"TextureRGBSample", "Pixel",
     "TexCoord:float2:TexCoord: Sampler:sampler2D:Texture: Saturate:bool::=(true)", "ColorOut:float3:Color:"},
    {"TextureRGBASample", "Pixel",
     "TexCoord:float2:TexCoord: Sampler:sampler2D:Texture: Saturate:bool::=(true)", "ColorOut:float4:Color:"},
    {"TextureRGBProjectSample", "Pixel",
     "TexCoord:float3:TexCoord: Sampler:sampler2D:Texture: Saturate:bool::=(true)", "ColorOut:float3:Color:"},
    {"TextureRGBCubeSample", "Pixel",
     "TexCoord:float3:TexCoord: Sampler:samplerCUBE:Texture: Saturate:bool::=(true)",
     "ColorOut:float3:Color:"},
    {"CalculateFog", "Vertex/Pixel",
     "FogType:int:FogType: FogDensity:float:FogDensity:=(1.0) ViewPosition:float4:Position:View=(0.0, 0.0, "
     "0.0, "
     "0.0) FogRange:bool:FogRange:=(false) FogStartEnd:float2:FogStartEnd:=(0.0, 1.0)",
     "FogOut:float:Fog:"},
    {"WorldReflect", "Vertex/Pixel",
     "WorldNrm:float3:Normal:World WorldViewVector:float3:ViewVector:World "
     "NormalizeNormal:bool:NormalizeNormal:=(true)",
     "WorldReflect:float3::"},
    {"CalculateViewVector", "Vertex/Pixel",
     "WorldPos:float4:Position:World CameraPos:float3:CameraPosition:World=(0.0, 0.0, 0.0)",
     "WorldViewVector:float3:ViewVector:World"},
    {"ClippingPlaneTest", "Vertex/Pixel",
     "WorldPos:float4:Position:World WorldClipPlane:float4:ClippingPlane:World=(1.0, 0.0, 0.0, 0.0) "
     "InvertClip:bool:InvertClip:=(false)",
     "Scalar:float:Scale:World"},
    {"Light", "Vertex/Pixel",
     "WorldPos:float4:Position:World WorldNrm:float3:Normal:World LightType:int:LightType:=(0) "
     "SpecularEnable:bool:Specularity:=(false) Shadow:float:Shadow:=(1.0) "
     "WorldViewVector:float3:ViewVector:World=(0.0, 0.0, 0.0) LightPos:float4:LightPos:World=(0.0, 0.0, 0.0, "
     "0.0) "
     "LightAmbient:float3:LightAmbient:=(1.0, 1.0, 1.0) LightDiffuse:float3:LightDiffuse:=(1.0, 1.0, 1.0) "
     "LightSpecular:float3:LightSpecular:=(1.0, 1.0, 1.0) LightAttenuation:float3:LightAttenuation:=(0.0, "
     "1.0, 0.0) "
     "LightSpotAttenuation:float3:LightSpotAttenuation:=(-1.0, -1.0, 0.0) "
     "LightDirection:float3:LightDirection:=(1.0, 0.0, 0.0) SpecularPower:float4:Color:Specular=(1.0, 1.0, "
     "1.0, "
     "1.0) AmbientAccum:float3:Color:Ambient=(0.0, 0.0, 0.0) DiffuseAccum:float3:Color:Diffuse=(0.0, 0.0, "
     "0.0) "
     "SpecularAccum:float3:Color:Specular=(0.0, 0.0, 0.0)",
     "AmbientAccumOut:float3:Color:Ambient DiffuseAccumOut:float3:Color:Diffuse "
     "SpecularAccumOut:float3:Color:Specular"},
    {"ApplyFog", "Pixel/Vertex",
     "UnfoggedColor:float3:Color:=(0.0, 0.0, 0.0) FogColor:float3:Color:=(0.0, 0.0, 0.0) "
     "FogAmount:float:Fog:=(1.0)",
     "FoggedColor:float3:Color:"},
    {"ApplyAlphaTest", "Pixel",
     "AlphaTestValue:float:Alpha:=(1.0) AlphaTestFunction:float3:Function:=(0.0, 0.0, 0.0) "
     "AlphaTestRef:float:AlphaRef:=(0.0)",
     ""},
    {"ComputeShadingCoefficients", "Pixel/Vertex",
     "MatEmissive:float3:Color:=(0.0, 0.0, 0.0) MatDiffuse:float3:Color:=(0.0, 0.0, 0.0) "
     "MatAmbient:float3:Color:=(0.0, 0.0, 0.0) MatSpecular:float3:Color:=(0.0, 0.0, 0.0) "
     "LightSpecularAccum:float3:Color:=(0.0, 0.0, 0.0) LightDiffuseAccum:float3:Color:=(0.0, 0.0, 0.0) "
     "LightAmbientAccum:float3:Color:=(0.0, 0.0, 0.0) Saturate:bool::=(true)",
     "Diffuse:float3:Color: Specular:float3:Color:"},
    {"SplitColorAndOpacity", "Pixel/Vertex", "ColorAndOpacity:float4:Color:=(1.0, 1.0, 1.0, 1.0)",
     "Color:float3:Color: Opacity:float:Opacity:"},
    {"SplitRGBA", "Pixel/Vertex", "ColorAndOpacity:float4:Color:=(1.0, 1.0, 1.0, 1.0)",
     "Red:float:: Green:float:: Blue:float:: Alpha:float:Opacity:"},
    {"CompositeFinalRGBColor", "Pixel/Vertex",
     "DiffuseColor:float3:Color:=(0.0, 0.0, 0.0) SpecularColor:float3:Color:=(0.0, 0.0, 0.0)",
     "OutputColor:float3:Color:"},
    {"CompositeFinalRGBAColor", "Pixel/Vertex",
     "FinalColor:float3:Color:=(0.0, 0.0, 0.0) FinalOpacity:float:Color:=(1.0)", "OutputColor:float4:Color:"},
    {"AddFloat4", "Pixel/Vertex", "V1:float4:: V2:float4::", "Output:float4::"},
    {"AddFloat3", "Pixel/Vertex", "V1:float3:: V2:float3::", "Output:float3::"},
    {"AddFloat2", "Pixel/Vertex", "V1:float2:: V2:float2::", "Output:float2::"},
    {"AddFloat", "Pixel/Vertex", "V1:float:: V2:float::", "Output:float::"},
    {"MultiplyFloat4", "Pixel/Vertex", "V1:float4:: V2:float4::", "Output:float4::"},
    {"MultiplyFloat3", "Pixel/Vertex", "V1:float3:: V2:float3::", "Output:float3::"},
    {"MultiplyFloat2", "Pixel/Vertex", "V1:float2:: V2:float2::", "Output:float2::"},
    {"MultiplyFloat", "Pixel/Vertex", "V1:float:: V2:float::", "Output:float::"},
    {"ScaleFloat4", "Pixel/Vertex", "V1:float4:: Scale:float::", "Output:float4::"},
    {"ScaleFloat3", "Pixel/Vertex", "V1:float3:: Scale:float::", "Output:float3::"},
    {"ScaleFloat2", "Pixel/Vertex", "V1:float2:: Scale:float::", "Output:float2::"},
    {"SaturateFloat4", "Pixel/Vertex", "V1:float4::", "Output:float4::"},
    {"SaturateFloat3", "Pixel/Vertex", "V1:float3::", "Output:float3::"},
    {"SaturateFloat2", "Pixel/Vertex", "V1:float2::", "Output:float2::"},
    {"SaturateFloat", "Pixel/Vertex", "V1:float::", "Output:float::"},
    {"LerpFloat4", "Pixel/Vertex", "V1:float4:: V2:float4:: LerpAmount:float::=(0.5)", "Output:float4::"},
    {"LerpFloat3", "Pixel/Vertex", "V1:float3:: V2:float3:: LerpAmount:float::=(0.5)", "Output:float3::"},
    {"LerpFloat2", "Pixel/Vertex", "V1:float2:: V2:float2:: LerpAmount:float::=(0.5)", "Output:float2::"},
    {"LerpFloat", "Pixel/Vertex", "V1:float:: V2:float:: LerpAmount:float::=(0.5)", "Output:float::"},
    {"NormalizeFloat4", "Vertex/Pixel", "VectorIn:float4::", "VectorOut:float4::"},
    {"NormalizeFloat3", "Vertex/Pixel", "VectorIn:float3::", "VectorOut:float3::"},
    {"NormalizeFloat2", "Vertex/Pixel", "VectorIn:float2::", "VectorOut:float2::"},
    {"MultiplyScalarSatAddFloat3", "Pixel",
     "V1:float3:Color:=(1.0, 1.0, 1.0) V2:float3:Color:=(1.0, 1.0, 1.0) Scalar:float:Scalar:=(0.0)",
     "Output:float3:Color:"},
    {"MultiplyAddFloat3", "Vertex/Pixel",
     "V1:float3:Color:=(1.0, 1.0, 1.0) V2:float3:Color:=(1.0, 1.0, 1.0) V3:float3:Scalar:=(1.0, 1.0, 1.0)",
     "Output:float3:Color:"},
    {"FloatToFloat3", "Vertex/Pixel", "Input:float::=(1.0)", "Output:float3:Color:"},
    {"FloatToFloat4", "Vertex/Pixel", "Input:float::=(1.0)", "Output:float4:Color:"},
    {"Float4ToFloat", "Vertex/Pixel", "Input:float4::=(1.0, 1.0, 1.0, 1.0)", "Output:float:Color:"},
    {"Float3ToFloat", "Vertex/Pixel", "Input:float3::=(1.0, 1.0, 1.0)", "Output:float:Color:"},
    {"ShadowMap", "Pixel",
     "WorldPos:float4:Position:World LightType:int:LightType:=(0) ShadowMap:sampler2D:Texture: "
     "ShadowMapSize:float2::=(512,512) WorldToLightProjMat:float4x4:: ShadowBias:float::=(0.005)",
     "ShadowOut:float:Shadow:"},
    {"VSMShadowMap", "Pixel",
     "WorldPos:float4:Position:World LightType:int:LightType:=(0) ShadowMap:sampler2D:Texture: "
     "ShadowMapSize:float2::=(512,512) WorldToLightProjMat:float4x4:: ShadowBias:float::=(0.005) "
     "ShadowVSMPowerEpsilon:float2::=(10.0, 0.001)",
     "ShadowOut:float:Shadow:"},
    {"PCFShadowMap", "Pixel",
     "WorldPos:float4:Position:World LightType:int:LightType:=(0) ShadowMap:sampler2D:Texture: "
     "ShadowMapSize:float2::=(512,512) WorldToLightProjMat:float4x4:: ShadowBias:float::=(0.005)",
     "ShadowOut:float:Shadow:"},
    {"SpotShadowMap", "Pixel",
     "WorldPos:float4:Position:World LightType:int:LightType:=(0) ShadowMap:sampler2D:Texture: "
     "ShadowMapSize:float2::=(512,512) LightDirection:float3:LightDirection:=(1.0, 0.0, 0.0) "
     "LightPos:float3:Position:Light CosOfCutoff:float::=(0.0) WorldToLightProjMat:float4x4:: "
     "ShadowBias:float::=(0.0005)",
     "ShadowOut:float:Shadow:"},
    {"SpotVSMShadowMap", "Pixel",
     "WorldPos:float4:Position:World LightType:int:LightType:=(0) ShadowMap:sampler2D:Texture: "
     "ShadowMapSize:float2::=(512,512) LightDirection:float3:LightDirection:=(1.0, 0.0, 0.0) "
     "LightPos:float3:Position:Light CosOfCutoff:float::=(0.0) WorldToLightProjMat:float4x4:: "
     "ShadowBias:float::=(0.0005) ShadowVSMPowerEpsilon:float2::=(10.0, 0.001)",
     "ShadowOut:float:Shadow:"},
    {"ShadowCubeMap", "Pixel",
     "WorldPos:float4:Position:World LightType:int:LightType:=(0) ShadowMap:samplerCUBE:Texture: "
     "ShadowMapSize:float2::=(512,512) LightPos:float3:Position:Light ShadowBias:float::=(0.0005)",
     "ShadowOut:float:Shadow:"},
    {"SpotPCFShadowMap", "Pixel",
     "WorldPos:float4:Position:World LightType:int:LightType:=(0) ShadowMap:sampler2D:Texture: "
     "ShadowMapSize:float2::=(512,512) LightDirection:float3:LightDirection:=(1.0, 0.0, 0.0) "
     "LightPos:float3:Position:Light CosOfCutoff:float::=(0.0) WorldToLightProjMat:float4x4:: "
     "ShadowBias:float::=(0.0005)",
     "ShadowOut:float:Shadow:"},
    {"ConstructInstanceTransform", "Vertex/Pixel",
     "Position1:float4:: Position2:float4:: Position3:float4::", "InstanceWorld:float4x4:Position:World"},
};

class StandardFragmentLibrary : public ::testing::Test {
 protected:
  void SetUp() override { m_spLibrary = CreateStandardFragmentLibrary(); }
  NiFragmentLibraryPtr m_spLibrary;
};

TEST_F(StandardFragmentLibrary, HoldsTheSixtyEightFragmentsInOrderWithVersionTwo) {
  ASSERT_EQ(kFragments.size(), 68u);
  EXPECT_EQ(m_spLibrary->GetVersion(), 2u);
  ASSERT_EQ(m_spLibrary->GetFragmentCount(), 68u);
  for (std::uint32_t i = 0; i < kFragments.size(); ++i) {
    EXPECT_EQ(Text(m_spLibrary->GetFragmentAt(i)->GetName()), kFragments[i].name) << "position " << i + 1;
  }
  EXPECT_EQ(m_spLibrary->GetFragmentAt(68), nullptr);
}

TEST_F(StandardFragmentLibrary, NeverGrowsWhileItIsBuilt) {
  // Room for 100 from the start: the 68 fragments fit in it.
  EXPECT_EQ(m_spLibrary->GetFragmentCapacity(), 100u);
  NiFragmentLibraryPtr empty = new NiFragmentLibrary(kStandardFragmentLibraryVersion);
  EXPECT_EQ(empty->GetFragmentCapacity(), m_spLibrary->GetFragmentCapacity());
}

TEST_F(StandardFragmentLibrary, LooksFragmentsUpByName) {
  EXPECT_EQ(m_spLibrary->GetFragment(NiFixedString("TransformNormal"), false), m_spLibrary->GetFragmentAt(0));
  EXPECT_EQ(m_spLibrary->GetFragment(NiFixedString("ConstructInstanceTransform"), false),
            m_spLibrary->GetFragmentAt(67));
  EXPECT_EQ(m_spLibrary->GetFragment(NiFixedString("NoSuchFragment"), false), nullptr);
  EXPECT_EQ(m_spLibrary->GetFragment(NiFixedString("transformnormal"), true), nullptr);
  // Every name finds its own node: the names are distinct.
  for (std::uint32_t i = 0; i < m_spLibrary->GetFragmentCount(); ++i) {
    NiMaterialFragmentNode* node = m_spLibrary->GetFragmentAt(i);
    EXPECT_EQ(m_spLibrary->GetFragment(node->GetName(), false), node) << Text(node->GetName());
  }
}

TEST_F(StandardFragmentLibrary, EachFragmentHasItsStageAndResources) {
  ASSERT_EQ(m_spLibrary->GetFragmentCount(), kFragments.size());
  for (std::uint32_t i = 0; i < kFragments.size(); ++i) {
    const FragmentEntry& entry = kFragments[i];
    const NiMaterialFragmentNode* node = m_spLibrary->GetFragmentAt(i);
    EXPECT_EQ(Text(node->GetType()), entry.type) << entry.name;
    EXPECT_EQ(Signatures(node->GetInputs()), entry.inputs) << entry.name;
    EXPECT_EQ(Signatures(node->GetOutputs()), entry.outputs) << entry.name;
    ASSERT_NE(node->GetDescription().GetText(), nullptr) << entry.name;
    EXPECT_GT(std::string(node->GetDescription().GetText()).size(), 10u) << entry.name;
  }
}

struct BlockEntry {
  const char* name;
  // "language|platforms|targets" of each block in list order.
  std::vector<const char*> blocks;
};

constexpr const char* kBothStage = "hlsl/Cg|D3D10/DX9/Xenon/PS3|vs_1_1/ps_2_0/vs_4_0/ps_4_0";
constexpr const char* kPixel = "hlsl/Cg|D3D10/DX9/Xenon/PS3|ps_2_0/ps_4_0";

const std::vector<BlockEntry> kBlocks = {
    {"TransformSkinnedPosition",
     {"hlsl/Cg|D3D10/DX9/Xenon|vs_1_1/ps_2_0/vs_4_0/ps_4_0", "Cg|PS3|vs_1_1/ps_2_0/vs_4_0/ps_4_0"}},
    {"PCFShadowMap", {"hlsl/Cg|DX9|ps_2_0", "hlsl/Cg|DX9/D3D10/Xenon/PS3|ps_3_0/ps_4_0"}},
    {"SpotShadowMap", {"hlsl/Cg|D3D10/DX9/Xenon|ps_2_0/ps_4_0", "hlsl/Cg|PS3|ps_3_0"}},
    {"SpotVSMShadowMap", {"hlsl/Cg|D3D10/DX9/Xenon|ps_2_0/ps_4_0", "hlsl/Cg|PS3|ps_3_0"}},
    {"SpotPCFShadowMap",
     {"hlsl/Cg|DX9|ps_2_0", "hlsl/Cg|DX9/D3D10/Xenon|ps_3_0/ps_4_0", "hlsl/Cg|PS3|ps_3_0"}},
    {"ShadowMap", {kPixel}},
    {"VSMShadowMap", {kPixel}},
    {"ShadowCubeMap", {kPixel}},
    {"CalculateNormalFromColor", {kPixel}},
    {"CalculateParallaxOffset", {kPixel}},
    {"CalculateBumpOffset", {kPixel}},
    {"TextureRGBSample", {kPixel}},
    {"TextureRGBASample", {kPixel}},
    {"TextureRGBProjectSample", {kPixel}},
    {"TextureRGBCubeSample", {kPixel}},
    {"ApplyAlphaTest", {kPixel}},
    {"MultiplyScalarSatAddFloat3", {kPixel}},
    {"MultiplyAddFloat3", {kPixel}},
    {"FloatToFloat3", {kPixel}},
    {"FloatToFloat4", {kPixel}},
    {"Float4ToFloat", {kPixel}},
    {"Float3ToFloat", {kPixel}},
};

std::string BlockHeading(const NiFragmentCodeBlock* block) {
  return Text(block->GetLanguage()) + "|" + Text(block->GetPlatforms()) + "|" + Text(block->GetTargets());
}

TEST_F(StandardFragmentLibrary, EachFragmentHasItsCodeBlocks) {
  for (std::uint32_t i = 0; i < m_spLibrary->GetFragmentCount(); ++i) {
    const NiMaterialFragmentNode* node = m_spLibrary->GetFragmentAt(i);
    std::vector<const char*> expected = {kBothStage};
    for (const BlockEntry& entry : kBlocks) {
      if (Text(node->GetName()) == entry.name) expected = entry.blocks;
    }
    ASSERT_EQ(node->GetCodeBlockCount(), expected.size()) << Text(node->GetName());
    for (std::uint32_t b = 0; b < expected.size(); ++b) {
      EXPECT_EQ(BlockHeading(node->GetCodeBlock(b)), expected[b]) << Text(node->GetName()) << " block " << b;
      ASSERT_NE(node->GetCodeBlock(b)->GetText().GetText(), nullptr);
      EXPECT_NE(std::string(node->GetCodeBlock(b)->GetText().GetText()).find(';'), std::string::npos);
    }
  }
}

// Block choice for this system's two platforms.
struct ChoiceCase {
  const char* fragment;
  const char* platform;
  const char* target;
  int block;  // -1: none
};

TEST_F(StandardFragmentLibrary, TheRenderersPlatformsChooseTheirBlocks) {
  const ChoiceCase cases[] = {
      {"PCFShadowMap", "DX9", "ps_2_0", 0},
      {"PCFShadowMap", "DX9", "ps_3_0", 1},
      {"PCFShadowMap", "D3D10", "ps_4_0", 1},
      {"PCFShadowMap", "D3D10", "ps_2_0", -1},
      {"SpotPCFShadowMap", "DX9", "ps_2_0", 0},
      {"SpotPCFShadowMap", "DX9", "ps_3_0", 1},
      {"SpotPCFShadowMap", "D3D10", "ps_4_0", 1},
      {"SpotShadowMap", "DX9", "ps_3_0", -1},
      {"SpotShadowMap", "D3D10", "ps_4_0", 0},
      {"TransformSkinnedPosition", "DX9", "vs_1_1", 0},
      {"TransformSkinnedPosition", "D3D10", "vs_4_0", 0},
      {"ApplyAlphaTest", "DX9", "vs_1_1", -1},
      {"Light", "DX9", "VS_1_1", 0},
  };
  for (const ChoiceCase& c : cases) {
    const NiMaterialFragmentNode* node = m_spLibrary->GetFragment(NiFixedString(c.fragment), false);
    ASSERT_NE(node, nullptr) << c.fragment;
    const char* targets[] = {c.target};
    const NiFragmentCodeBlock* block = node->FindCodeBlock("hlsl", c.platform, targets, 1);
    EXPECT_EQ(block, c.block < 0 ? nullptr : node->GetCodeBlock(static_cast<std::uint32_t>(c.block)))
        << c.fragment << " " << c.platform << " " << c.target;
  }
}

TEST_F(StandardFragmentLibrary, ACopyHasItsOwnResourcesAndSharesTheCode) {
  NiMaterialFragmentNodePtr copy = m_spLibrary->GetFragment(NiFixedString("Light"), true);
  const NiMaterialFragmentNode* original = m_spLibrary->GetFragment(NiFixedString("Light"), false);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy.Get(), original);
  EXPECT_EQ(Signatures(copy->GetInputs()), Signatures(original->GetInputs()));
  EXPECT_NE(copy->GetInput(0), original->GetInput(0));
  EXPECT_EQ(copy->GetCodeBlock(0), original->GetCodeBlock(0));
  EXPECT_EQ(copy->GetInputResourceByVariable(NiFixedString("LightSpotAttenuation"))->GetDefaultValue(),
            NiFixedString("(-1.0, -1.0, 0.0)"));
}

TEST_F(StandardFragmentLibrary, TheSphericalHarmonicFunctionGetsAWritableName) {
  NiMaterialGraph::TargetArray targets{1};
  targets.Add(NiFixedString("vs_1_1"));
  NiMaterialGraphPtr graph = new NiMaterialGraph(NiFixedString("DX9"), NiFixedString("hlsl"), &targets);
  NiMaterialFragmentNodePtr node =
      m_spLibrary->GetFragment(NiFixedString("9thOrderSphericalHarmonicLighting"), true);
  ASSERT_NE(node, nullptr);
  graph->AddNode(node);
  const std::string function = graph->EmitFunction(node, node->GetCodeBlock(0)).GetText();
  EXPECT_NE(function.find("void _9thOrderSphericalHarmonicLighting("), std::string::npos) << function;
  EXPECT_NE(function.find("float3 SHCoefficients[9]"), std::string::npos) << function;
  const std::string call = graph->EmitFunctionCall(node, 0).GetText();
  EXPECT_NE(call.find("    _9thOrderSphericalHarmonicLighting("), std::string::npos) << call;
}

TEST(StandardFragmentLibraryOwnership, AMaterialKeepsTheLibraryUntilItIsReleased) {
  NiFragmentLibrary* created = CreateStandardFragmentLibrary();
  // The caller takes the first reference.
  EXPECT_EQ(created->GetRefCount(), 0u);
  NiFragmentLibraryPtr library = created;
  NiMaterialFragmentNodePtr first = library->GetFragmentAt(0);
  EXPECT_EQ(first->GetRefCount(), 2u);

  NiPointer<materialtest::TestMaterial> material = new materialtest::TestMaterial(library);
  library = nullptr;
  // The library's version is added into the material's program versions.
  EXPECT_EQ(material->GetProgramVersion(NiGPUProgram::PROGRAM_VERTEX) & 0xFFFFu, 2u);
  NiMaterialFragmentNodePtr found = material->FindFragment(NiFixedString("TransformNormal"));
  ASSERT_NE(found, nullptr);
  EXPECT_NE(found.Get(), first.Get());
  EXPECT_EQ(found->GetName(), first->GetName());
  EXPECT_EQ(material->FindFragment(NiFixedString("NoSuchFragment")), nullptr);

  // Releasing the only material destroys the library and its hold on the
  // nodes.
  material = nullptr;
  EXPECT_EQ(first->GetRefCount(), 1u);
}

}  // namespace
