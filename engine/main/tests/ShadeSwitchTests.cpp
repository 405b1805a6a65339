// The shade property's defaults, comparison and copies, and the switch
// node's construction and member copy.
#include <gtest/gtest.h>

#include <string>

#include "engine/main/property/NiShadeProperty.h"
#include "engine/main/scene/NiSwitchNode.h"
#include "engine/system/NiDebugStringList.h"

namespace enginetest {
namespace {

TEST(ShadeProperty, NewOnesAreSmoothAndSayItLast) {
  NiPointer<NiShadeProperty> shade = new NiShadeProperty;
  EXPECT_TRUE(shade->GetSmooth());
  EXPECT_EQ(shade->Type(), NiProperty::SHADE);
  NiDebugStringList lines;
  shade->AddDebugStrings(&lines);
  ASSERT_GE(lines.GetSize(), 2u);
  EXPECT_STREQ(lines.GetAt(lines.GetSize() - 2), "--- NiShadeProperty ---");
  EXPECT_STREQ(lines.GetAt(lines.GetSize() - 1), "m_bSmooth = true");
}

TEST(ShadeProperty, ComparisonReadsBitZeroAndClonesKeepAllBits) {
  NiPointer<NiShadeProperty> a = new NiShadeProperty;
  NiPointer<NiShadeProperty> b = new NiShadeProperty;
  a->SetFlags(0x8001);
  b->SetFlags(0x0041);
  EXPECT_TRUE(a->IsEqualTo(b));
  b->SetFlags(0x0040);
  EXPECT_FALSE(a->IsEqualTo(b));

  a->SetFlags(0xBEEF);
  NiObjectPtr copy = a->Clone();
  auto* clone = NiDynamicCast<NiShadeProperty>(copy.Get());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetFlags(), 0xBEEF);
}

TEST(ShadeProperty, MakingTheDefaultTwiceReleasesTheFirst) {
  NiShadeProperty::StartUp();
  NiPointer<NiShadeProperty> first = NiShadeProperty::GetDefault();
  ASSERT_NE(first, nullptr);
  const std::uint32_t held = first->GetRefCount();
  NiShadeProperty::StartUp();
  EXPECT_NE(NiShadeProperty::GetDefault(), first.Get());
  EXPECT_EQ(first->GetRefCount(), held - 1);
  EXPECT_TRUE(NiShadeProperty::GetDefault()->GetSmooth());
}

TEST(SwitchNode, NewNodesShowNothingAndClonesKeepTheIndexAndFlags) {
  NiSwitchNodePtr node = new NiSwitchNode;
  EXPECT_EQ(node->GetIndex(), -1);
  EXPECT_EQ(node->GetSwitchFlags(), 0u);
  EXPECT_EQ(node->GetActiveChild(), nullptr);
  for (int i = 0; i < 3; ++i) node->AttachChild(new NiNode);
  node->SetIndex(2);
  node->SetSwitchFlags(0x0005);

  NiObjectPtr copy = node->Clone();
  auto* clone = NiDynamicCast<NiSwitchNode>(copy.Get());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetIndex(), 2);
  EXPECT_EQ(clone->GetSwitchFlags(), 0x0005);
  ASSERT_NE(clone->GetActiveChild(), nullptr);
  EXPECT_NE(clone->GetActiveChild(), node->GetActiveChild());
}

}  // namespace
}  // namespace enginetest
