#pragma once
// The standard material's vertex program descriptor: the bit fields that
// choose the generated vertex program, their per-UV-set accessors and the
// readable text the material puts into the generated program's
// description.
#include <cstdint>

#include "engine/main/shader/NiGPUProgramDescriptor.h"
#include "engine/system/NiCowString.h"

class NiStandardVertexProgramDescriptor : public NiGPUProgramDescriptor {
 public:
  // The fields in word order, each word's in ascending order of first bit.
  enum Field : std::uint32_t {
    TRANSFORM,
    OUTPUTWORLDPOS,
    OUTPUTWORLDNBT,
    OUTPUTWORLDVIEW,
    OUTPUTTANGENTVIEW,
    NORMAL,
    SPECULAR,
    FOGTYPE,
    ENVMAPTYPE,
    PROJLIGHTMAPCOUNT,
    PROJLIGHTMAPTYPES,
    PROJSHADOWMAPCOUNT,
    PROJSHADOWMAPTYPES,
    OUTPUTUVCOUNT,
    UVSET00,
    UVSET00TEXOUTPUT,
    UVSET01,
    UVSET01TEXOUTPUT,
    UVSET02,
    UVSET02TEXOUTPUT,
    UVSET03,
    UVSET03TEXOUTPUT,
    UVSET04,
    UVSET04TEXOUTPUT,
    UVSET05,
    UVSET05TEXOUTPUT,
    UVSET06,
    UVSET06TEXOUTPUT,
    UVSET07,
    UVSET07TEXOUTPUT,
    UVSET08,
    UVSET08TEXOUTPUT,
    UVSET09,
    UVSET09TEXOUTPUT,
    UVSET10,
    UVSET10TEXOUTPUT,
    UVSET11,
    UVSET11TEXOUTPUT,
    POINTLIGHTCOUNT,
    SPOTLIGHTCOUNT,
    DIRLIGHTCOUNT,
    VERTEXCOLORS,
    VERTEXLIGHTSONLY,
    AMBDIFFEMISSIVE,
    LIGHTINGMODE,
    APPLYMODE,
    FIELD_COUNT
  };
  static constexpr std::uint32_t kUVSetCount = 12;

  NiStandardVertexProgramDescriptor() : NiGPUProgramDescriptor("NiStandardVertexProgramDescriptor") {}

  std::uint32_t Get(Field field) const;
  void Set(Field field, std::uint32_t value);
  static const char* GetFieldName(Field field);

  // UV set 0 to 11: its source (3 bits) and texture-output bit; other
  // indexes are ignored (the outputs stay untouched).
  void SetUVSet(std::uint32_t index, std::uint32_t source, std::uint32_t textureOutput);
  void GetUVSet(std::uint32_t index, std::uint32_t& source, std::uint32_t& textureOutput) const;

  // Appends one "NAME = value" line per field, from TRANSFORM to
  // APPLYMODE, separated by "\n" (a first "\n" only when the text was not
  // empty).
  void ToString(NiCowString& text) const;
};
