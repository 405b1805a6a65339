#include "engine/material/NiShaderConstantMap.h"

#include <cctype>
#include <cstring>
#include <new>

#include "engine/main/scene/NiDynamicEffect.h"
#include "engine/main/scene/NiDynamicEffectState.h"

NiShaderConstantMap::Row* NiShaderConstantMap::ms_pkDefinedRows = nullptr;
std::uint32_t NiShaderConstantMap::ms_uiDefinedCount = 0;
NiShaderConstantMap::Row* NiShaderConstantMap::ms_pkObjectRows = nullptr;
std::uint32_t NiShaderConstantMap::ms_uiObjectCount = 0;

namespace {

struct NameRow {
  std::uint32_t id;
  const char* name;
};

// Registration order: the parallax rows come before the normal-map rows.
constexpr NameRow kDefinedNames[] = {
    {0, "Invalid"},
    {1, "Proj"},
    {1, "Projection"},
    {2, "InvProj"},
    {2, "InvProjection"},
    {3, "View"},
    {4, "InvView"},
    {5, "World"},
    {6, "InvWorld"},
    {7, "WorldView"},
    {8, "InvWorldView"},
    {9, "ViewProj"},
    {9, "ViewProjection"},
    {10, "InvViewProj"},
    {10, "InvViewProjection"},
    {11, "WorldViewProj"},
    {11, "WorldViewProjection"},
    {12, "InvWorldViewProj"},
    {12, "InvWorldViewProjection"},
    {13, "ProjTranspose"},
    {13, "ProjectionTranspose"},
    {14, "InvProjTranspose"},
    {14, "InvProjectionTranspose"},
    {15, "ViewTranspose"},
    {16, "InvViewTranspose"},
    {17, "WorldTranspose"},
    {18, "InvWorldTranspose"},
    {19, "WorldViewTranspose"},
    {20, "InvWorldViewTranspose"},
    {21, "ViewProjTranspose"},
    {21, "ViewProjectionTranspose"},
    {22, "InvViewProjTranspose"},
    {22, "InvViewProjectionTranspose"},
    {23, "WorldViewProjTranspose"},
    {23, "WorldViewProjectionTranspose"},
    {24, "InvWorldViewProjTranspose"},
    {24, "InvWorldViewProjectionTranspose"},
    {25, "SkinWorldView"},
    {26, "InvSkinWorldView"},
    {27, "SkinWorldViewTranspose"},
    {28, "InvSkinWorldViewTranspose"},
    {29, "SkinWorldViewProj"},
    {29, "SkinWorldViewProjection"},
    {30, "InvSkinWorldViewProj"},
    {30, "InvSkinWorldViewProjection"},
    {31, "SkinWorldViewProjTranspose"},
    {31, "SkinWorldViewProjectionTranspose"},
    {32, "InvSkinWorldViewProjTranspose"},
    {32, "InvSkinWorldViewProjectionTranspose"},
    {33, "BoneMatrix3"},
    {34, "BoneMatrix4"},
    {35, "SkinBoneMatrix3"},
    {36, "SkinBoneMatrix4"},
    {37, "TexTransformBase"},
    {38, "InvTexTransformBase"},
    {39, "TexTransformBaseTranspose"},
    {40, "InvTexTransformBaseTranspose"},
    {41, "TexTransformDark"},
    {42, "InvTexTransformDark"},
    {43, "TexTransformDarkTranspose"},
    {44, "InvTexTransformDarkTranspose"},
    {45, "TexTransformDetail"},
    {46, "InvTexTransformDetail"},
    {47, "TexTransformDetailTranspose"},
    {48, "InvTexTransformDetailTranspose"},
    {49, "TexTransformGloss"},
    {50, "InvTexTransformGloss"},
    {51, "TexTransformGlossTranspose"},
    {52, "InvTexTransformGlossTranspose"},
    {53, "TexTransformGlow"},
    {54, "InvTexTransformGlow"},
    {55, "TexTransformGlowTranspose"},
    {56, "InvTexTransformGlowTranspose"},
    {57, "TexTransformBump"},
    {58, "InvTexTransformBump"},
    {59, "TexTransformBumpTranspose"},
    {60, "InvTexTransformBumpTranspose"},
    {61, "TexTransformDecal"},
    {62, "InvTexTransformDecal"},
    {63, "TexTransformDecalTranspose"},
    {64, "InvTexTransformDecalTranspose"},
    {65, "TexTransformShader"},
    {66, "InvTexTransformShader"},
    {67, "TexTransformShaderTranspose"},
    {68, "InvTexTransformShaderTranspose"},
    {69, "LightPosWS"},
    {70, "LightDirWS"},
    {71, "LightPosOS"},
    {72, "LightDirOS"},
    {73, "MaterialDiffuse"},
    {73, "Diffuse"},
    {74, "MaterialAmbient"},
    {74, "Ambient"},
    {75, "MaterialSpecular"},
    {75, "Specular"},
    {76, "MaterialEmissive"},
    {77, "MaterialPower"},
    {77, "SpecularPower"},
    {78, "EyePos"},
    {79, "EyeDir"},
    {80, "TaylorSin"},
    {81, "TaylorCos"},
    {82, "time"},
    {83, "sin_time"},
    {84, "cos_time"},
    {85, "tan_time"},
    {86, "time_sin_cos_tan"},
    {87, "AmbientLight"},
    {92, "TexTransformParallax"},
    {93, "InvTexTransformParallax"},
    {94, "TexTransformParallaxTranspose"},
    {95, "InvTexTransformParallaxTranspose"},
    {88, "TexTransformNormal"},
    {89, "InvTexTransformNormal"},
    {90, "TexTransformNormalTranspose"},
    {91, "InvTexTransformNormalTranspose"},
    {96, "SkinWorld"},
    {97, "InvSkinWorld"},
    {98, "SkinWorldTranspose"},
    {99, "InvSkinWorldTranspose"},
    {100, "FogDensity"},
    {101, "FogNearFar"},
    {102, "FogColor"},
    {103, "BumpMatrix"},
    {104, "BumpLumaAndScale"},
    {105, "ParallaxOffset"},
    {106, "TexSizeBase"},
    {107, "TexSizeDark"},
    {108, "TexSizeDetail"},
    {109, "TexSizeGloss"},
    {110, "TexSizeGlow"},
    {111, "TexSizeBump"},
    {112, "TexSizeNormal"},
    {113, "TexSizeParallax"},
    {114, "TexSizeDecal"},
    {115, "TexSizeShader"},
    {116, "AlphaTestFunction"},
    {117, "AlphaTestRef"},
    {118, "XenonInstanceFrequency"},
};
static_assert(sizeof(kDefinedNames) / sizeof(kDefinedNames[0]) == NiShaderConstantMap::kDefinedRowCount);

constexpr NameRow kObjectNames[] = {
    {0, "Invalid"},
    {1, "Dimmer"},
    {2, "UndimmedAmbient"},
    {3, "UndimmedDiffuse"},
    {4, "UndimmedSpecular"},
    {5, "Ambient"},
    {6, "Diffuse"},
    {6, "LightColor"},
    {7, "Specular"},
    {8, "WorldPosition"},
    {8, "Position"},
    {9, "ModelPosition"},
    {10, "WorldDirection"},
    {10, "Direction"},
    {11, "ModelDirection"},
    {12, "WorldTransform"},
    {12, "World"},
    {13, "ModelTransform"},
    {14, "SpotAttenuation"},
    {15, "Attenuation"},
    {16, "WorldProjectionMatrix"},
    {16, "Projection"},
    {17, "ModelProjectionMatrix"},
    {18, "WorldProjectionTranslation"},
    {18, "ProjectionTranslation"},
    {19, "ModelProjectionTranslation"},
    {20, "WorldClippingPlane"},
    {20, "ClippingPlane"},
    {21, "ModelClippingPlane"},
    {22, "TexCoordGen"},
    {23, "WorldProjectionTransform"},
    {24, "ModelProjectionTransform"},
    {25, "WorldToShadowMapMatrix"},
    {26, "ShadowMap"},
    {27, "TexSizeShadow"},
    {28, "ShadowBias"},
    {29, "ShadowVSMPowerEpsilon"},
};
static_assert(sizeof(kObjectNames) / sizeof(kObjectNames[0]) == NiShaderConstantMap::kObjectRowCount);

constexpr NiShaderConstantMap::ObjectValues kObjectValues[NiShaderConstantMap::kObjectValueRows] = {
    {4, 1, 0},   {1, 1, 4},   {4, 1, 7}, {4, 1, 7}, {4, 1, 7},  {4, 1, 7},  {4, 1, 7}, {4, 1, 7},
    {4, 1, 7},   {4, 1, 7},   {4, 1, 7}, {4, 1, 7}, {16, 4, 9}, {16, 4, 9}, {4, 1, 7}, {4, 1, 7},
    {12, 3, 13}, {12, 3, 13}, {4, 1, 7}, {4, 1, 7}, {4, 1, 7},  {4, 1, 7},  {1, 1, 4}, {16, 4, 9},
    {16, 4, 9},  {16, 4, 9},  {4, 1, 0}, {4, 1, 5}, {4, 1, 4},  {4, 1, 5},
};

bool EqualNoCase(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
      return false;
  }
  return *a == *b;
}

// The length of the name when it fits a 260-byte buffer with its
// terminator; -1 otherwise.
int FittingLength(const char* name) {
  if (name == nullptr) return -1;
  for (int i = 0; i < static_cast<int>(NiShaderConstantMap::kNameBufferSize); ++i) {
    if (name[i] == '\0') return i;
  }
  return -1;
}

}  // namespace

std::uint32_t NiShaderConstantMap::AddEntry(const char*, std::uint32_t, std::uint32_t, std::uint32_t,
                                            std::uint32_t, const char*, std::uint32_t, std::uint32_t,
                                            const void*, bool) {
  return kNotSupported;
}
std::uint32_t NiShaderConstantMap::AddDefinedEntry(const char*, std::uint32_t, std::uint32_t, const char*) {
  return kNotSupported;
}
std::uint32_t NiShaderConstantMap::AddAttributeEntry(const char*, std::uint32_t, std::uint32_t, std::uint32_t,
                                                     std::uint32_t, const char*, std::uint32_t, std::uint32_t,
                                                     const void*, bool) {
  return kNotSupported;
}
std::uint32_t NiShaderConstantMap::AddConstantEntry(const char*, std::uint32_t, std::uint32_t, std::uint32_t,
                                                    std::uint32_t, const char*, std::uint32_t, std::uint32_t,
                                                    const void*, bool) {
  return kNotSupported;
}
std::uint32_t NiShaderConstantMap::AddGlobalEntry(const char*, std::uint32_t, std::uint32_t, std::uint32_t,
                                                  std::uint32_t, const char*, std::uint32_t, std::uint32_t,
                                                  const void*, bool) {
  return kNotSupported;
}
std::uint32_t NiShaderConstantMap::AddOperatorEntry(const char*, std::uint32_t, std::uint32_t, std::uint32_t,
                                                    std::uint32_t, const char*) {
  return kNotSupported;
}
std::uint32_t NiShaderConstantMap::AddObjectEntry(const char*, std::uint32_t, const char*, std::uint32_t,
                                                  std::uint32_t) {
  return kNotSupported;
}

void NiShaderConstantMap::CreateMappingTables() {
  DestroyMappingTables();
  ms_pkDefinedRows = new (std::nothrow) Row[kDefinedRowCount]{};
  if (ms_pkDefinedRows != nullptr) {
    for (std::uint32_t i = 0; i < kDefinedRowCount; ++i) {
      ms_pkDefinedRows[i].m_uiId = kDefinedNames[i].id;
      ms_pkDefinedRows[i].m_kName = kDefinedNames[i].name;
    }
    ms_uiDefinedCount = kDefinedRowCount;
  }
  ms_pkObjectRows = new (std::nothrow) Row[kObjectRowCount]{};
  if (ms_pkObjectRows != nullptr) {
    for (std::uint32_t i = 0; i < kObjectRowCount; ++i) {
      ms_pkObjectRows[i].m_uiId = kObjectNames[i].id;
      ms_pkObjectRows[i].m_kName = kObjectNames[i].name;
    }
    ms_uiObjectCount = kObjectRowCount;
  }
}

void NiShaderConstantMap::DestroyMappingTables() {
  delete[] ms_pkObjectRows;
  ms_pkObjectRows = nullptr;
  ms_uiObjectCount = 0;
  delete[] ms_pkDefinedRows;
  ms_pkDefinedRows = nullptr;
  ms_uiDefinedCount = 0;
}

bool NiShaderConstantMap::SplitRegisterSuffix(const char* name, char* buffer, std::uint32_t capacity,
                                              std::uint32_t& registerCount) {
  if (capacity < kNameBufferSize || buffer == nullptr) return false;
  const int length = FittingLength(name);
  if (length < 0) {
    if (name != nullptr) {
      std::memcpy(buffer, name, kNameBufferSize - 1);
      buffer[kNameBufferSize - 1] = '\0';
    } else {
      buffer[0] = '\0';
    }
    return false;
  }
  std::memcpy(buffer, name, static_cast<std::size_t>(length) + 1);
  const char* underscore = std::strchr(name, '_');
  if (underscore == nullptr) return true;
  const char digit = underscore[1];
  if (digit < '0' || digit > '9' || underscore[2] != '\0') return true;
  if (underscore == name) return true;
  registerCount = static_cast<std::uint32_t>(digit - '0');
  buffer[underscore - name] = '\0';
  return true;
}

bool NiShaderConstantMap::FindInTable(const Row* rows, std::uint32_t count, const char* name,
                                      std::uint32_t& id) {
  if (rows == nullptr || name == nullptr) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (rows[i].m_kName.Exists() && EqualNoCase(rows[i].m_kName.GetText(), name)) {
      id = rows[i].m_uiId;
      return true;
    }
  }
  return false;
}

bool NiShaderConstantMap::FindDefinedMapping(const char* name, std::uint32_t& id,
                                             std::uint32_t& registerCount) {
  char base[kNameBufferSize];
  if (!SplitRegisterSuffix(name, base, sizeof(base), registerCount)) return false;
  return FindInTable(ms_pkDefinedRows, ms_uiDefinedCount, base, id);
}

bool NiShaderConstantMap::FindObjectMapping(const char* name, std::uint32_t& id) {
  if (FittingLength(name) < 0) return false;
  return FindInTable(ms_pkObjectRows, ms_uiObjectCount, name, id);
}

bool NiShaderConstantMap::NameOfId(const Row* rows, std::uint32_t count, std::uint32_t id,
                                   NiFixedString& name) {
  if (rows == nullptr) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (rows[i].m_uiId == id) {
      name = rows[i].m_kName;
      return true;
    }
  }
  return false;
}

bool NiShaderConstantMap::GetDefinedMappingName(std::uint32_t id, NiFixedString& name) {
  return NameOfId(ms_pkDefinedRows, ms_uiDefinedCount, id, name);
}

bool NiShaderConstantMap::GetObjectMappingName(std::uint32_t id, NiFixedString& name) {
  return NameOfId(ms_pkObjectRows, ms_uiObjectCount, id, name);
}

std::uint32_t NiShaderConstantMap::GetDefinedMappingType(std::uint32_t id, std::uint32_t registerCount) {
  if ((id >= 1 && id <= 24) || (id >= 37 && id <= 68) || (id >= 88 && id <= 95)) {
    return registerCount == 3 ? ATTRIB_TYPE_MATRIX3 : ATTRIB_TYPE_MATRIX4;
  }
  if (id == 35) return ATTRIB_TYPE_MATRIX3;
  if ((id >= 69 && id <= 87) || (id >= 100 && id <= 103)) return ATTRIB_TYPE_POINT4;
  if (id == 104 || (id >= 106 && id <= 115)) return ATTRIB_TYPE_POINT2;
  if (id == 116) return ATTRIB_TYPE_POINT3;
  if (id == 105 || id == 117 || id == 118) return ATTRIB_TYPE_FLOAT;
  return ATTRIB_TYPE_UNDEFINED;
}

std::uint32_t NiShaderConstantMap::GetDefinedMappingTypeByName(const char* name) {
  std::uint32_t id = 0;
  std::uint32_t registers = 0;
  if (!FindDefinedMapping(name, id, registers) || id == 0) return ATTRIB_TYPE_UNDEFINED;
  return GetDefinedMappingType(id, registers);
}

bool NiShaderConstantMap::IsObjectMappingValidForType(std::uint32_t mapping, std::uint32_t objectType) {
  if (mapping == 0 || mapping >= kObjectValueRows) return false;
  if (mapping == 8 || mapping == 9 || mapping == 12 || mapping == 13)
    return objectType >= 1 && objectType <= 11;
  if (mapping >= 16 && mapping <= 24) return objectType >= 8 && objectType <= 11;
  if (mapping == 26) return false;
  return objectType >= 1 && objectType <= 7;
}

bool NiShaderConstantMap::EffectMatchesObjectType(const NiDynamicEffect* effect, std::uint32_t objectType) {
  if (effect == nullptr || !effect->GetSwitch()) return false;
  const std::uint32_t type = effect->GetEffectType();
  return type == objectType || (objectType == OT_EFFECT_GENERALLIGHT && type > 1);
}

NiDynamicEffect* NiShaderConstantMap::SelectDynamicEffect(const NiDynamicEffectState* state,
                                                          std::uint32_t objectType, std::uint32_t index) {
  if (state == nullptr || objectType == 0 || objectType > 11) return nullptr;
  using Item = NiDynamicEffectState::ListItem;
  if (objectType >= 5 && objectType <= 7) {
    for (const Item* item = state->GetLights(); item != nullptr; item = item->m_pkNext) {
      if (EffectMatchesObjectType(item->m_pkEffect, objectType)) {
        if (index == 0) return item->m_pkEffect;
        --index;
      }
    }
    return nullptr;
  }
  if (objectType == OT_EFFECT_ENVIRONMENTMAP || objectType == OT_EFFECT_FOGMAP) {
    NiDynamicEffect* effect =
        objectType == OT_EFFECT_ENVIRONMENTMAP ? state->GetEnvironmentMap() : state->GetFogMap();
    return effect != nullptr && effect->GetSwitch() ? effect : nullptr;
  }
  if (objectType == OT_EFFECT_PROJECTEDSHADOWMAP || objectType == OT_EFFECT_PROJECTEDLIGHTMAP) {
    const Item* list = objectType == OT_EFFECT_PROJECTEDSHADOWMAP ? state->GetProjectedShadows()
                                                                  : state->GetProjectedLights();
    for (const Item* item = list; item != nullptr; item = item->m_pkNext) {
      if (item->m_pkEffect != nullptr && item->m_pkEffect->GetSwitch()) {
        if (index == 0) return item->m_pkEffect;
        --index;
      }
    }
    return nullptr;
  }
  for (const Item* item = state->GetLights(); item != nullptr; item = item->m_pkNext) {
    if (EffectMatchesObjectType(item->m_pkEffect, objectType)) {
      if (index == 0) return item->m_pkEffect;
      --index;
    }
  }
  for (const Item* item = state->GetLights(); item != nullptr; item = item->m_pkNext) {
    const NiDynamicEffect* effect = item->m_pkEffect;
    if (effect == nullptr) continue;
    bool counts;
    if (objectType == OT_EFFECT_GENERALLIGHT) {
      counts = effect->GetEffectType() >= 5 && effect->GetEffectType() <= 7;
    } else {
      counts = EffectMatchesObjectType(effect, objectType + 3);
    }
    if (counts) {
      if (index == 0) return item->m_pkEffect;
      --index;
    }
  }
  return nullptr;
}

const NiShaderConstantMap::ObjectValues& NiShaderConstantMap::GetObjectValues(std::uint32_t id) {
  return kObjectValues[id < kObjectValueRows ? id : 0];
}
