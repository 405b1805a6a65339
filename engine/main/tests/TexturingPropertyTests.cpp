#include "engine/main/property/NiTexturingProperty.h"

#include <gtest/gtest.h>

#include <string>

#include "TextureTestSupport.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/system/NiDebugStringList.h"

namespace enginetest {
namespace {

using scenetools::Bytes;
using scenetools::RawNifWriter;
using TP = NiTexturingProperty;

class TexturingPropertyTest : public TextureClassesTest {
 protected:
  // A map record of the current layout: link, flags, anisotropy, no
  // transform.
  static void MapRecord(RawNifWriter& w, Bytes& out, std::int32_t link, std::uint16_t flags) {
    w.I32(out, link);
    if (w.GetVersion() >= 0x14010002) {
      w.U16(out, flags);
    } else {
      w.U32(out, (flags >> 12) & 3);
      w.U32(out, (flags >> 8) & 15);
      w.U32(out, flags & 0xFF);
    }
    if (w.GetVersion() >= 0x14050004) w.U16(out, 4);
    w.U8(out, 0);
  }
  // A pixel-data-free source texture record naming a file.
  static std::int32_t AddTexture(RawNifWriter& w, const char* name) {
    Bytes t;
    w.ObjectNET(t, name);
    w.U8(t, 1);
    w.Name(t, name);
    w.I32(t, -1);
    w.U32(t, 6);
    w.U32(t, 2);
    w.U32(t, 3);
    w.U8(t, 1);
    w.U8(t, 0);
    if (w.GetVersion() >= 0x14020004) w.U8(t, 0);
    return w.AddObject(w.AddClass("NiSourceTexture"), t);
  }
};

TEST_F(TexturingPropertyTest, DefaultSavesNineEmptySlots) {
  NiSourceTexture::SetPreload(false);
  NiTexturingPropertyPtr property = new TP;
  EXPECT_EQ(property->GetMapArraySize(), 9u);
  EXPECT_FALSE(property->HasShaderMapArray());
  EXPECT_EQ(property->GetApplyMode(), TP::APPLY_MODULATE);
  const Bytes file = scenetools::SceneBuilder::Save({property});
  // After the header the record ends with: flags, count 9, nine zero bytes,
  // shader count 0, then the top-level list.
  const Bytes tail = {0x04, 0x00, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_GT(file.size(), tail.size());
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), file.end() - tail.size()));
  NiObjectPtr loaded = RoundTrip(property);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->IsEqualTo(property));
}

TEST_F(TexturingPropertyTest, DecalsCountAndMultiTexture) {
  NiTexturingPropertyPtr property = new TP;
  EXPECT_FALSE(property->IsMultiTexture());
  property->SetDecalMap(0, new TP::Map);
  EXPECT_EQ(property->GetDecalMapCount(), 1u);
  EXPECT_TRUE(property->IsMultiTexture());
  property->SetDecalMap(0, nullptr);
  EXPECT_EQ(property->GetDecalMapCount(), 0u);
  EXPECT_FALSE(property->IsMultiTexture());
  // Decals beyond the array grow it.
  property->SetDecalMap(3, new TP::Map);
  EXPECT_EQ(property->GetMapArraySize(), 12u);
  // A named slot: the old map comes back to the caller.
  TP::Map* glow = new TP::Map;
  EXPECT_EQ(property->SetMap(TP::GLOW_INDEX, glow), nullptr);
  EXPECT_EQ(property->SetMap(TP::GLOW_INDEX, nullptr), glow);
  delete glow;
  EXPECT_TRUE(property->IsMultiTexture());  // the decal is still there
  // Slot-0 conveniences make a default map.
  property->SetBaseClampMode(TP::CLAMP_S_CLAMP_T);
  ASSERT_NE(property->GetMap(TP::BASE_INDEX), nullptr);
  EXPECT_EQ(property->GetMap(TP::BASE_INDEX)->GetFlags(), 0x0100);
  EXPECT_EQ(property->GetBaseTextureTransform(), nullptr);
}

TEST_F(TexturingPropertyTest, MapNames) {
  std::uint32_t index = 99;
  ASSERT_TRUE(TP::GetMapIndex("bump", index));
  EXPECT_EQ(index, 5u);
  ASSERT_TRUE(TP::GetMapIndex("Shader", index));
  EXPECT_EQ(index, 9u);
  ASSERT_TRUE(TP::GetMapIndex(TP::GetMapName(TP::DECAL_BASE), index));
  EXPECT_EQ(index, 8u);
  EXPECT_FALSE(TP::GetMapIndex("Specular", index));
  EXPECT_STREQ(TP::GetMapName(TP::PARALLAX_INDEX), "Parallax");
}

TEST_F(TexturingPropertyTest, FullPropertyRoundTripsAndCopies) {
  NiSourceTexture::SetPreload(false);
  NiSourceTexturePtr texture = NiSourceTexture::Create("tex\\a.dds");
  NiTexturingPropertyPtr property = new TP;
  property->SetBaseTexture(texture);
  property->SetBaseFilterMode(TP::FILTER_TRILERP);
  property->SetBaseTextureTransform(new NiMapTransform(NiPoint2(0.5f, 0.25f), 1.0f, NiPoint2(2.0f, 2.0f),
                                                       NiPoint2(0.5f, 0.5f), NiMapTransform::MAYA_TRANSFORM));
  auto* bump = new TP::BumpMap;
  bump->SetTexture(texture);
  bump->m_fLumaScale = 3.0f;
  property->SetMap(TP::BUMP_INDEX, bump);
  auto* parallax = new TP::ParallaxMap;
  parallax->m_fParallaxOffset = 0.125f;
  property->SetMap(TP::PARALLAX_INDEX, parallax);
  property->SetDecalMap(1, new TP::Map(texture, 2));
  property->SetShaderMap(2, new TP::ShaderMap(77));

  NiObjectPtr loaded = RoundTrip(property);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->IsEqualTo(property));
  auto* again = static_cast<TP*>(loaded.Get());
  EXPECT_EQ(again->GetDecalMapCount(), 1u);
  ASSERT_EQ(again->GetShaderMapCount(), 3u);
  EXPECT_EQ(again->GetShaderMap(2)->m_uiID, 77u);
  // The three maps share one loaded texture.
  EXPECT_EQ(again->GetBaseTexture(), again->GetMap(TP::BUMP_INDEX)->GetTexture());

  NiObjectPtr copy = property->Clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsEqualTo(property));
  auto* copied = static_cast<TP*>(copy.Get());
  EXPECT_NE(copied->GetMap(TP::BASE_INDEX), property->GetMap(TP::BASE_INDEX));
  EXPECT_EQ(copied->GetBaseTexture(), texture.Get());
  EXPECT_NE(copied->GetBaseTextureTransform(), property->GetBaseTextureTransform());
  bump->m_fBumpMat11 = 0.25f;
  EXPECT_FALSE(copy->IsEqualTo(property));

  NiDebugStringList lines;
  property->AddDebugStrings(&lines);
  bool sawDecal = false;
  for (std::uint32_t i = 0; i < lines.GetSize(); ++i) {
    if (std::string(lines.GetAt(i)) == "MultiTexture Decal Map 1 = 9") sawDecal = true;
  }
  EXPECT_TRUE(sawDecal);
}

TEST_F(TexturingPropertyTest, OldApplyModeFour) {
  RawNifWriter w(0x14010001);
  Bytes record;
  w.ObjectNET(record, "t");
  w.U32(record, 4);
  w.U32(record, 0);
  w.U32(record, 0);
  w.AddTopLevel(w.AddObject(w.AddClass("NiTexturingProperty"), record));
  NiObjectPtr loaded = LoadRaw(w);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(static_cast<TP*>(loaded.Get())->GetApplyMode(), TP::APPLY_MODULATE);
  EXPECT_EQ(static_cast<TP*>(loaded.Get())->GetMapArraySize(), 0u);
}

TEST_F(TexturingPropertyTest, OldFilesMoveSlotsSixAndSevenToTheDecals) {
  NiSourceTexture::SetPreload(false);
  struct Case {
    std::vector<std::uint32_t> slots;           // slots holding a map in the file
    std::vector<std::uint32_t> expectedDecals;  // file slots in decal order
  };
  const Case cases[] = {
      {{0, 6}, {6}},
      {{0, 6, 7}, {6, 7}},
      {{6, 8}, {6, 8}},
      // Slot 7 alone moves to the first decal slot; no map is lost.
      {{7, 8, 9}, {7, 8, 9}},
  };
  for (const Case& c : cases) {
    RawNifWriter w(0x14020004);
    std::vector<std::int32_t> textures(10, -1);
    for (std::uint32_t slot : c.slots) {
      textures[slot] = AddTexture(w, ("t" + std::to_string(slot) + ".dds").c_str());
    }
    Bytes record;
    w.ObjectNET(record, "old");
    w.U16(record, 0x0004);
    w.U32(record, 10);
    for (std::uint32_t slot = 0; slot < 10; ++slot) {
      const bool present = textures[slot] >= 0;
      w.U8(record, present ? 1 : 0);
      if (!present) continue;
      MapRecord(w, record, textures[slot], 0x3100);
      if (slot == 5) {
        for (int i = 0; i < 6; ++i) w.F32(record, 0.0f);
      }
    }
    w.U32(record, 0);
    w.AddTopLevel(w.AddObject(w.AddClass("NiTexturingProperty"), record));
    NiObjectPtr loaded = LoadRaw(w);
    ASSERT_NE(loaded, nullptr);
    auto* property = static_cast<TP*>(loaded.Get());
    EXPECT_EQ(property->GetMap(TP::NORMAL_INDEX), nullptr);
    EXPECT_EQ(property->GetMap(TP::PARALLAX_INDEX), nullptr);
    EXPECT_EQ(property->GetDecalMapCount(), c.expectedDecals.size());
    for (std::uint32_t n = 0; n < c.expectedDecals.size(); ++n) {
      TP::Map* decal = property->GetDecalMap(n);
      ASSERT_NE(decal, nullptr) << n;
      auto* texture = NiDynamicCast<NiSourceTexture>(decal->GetTexture());
      ASSERT_NE(texture, nullptr);
      EXPECT_EQ(std::string(texture->GetFileName()), "t" + std::to_string(c.expectedDecals[n]) + ".dds");
    }
  }
}

TEST_F(TexturingPropertyTest, TransformByteOtherThanOneMeansNone) {
  RawNifWriter w(NiObjectStream::kCurrentVersion);
  Bytes record;
  w.ObjectNET(record, "t");
  w.U16(record, 0x0004);
  w.U32(record, 1);
  w.U8(record, 1);
  w.I32(record, -1);
  w.U16(record, 0x3100);
  w.U16(record, 1);
  w.U8(record, 2);  // not a transform
  w.U32(record, 0);
  w.AddTopLevel(w.AddObject(w.AddClass("NiTexturingProperty"), record));
  NiObjectPtr loaded = LoadRaw(w);
  ASSERT_NE(loaded, nullptr);
  auto* property = static_cast<TP*>(loaded.Get());
  ASSERT_NE(property->GetMap(0), nullptr);
  EXPECT_EQ(property->GetMap(0)->GetTextureTransform(), nullptr);
  EXPECT_EQ(property->GetShaderMapCount(), 0u);
}

TEST_F(TexturingPropertyTest, BadCountsAndModesFailTheLoad) {
  for (int variant = 0; variant < 3; ++variant) {
    RawNifWriter w(NiObjectStream::kCurrentVersion);
    Bytes record;
    w.ObjectNET(record, "t");
    w.U16(record, variant == 0 ? 0x0008 : 0x0004);  // apply mode 4
    w.U32(record, variant == 1 ? 0x7FFFFFFF : 1);   // more slots than bytes
    w.U8(record, 1);
    w.I32(record, -1);
    w.U16(record, variant == 2 ? 0x3900 : 0x3100);  // filter mode 9
    w.U16(record, 1);
    w.U8(record, 0);
    w.U32(record, 0);
    w.AddTopLevel(w.AddObject(w.AddClass("NiTexturingProperty"), record));
    EXPECT_EQ(LoadRaw(w), nullptr) << variant;
  }
}

}  // namespace
}  // namespace enginetest
