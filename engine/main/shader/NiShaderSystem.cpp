#include "engine/main/shader/NiShaderSystem.h"

#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/main/shader/NiMaterial.h"
#include "engine/main/shader/NiMaterialLibrary.h"
#include "engine/main/shader/NiSingleShaderMaterialLibrary.h"

NiFixedString NiShaderSystem::ms_akInputSemantics[kInputSemanticCount];
NiFixedString NiShaderSystem::ms_akMaterialOptions[OPTION_COUNT];
bool NiShaderSystem::ms_bStarted = false;

const NiFixedString& NiShaderSystem::GetInputSemantic(std::uint32_t index) {
  static const NiFixedString kNull;
  return index < kInputSemanticCount ? ms_akInputSemantics[index] : kNull;
}

const NiFixedString& NiShaderSystem::GetMaterialOption(std::uint32_t option) {
  static const NiFixedString kNull;
  return option < OPTION_COUNT ? ms_akMaterialOptions[option] : kNull;
}

void NiShaderSystem::StartUp() {
  if (ms_bStarted) return;
  ms_bStarted = true;
  static const std::uint32_t kCommon[kInputSemanticCount] = {
      NiCommonSemantics::E_POSITION,  NiCommonSemantics::E_BLENDWEIGHT, NiCommonSemantics::E_BLENDINDICES,
      NiCommonSemantics::E_NORMAL,    NiCommonSemantics::E_PSIZE,       NiCommonSemantics::E_TEXCOORD,
      NiCommonSemantics::E_TANGENT,   NiCommonSemantics::E_BINORMAL,    NiCommonSemantics::E_TESSFACTOR,
      NiCommonSemantics::E_POSITIONT, NiCommonSemantics::E_COLOR,       NiCommonSemantics::E_FOG,
      NiCommonSemantics::E_DEPTH,     NiCommonSemantics::E_SAMPLE,
  };
  for (std::uint32_t i = 0; i < kInputSemanticCount; ++i) {
    ms_akInputSemantics[i] = NiCommonSemantics::GetString(kCommon[i]);
  }
  ms_akMaterialOptions[OPTION_NONE] = NiFixedString();
  ms_akMaterialOptions[OPTION_TRANSFORM_SKINNED] = "TRANSFORM_SKINNED";
  ms_akMaterialOptions[OPTION_TRANSFORM_INSTANCED] = "TRANSFORM_INSTANCED";
  ms_akMaterialOptions[OPTION_MORPHING] = "MORPHING";
  NiMaterial::CreateRegistry();
  NiSingleShaderMaterialLibrary::CreateInstance();
}

void NiShaderSystem::ShutDown() {
  if (!ms_bStarted) return;
  ms_bStarted = false;
  NiSingleShaderMaterialLibrary::DestroyInstance();
  NiMaterialLibrary::RemoveAllLibraries();
  NiMaterial::DestroyRegistry();
  for (NiFixedString& option : ms_akMaterialOptions) option = NiFixedString();
  for (NiFixedString& semantic : ms_akInputSemantics) semantic = NiFixedString();
}
