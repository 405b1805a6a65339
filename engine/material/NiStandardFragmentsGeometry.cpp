// The transform, projection, texture-coordinate, view-vector, reflection
// and clipping fragments of the standard fragment library.
#include "engine/material/NiStandardFragmentRow.h"

namespace standard_fragment {

namespace {

using Resource = NiStandardFragmentResource;
using Block = NiStandardFragmentBlock;

constexpr const char* kVertexPixel = "Vertex/Pixel";

// TransformNormal
constexpr Resource kTransformNormalIn[] = {
    {"Normal", "float3", "Normal", "Local"},
    {"World", "float4x4", "WorldMatrix"},
};
constexpr Resource kTransformNormalOut[] = {{"WorldNrm", "float3", "Normal", "World"}};
constexpr Block kTransformNormalCode[] = {
    BothStageBlock(R"(    WorldNrm = mul( Normal, (float3x3)World );)")};

// TransformNBT
constexpr Resource kTransformNBTIn[] = {
    {"Normal", "float3", "Normal", "Local"},
    {"Binormal", "float3", "Binormal", "Local"},
    {"Tangent", "float3", "Tangent", "Local"},
    {"World", "float4x4", "WorldMatrix"},
};
constexpr Resource kTransformNBTOut[] = {
    {"WorldNrm", "float3", "Normal", "World"},
    {"WorldBinormal", "float3", "Binormal", "World"},
    {"WorldTangent", "float3", "Tangent", "World"},
};
constexpr Block kTransformNBTCode[] = {BothStageBlock(R"(    WorldNrm = mul(Normal, (float3x3)World);
    WorldBinormal = mul(Binormal, (float3x3)World);
    WorldTangent = mul(Tangent, (float3x3)World);)")};

// TransformPosition
constexpr Resource kTransformPositionIn[] = {
    {"Position", "float3", "Position", "Local"},
    {"World", "float4x4", "WorldMatrix"},
};
constexpr Resource kTransformPositionOut[] = {{"WorldPos", "float4", "Position", "World"}};
constexpr Block kTransformPositionCode[] = {
    BothStageBlock(R"(    WorldPos = mul( float4(Position, 1.0f), World );)")};

// WorldToTangent
constexpr Resource kWorldToTangentIn[] = {
    {"VectorIn", "float3", nullptr, "World"},
    {"WorldNormalIn", "float3", "Normal", "World"},
    {"WorldBinormalIn", "float3", "Binormal", "World"},
    {"WorldTangentIn", "float3", "Tangent", "World"},
};
constexpr Resource kWorldToTangentOut[] = {{"VectorOut", "float3", nullptr, "Tangent"}};
constexpr Block kWorldToTangentCode[] = {
    BothStageBlock(R"(    float3x3 xForm = float3x3(WorldTangentIn, WorldBinormalIn, WorldNormalIn);
    VectorOut = mul(xForm, VectorIn);)")};

// TransformSkinnedPosition
constexpr Resource kTransformSkinnedPositionIn[] = {
    {"Position", "float3", "Position", "Local"},
    {"BlendIndices", "int4", "BlendIndices"},
    {"BlendWeights", "float3", "BlendWeight", "Local"},
    {"Bones", "BONEMATRIX_TYPE", "SkinBoneMatrix", "World", nullptr, 30},
};
constexpr Resource kTransformSkinnedPositionOut[] = {
    {"WorldPos", "float4", "Position", "World"},
    {"SkinBoneTransform", "float4x4", "WorldMatrix"},
};
constexpr Block kTransformSkinnedPositionCode[] = {
    {kLanguages, "D3D10/DX9/Xenon", kBothStageTargets,
     R"(    // The fourth weight makes the four sum to 1.0.
    float fWeight3 = 1.0 - BlendWeights[0] - BlendWeights[1] - BlendWeights[2];
    BONEMATRIX_TYPE ShortSkinBoneTransform;
    ShortSkinBoneTransform = Bones[BlendIndices[0]] * BlendWeights[0];
    ShortSkinBoneTransform += Bones[BlendIndices[1]] * BlendWeights[1];
    ShortSkinBoneTransform += Bones[BlendIndices[2]] * BlendWeights[2];
    ShortSkinBoneTransform += Bones[BlendIndices[3]] * fWeight3;
    SkinBoneTransform = float4x4(ShortSkinBoneTransform[0], 0.0f,
        ShortSkinBoneTransform[1], 0.0f,
        ShortSkinBoneTransform[2], 0.0f,
        ShortSkinBoneTransform[3], 1.0f);
    WorldPos.xyz = mul(float4(Position, 1.0), ShortSkinBoneTransform);
    WorldPos.w = 1.0f;)"},
    {"Cg", "PS3", kBothStageTargets,
     R"(    // The fourth weight makes the four sum to 1.0.
    float fWeight3 = 1.0 - BlendWeights[0] - BlendWeights[1] - BlendWeights[2];
    BONEMATRIX_TYPE ShortSkinBoneTransform;
    ShortSkinBoneTransform = Bones[BlendIndices[0]] * BlendWeights[0];
    ShortSkinBoneTransform += Bones[BlendIndices[1]] * BlendWeights[1];
    ShortSkinBoneTransform += Bones[BlendIndices[2]] * BlendWeights[2];
    ShortSkinBoneTransform += Bones[BlendIndices[3]] * fWeight3;
    SkinBoneTransform = transpose(float4x4(ShortSkinBoneTransform[0],
        ShortSkinBoneTransform[1],
        ShortSkinBoneTransform[2],
        float4(0.0f, 0.0f, 0.0f, 1.0f)));
    WorldPos.xyz = mul(ShortSkinBoneTransform, float4(Position, 1.0));
    WorldPos.w = 1.0f;)"},
};

// ProjectPositionWorldToProj
constexpr Resource kProjectPositionWorldToProjIn[] = {
    {"WorldPosition", "float4", "Position", "World"},
    {"ViewProjection", "float4x4", "ViewProjMatrix"},
};
constexpr Resource kProjectPositionWorldToProjOut[] = {{"ProjPos", "float4", "Position", "Proj"}};
constexpr Block kProjectPositionWorldToProjCode[] = {
    BothStageBlock(R"(    ProjPos = mul(WorldPosition, ViewProjection);)")};

// ProjectPositionWorldToViewToProj
constexpr Resource kProjectPositionWorldToViewToProjIn[] = {
    {"WorldPosition", "float4", "Position", "World"},
    {"ViewTransform", "float4x4", "ViewMatrix"},
    {"ProjTransform", "float4x4", "ProjMatrix"},
};
constexpr Resource kProjectPositionWorldToViewToProjOut[] = {
    {"ViewPos", "float4", "Position", "View"},
    {"ProjPos", "float4", "Position", "Proj"},
};
constexpr Block kProjectPositionWorldToViewToProjCode[] = {
    BothStageBlock(R"(    ViewPos = mul(WorldPosition, ViewTransform);
    ProjPos = mul(ViewPos, ProjTransform);)")};

// OffsetUVFloat2, OffsetUVFloat3, OffsetUVFloat4
constexpr Resource kOffsetUVFloat2In[] = {
    {"TexCoordIn", "float2", "TexCoord"},
    {"TexCoordOffset", "float2", "TexCoord"},
};
constexpr Resource kOffsetUVFloat2Out[] = {{"TexCoordOut", "float2", "UVSet"}};
constexpr Block kOffsetUVFloat2Code[] = {BothStageBlock(R"(    TexCoordOut = TexCoordIn + TexCoordOffset;)")};
constexpr Resource kOffsetUVFloat3In[] = {
    {"TexCoordIn", "float3", "TexCoord"},
    {"TexCoordOffset", "float2", "TexCoord"},
};
constexpr Resource kOffsetUVFloat3Out[] = {{"TexCoordOut", "float3", "UVSet"}};
constexpr Block kOffsetUVFloat3Code[] = {
    BothStageBlock(R"(    TexCoordOut = TexCoordIn + float3(TexCoordOffset.x, TexCoordOffset.y, 0.0);)")};
constexpr Resource kOffsetUVFloat4In[] = {
    {"TexCoordIn", "float4", "TexCoord"},
    {"TexCoordOffset", "float2", "TexCoord"},
};
constexpr Resource kOffsetUVFloat4Out[] = {{"TexCoordOut", "float4", "UVSet"}};
constexpr Block kOffsetUVFloat4Code[] = {BothStageBlock(
    R"(    TexCoordOut = TexCoordIn + float4(TexCoordOffset.x, TexCoordOffset.y, 0.0, 0.0);)")};

// TexTransformApply
constexpr Resource kTexTransformApplyIn[] = {
    {"TexCoord", "float2", "TexCoord"},
    {"TexTransform", "float4x4", "TexTransform"},
};
constexpr Resource kTexTransformApplyOut[] = {{"TexCoordOut", "float2", "TexCoord"}};
constexpr Block kTexTransformApplyCode[] = {
    BothStageBlock(R"(    TexCoordOut = mul(float4(TexCoord.x, TexCoord.y, 0.0, 1.0), TexTransform).xy;)")};

// ProjectTextureCoordinates
constexpr Resource kProjectTextureCoordinatesIn[] = {
    {"TexCoord", "float3", "TexCoord"},
    {"TexTransform", "float4x4", "TexTransform"},
};
constexpr Resource kProjectTextureCoordinatesOut[] = {{"TexCoordOut", "float4", "TexCoord"}};
constexpr Block kProjectTextureCoordinatesCode[] = {
    BothStageBlock(R"(    TexCoordOut = mul(float4(TexCoord, 1.0), TexTransform);)")};

// WorldReflect
constexpr Resource kWorldReflectIn[] = {
    {"WorldNrm", "float3", "Normal", "World"},
    {"WorldViewVector", "float3", "ViewVector", "World"},
    {"NormalizeNormal", "bool", "NormalizeNormal", nullptr, "(true)"},
};
constexpr Resource kWorldReflectOut[] = {{"WorldReflect", "float3"}};
constexpr Block kWorldReflectCode[] = {BothStageBlock(R"(    if (NormalizeNormal)
    {
        WorldNrm = normalize(WorldNrm);
    }
    WorldReflect = reflect(-WorldViewVector, WorldNrm);)")};

// CalculateViewVector
constexpr Resource kCalculateViewVectorIn[] = {
    {"WorldPos", "float4", "Position", "World"},
    {"CameraPos", "float3", "CameraPosition", "World", "(0.0, 0.0, 0.0)"},
};
constexpr Resource kCalculateViewVectorOut[] = {{"WorldViewVector", "float3", "ViewVector", "World"}};
constexpr Block kCalculateViewVectorCode[] = {
    BothStageBlock(R"(    WorldViewVector = CameraPos - WorldPos.xyz;)")};

// ClippingPlaneTest
constexpr Resource kClippingPlaneTestIn[] = {
    {"WorldPos", "float4", "Position", "World"},
    {"WorldClipPlane", "float4", "ClippingPlane", "World", "(1.0, 0.0, 0.0, 0.0)"},
    {"InvertClip", "bool", "InvertClip", nullptr, "(false)"},
};
constexpr Resource kClippingPlaneTestOut[] = {{"Scalar", "float", "Scale", "World"}};
constexpr Block kClippingPlaneTestCode[] = {BothStageBlock(
    R"(    float fDistance = dot(WorldClipPlane.xyz, WorldPos.xyz) - WorldClipPlane.w;
    Scalar = 0.0;
    if (fDistance > 0.0)
    {
        Scalar = 1.0;
    }
    if (InvertClip)
    {
        Scalar = 1.0 - Scalar;
    })")};

// ConstructInstanceTransform
constexpr Resource kConstructInstanceTransformIn[] = {
    {"Position1", "float4"},
    {"Position2", "float4"},
    {"Position3", "float4"},
};
constexpr Resource kConstructInstanceTransformOut[] = {{"InstanceWorld", "float4x4", "Position", "World"}};
constexpr Block kConstructInstanceTransformCode[] = {
    BothStageBlock(R"(    InstanceWorld = float4x4(Position1.x, Position1.y, Position1.z, 0.0,
        Position2.x, Position2.y, Position2.z, 0.0,
        Position3.x, Position3.y, Position3.z, 0.0,
        Position1.w, Position2.w, Position3.w, 1.0);)")};

}  // namespace

const NiStandardFragmentRow kTransformNormal = {
    "TransformNormal",
    kVertexPixel,
    "This fragment applies the world transform to the normal.\n"
    "The result is not normalized: the pixel stage normalizes it after\n"
    "interpolation.",
    kTransformNormalIn,
    kTransformNormalOut,
    kTransformNormalCode};

const NiStandardFragmentRow kTransformNBT = {
    "TransformNBT",
    kVertexPixel,
    "This fragment applies the world transform to the normal, binormal and\n"
    "tangent. The results are not normalized: linear interpolation across a\n"
    "triangle does not keep unit length, so the pixel stage normalizes them.",
    kTransformNBTIn,
    kTransformNBTOut,
    kTransformNBTCode};

const NiStandardFragmentRow kTransformPosition = {
    "TransformPosition",
    kVertexPixel,
    "This fragment applies the world transform to the input position.\n"
    "The view-projection transform is a fragment of its own.",
    kTransformPositionIn,
    kTransformPositionOut,
    kTransformPositionCode};

const NiStandardFragmentRow kWorldToTangent = {
    "WorldToTangent",
    kVertexPixel,
    "This fragment transforms a vector from world space to tangent space.",
    kWorldToTangentIn,
    kWorldToTangentOut,
    kWorldToTangentCode};

const NiStandardFragmentRow kTransformSkinnedPosition = {
    "TransformSkinnedPosition",
    kVertexPixel,
    "This fragment skins the input position with four weighted bone\n"
    "matrices. It outputs the world position and the blended skinning\n"
    "matrix, which later fragments use in place of the world matrix.",
    kTransformSkinnedPositionIn,
    kTransformSkinnedPositionOut,
    kTransformSkinnedPositionCode};

const NiStandardFragmentRow kProjectPositionWorldToProj = {
    "ProjectPositionWorldToProj",
    kVertexPixel,
    "This fragment applies the view-projection transform to a world position.",
    kProjectPositionWorldToProjIn,
    kProjectPositionWorldToProjOut,
    kProjectPositionWorldToProjCode};

const NiStandardFragmentRow kProjectPositionWorldToViewToProj = {
    "ProjectPositionWorldToViewToProj",
    kVertexPixel,
    "This fragment applies the view transform and then the projection to a\n"
    "world position, and outputs both results.",
    kProjectPositionWorldToViewToProjIn,
    kProjectPositionWorldToViewToProjOut,
    kProjectPositionWorldToViewToProjCode};

const NiStandardFragmentRow kOffsetUVFloat2 = {
    "OffsetUVFloat2",
    kVertexPixel,
    "This fragment applies a UV offset to a texture coordinate set of two\n"
    "components.",
    kOffsetUVFloat2In,
    kOffsetUVFloat2Out,
    kOffsetUVFloat2Code};

const NiStandardFragmentRow kOffsetUVFloat3 = {
    "OffsetUVFloat3",
    kVertexPixel,
    "This fragment applies a UV offset to a texture coordinate set of three\n"
    "components.",
    kOffsetUVFloat3In,
    kOffsetUVFloat3Out,
    kOffsetUVFloat3Code};

const NiStandardFragmentRow kOffsetUVFloat4 = {
    "OffsetUVFloat4",
    kVertexPixel,
    "This fragment applies a UV offset to a texture coordinate set of four\n"
    "components.",
    kOffsetUVFloat4In,
    kOffsetUVFloat4Out,
    kOffsetUVFloat4Code};

const NiStandardFragmentRow kTexTransformApply = {
    "TexTransformApply",
    kVertexPixel,
    "This fragment applies a transform to a set of texture coordinates.",
    kTexTransformApplyIn,
    kTexTransformApplyOut,
    kTexTransformApplyCode};

const NiStandardFragmentRow kProjectTextureCoordinates = {
    "ProjectTextureCoordinates",
    kVertexPixel,
    "This fragment applies a projection to a set of texture coordinates.",
    kProjectTextureCoordinatesIn,
    kProjectTextureCoordinatesOut,
    kProjectTextureCoordinatesCode};

const NiStandardFragmentRow kWorldReflect = {
    "WorldReflect",
    kVertexPixel,
    "This fragment computes the reflection vector. The view vector points\n"
    "from the surface to the camera, so it is negated for the reflection.",
    kWorldReflectIn,
    kWorldReflectOut,
    kWorldReflectCode};

const NiStandardFragmentRow kCalculateViewVector = {
    "CalculateViewVector",
    kVertexPixel,
    "This fragment calculates the camera view vector, from the surface\n"
    "towards the camera, not normalized.",
    kCalculateViewVectorIn,
    kCalculateViewVectorOut,
    kCalculateViewVectorCode};

const NiStandardFragmentRow kClippingPlaneTest = {
    "ClippingPlaneTest",
    kVertexPixel,
    "This fragment tells on which side of a clipping plane the position\n"
    "lies: 1.0 on the positive side, 0.0 otherwise (the reverse when the\n"
    "clip is inverted).",
    kClippingPlaneTestIn,
    kClippingPlaneTestOut,
    kClippingPlaneTestCode};

const NiStandardFragmentRow kConstructInstanceTransform = {
    "ConstructInstanceTransform",
    kVertexPixel,
    "This fragment builds an instance's world transform from three float4's:\n"
    "the rotation and scale row by row, the translation in their w.",
    kConstructInstanceTransformIn,
    kConstructInstanceTransformOut,
    kConstructInstanceTransformCode};

}  // namespace standard_fragment
