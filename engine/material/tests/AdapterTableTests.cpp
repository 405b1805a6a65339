#include <gtest/gtest.h>

#include <vector>

#include "engine/main/shader/NiSemanticAdapterTable.h"
#include "engine/material/NiShaderDeclaration.h"
#include "engine/system/NiMemoryStream.h"

namespace {

using Table = NiSemanticAdapterTable;

Table::RegisterEntry Input(std::uint32_t parameter, std::uint32_t dataType, const char* usage,
                           std::int32_t usageIndex) {
  Table::RegisterEntry entry;
  entry.m_uiValue1 = parameter;
  entry.m_uiValue2 = dataType;
  entry.m_kSemanticName = usage;
  entry.m_iSemanticIndex = usageIndex;
  return entry;
}

TEST(SemanticAdapterTable, BuiltFromADeclarationsInputs) {
  struct Expected {
    const char* generic;
    std::uint8_t index;
    const char* renderer;
    std::uint8_t components;
  };
  const Table::RegisterEntry skinned[] = {Input(0, 2, "POSITION", 0), Input(8, 2, "BLENDWEIGHT", 0),
                                          Input(9, 5, "BLENDINDICES", 0), Input(0, 0, "", -1)};
  Table table;
  ASSERT_TRUE(table.BuildFromRegisterEntries(skinned, 16));
  const Expected expected[] = {{"POSITION_BP", 0, "POSITION", 3},
                               {"BLENDWEIGHT", 0, "BLENDWEIGHT", 3},
                               {"BLENDINDICES", 0, "BLENDINDICES", 4}};
  ASSERT_EQ(table.GetCapacity(), 3u);
  EXPECT_EQ(table.GetFilledCount(), 3u);
  for (std::uint32_t i = 0; i < 3; ++i) {
    const Table::Entry& entry = table.GetEntry(i);
    EXPECT_STREQ(entry.m_kSemanticName, expected[i].generic);
    EXPECT_EQ(entry.m_ucSemanticIndex, expected[i].index);
    EXPECT_STREQ(entry.m_kRendererName, expected[i].renderer);
    EXPECT_EQ(entry.m_ucComponentCount, expected[i].components);
  }

  const Table::RegisterEntry plain[] = {Input(0, 2, "POSITION", 0), Input(0x80000005u, 1, "TEXCOORD", 3),
                                        Input(22, 17, "TEXCOORD", 4), Input(25, 3, "TEXCOORD", 1)};
  ASSERT_TRUE(table.BuildFromRegisterEntries(plain, 4));
  EXPECT_STREQ(table.GetEntry(0).m_kSemanticName, "POSITION");
  EXPECT_STREQ(table.GetEntry(1).m_kSemanticName, "DATASTREAM");
  EXPECT_EQ(table.GetEntry(1).m_ucSemanticIndex, 5u);
  EXPECT_EQ(table.GetEntry(2).m_kSemanticName.GetLength(), 0u);
  EXPECT_EQ(table.GetEntry(2).m_ucComponentCount, 0u);
  EXPECT_STREQ(table.GetEntry(3).m_kSemanticName, "INSTANCETRANSFORMS");
  EXPECT_EQ(table.GetEntry(3).m_ucSemanticIndex, 1u);
  EXPECT_EQ(table.GetFilledCount(), 3u);
}

TEST(SemanticAdapterTable, SettersCountNamedSlotsOnce) {
  Table table;
  ASSERT_TRUE(table.ResetEntries(4));
  EXPECT_FALSE(table.SetGenericSemantic(5, NiFixedString("NORMAL"), 0));
  EXPECT_FALSE(table.SetComponentCount(4, 3));
  ASSERT_TRUE(table.SetGenericSemantic(1, NiFixedString("NORMAL"), 0));
  ASSERT_TRUE(table.SetGenericSemantic(1, NiFixedString("TANGENT"), 0));
  EXPECT_EQ(table.GetFilledCount(), 1u);
  ASSERT_TRUE(table.SetGenericSemantic(1, NiFixedString(), 0));
  EXPECT_EQ(table.GetFilledCount(), 1u);

  Table empty;
  ASSERT_TRUE(empty.ResetEntries(0));
  EXPECT_EQ(empty.FindFreeEntry(), 0u);
  EXPECT_EQ(empty.GetCapacity(), 1u);
}

TEST(SemanticAdapterTable, SavedTablesLoadBackEqual) {
  Table table;
  ASSERT_TRUE(table.ResetEntries(3));
  table.SetGenericSemantic(0, NiFixedString("POSITION"), 0);
  table.SetRendererSemantic(0, NiFixedString("POSITION"), 0);
  table.SetComponentCount(0, 3);
  table.SetGenericSemantic(2, NiFixedString("TEXCOORD"), 1);
  table.SetRendererSemantic(2, NiFixedString("TEXCOORD"), 2);
  table.SetComponentCount(2, 2);
  table.SetSharedPosition(2, 1);

  NiMemoryStream out;
  ASSERT_TRUE(table.SaveBinary(out));
  const std::uint32_t size = out.GetPosition();
  // 4 + (4+8 + 4+8 + 4) + (4 + 4 + 4) + (4+8 + 4+8 + 4).
  EXPECT_EQ(size, 4u + 28u + 12u + 28u);
  std::vector<std::uint8_t> bytes(size);
  out.Seek(-static_cast<std::int32_t>(size));
  ASSERT_EQ(out.Read(bytes.data(), size), size);
  // The middle entry: two empty strings and four zero bytes.
  for (std::uint32_t i = 32; i < 44; ++i) EXPECT_EQ(bytes[i], 0u) << i;

  NiMemoryStream in(bytes.data(), size);
  Table loaded;
  ASSERT_TRUE(loaded.LoadBinary(in, size));
  ASSERT_EQ(loaded.GetCapacity(), 3u);
  EXPECT_EQ(loaded.GetFilledCount(), 2u);
  for (std::uint32_t i = 0; i < 3; ++i) EXPECT_TRUE(loaded.GetEntry(i) == table.GetEntry(i)) << i;
}

TEST(SemanticAdapterTable, CountsThatDoNotFitTheBytesAreRefused) {
  struct Case {
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {{0xFF, 0xFF, 0xFF, 0x7F}},                                      // two billion entries
      {{2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},              // two entries, room for one
      {{1, 0, 0, 0, 0xF0, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 1, 2, 3, 4}},  // a string longer than the rest
      {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2}},                    // cut in the four bytes
  };
  for (const Case& c : cases) {
    NiMemoryStream in(c.bytes.data(), static_cast<std::uint32_t>(c.bytes.size()));
    Table table;
    EXPECT_FALSE(table.LoadBinary(in, static_cast<std::uint32_t>(c.bytes.size())));
    EXPECT_EQ(table.GetCapacity(), 0u);
    EXPECT_EQ(table.GetFilledCount(), 0u);
  }
}

}  // namespace
