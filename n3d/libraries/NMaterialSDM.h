#pragma once
// The 3D layer's material library. While it is initialised it holds the
// names of the shader constants the 3D layer's materials set.
#include "engine/floodgate/NiFloodgateSDM.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiSDMMacros.h"
#include "engine/mesh/NiMeshSDM.h"
#include "engine/system/NiFixedString.h"

NiDeclareSDM(NMaterial);
static NMaterialSDM NMaterialSDMObject;

// Null before the library initialises and after it shuts down.
struct NMaterialNames {
  static NiFixedString ms_kCullingAlpha;       // "g_CullingAlpha"
  static NiFixedString ms_kOutglowMultiplier;  // "OutglowMultiplier"
  static NiFixedString ms_kOutglowColorIndex;  // "OutglowColorIndex"
  static NiFixedString ms_kColorMain;          // "ColorMain"
  static NiFixedString ms_kColorSub1;          // "ColorSub1"
  static NiFixedString ms_kColorSub2;          // "ColorSub2"
  static NiFixedString ms_kColorSub3;          // "ColorSub3"
  static NiFixedString ms_kDebuffColor;        // "DebuffColor"
  static NiFixedString ms_kFinalColorBright;   // "FinalColorBright"
  static NiFixedString ms_kCharacterBrighten;  // "g_CharacterBrighten"
  static NiFixedString ms_kCharacterAlpha;     // "g_CharacterAlpha"
  static NiFixedString ms_kHairMaterial;       // "g_HairMaterial"
};
