#include "n3d/libraries/NMaterialSDM.h"

#include "engine/main/shader/NiShaderSystem.h"

NiImplementSDM(NMaterial, "NiMesh NiMain NiFloodgate")

    NiFixedString NMaterialNames::ms_kCullingAlpha;
NiFixedString NMaterialNames::ms_kOutglowMultiplier;
NiFixedString NMaterialNames::ms_kOutglowColorIndex;
NiFixedString NMaterialNames::ms_kColorMain;
NiFixedString NMaterialNames::ms_kColorSub1;
NiFixedString NMaterialNames::ms_kColorSub2;
NiFixedString NMaterialNames::ms_kColorSub3;
NiFixedString NMaterialNames::ms_kDebuffColor;
NiFixedString NMaterialNames::ms_kFinalColorBright;
NiFixedString NMaterialNames::ms_kCharacterBrighten;
NiFixedString NMaterialNames::ms_kCharacterAlpha;
NiFixedString NMaterialNames::ms_kHairMaterial;

void NMaterialSDM::SetUp() {
  NiShaderSystem::StartUp();
  NMaterialNames::ms_kCullingAlpha = "g_CullingAlpha";
  NMaterialNames::ms_kOutglowMultiplier = "OutglowMultiplier";
  NMaterialNames::ms_kOutglowColorIndex = "OutglowColorIndex";
  NMaterialNames::ms_kColorMain = "ColorMain";
  NMaterialNames::ms_kColorSub1 = "ColorSub1";
  NMaterialNames::ms_kColorSub2 = "ColorSub2";
  NMaterialNames::ms_kColorSub3 = "ColorSub3";
  NMaterialNames::ms_kDebuffColor = "DebuffColor";
  NMaterialNames::ms_kFinalColorBright = "FinalColorBright";
  NMaterialNames::ms_kCharacterBrighten = "g_CharacterBrighten";
  NMaterialNames::ms_kCharacterAlpha = "g_CharacterAlpha";
  NMaterialNames::ms_kHairMaterial = "g_HairMaterial";
}

void NMaterialSDM::TearDown() {
  NMaterialNames::ms_kCullingAlpha = nullptr;
  NMaterialNames::ms_kOutglowMultiplier = nullptr;
  NMaterialNames::ms_kOutglowColorIndex = nullptr;
  NMaterialNames::ms_kColorMain = nullptr;
  NMaterialNames::ms_kColorSub1 = nullptr;
  NMaterialNames::ms_kColorSub2 = nullptr;
  NMaterialNames::ms_kColorSub3 = nullptr;
  NMaterialNames::ms_kDebuffColor = nullptr;
  NMaterialNames::ms_kFinalColorBright = nullptr;
  NMaterialNames::ms_kCharacterBrighten = nullptr;
  NMaterialNames::ms_kCharacterAlpha = nullptr;
  NMaterialNames::ms_kHairMaterial = nullptr;
  NiShaderSystem::ShutDown();
}
