#include "engine/main/shader/NiStandardVertexProgramDescriptor.h"

#include <cstdio>

namespace {

struct FieldLayout {
  const char* name;
  std::uint8_t word;
  std::uint8_t first;
  std::uint8_t width;
};

using Descriptor = NiStandardVertexProgramDescriptor;

constexpr FieldLayout kFields[Descriptor::FIELD_COUNT] = {
    {"TRANSFORM", 0, 0, 2},
    {"OUTPUTWORLDPOS", 0, 2, 1},
    {"OUTPUTWORLDNBT", 0, 3, 1},
    {"OUTPUTWORLDVIEW", 0, 4, 1},
    {"OUTPUTTANGENTVIEW", 0, 5, 1},
    {"NORMAL", 0, 6, 2},
    {"SPECULAR", 0, 8, 1},
    {"FOGTYPE", 0, 9, 2},
    {"ENVMAPTYPE", 0, 11, 3},
    {"PROJLIGHTMAPCOUNT", 0, 14, 2},
    {"PROJLIGHTMAPTYPES", 0, 16, 3},
    {"PROJSHADOWMAPCOUNT", 0, 19, 2},
    {"PROJSHADOWMAPTYPES", 0, 21, 3},
    {"OUTPUTUVCOUNT", 0, 24, 4},
    {"UVSET00", 0, 28, 3},
    {"UVSET00TEXOUTPUT", 0, 31, 1},
    {"UVSET01", 1, 0, 3},
    {"UVSET01TEXOUTPUT", 1, 3, 1},
    {"UVSET02", 1, 4, 3},
    {"UVSET02TEXOUTPUT", 1, 7, 1},
    {"UVSET03", 1, 8, 3},
    {"UVSET03TEXOUTPUT", 1, 11, 1},
    {"UVSET04", 1, 12, 3},
    {"UVSET04TEXOUTPUT", 1, 15, 1},
    {"UVSET05", 1, 16, 3},
    {"UVSET05TEXOUTPUT", 1, 19, 1},
    {"UVSET06", 1, 20, 3},
    {"UVSET06TEXOUTPUT", 1, 23, 1},
    {"UVSET07", 1, 24, 3},
    {"UVSET07TEXOUTPUT", 1, 27, 1},
    {"UVSET08", 1, 28, 3},
    {"UVSET08TEXOUTPUT", 1, 31, 1},
    {"UVSET09", 2, 0, 3},
    {"UVSET09TEXOUTPUT", 2, 3, 1},
    {"UVSET10", 2, 4, 3},
    {"UVSET10TEXOUTPUT", 2, 7, 1},
    {"UVSET11", 2, 8, 3},
    {"UVSET11TEXOUTPUT", 2, 11, 1},
    {"POINTLIGHTCOUNT", 2, 12, 4},
    {"SPOTLIGHTCOUNT", 2, 16, 4},
    {"DIRLIGHTCOUNT", 2, 20, 4},
    {"VERTEXCOLORS", 2, 24, 1},
    {"VERTEXLIGHTSONLY", 2, 25, 1},
    {"AMBDIFFEMISSIVE", 2, 26, 2},
    {"LIGHTINGMODE", 2, 28, 2},
    {"APPLYMODE", 2, 30, 1},
};

}  // namespace

std::uint32_t NiStandardVertexProgramDescriptor::Get(Field field) const {
  if (field >= FIELD_COUNT) return 0;
  const FieldLayout& layout = kFields[field];
  return GetBits(layout.word, layout.first, layout.width);
}

void NiStandardVertexProgramDescriptor::Set(Field field, std::uint32_t value) {
  if (field >= FIELD_COUNT) return;
  const FieldLayout& layout = kFields[field];
  SetBits(layout.word, layout.first, layout.width, value);
}

const char* NiStandardVertexProgramDescriptor::GetFieldName(Field field) {
  return field < FIELD_COUNT ? kFields[field].name : nullptr;
}

void NiStandardVertexProgramDescriptor::SetUVSet(std::uint32_t index, std::uint32_t source,
                                                 std::uint32_t textureOutput) {
  if (index >= kUVSetCount) return;
  const auto field = static_cast<Field>(UVSET00 + 2 * index);
  Set(field, source);
  Set(static_cast<Field>(field + 1), textureOutput);
}

void NiStandardVertexProgramDescriptor::GetUVSet(std::uint32_t index, std::uint32_t& source,
                                                 std::uint32_t& textureOutput) const {
  if (index >= kUVSetCount) return;
  const auto field = static_cast<Field>(UVSET00 + 2 * index);
  source = Get(field);
  textureOutput = Get(static_cast<Field>(field + 1));
}

void NiStandardVertexProgramDescriptor::ToString(NiCowString& text) const {
  text.Reserve(256);
  char line[64];
  for (std::uint32_t i = 0; i < FIELD_COUNT; ++i) {
    if (!text.IsEmpty()) text.AppendChar('\n');
    std::snprintf(line, sizeof(line), "%s = %d", kFields[i].name,
                  static_cast<int>(Get(static_cast<Field>(i))));
    text.Append(line);
  }
}
