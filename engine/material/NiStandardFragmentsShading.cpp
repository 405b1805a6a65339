// The normal-map, parallax and bump, texture-sampling, lighting, shading,
// fog, alpha-test and colour fragments of the standard fragment library.
#include "engine/material/NiStandardFragmentRow.h"

namespace standard_fragment {

namespace {

using Resource = NiStandardFragmentResource;
using Block = NiStandardFragmentBlock;

constexpr const char* kVertexPixel = "Vertex/Pixel";
constexpr const char* kPixelVertex = "Pixel/Vertex";
constexpr const char* kPixel = "Pixel";

// 9thOrderSphericalHarmonicLighting
constexpr Resource kSphericalHarmonicIn[] = {
    {"WorldNormal", "float3", "Normal", "World"},
    {"SHCoefficients", "float3", "SHCoefficients", nullptr, nullptr, 9},
};
constexpr Resource kSphericalHarmonicOut[] = {{"DiffuseColorOut", "float4", "Color"}};
constexpr Block kSphericalHarmonicCode[] = {BothStageBlock(R"(    float3 n = WorldNormal;
    float3 Diffuse = SHCoefficients[0];
    Diffuse += SHCoefficients[1] * n.x;
    Diffuse += SHCoefficients[2] * n.y;
    Diffuse += SHCoefficients[3] * n.z;
    Diffuse += SHCoefficients[4] * n.x * n.z;
    Diffuse += SHCoefficients[5] * n.y * n.z;
    Diffuse += SHCoefficients[6] * n.x * n.y;
    Diffuse += SHCoefficients[7] * (3.0 * n.z * n.z - 1.0);
    Diffuse += SHCoefficients[8] * (n.x * n.x - n.y * n.y);
    DiffuseColorOut = float4(Diffuse, 1.0);)")};

// CalculateNormalFromColor
constexpr Resource kCalculateNormalFromColorIn[] = {
    {"NormalMap", "float4", "Color"},
    {"WorldNormalIn", "float3", "Normal", "World"},
    {"WorldBinormalIn", "float3", "Binormal", "World"},
    {"WorldTangentIn", "float3", "Tangent", "World"},
    {"NormalMapType", "int", "NormalMapType", nullptr, "(0)"},
};
constexpr Resource kCalculateNormalFromColorOut[] = {{"WorldNormalOut", "float3", "Normal", "World"}};
constexpr Block kCalculateNormalFromColorCode[] = {PixelBlock(R"(    NormalMap = NormalMap * 2.0 - 1.0;
    if (NormalMapType == 1)
    {
        // DXN: x and y in red and green, z computed.
        NormalMap.rgb = float3(NormalMap.r, NormalMap.g,
            sqrt(1.0 - NormalMap.r * NormalMap.r - NormalMap.g * NormalMap.g));
    }
    else if (NormalMapType == 2)
    {
        // DXT5: x in alpha, y in green, z computed.
        NormalMap.rg = NormalMap.ag;
        NormalMap.b = sqrt(1.0 - NormalMap.r * NormalMap.r - NormalMap.g * NormalMap.g);
    }
    float3x3 xForm = float3x3(WorldTangentIn, WorldBinormalIn, WorldNormalIn);
    xForm = transpose(xForm);
    WorldNormalOut = normalize(mul(xForm, NormalMap.rgb));)")};

// CalculateParallaxOffset
constexpr Resource kCalculateParallaxOffsetIn[] = {
    {"TexCoord", "float2", "TexCoord"},
    {"Height", "float2", "Color"},
    {"OffsetScale", "float", "ParallaxOffsetScale", nullptr, "(0.05)"},
    {"TangentSpaceEyeVec", "float3", "ViewVector", "Tangent", "(1.0, 0.0, 0.0)"},
};
constexpr Resource kCalculateParallaxOffsetOut[] = {{"ParallaxOffsetUV", "float2", "TexCoord"}};
constexpr Block kCalculateParallaxOffsetCode[] = {
    PixelBlock(R"(    float2 Bias = float2(OffsetScale, OffsetScale) * -0.5;
    float2 Offset = Height.rg * OffsetScale + Bias;
    ParallaxOffsetUV = TexCoord + Offset * TangentSpaceEyeVec.xy;)")};

// CalculateBumpOffset
constexpr Resource kCalculateBumpOffsetIn[] = {
    {"DuDv", "float2", "Color"},
    {"BumpMatrix", "float4", "BumpMatrix", nullptr, "(1.0, 1.0, 1.0, 1.0)"},
};
constexpr Resource kCalculateBumpOffsetOut[] = {{"BumpOffset", "float2", "UVSet"}};
constexpr Block kCalculateBumpOffsetCode[] = {
    PixelBlock(R"(    BumpOffset.x = DuDv.x * BumpMatrix[0] + DuDv.y * BumpMatrix[2];
    BumpOffset.y = DuDv.x * BumpMatrix[1] + DuDv.y * BumpMatrix[3];)")};

// The four texture-sampling fragments.
constexpr Resource kSample2DIn[] = {
    {"TexCoord", "float2", "TexCoord"},
    {"Sampler", "sampler2D", "Texture"},
    {"Saturate", "bool", nullptr, nullptr, "(true)"},
};
constexpr Resource kSampleProjectIn[] = {
    {"TexCoord", "float3", "TexCoord"},
    {"Sampler", "sampler2D", "Texture"},
    {"Saturate", "bool", nullptr, nullptr, "(true)"},
};
constexpr Resource kSampleCubeIn[] = {
    {"TexCoord", "float3", "TexCoord"},
    {"Sampler", "samplerCUBE", "Texture"},
    {"Saturate", "bool", nullptr, nullptr, "(true)"},
};
constexpr Resource kSampleRGBOut[] = {{"ColorOut", "float3", "Color"}};
constexpr Resource kSampleRGBAOut[] = {{"ColorOut", "float4", "Color"}};
constexpr Block kTextureRGBSampleCode[] = {PixelBlock(R"(    ColorOut = tex2D(Sampler, TexCoord).rgb;
    if (Saturate)
    {
        ColorOut = saturate(ColorOut);
    })")};
constexpr Block kTextureRGBASampleCode[] = {PixelBlock(R"(    ColorOut = tex2D(Sampler, TexCoord);
    if (Saturate)
    {
        ColorOut = saturate(ColorOut);
    })")};
constexpr Block kTextureRGBProjectSampleCode[] = {
    PixelBlock(R"(    ColorOut = tex2Dproj(Sampler, float4(TexCoord.xy, TexCoord.z, TexCoord.z)).rgb;
    if (Saturate)
    {
        ColorOut = saturate(ColorOut);
    })")};
constexpr Block kTextureRGBCubeSampleCode[] = {PixelBlock(R"(    ColorOut = texCUBE(Sampler, TexCoord).rgb;
    if (Saturate)
    {
        ColorOut = saturate(ColorOut);
    })")};

// CalculateFog
constexpr Resource kCalculateFogIn[] = {
    {"FogType", "int", "FogType"},
    {"FogDensity", "float", "FogDensity", nullptr, "(1.0)"},
    {"ViewPosition", "float4", "Position", "View", "(0.0, 0.0, 0.0, 0.0)"},
    {"FogRange", "bool", "FogRange", nullptr, "(false)"},
    {"FogStartEnd", "float2", "FogStartEnd", nullptr, "(0.0, 1.0)"},
};
constexpr Resource kCalculateFogOut[] = {{"FogOut", "float", "Fog"}};
constexpr Block kCalculateFogCode[] = {BothStageBlock(R"(    float d;
    if (FogRange)
    {
        d = length(ViewPosition);
    }
    else
    {
        d = ViewPosition.z;
    }
    // Types other than EXP, EXP2 and LINEAR give no fog.
    FogOut = 1.0;
    if (FogType == 1)
    {
        FogOut = 1.0 / exp(d * FogDensity);
    }
    else if (FogType == 2)
    {
        FogOut = 1.0 / exp(pow(d * FogDensity, 2.0));
    }
    else if (FogType == 3)
    {
        FogOut = saturate((FogStartEnd.y - d) / (FogStartEnd.y - FogStartEnd.x));
    })")};

// Light
constexpr Resource kLightIn[] = {
    {"WorldPos", "float4", "Position", "World"},
    {"WorldNrm", "float3", "Normal", "World"},
    {"LightType", "int", "LightType", nullptr, "(0)"},
    {"SpecularEnable", "bool", "Specularity", nullptr, "(false)"},
    {"Shadow", "float", "Shadow", nullptr, "(1.0)"},
    {"WorldViewVector", "float3", "ViewVector", "World", "(0.0, 0.0, 0.0)"},
    {"LightPos", "float4", "LightPos", "World", "(0.0, 0.0, 0.0, 0.0)"},
    {"LightAmbient", "float3", "LightAmbient", nullptr, "(1.0, 1.0, 1.0)"},
    {"LightDiffuse", "float3", "LightDiffuse", nullptr, "(1.0, 1.0, 1.0)"},
    {"LightSpecular", "float3", "LightSpecular", nullptr, "(1.0, 1.0, 1.0)"},
    {"LightAttenuation", "float3", "LightAttenuation", nullptr, "(0.0, 1.0, 0.0)"},
    {"LightSpotAttenuation", "float3", "LightSpotAttenuation", nullptr, "(-1.0, -1.0, 0.0)"},
    {"LightDirection", "float3", "LightDirection", nullptr, "(1.0, 0.0, 0.0)"},
    {"SpecularPower", "float4", "Color", "Specular", "(1.0, 1.0, 1.0, 1.0)"},
    {"AmbientAccum", "float3", "Color", "Ambient", "(0.0, 0.0, 0.0)"},
    {"DiffuseAccum", "float3", "Color", "Diffuse", "(0.0, 0.0, 0.0)"},
    {"SpecularAccum", "float3", "Color", "Specular", "(0.0, 0.0, 0.0)"},
};
constexpr Resource kLightOut[] = {
    {"AmbientAccumOut", "float3", "Color", "Ambient"},
    {"DiffuseAccumOut", "float3", "Color", "Diffuse"},
    {"SpecularAccumOut", "float3", "Color", "Specular"},
};
constexpr Block kLightCode[] = {
    BothStageBlock(R"(    // Light vector and distance; a directional light has no distance.
    float3 LightVector;
    float fDistance = 0.0;
    float fSqrDistance = 0.0;
    if (LightType == 0)
    {
        LightVector = -LightDirection;
    }
    else
    {
        LightVector = LightPos.xyz - WorldPos.xyz;
        fSqrDistance = dot(LightVector, LightVector);
        fDistance = length(LightVector);
        LightVector = normalize(LightVector);
    }
    float NdotL = dot(LightVector, WorldNrm);
    float fIntensity = max(0.0, NdotL);

    float fAttenuate = Shadow;
    if (LightType != 0)
    {
        // Never brighter than the unattenuated light.
        fAttenuate = LightAttenuation.x + LightAttenuation.y * fDistance +
            LightAttenuation.z * fSqrDistance;
        fAttenuate = max(1.0, fAttenuate);
        fAttenuate = 1.0 / fAttenuate;
        fAttenuate *= Shadow;

        if (LightType == 2)
        {
            float fSpotAtten = dot(-LightVector, LightDirection);
            fSpotAtten = saturate((fSpotAtten - LightSpotAttenuation.y) /
                (LightSpotAttenuation.x - LightSpotAttenuation.y));
            // Selecting both before and after the power keeps a NaN of a
            // base of 0 or less out of the result.
            float fOriginal = fSpotAtten;
            if (fOriginal <= 0.0)
            {
                fSpotAtten = 1.0;
            }
            fSpotAtten = pow(fSpotAtten, LightSpotAttenuation.z);
            if (fOriginal <= 0.0)
            {
                fSpotAtten = 0.0;
            }
            fAttenuate *= fSpotAtten;
        }
    }

    DiffuseAccumOut = DiffuseAccum + LightDiffuse * fIntensity * fAttenuate;
    AmbientAccumOut = AmbientAccum + LightAmbient * fAttenuate;

    SpecularAccumOut = SpecularAccum;
    if (SpecularEnable)
    {
        float3 HalfVector = normalize(LightVector + WorldViewVector);
        float NdotH = max(0.00001, dot(WorldNrm, HalfVector));
        float fSpecular = pow(NdotH, SpecularPower.x);
        // Multiplied in rather than assigned under a condition.
        float fLit = (NdotL > 0.0) ? 1.0 : 0.0;
        fSpecular = fSpecular * fAttenuate * fLit;
        SpecularAccumOut += fSpecular * LightSpecular;
    })")};

// ComputeShadingCoefficients
constexpr Resource kComputeShadingCoefficientsIn[] = {
    {"MatEmissive", "float3", "Color", nullptr, "(0.0, 0.0, 0.0)"},
    {"MatDiffuse", "float3", "Color", nullptr, "(0.0, 0.0, 0.0)"},
    {"MatAmbient", "float3", "Color", nullptr, "(0.0, 0.0, 0.0)"},
    {"MatSpecular", "float3", "Color", nullptr, "(0.0, 0.0, 0.0)"},
    {"LightSpecularAccum", "float3", "Color", nullptr, "(0.0, 0.0, 0.0)"},
    {"LightDiffuseAccum", "float3", "Color", nullptr, "(0.0, 0.0, 0.0)"},
    {"LightAmbientAccum", "float3", "Color", nullptr, "(0.0, 0.0, 0.0)"},
    {"Saturate", "bool", nullptr, nullptr, "(true)"},
};
constexpr Resource kComputeShadingCoefficientsOut[] = {
    {"Diffuse", "float3", "Color"},
    {"Specular", "float3", "Color"},
};
constexpr Block kComputeShadingCoefficientsCode[] = {BothStageBlock(
    R"(    Diffuse = MatEmissive + MatAmbient * LightAmbientAccum + MatDiffuse * LightDiffuseAccum;
    Specular = MatSpecular * LightSpecularAccum;
    if (Saturate)
    {
        Diffuse = saturate(Diffuse);
        Specular = saturate(Specular);
    })")};

// ApplyFog
constexpr Resource kApplyFogIn[] = {
    {"UnfoggedColor", "float3", "Color", nullptr, "(0.0, 0.0, 0.0)"},
    {"FogColor", "float3", "Color", nullptr, "(0.0, 0.0, 0.0)"},
    {"FogAmount", "float", "Fog", nullptr, "(1.0)"},
};
constexpr Resource kApplyFogOut[] = {{"FoggedColor", "float3", "Color"}};
constexpr Block kApplyFogCode[] = {
    BothStageBlock(R"(    FoggedColor = lerp(FogColor, UnfoggedColor, FogAmount);)")};

// ApplyAlphaTest
constexpr Resource kApplyAlphaTestIn[] = {
    {"AlphaTestValue", "float", "Alpha", nullptr, "(1.0)"},
    {"AlphaTestFunction", "float3", "Function", nullptr, "(0.0, 0.0, 0.0)"},
    {"AlphaTestRef", "float", "AlphaRef", nullptr, "(0.0)"},
};
constexpr Block kApplyAlphaTestCode[] = {
    PixelBlock(R"(    // x discards values above the reference, y below it, z equal to it.
    float fLess = AlphaTestValue - AlphaTestRef;
    float fGreater = -fLess;
    float fEqual = (fLess == 0.0) ? -1.0 : 0.0;
    clip(fGreater * AlphaTestFunction.x);
    clip(fLess * AlphaTestFunction.y);
    clip(fEqual * AlphaTestFunction.z);)")};

// SplitColorAndOpacity
constexpr Resource kColorAndOpacityIn[] = {
    {"ColorAndOpacity", "float4", "Color", nullptr, "(1.0, 1.0, 1.0, 1.0)"}};
constexpr Resource kSplitColorAndOpacityOut[] = {
    {"Color", "float3", "Color"},
    {"Opacity", "float", "Opacity"},
};
constexpr Block kSplitColorAndOpacityCode[] = {BothStageBlock(R"(    Color.rgb = ColorAndOpacity.rgb;
    Opacity = ColorAndOpacity.a;)")};

// SplitRGBA
constexpr Resource kSplitRGBAOut[] = {
    {"Red", "float"},
    {"Green", "float"},
    {"Blue", "float"},
    {"Alpha", "float", "Opacity"},
};
constexpr Block kSplitRGBACode[] = {BothStageBlock(R"(    Red = ColorAndOpacity.r;
    Green = ColorAndOpacity.g;
    Blue = ColorAndOpacity.b;
    Alpha = ColorAndOpacity.a;)")};

// CompositeFinalRGBColor
constexpr Resource kCompositeFinalRGBColorIn[] = {
    {"DiffuseColor", "float3", "Color", nullptr, "(0.0, 0.0, 0.0)"},
    {"SpecularColor", "float3", "Color", nullptr, "(0.0, 0.0, 0.0)"},
};
constexpr Resource kCompositeFinalRGBColorOut[] = {{"OutputColor", "float3", "Color"}};
constexpr Block kCompositeFinalRGBColorCode[] = {
    BothStageBlock(R"(    OutputColor.rgb = DiffuseColor.rgb + SpecularColor.rgb;)")};

// CompositeFinalRGBAColor
constexpr Resource kCompositeFinalRGBAColorIn[] = {
    {"FinalColor", "float3", "Color", nullptr, "(0.0, 0.0, 0.0)"},
    {"FinalOpacity", "float", "Color", nullptr, "(1.0)"},
};
constexpr Resource kCompositeFinalRGBAColorOut[] = {{"OutputColor", "float4", "Color"}};
constexpr Block kCompositeFinalRGBAColorCode[] = {BothStageBlock(R"(    OutputColor.rgb = FinalColor.rgb;
    OutputColor.a = saturate(FinalOpacity);)")};

}  // namespace

const NiStandardFragmentRow kSphericalHarmonicLighting = {
    "9thOrderSphericalHarmonicLighting",
    kVertexPixel,
    "This fragment gives the diffuse light of an environment stored as nine\n"
    "spherical-harmonic coefficients, for a world-space normal. The basis\n"
    "constants are expected inside the coefficients.",
    kSphericalHarmonicIn,
    kSphericalHarmonicOut,
    kSphericalHarmonicCode};

const NiStandardFragmentRow kCalculateNormalFromColor = {
    "CalculateNormalFromColor",
    kPixel,
    "This fragment turns a normal-map sample into the new world-space\n"
    "normal. The map type tells how the normal is stored: 0 standard,\n"
    "1 DXN, 2 DXT5.",
    kCalculateNormalFromColorIn,
    kCalculateNormalFromColorOut,
    kCalculateNormalFromColorCode};

const NiStandardFragmentRow kCalculateParallaxOffset = {
    "CalculateParallaxOffset",
    kPixel,
    "This fragment calculates the texture coordinate shifted by a parallax\n"
    "(height) map.",
    kCalculateParallaxOffsetIn,
    kCalculateParallaxOffsetOut,
    kCalculateParallaxOffsetCode};

const NiStandardFragmentRow kCalculateBumpOffset = {
    "CalculateBumpOffset",
    kPixel,
    "This fragment calculates the texture-coordinate offset produced by a\n"
    "bump (du/dv) map.",
    kCalculateBumpOffsetIn,
    kCalculateBumpOffsetOut,
    kCalculateBumpOffsetCode};

const NiStandardFragmentRow kTextureRGBSample = {
    "TextureRGBSample", kPixel,        "This fragment samples a texture and returns its RGB colour.",
    kSample2DIn,        kSampleRGBOut, kTextureRGBSampleCode};

const NiStandardFragmentRow kTextureRGBASample = {
    "TextureRGBASample", kPixel,         "This fragment samples a texture and returns its RGBA colour.",
    kSample2DIn,         kSampleRGBAOut, kTextureRGBASampleCode};

const NiStandardFragmentRow kTextureRGBProjectSample = {
    "TextureRGBProjectSample",
    kPixel,
    "This fragment samples a texture with a projected coordinate and returns\n"
    "its RGB colour.",
    kSampleProjectIn,
    kSampleRGBOut,
    kTextureRGBProjectSampleCode};

const NiStandardFragmentRow kTextureRGBCubeSample = {
    "TextureRGBCubeSample", kPixel,        "This fragment samples a cube map and returns its RGB colour.",
    kSampleCubeIn,          kSampleRGBOut, kTextureRGBCubeSampleCode};

const NiStandardFragmentRow kCalculateFog = {
    "CalculateFog",
    kVertexPixel,
    "This fragment calculates the fog factor: 1.0 means no fog, 0.0 full\n"
    "fog. Fog types: 0 NONE, 1 EXP, 2 EXP2, 3 LINEAR.",
    kCalculateFogIn,
    kCalculateFogOut,
    kCalculateFogCode};

const NiStandardFragmentRow kLight = {
    "Light",
    kVertexPixel,
    "This fragment adds the effect of one light to running ambient, diffuse\n"
    "and specular sums. Light types: 0 directional, 1 point, 2 spot; the\n"
    "type must be a literal so the compiler removes the unused branches.",
    kLightIn,
    kLightOut,
    kLightCode};

const NiStandardFragmentRow kApplyFog = {
    "ApplyFog",  kPixelVertex, "This fragment applies the fog factor calculated in the vertex stage.",
    kApplyFogIn, kApplyFogOut, kApplyFogCode};

const NiStandardFragmentRow kApplyAlphaTest = {
    "ApplyAlphaTest",
    kPixel,
    "This fragment discards the pixel when its alpha fails the alpha test\n"
    "against the reference value.",
    kApplyAlphaTestIn,
    {},
    kApplyAlphaTestCode};

const NiStandardFragmentRow kComputeShadingCoefficients = {
    "ComputeShadingCoefficients",
    kPixelVertex,
    "This fragment combines the material colours with the summed light\n"
    "contributions: Kdiffuse = emissive + ambient * ambient light + diffuse\n"
    "* diffuse light, and Kspecular = specular * specular light.",
    kComputeShadingCoefficientsIn,
    kComputeShadingCoefficientsOut,
    kComputeShadingCoefficientsCode};

const NiStandardFragmentRow kSplitColorAndOpacity = {
    "SplitColorAndOpacity",
    kPixelVertex,
    "This fragment separates a float4 colour into colour and opacity.",
    kColorAndOpacityIn,
    kSplitColorAndOpacityOut,
    kSplitColorAndOpacityCode};

const NiStandardFragmentRow kSplitRGBA = {
    "SplitRGBA",        kPixelVertex,  "This fragment separates a float4 colour into four floats.",
    kColorAndOpacityIn, kSplitRGBAOut, kSplitRGBACode};

const NiStandardFragmentRow kCompositeFinalRGBColor = {"CompositeFinalRGBColor",
                                                       kPixelVertex,
                                                       "This fragment computes the final RGB colour.",
                                                       kCompositeFinalRGBColorIn,
                                                       kCompositeFinalRGBColorOut,
                                                       kCompositeFinalRGBColorCode};

const NiStandardFragmentRow kCompositeFinalRGBAColor = {
    "CompositeFinalRGBAColor",
    kPixelVertex,
    "This fragment computes the final RGBA colour; only the opacity is\n"
    "clamped.",
    kCompositeFinalRGBAColorIn,
    kCompositeFinalRGBAColorOut,
    kCompositeFinalRGBAColorCode};

}  // namespace standard_fragment
