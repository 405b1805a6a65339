// The twelve property classes: defaults, streaming in old and current
// files, copies, comparison and debug strings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "TextureTestSupport.h"
#include "engine/main/property/NiAlphaProperty.h"
#include "engine/main/property/NiDefaultProperties.h"
#include "engine/main/property/NiDitherProperty.h"
#include "engine/main/property/NiFogProperty.h"
#include "engine/main/property/NiMaterialProperty.h"
#include "engine/main/property/NiPropertySet.h"
#include "engine/main/property/NiRendererSpecificProperty.h"
#include "engine/main/property/NiShadeProperty.h"
#include "engine/main/property/NiSpecularProperty.h"
#include "engine/main/property/NiStencilProperty.h"
#include "engine/main/property/NiTexturingProperty.h"
#include "engine/main/property/NiVertexColorProperty.h"
#include "engine/main/property/NiWireframeProperty.h"
#include "engine/main/property/NiZBufferProperty.h"
#include "engine/system/NiDebugStringList.h"

namespace enginetest {
namespace {

using scenetools::Bytes;
using scenetools::RawNifWriter;

std::vector<std::string> DebugLines(const NiObject& object) {
  NiDebugStringList list;
  object.AddDebugStrings(&list);
  std::vector<std::string> lines;
  for (std::uint32_t i = 0; i < list.GetSize(); ++i) lines.emplace_back(list.GetAt(i));
  return lines;
}

bool HasLine(const NiObject& object, const std::string& line) {
  for (const std::string& l : DebugLines(object)) {
    if (l == line) return true;
  }
  return false;
}

class PropertyTest : public TextureClassesTest {};

TEST_F(PropertyTest, DefaultsAndTypeCodes) {
  NiPointer<NiAlphaProperty> alpha = new NiAlphaProperty;
  NiPointer<NiStencilProperty> stencil = new NiStencilProperty;
  NiPointer<NiZBufferProperty> zbuffer = new NiZBufferProperty;
  NiPointer<NiVertexColorProperty> colors = new NiVertexColorProperty;
  EXPECT_EQ(alpha->GetFlags(), 0x00EC);
  EXPECT_EQ(stencil->GetFlags(), 0x4180);
  EXPECT_EQ(zbuffer->GetFlags(), 0x000F);
  EXPECT_EQ(colors->GetFlags(), 0x0008);
  EXPECT_EQ(NiPointer<NiShadeProperty>(new NiShadeProperty)->GetFlags(), 0x0001);
  EXPECT_EQ(NiPointer<NiTexturingProperty>(new NiTexturingProperty)->GetFlags(), 0x0004);

  EXPECT_FALSE(stencil->GetStencilOn());
  EXPECT_EQ(stencil->GetStencilFunction(), NiStencilProperty::TEST_GREATER);
  EXPECT_EQ(stencil->GetStencilPassAction(), NiStencilProperty::ACTION_INCREMENT);
  EXPECT_EQ(stencil->GetStencilFailAction(), NiStencilProperty::ACTION_KEEP);
  EXPECT_EQ(stencil->GetDrawMode(), NiStencilProperty::DRAW_CCW_OR_BOTH);
  EXPECT_EQ(stencil->GetStencilReference(), 0u);
  EXPECT_EQ(stencil->GetStencilMask(), 0xFFFFFFFFu);

  // Every type code names its default property.
  for (std::int32_t type = 0; type < NiProperty::MAX_TYPES; ++type) {
    NiProperty* property = NiDefaultProperties::Get(type);
    ASSERT_NE(property, nullptr) << type;
    EXPECT_EQ(property->Type(), type);
  }
}

TEST_F(PropertyTest, TestFunctionEnumerationsDiffer) {
  NiPointer<NiStencilProperty> stencil = new NiStencilProperty;
  NiPointer<NiAlphaProperty> alpha = new NiAlphaProperty;
  NiPointer<NiZBufferProperty> zbuffer = new NiZBufferProperty;
  stencil->SetStencilFunction(static_cast<NiStencilProperty::TestFunc>(0));
  alpha->SetTestMode(static_cast<NiAlphaProperty::TestFunction>(0));
  EXPECT_TRUE(HasLine(*stencil, "Test Funtion = TEST_NEVER"));
  EXPECT_TRUE(HasLine(*alpha, "m_eTestMode = TEST_ALWAYS"));
  stencil->SetStencilFunction(static_cast<NiStencilProperty::TestFunc>(7));
  alpha->SetTestMode(static_cast<NiAlphaProperty::TestFunction>(7));
  zbuffer->SetTestFunction(static_cast<NiZBufferProperty::TestFunction>(7));
  EXPECT_TRUE(HasLine(*stencil, "Test Funtion = TEST_ALWAYS"));
  EXPECT_TRUE(HasLine(*alpha, "m_eTestMode = TEST_NEVER"));
  EXPECT_TRUE(HasLine(*zbuffer, "Test Function = TEST_NEVER"));
  zbuffer->SetTestFunction(static_cast<NiZBufferProperty::TestFunction>(12));
  EXPECT_TRUE(HasLine(*zbuffer, "Test Function = UNKNOWN!!!"));
  alpha->SetSrcBlendMode(static_cast<NiAlphaProperty::AlphaFunction>(13));
  EXPECT_TRUE(HasLine(*alpha, "m_eSrcBlend = UNKNOWN!!!"));
}

TEST_F(PropertyTest, EveryKindRoundTripsAndCopiesEqual) {
  NiPointer<NiAlphaProperty> alpha = new NiAlphaProperty;
  alpha->SetName("alpha");
  alpha->SetAlphaBlending(true);
  alpha->SetDestBlendMode(NiAlphaProperty::ALPHA_ONE);
  alpha->SetTestRef(99);
  alpha->SetNoSorter(true);
  NiPointer<NiStencilProperty> stencil = new NiStencilProperty;
  stencil->SetStencilOn(true);
  stencil->SetStencilReference(7);
  stencil->SetStencilMask(0xF0);
  stencil->SetDrawMode(NiStencilProperty::DRAW_BOTH);
  NiPointer<NiZBufferProperty> zbuffer = new NiZBufferProperty;
  zbuffer->SetZBufferWrite(false);
  zbuffer->SetTestFunction(NiZBufferProperty::TEST_GREATER);
  NiPointer<NiVertexColorProperty> colors = new NiVertexColorProperty;
  colors->SetSourceMode(NiVertexColorProperty::SOURCE_AMB_DIFF);
  colors->SetLightingMode(NiVertexColorProperty::LIGHTING_E);
  NiPointer<NiMaterialProperty> material = new NiMaterialProperty;
  material->SetEmittance(NiColor(0.25f, 0.5f, 0.75f));
  material->SetShineness(12.5f);
  material->SetAlpha(0.5f);
  NiPointer<NiFogProperty> fog = new NiFogProperty;
  fog->SetFog(true);
  fog->SetFogFunction(NiFogProperty::FOG_VERTEX_ALPHA);
  fog->SetDepth(3.5f);
  fog->SetFogColor(NiColor(0.1f, 0.2f, 0.3f));
  NiPointer<NiDitherProperty> dither = new NiDitherProperty;
  dither->SetFlags(0x0003);
  NiPointer<NiSpecularProperty> specular = new NiSpecularProperty;
  specular->SetSpecular(true);
  NiPointer<NiWireframeProperty> wireframe = new NiWireframeProperty;
  wireframe->SetFlags(0x0006);
  NiPointer<NiShadeProperty> shade = new NiShadeProperty;
  shade->SetSmooth(false);
  NiPointer<NiRendererSpecificProperty> specific = new NiRendererSpecificProperty;
  specific->SetName("renderer");
  NiPointer<NiTexturingProperty> texturing = new NiTexturingProperty;
  texturing->SetApplyMode(NiTexturingProperty::APPLY_DECAL);

  const NiPointer<NiProperty> all[] = {alpha,  stencil,  zbuffer,   colors, material, fog,
                                       dither, specular, wireframe, shade,  specific, texturing};
  for (const NiPointer<NiProperty>& property : all) {
    const char* name = property->GetTypeRecord()->GetName();
    NiObjectPtr loaded = RoundTrip(property);
    ASSERT_NE(loaded, nullptr) << name;
    EXPECT_EQ(loaded->GetTypeRecord(), property->GetTypeRecord()) << name;
    EXPECT_TRUE(loaded->IsEqualTo(property)) << name;
    EXPECT_TRUE(property->IsEqualTo(loaded)) << name;
    NiCloneContext context;
    context.m_eNameMode = NiCloneContext::NAME_COPY;
    NiObjectPtr copy = property->CloneWith(context);
    ASSERT_NE(copy, nullptr) << name;
    EXPECT_NE(copy.Get(), property.Get()) << name;
    EXPECT_TRUE(copy->IsEqualTo(property)) << name;
  }
  // Whole flags words travel, also bits that do not take part in
  // comparisons.
  NiObjectPtr keep = RoundTrip(wireframe);
  auto* wire = NiDynamicCast<NiWireframeProperty>(keep.Get());
  ASSERT_NE(wire, nullptr);
  EXPECT_EQ(wire->GetFlags(), 0x0006);
  EXPECT_FALSE(wire->GetWireframe());
}

TEST_F(PropertyTest, SwitchPropertiesCompareOnlyBitZero) {
  NiPointer<NiWireframeProperty> a = new NiWireframeProperty;
  NiPointer<NiWireframeProperty> b = new NiWireframeProperty;
  a->SetFlags(0x0001);
  b->SetFlags(0x00F1);
  EXPECT_TRUE(a->IsEqualTo(b));
  b->SetFlags(0x00F0);
  EXPECT_FALSE(a->IsEqualTo(b));
  a->SetFlags(0x0003);
  NiPointer<NiWireframeProperty> copy = static_cast<NiWireframeProperty*>(a->Clone());
  EXPECT_EQ(copy->GetFlags(), 0x0003);

  NiPointer<NiDitherProperty> dither = new NiDitherProperty;
  dither->SetFlags(0x0003);
  EXPECT_TRUE(HasLine(*dither, "m_bDither = true"));
  NiPointer<NiSpecularProperty> specular = new NiSpecularProperty;
  specular->SetFlags(0x0002);
  EXPECT_TRUE(HasLine(*specular, "m_bSpec = false"));
  NiPointer<NiSpecularProperty> specularCopy = static_cast<NiSpecularProperty*>(specular->Clone());
  EXPECT_EQ(specularCopy->GetFlags(), 0x0002);
  // Different classes never compare equal.
  EXPECT_FALSE(dither->IsEqualTo(specular));
}

TEST_F(PropertyTest, MaterialIndexesAndRevisions) {
  NiPointer<NiMaterialProperty> first = new NiMaterialProperty;
  NiPointer<NiMaterialProperty> second = new NiMaterialProperty;
  EXPECT_GE(first->GetIndex(), 2);
  EXPECT_EQ(second->GetIndex(), first->GetIndex() + 1);
  EXPECT_TRUE(first->IsEqualTo(second));
  EXPECT_EQ(first->GetRevisionID(), 1u);
  first->SetAlpha(0.5f);
  first->SetAlpha(0.5f);
  EXPECT_EQ(first->GetRevisionID(), 3u);
  second->SetAlpha(0.5f);
  EXPECT_TRUE(first->IsEqualTo(second));
  second->SetSpecularColor(NiColor(0.0f, 0.0f, 0.001f));
  EXPECT_FALSE(first->IsEqualTo(second));
  // A copy keeps its own index and revision.
  NiPointer<NiMaterialProperty> copy = static_cast<NiMaterialProperty*>(first->Clone());
  EXPECT_NE(copy->GetIndex(), first->GetIndex());
  EXPECT_EQ(copy->GetRevisionID(), 1u);
  EXPECT_TRUE(HasLine(*first, "m_diff = (0.500,0.500,0.500)"));
  EXPECT_TRUE(HasLine(*first, "m_fShine = 4"));
}

TEST_F(PropertyTest, FogComparisonAndDebugStrings) {
  NiPointer<NiFogProperty> fog = new NiFogProperty;
  EXPECT_FALSE(fog->GetFog());
  EXPECT_EQ(fog->GetFogFunction(), NiFogProperty::FOG_Z_LINEAR);
  EXPECT_EQ(fog->GetDepth(), 1.0f);
  EXPECT_TRUE(HasLine(*fog, "Color = (0.000,0.000,0.000)"));
  EXPECT_TRUE(HasLine(*fog, "Function = FOG_Z_LINEAR"));

  NiPointer<NiFogProperty> other = new NiFogProperty;
  other->SetDepth(1.5f);
  EXPECT_FALSE(fog->IsEqualTo(other));
  other->SetDepth(1.0f);
  EXPECT_TRUE(fog->IsEqualTo(other));
  other->SetDepth(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FALSE(other->IsEqualTo(other));
}

TEST_F(PropertyTest, PropertySetTakesTheDefaults) {
  NiFogProperty* fog = NiFogProperty::GetDefault();
  ASSERT_NE(fog, nullptr);
  const std::uint32_t before = fog->GetRefCount();
  {
    NiPropertySetPtr set = new NiPropertySet;  // a new set starts with the defaults
    for (std::int32_t type = 0; type < NiProperty::MAX_TYPES; ++type)
      EXPECT_EQ(set->GetAt(type), NiDefaultProperties::Get(type)) << type;
    EXPECT_EQ(set->GetAt(NiProperty::FOG), fog);
    EXPECT_EQ(fog->GetRefCount(), before + 1);
    NiPropertySetPtr copy = new NiPropertySet(*set);
    EXPECT_EQ(fog->GetRefCount(), before + 2);
    copy = nullptr;
    EXPECT_EQ(fog->GetRefCount(), before + 1);
  }
  EXPECT_EQ(fog->GetRefCount(), before);
}

// --- Old files -----------------------------------------------------------------------

TEST_F(PropertyTest, StencilOfOldAndNewFiles) {
  for (std::uint32_t version : {0x14010001u, 0x14010002u}) {
    RawNifWriter writer(version);
    Bytes record;
    writer.ObjectNET(record, "stencil");
    const std::size_t start = record.size();
    if (version < 0x14010002u) {
      writer.U8(record, 1);      // on
      writer.U32(record, 2);     // TEST_EQUAL
      writer.U32(record, 5);     // reference
      writer.U32(record, 0xFF);  // mask
      writer.U32(record, 1);     // fail: zero
      writer.U32(record, 2);     // depth fail: replace
      writer.U32(record, 5);     // pass: invert
      writer.U32(record, 3);     // draw both
      EXPECT_EQ(record.size() - start, 29u);
    } else {
      writer.U16(record, 0x2EA3);
      writer.U32(record, 5);
      writer.U32(record, 0xFF);
      EXPECT_EQ(record.size() - start, 10u);
    }
    writer.AddTopLevel(writer.AddObject(writer.AddClass("NiStencilProperty"), record));
    NiObjectPtr loaded = LoadRaw(writer);
    auto* stencil = NiDynamicCast<NiStencilProperty>(loaded.Get());
    ASSERT_NE(stencil, nullptr) << std::hex << version;
    EXPECT_TRUE(stencil->GetStencilOn());
    EXPECT_EQ(stencil->GetStencilFunction(), NiStencilProperty::TEST_EQUAL);
    EXPECT_EQ(stencil->GetStencilFailAction(), NiStencilProperty::ACTION_ZERO);
    EXPECT_EQ(stencil->GetStencilPassZFailAction(), NiStencilProperty::ACTION_REPLACE);
    EXPECT_EQ(stencil->GetStencilPassAction(), NiStencilProperty::ACTION_INVERT);
    EXPECT_EQ(stencil->GetDrawMode(), NiStencilProperty::DRAW_BOTH);
    EXPECT_EQ(stencil->GetStencilReference(), 5u);
    EXPECT_EQ(stencil->GetStencilMask(), 0xFFu);
  }
}

TEST_F(PropertyTest, OldVertexColourAndZBufferValuesOverwriteTheirBits) {
  RawNifWriter writer(0x14000005);
  Bytes colors;
  writer.ObjectNET(colors, "colors");
  writer.U16(colors, 0x0008);
  writer.U32(colors, 1);  // source emissive
  writer.U32(colors, 0);  // lighting emissive only
  Bytes depth;
  writer.ObjectNET(depth, "depth");
  writer.U16(depth, 0x0003);
  writer.U32(depth, 6);  // greater or equal
  const std::int32_t a = writer.AddObject(writer.AddClass("NiVertexColorProperty"), colors);
  const std::int32_t b = writer.AddObject(writer.AddClass("NiZBufferProperty"), depth);
  writer.AddTopLevel(a);
  writer.AddTopLevel(b);
  std::vector<NiObjectPtr> loaded = scenetools::SceneBuilder::Load(writer.Build());
  ASSERT_EQ(loaded.size(), 2u);
  auto* vc = NiDynamicCast<NiVertexColorProperty>(loaded[0].Get());
  auto* zb = NiDynamicCast<NiZBufferProperty>(loaded[1].Get());
  ASSERT_NE(vc, nullptr);
  ASSERT_NE(zb, nullptr);
  EXPECT_EQ(vc->GetSourceMode(), NiVertexColorProperty::SOURCE_EMISSIVE);
  EXPECT_EQ(vc->GetLightingMode(), NiVertexColorProperty::LIGHTING_E);
  EXPECT_EQ(vc->GetFlags(), 0x0010);
  EXPECT_EQ(zb->GetTestFunction(), NiZBufferProperty::TEST_GREATEREQUAL);
  EXPECT_TRUE(zb->GetZBufferTest());
}

TEST_F(PropertyTest, EnumeratedValuesOutsideTheirListsFailTheLoad) {
  struct Case {
    const char* className;
    std::uint32_t version;
    Bytes body;
  };
  auto u16 = [](std::uint16_t v) {
    return Bytes{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)};
  };
  auto join = [](std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
  };
  const Bytes u32_9 = {9, 0, 0, 0};
  const Bytes u32_0 = {0, 0, 0, 0};
  const Case cases[] = {
      {"NiAlphaProperty", 0x14060000, join({u16(0x0016), {0}})},  // source blend 11
      {"NiZBufferProperty", 0x14060000, u16(0x0020)},             // function 8
      {"NiZBufferProperty", 0x14000005, join({u16(0x0003), u32_9})},
      {"NiVertexColorProperty", 0x14060000, u16(0x0030)},                    // source mode 3
      {"NiStencilProperty", 0x14060000, join({u16(0x000E), u32_0, u32_0})},  // action 7
      {"NiFogProperty", 0x14060000, join({u16(0x0006), Bytes(16, 0)})},      // function 3
  };
  for (const Case& c : cases) {
    RawNifWriter writer(c.version);
    Bytes record;
    writer.ObjectNET(record, "p");
    record.insert(record.end(), c.body.begin(), c.body.end());
    writer.AddTopLevel(writer.AddObject(writer.AddClass(c.className), record));
    EXPECT_EQ(LoadRaw(writer), nullptr) << c.className << " " << std::hex << c.version;
  }
}

TEST_F(PropertyTest, FogFlagsFromAFile) {
  RawNifWriter writer(NiObjectStream::kCurrentVersion);
  Bytes record;
  writer.ObjectNET(record, "fog");
  // Bits 1-2 hold the function: 0x0003 is fog on with FOG_RANGE_SQ.
  writer.U16(record, 0x0003);
  writer.F32(record, 2.0f);
  writer.F32(record, 1.0f);
  writer.F32(record, 0.5f);
  writer.F32(record, 0.0f);
  writer.AddTopLevel(writer.AddObject(writer.AddClass("NiFogProperty"), record));
  NiObjectPtr loaded = LoadRaw(writer);
  auto* fog = NiDynamicCast<NiFogProperty>(loaded.Get());
  ASSERT_NE(fog, nullptr);
  EXPECT_TRUE(fog->GetFog());
  EXPECT_EQ(fog->GetFogFunction(), NiFogProperty::FOG_RANGE_SQ);
  EXPECT_EQ(fog->GetFogColor(), NiColor(1.0f, 0.5f, 0.0f));
  // Flag bits above bit 2 take no part in the comparison.
  RawNifWriter other(NiObjectStream::kCurrentVersion);
  Bytes second;
  other.ObjectNET(second, "fog");
  other.U16(second, 0x000B);
  for (float f : {2.0f, 1.0f, 0.5f, 0.0f}) other.F32(second, f);
  other.AddTopLevel(other.AddObject(other.AddClass("NiFogProperty"), second));
  NiObjectPtr withBit3 = LoadRaw(other);
  ASSERT_NE(withBit3, nullptr);
  EXPECT_TRUE(withBit3->IsEqualTo(fog));
  EXPECT_EQ(static_cast<NiFogProperty*>(withBit3.Get())->GetFlags(), 0x000B);
}

TEST_F(PropertyTest, RendererSpecificPropertyStreamsOnlyItsNamedPart) {
  RawNifWriter writer(NiObjectStream::kCurrentVersion);
  Bytes record;
  writer.ObjectNET(record, "special");
  const std::uint16_t cls = writer.AddClass("NiRendererSpecificProperty");
  writer.AddTopLevel(writer.AddObject(cls, record));
  writer.AddTopLevel(writer.AddObject(cls, record));
  std::vector<NiObjectPtr> loaded = scenetools::SceneBuilder::Load(writer.Build());
  ASSERT_EQ(loaded.size(), 2u);
  EXPECT_TRUE(loaded[0]->IsEqualTo(loaded[1]));
}

}  // namespace
}  // namespace enginetest
