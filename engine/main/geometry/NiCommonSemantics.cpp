#include "engine/main/geometry/NiCommonSemantics.h"

NiFixedString NiCommonSemantics::ms_akSemantics[E__EnumerationCount];

namespace {
const char* const kNames[NiCommonSemantics::E__EnumerationCount] = {
    nullptr,
    "POSITION",
    "NORMAL",
    "BINORMAL",
    "TANGENT",
    "TEXCOORD",
    "BLENDWEIGHT",
    "BLENDINDICES",
    "COLOR",
    "PSIZE",
    "TESSFACTOR",
    "DEPTH",
    "FOG",
    "POSITIONT",
    "SAMPLE",
    "DATASTREAM",
    "INDEX",
    "BONEMATRICES",
    "BONE_PALETTE",
    nullptr,
    "POSITION_BP",
    "NORMAL_BP",
    "BINORMAL_BP",
    "TANGENT_BP",
    "MORPHWEIGHTS",
    "NORMALSHAREINDEX",
    "NORMALSHAREGROUP",
    "TRANSFORMS",
    "INSTANCETRANSFORMS",
    "DISPLAYLIST",
};
const NiFixedString kNull;
}  // namespace

const NiFixedString& NiCommonSemantics::GetString(std::uint32_t semantic) {
  return semantic < E__EnumerationCount ? ms_akSemantics[semantic] : kNull;
}

void NiCommonSemantics::StartUp() {
  for (std::uint32_t i = 0; i < E__EnumerationCount; ++i) ms_akSemantics[i] = kNames[i];
}

void NiCommonSemantics::ShutDown() {
  for (NiFixedString& name : ms_akSemantics) name = NiFixedString();
}
