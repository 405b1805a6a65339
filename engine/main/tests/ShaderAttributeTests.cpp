// Shader attribute descriptions (values, ranges, copies, names), the
// global constant entries and the standard vertex program descriptor.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/main/shader/NiShaderAttributeDesc.h"
#include "engine/main/shader/NiShaderGlobalConstant.h"
#include "engine/main/shader/NiStandardVertexProgramDescriptor.h"
#include "engine/system/NiCowString.h"

namespace enginetest {
namespace {

using Desc = NiShaderAttributeDesc;

TEST(ShaderAttributeDesc, GettersAnswerOnlyForTheirOwnTypeAndLeaveOutputsUntouched) {
  NiPointer<Desc> desc = new Desc;
  desc->SetValue_Float(2.5f);
  NiPoint3 point(7.0f, 8.0f, 9.0f);
  EXPECT_FALSE(desc->GetValue_Point3(point));
  EXPECT_EQ(point.x, 7.0f);
  EXPECT_EQ(point.z, 9.0f);
  std::uint32_t number = 42;
  EXPECT_FALSE(desc->GetValue_UnsignedInt(number));
  EXPECT_EQ(number, 42u);
  float value = 0.0f;
  ASSERT_TRUE(desc->GetValue_Float(value));
  EXPECT_EQ(value, 2.5f);
}

TEST(ShaderAttributeDesc, EveryValueTypeReadsBackWhatWasStored) {
  NiPointer<Desc> desc = new Desc;

  desc->SetValue_Bool(true);
  bool flag = false;
  ASSERT_TRUE(desc->GetValue_Bool(flag));
  EXPECT_TRUE(flag);
  EXPECT_EQ(desc->GetType(), Desc::ATTRIB_TYPE_BOOL);

  desc->SetValue_Point2(NiPoint2(1.0f, 2.0f));
  NiPoint2 p2;
  ASSERT_TRUE(desc->GetValue_Point2(p2));
  EXPECT_EQ(p2.y, 2.0f);

  const float p4[4] = {1, 2, 3, 4};
  desc->SetValue_Point4(p4);
  float out4[4] = {};
  ASSERT_TRUE(desc->GetValue_Point4(out4));
  EXPECT_EQ(std::memcmp(p4, out4, sizeof(p4)), 0);

  NiMatrix3 m;
  m.SetEntry(0, 2, 5.0f);
  m.SetEntry(2, 1, -3.0f);
  desc->SetValue_Matrix3(m);
  NiMatrix3 outM;
  ASSERT_TRUE(desc->GetValue_Matrix3(outM));
  EXPECT_EQ(outM.GetEntry(0, 2), 5.0f);
  EXPECT_EQ(outM.GetEntry(2, 1), -3.0f);
  EXPECT_EQ(outM.GetEntry(1, 1), 1.0f);

  float m4[16];
  for (int i = 0; i < 16; ++i) m4[i] = static_cast<float>(i);
  desc->SetValue_Matrix4(m4);
  float outM4[16] = {};
  ASSERT_TRUE(desc->GetValue_Matrix4(outM4));
  EXPECT_EQ(outM4[15], 15.0f);

  desc->SetValue_Texture(3, "Textures\\Diffuse.dds");
  std::uint32_t slot = 0;
  const char* name = nullptr;
  ASSERT_TRUE(desc->GetValue_Texture(slot, name));
  EXPECT_EQ(slot, 3u);
  EXPECT_STREQ(name, "Textures\\Diffuse.dds");

  desc->SetValue_String("hello");
  const char* text = nullptr;
  ASSERT_TRUE(desc->GetValue_String(text));
  EXPECT_STREQ(text, "hello");
  EXPECT_EQ(desc->GetValueLength(), 6u);
}

TEST(ShaderAttributeDesc, ColourFromThreeComponentsHasFullAlpha) {
  NiPointer<Desc> desc = new Desc;
  desc->SetValue_Color(0.25f, 0.5f, 0.75f);
  NiColorA colour;
  ASSERT_TRUE(desc->GetValue_ColorA(colour));
  EXPECT_EQ(colour.r, 0.25f);
  EXPECT_EQ(colour.b, 0.75f);
  EXPECT_EQ(colour.a, 1.0f);
  ASSERT_TRUE(desc->SetRange_Color(0, 0, 0, 1, 1, 1));
  NiColorA low, high;
  ASSERT_TRUE(desc->GetRange_ColorA(low, high));
  EXPECT_EQ(low.a, 1.0f);
  EXPECT_EQ(high.a, 1.0f);
}

TEST(ShaderAttributeDesc, ShorterStringsReuseTheBufferAndLongerOnesReplaceIt) {
  NiPointer<Desc> desc = new Desc;
  desc->SetValue_String("a longer text");
  EXPECT_EQ(desc->GetValueLength(), 14u);
  desc->SetValue_String("short");
  EXPECT_EQ(desc->GetValueLength(), 14u);  // the buffer stays
  const char* text = nullptr;
  ASSERT_TRUE(desc->GetValue_String(text));
  EXPECT_STREQ(text, "short");
  desc->SetValue_String("an even longer text than before");
  ASSERT_TRUE(desc->GetValue_String(text));
  EXPECT_STREQ(text, "an even longer text than before");
  desc->SetValue_String("");
  ASSERT_TRUE(desc->GetValue_String(text));
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(desc->GetValueLength(), 0u);
}

TEST(ShaderAttributeDesc, ArraysCopyTheirDataAndRangesAndGoWhenTheTypeChanges) {
  NiPointer<Desc> desc = new Desc;
  const float data[3] = {1.0f, 2.0f, 3.0f};
  desc->SetValue_Array(data, Desc::ATTRIB_TYPE_FLOAT, sizeof(float), 3);
  std::uint32_t type = 0, size = 0, count = 0;
  ASSERT_TRUE(desc->GetValue_Array(type, size, count));
  EXPECT_EQ(type, static_cast<std::uint32_t>(Desc::ATTRIB_TYPE_FLOAT));
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(count, 3u);

  float small[2] = {};
  EXPECT_FALSE(desc->GetArrayData(small, sizeof(small)));
  float out[3] = {};
  ASSERT_TRUE(desc->GetArrayData(out, sizeof(out)));
  EXPECT_EQ(out[2], 3.0f);

  const float low[3] = {0, 0, 0};
  const float high[3] = {9, 9, 9};
  EXPECT_FALSE(desc->SetRange_Array(low, high, sizeof(float), 2));  // count differs
  ASSERT_TRUE(desc->SetRange_Array(low, high, sizeof(float), 3));
  ASSERT_NE(desc->GetArrayRangeHigh(), nullptr);
  EXPECT_EQ(static_cast<const float*>(desc->GetArrayRangeHigh())[1], 9.0f);
  ASSERT_TRUE(desc->SetRange_Array(low, nullptr, sizeof(float), 3));  // one end missing
  EXPECT_EQ(desc->GetArrayRangeLow(), nullptr);
  ASSERT_TRUE(desc->SetRange_Array(low, high, sizeof(float), 3));

  // A float replaces the array: data and ranges are freed (ASan reports a
  // leak otherwise) and the value length is cleared.
  desc->SetValue_Float(1.0f);
  EXPECT_EQ(desc->GetArrayRangeLow(), nullptr);
  EXPECT_EQ(desc->GetValueLength(), 0u);
  EXPECT_FALSE(desc->GetValue_Array(type, size, count));
}

TEST(ShaderAttributeDesc, RangesAreAcceptedOnlyForTheirTypes) {
  NiPointer<Desc> desc = new Desc;
  desc->SetValue_UnsignedInt(5);
  EXPECT_TRUE(desc->SetRange_UnsignedInt(1, 10));
  EXPECT_FALSE(desc->SetRange_Float(0.0f, 1.0f));
  std::uint32_t low = 0, high = 0;
  ASSERT_TRUE(desc->GetRange_UnsignedInt(low, high));
  EXPECT_EQ(low, 1u);
  EXPECT_EQ(high, 10u);
  desc->SetValue_String("text");
  EXPECT_TRUE(desc->SetRange_UnsignedInt(2, 3));  // strings take a length range
  desc->SetValue_Point3(NiPoint3(1, 2, 3));
  EXPECT_TRUE(desc->SetRange_Point3(NiPoint3(0, 0, 0), NiPoint3(5, 5, 5)));
  EXPECT_FALSE(desc->SetRange_ColorA(NiColorA(), NiColorA()));
}

TEST(ShaderAttributeDesc, NamesWithWhiteSpaceAreStoredWithUnderscores) {
  NiPointer<Desc> desc = new Desc;
  desc->SetName("Diffuse Map");
  EXPECT_STREQ(desc->GetName(), "Diffuse_Map");
  desc->SetName("Tab\there");
  EXPECT_STREQ(desc->GetName(), "Tab_here");
  desc->SetName("Plain");
  EXPECT_STREQ(desc->GetName(), "Plain");
  desc->SetName("");
  EXPECT_EQ(desc->GetName(), nullptr);
}

TEST(ShaderAttributeDesc, CopyTakesNameTypeFlagsValueAndRange) {
  NiPointer<Desc> source = new Desc;
  source->SetName("Fade");
  source->SetDescription("How far it fades");
  source->SetValue_Float(0.5f);
  source->SetRange_Float(0.0f, 2.0f);
  source->SetFlagBit1(true);
  NiPointer<Desc> copy = new Desc;
  copy->SetValue_Array(nullptr, 0, 4, 0);
  copy->CopyFrom(*source);
  EXPECT_STREQ(copy->GetName(), "Fade");
  EXPECT_STREQ(copy->GetDescription(), "How far it fades");
  EXPECT_EQ(copy->GetFlags(), 2u);
  float value = 0, low = 1, high = 0;
  ASSERT_TRUE(copy->GetValue_Float(value));
  ASSERT_TRUE(copy->GetRange_Float(low, high));
  EXPECT_EQ(value, 0.5f);
  EXPECT_EQ(low, 0.0f);
  EXPECT_EQ(high, 2.0f);

  NiPointer<Desc> arraySource = new Desc;
  const std::uint32_t data[2] = {7, 8};
  arraySource->SetValue_Array(data, Desc::ATTRIB_TYPE_UNSIGNEDINT, 4, 2);
  arraySource->SetRange_Array(data, data, 4, 2);
  copy->CopyFrom(*arraySource);
  std::uint32_t out[2] = {};
  ASSERT_TRUE(copy->GetArrayData(out, sizeof(out)));
  EXPECT_EQ(out[1], 8u);
  ASSERT_NE(copy->GetArrayRangeLow(), nullptr);
  EXPECT_NE(copy->GetArrayRangeLow(), arraySource->GetArrayRangeLow());
}

TEST(ShaderAttributeDesc, ObjectTypeNamesAndValueSizes) {
  struct NameCase {
    std::uint32_t type;
    const char* name;
  };
  const NameCase names[] = {{1, "GeneralLight"},       {2, "PointLight"},     {3, "DirectionalLight"},
                            {4, "SpotLight"},          {8, "EnvironmentMap"}, {9, "ProjectedShadowMap"},
                            {10, "ProjectedLightMap"}, {11, "FogMap"}};
  for (const NameCase& c : names) EXPECT_STREQ(Desc::GetObjectTypeName(c.type), c.name) << c.type;
  for (std::uint32_t none : {0u, 5u, 6u, 7u, 12u, 1000u}) {
    EXPECT_EQ(Desc::GetObjectTypeName(none), nullptr) << none;
  }
  const std::uint32_t sizes[][2] = {{0, 0},  {1, 1},  {2, 0},  {3, 4},   {4, 4},  {5, 8}, {6, 12},
                                    {7, 16}, {8, 36}, {9, 64}, {10, 16}, {11, 0}, {14, 0}};
  for (const auto& s : sizes) EXPECT_EQ(Desc::GetValueSize(s[0]), s[1]) << s[0];
}

TEST(ShaderGlobalConstant, TheDataBlockOnlyGrows) {
  NiPointer<NiShaderGlobalConstant> entry = new NiShaderGlobalConstant(NiFixedString("g_Fog"), 4);
  std::vector<unsigned char> big(64, 0xAB);
  ASSERT_TRUE(entry->SetData(64, big.data()));
  EXPECT_EQ(entry->GetDataSize(), 64u);
  const unsigned char small[16] = {1, 2, 3};
  ASSERT_TRUE(entry->SetData(16, small));
  EXPECT_EQ(entry->GetDataSize(), 64u);
  const auto* data = static_cast<const unsigned char*>(entry->GetData());
  EXPECT_EQ(data[2], 3);
  EXPECT_EQ(data[20], 0xAB);  // past the new data the old bytes stay
  ASSERT_TRUE(entry->SetData(128, nullptr));
  EXPECT_EQ(entry->GetDataSize(), 128u);
  ASSERT_NE(entry->GetData(), nullptr);
}

// --- The standard vertex program descriptor -------------------------------

std::vector<std::string> SplitLines(const char* text) {
  std::vector<std::string> lines;
  std::string current;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '\n') {
      lines.push_back(current);
      current.clear();
    } else {
      current += *c;
    }
  }
  lines.push_back(current);
  return lines;
}

TEST(ShaderVertexDescriptor, ZeroWordsPrintFortySixZeroLines) {
  NiStandardVertexProgramDescriptor descriptor;
  EXPECT_STREQ(descriptor.GetIdentifier(), "NiStandardVertexProgramDescriptor");
  NiCowString text;
  descriptor.ToString(text);
  ASSERT_NE(text.GetText(), nullptr);
  EXPECT_NE(text.GetText()[0], '\n');
  const std::vector<std::string> lines = SplitLines(text);
  ASSERT_EQ(lines.size(), 46u);
  EXPECT_EQ(lines.front(), "TRANSFORM = 0");
  EXPECT_EQ(lines[14], "UVSET00 = 0");
  EXPECT_EQ(lines[15], "UVSET00TEXOUTPUT = 0");
  EXPECT_EQ(lines.back(), "APPLYMODE = 0");
  for (const std::string& line : lines) EXPECT_EQ(line.substr(line.size() - 4), " = 0") << line;
}

TEST(ShaderVertexDescriptor, TextAppendsAfterExistingTextWithANewline) {
  NiStandardVertexProgramDescriptor descriptor;
  descriptor.Set(NiStandardVertexProgramDescriptor::DIRLIGHTCOUNT, 3);
  NiCowString text("Header");
  descriptor.ToString(text);
  const std::vector<std::string> lines = SplitLines(text);
  ASSERT_EQ(lines.size(), 47u);
  EXPECT_EQ(lines[0], "Header");
  EXPECT_EQ(lines[1], "TRANSFORM = 0");
  EXPECT_EQ(lines[1 + NiStandardVertexProgramDescriptor::DIRLIGHTCOUNT], "DIRLIGHTCOUNT = 3");
}

TEST(ShaderVertexDescriptor, FieldsLandOnTheirBits) {
  using D = NiStandardVertexProgramDescriptor;
  struct FieldCase {
    D::Field field;
    std::uint32_t value;
    std::uint32_t word;
    std::uint32_t bits;
  };
  const FieldCase cases[] = {
      {D::TRANSFORM, 3, 0, 0x3u},
      {D::NORMAL, 2, 0, 2u << 6},
      {D::ENVMAPTYPE, 7, 0, 7u << 11},
      {D::OUTPUTUVCOUNT, 15, 0, 15u << 24},
      {D::UVSET00TEXOUTPUT, 1, 0, 1u << 31},
      {D::UVSET01, 5, 1, 5u},
      {D::UVSET09TEXOUTPUT, 1, 2, 1u << 3},
      {D::POINTLIGHTCOUNT, 9, 2, 9u << 12},
      {D::LIGHTINGMODE, 2, 2, 2u << 28},
      {D::APPLYMODE, 1, 2, 1u << 30},
  };
  for (const FieldCase& c : cases) {
    D descriptor;
    descriptor.Set(c.field, c.value);
    for (std::uint32_t w = 0; w < 4; ++w) {
      EXPECT_EQ(descriptor.GetWord(w), w == c.word ? c.bits : 0u) << D::GetFieldName(c.field);
    }
    EXPECT_EQ(descriptor.Get(c.field), c.value);
  }
  D descriptor;
  descriptor.Set(D::TRANSFORM, 7);  // wider than the field: cut to its bits
  EXPECT_EQ(descriptor.GetWord(0), 3u);
}

TEST(ShaderVertexDescriptor, UVSetsWriteTheirPairAndIgnoreOtherIndexes) {
  NiStandardVertexProgramDescriptor descriptor;
  descriptor.SetUVSet(8, 5, 1);
  EXPECT_EQ(descriptor.GetWord(1), (5u << 28) | (1u << 31));
  descriptor.SetUVSet(12, 7, 1);
  EXPECT_EQ(descriptor.GetWord(0), 0u);
  EXPECT_EQ(descriptor.GetWord(1), (5u << 28) | (1u << 31));
  EXPECT_EQ(descriptor.GetWord(2), 0u);
  descriptor.SetUVSet(11, 6, 1);
  EXPECT_EQ(descriptor.GetWord(2), (6u << 8) | (1u << 11));
  std::uint32_t source = 99, output = 99;
  descriptor.GetUVSet(8, source, output);
  EXPECT_EQ(source, 5u);
  EXPECT_EQ(output, 1u);
  source = 99;
  descriptor.GetUVSet(12, source, output);
  EXPECT_EQ(source, 99u);
}

TEST(ShaderVertexDescriptor, KeyTextHoldsTheFourWords) {
  NiStandardVertexProgramDescriptor descriptor;
  for (std::uint32_t w = 0; w < 4; ++w) descriptor.SetWord(w, w + 1);
  char key[48];
  ASSERT_TRUE(descriptor.GenerateKey(key, sizeof(key)));
  EXPECT_STREQ(key, "00000001-00000002-00000003-00000004");
  EXPECT_EQ(std::strlen(key), 35u);
  char cut[10];
  ASSERT_TRUE(descriptor.GenerateKey(cut, sizeof(cut)));
  EXPECT_STREQ(cut, "00000001-");  // cut to fit, terminated
}

}  // namespace
}  // namespace enginetest
