#pragma once
// The common semantic names of mesh data streams ("POSITION", "NORMAL",
// "TEXCOORD", ...) kept as shared strings, so that streams compare their
// semantics by handle. The table is filled when the main library starts
// and emptied when it shuts down; entries 0 and 19 hold no name.
#include <cstdint>

#include "engine/system/NiFixedString.h"

class NiCommonSemantics {
 public:
  enum Semantic : std::uint32_t {
    E__Invalid = 0,
    E_POSITION = 1,
    E_NORMAL = 2,
    E_BINORMAL = 3,
    E_TANGENT = 4,
    E_TEXCOORD = 5,
    E_BLENDWEIGHT = 6,
    E_BLENDINDICES = 7,
    E_COLOR = 8,
    E_PSIZE = 9,
    E_TESSFACTOR = 10,
    E_DEPTH = 11,
    E_FOG = 12,
    E_POSITIONT = 13,
    E_SAMPLE = 14,
    E_DATASTREAM = 15,
    E_INDEX = 16,
    E_BONEMATRICES = 17,
    E_BONE_PALETTE = 18,
    E__Unused = 19,
    E_POSITION_BP = 20,
    E_NORMAL_BP = 21,
    E_BINORMAL_BP = 22,
    E_TANGENT_BP = 23,
    E_MORPHWEIGHTS = 24,
    E_NORMALSHAREINDEX = 25,
    E_NORMALSHAREGROUP = 26,
    E_TRANSFORMS = 27,
    E_INSTANCETRANSFORMS = 28,
    E_DISPLAYLIST = 29,
    E__EnumerationCount = 30,
  };

  static const NiFixedString& GetString(std::uint32_t semantic);
  static const NiFixedString& POSITION() { return GetString(E_POSITION); }
  static const NiFixedString& NORMAL() { return GetString(E_NORMAL); }
  static const NiFixedString& TEXCOORD() { return GetString(E_TEXCOORD); }

  static void StartUp();
  static void ShutDown();

 private:
  static NiFixedString ms_akSemantics[E__EnumerationCount];
};
