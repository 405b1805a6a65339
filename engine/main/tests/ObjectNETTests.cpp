// Named objects: names, name-ordered extra data, controller chains, copies,
// and the string, string-list and byte-block extra data.
#include "engine/main/object/NiObjectNET.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "SceneTestTypes.h"
#include "engine/main/object/NiBinaryExtraData.h"
#include "engine/main/object/NiFloatExtraData.h"
#include "engine/main/object/NiStringExtraData.h"
#include "engine/main/object/NiStringsExtraData.h"
#include "engine/main/object/NiVertWeightsExtraData.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/system/NiDebugStringList.h"

namespace enginetest {
namespace {

using scenetools::Bytes;
using scenetools::RawNifWriter;
using scenetools::SceneBuilder;

// Extra data whose class name does not hold "ExtraData".
class UserBlob : public NiExtraData {
  NiDeclareType
};
NiImplementType(UserBlob, NiExtraData);

// Extra data that is neither saved nor copied.
class RuntimeOnlyExtraData : public NiExtraData {
  NiDeclareType

      public : bool
               IsStreamable() const override {
    return false;
  }
  bool IsCloneable() const override { return false; }
};
NiImplementType(RuntimeOnlyExtraData, NiExtraData);

class ObjectNET : public ::testing::Test {
 protected:
  SceneTestClasses classes;
};

std::vector<std::string> Names(const NiObjectNET& object) {
  std::vector<std::string> names;
  for (std::uint16_t i = 0; i < object.GetExtraDataSize(); ++i) {
    names.emplace_back(object.GetExtraDataAt(i)->GetName().GetText());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(ObjectNET, UnnamedEntriesAreNamedAfterTheirClass) {
  NiNodePtr node = new NiNode;
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(node->AddExtraData(new NiFloatExtraData));
  EXPECT_EQ(Names(*node), (std::vector<std::string>{"NiFloatED000", "NiFloatED001", "NiFloatED002"}));
  // A class name without "ExtraData" gives no prefix.
  EXPECT_TRUE(node->AddExtraData(new UserBlob));
  EXPECT_TRUE(node->AddExtraData(new RuntimeOnlyExtraData));
  EXPECT_TRUE(node->AddExtraData(new NiExtraData));
  EXPECT_NE(node->GetExtraData("ED003"), nullptr);
  EXPECT_NE(node->GetExtraData("RuntimeOnlyED004"), nullptr);
  EXPECT_NE(node->GetExtraData("NiED005"), nullptr);
}

TEST_F(ObjectNET, AutomaticNamesStayUniqueBeyondAThousandEntries) {
  NiNodePtr node = new NiNode;
  for (int i = 0; i < 1200; ++i) ASSERT_TRUE(node->AddExtraData(new NiFloatExtraData)) << i;
  EXPECT_EQ(node->GetExtraDataSize(), 1200);
  EXPECT_NE(node->GetExtraData("NiFloatED1000"), nullptr);
  // After a removal the count names an entry that exists: the next free
  // number is taken.
  ASSERT_TRUE(node->RemoveExtraData(NiFixedString("NiFloatED005")));
  EXPECT_TRUE(node->AddExtraData(new NiFloatExtraData));
  EXPECT_EQ(node->GetExtraDataSize(), 1200);
}

TEST_F(ObjectNET, ASecondEntryOfTheSameNameIsRefused) {
  NiNodePtr node = new NiNode;
  NiPointer<NiStringExtraData> first = new NiStringExtraData(NiFixedString("one"));
  ASSERT_TRUE(node->AddNamedExtraData(NiFixedString("Key"), first));
  NiPointer<NiStringExtraData> second = new NiStringExtraData(NiFixedString("two"));
  EXPECT_FALSE(node->AddNamedExtraData(NiFixedString("Key"), second));
  EXPECT_EQ(node->GetExtraDataSize(), 1);
  EXPECT_EQ(node->GetExtraData("Key"), first);
  // An entry named otherwise is refused under another name.
  EXPECT_FALSE(node->AddNamedExtraData(NiFixedString("Other"), first));
  EXPECT_FALSE(node->AddNamedExtraData(NiFixedString(), second));
  EXPECT_FALSE(node->AddExtraData(nullptr));
}

TEST_F(ObjectNET, FindingWorksAfterAnyInsertionsAndRemovals) {
  NiNodePtr node = new NiNode;
  EXPECT_EQ(node->GetExtraData(NiFixedString("none")), nullptr);
  EXPECT_EQ(node->GetExtraData(NiFixedString()), nullptr);
  std::vector<std::string> names;
  for (int i = 0; i < 60; ++i) names.push_back("entry" + std::to_string(i * 7919 % 101));
  std::mt19937 random(5);
  std::vector<std::string> present;
  for (int round = 0; round < 400; ++round) {
    const std::string& name = names[random() % names.size()];
    const bool there = std::find(present.begin(), present.end(), name) != present.end();
    if (random() % 3 == 0 && there) {
      EXPECT_TRUE(node->RemoveExtraData(NiFixedString(name.c_str())));
      present.erase(std::find(present.begin(), present.end(), name));
    } else {
      NiPointer<NiExtraData> entry = new NiExtraData;
      EXPECT_EQ(node->AddNamedExtraData(NiFixedString(name.c_str()), entry), !there);
      if (!there) present.push_back(name);
    }
    for (const std::string& each : names) {
      const bool expected = std::find(present.begin(), present.end(), each) != present.end();
      EXPECT_EQ(node->GetExtraData(each.c_str()) != nullptr, expected) << each;
    }
  }
  EXPECT_EQ(node->RemoveExtraDataAt(500), 0);
  node->RemoveAllExtraData();
  EXPECT_EQ(node->GetExtraDataSize(), 0);
}

TEST_F(ObjectNET, RemovingAControllerKeepsTheOthersInOrder) {
  NiNodePtr node = new NiNode;
  NiPointer<TestController> a = new TestController;
  NiPointer<TestController> b = new TestController;
  NiPointer<TestController> c = new TestController;
  c->SetTarget(node);
  b->SetTarget(node);
  a->SetTarget(node);
  ASSERT_EQ(node->GetControllers(), a);
  node->RemoveController(a);
  EXPECT_EQ(node->GetControllers(), b);
  EXPECT_EQ(b->GetNext(), c);
  EXPECT_EQ(a->GetNext(), nullptr);
  EXPECT_EQ(node->GetController(TestController::ms_kTypeRecord), b);
  // A controller moved to another target leaves the first chain.
  NiNodePtr other = new NiNode;
  c->SetTarget(other);
  EXPECT_EQ(NiTimeController::ChainLength(node->GetControllers()), 1u);
  EXPECT_EQ(other->GetControllers(), c);
  node->RemoveAllControllers();
  EXPECT_EQ(node->GetControllers(), nullptr);
}

TEST_F(ObjectNET, ControllersThatOutliveTheirTargetForgetIt) {
  NiPointer<TestController> controller = new TestController;
  {
    NiNodePtr node = new NiNode;
    controller->SetTarget(node);
    EXPECT_EQ(controller->GetTarget(), node);
  }
  EXPECT_EQ(controller->GetTarget(), nullptr);
}

TEST_F(ObjectNET, CopiesFollowTheNameMode) {
  NiNodePtr node = SceneBuilder::MakeNode("Tower");
  SceneBuilder::AddStringExtraData(node, "Kind", "stone");
  NiPointer<NiExtraData> shared = new NiExtraData;
  node->AddNamedExtraData(NiFixedString("Shared"), shared);
  node->AddNamedExtraData(NiFixedString("Runtime"), new RuntimeOnlyExtraData);
  NiPointer<TestController> controller = new TestController;
  controller->SetTarget(node);

  for (std::uint32_t mode : {0u, 1u, 2u}) {
    NiCloneContext context(37);
    context.m_eNameMode = mode;
    context.m_cAppendChar = '$';
    NiObjectPtr copy = node->CloneWith(context);
    auto* copied = NiDynamicCast<NiNode>(copy.Get());
    ASSERT_NE(copied, nullptr);
    const char* expected = mode == 0 ? nullptr : (mode == 1 ? "Tower" : "Tower$");
    EXPECT_STREQ(copied->GetName().GetText(), expected);
    // Extra data keeps its names whatever the mode; a plain entry is
    // shared, a text entry copied, a runtime entry left behind.
    EXPECT_EQ(copied->GetExtraData("Shared"), shared);
    ASSERT_NE(copied->GetExtraData("Kind"), nullptr);
    EXPECT_NE(copied->GetExtraData("Kind"), node->GetExtraData("Kind"));
    EXPECT_EQ(copied->GetExtraData("Runtime"), nullptr);
    ASSERT_NE(copied->GetControllers(), nullptr);
    EXPECT_NE(copied->GetControllers(), controller);
    EXPECT_EQ(copied->GetControllers()->GetTarget(), copied);
  }
}

TEST_F(ObjectNET, LoadingRemovesVertexWeightEntries) {
  // The class is registered by its library; a test program without it
  // registers it for the moment.
  const bool own = NiObjectStream::GetLoader("NiVertWeightsExtraData") == nullptr;
  if (own) NiObjectStream::RegisterLoader("NiVertWeightsExtraData", &NiVertWeightsExtraData::CreateObject);
  RawNifWriter writer(NiObjectStream::kCurrentVersion);
  const std::uint16_t node = writer.AddClass("NiNode");
  const std::uint16_t weights = writer.AddClass("NiVertWeightsExtraData");
  const std::uint16_t text = writer.AddClass("NiStringExtraData");
  Bytes w;  // no body at all, not even the name
  Bytes t;
  writer.Name(t, "Kept");
  writer.Name(t, "value");
  Bytes n;
  writer.ObjectNET(n, "Owner", {1, 2});
  writer.AVObject(n, 0);
  writer.Node(n, {});
  writer.AddTopLevel(writer.AddObject(node, n));
  writer.AddObject(weights, w);
  writer.AddObject(text, t);
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(writer.Build());
  if (own) NiObjectStream::UnregisterLoader("NiVertWeightsExtraData");
  ASSERT_EQ(loaded.size(), 1u);
  auto* owner = NiDynamicCast<NiNode>(loaded[0].Get());
  ASSERT_NE(owner, nullptr);
  ASSERT_EQ(owner->GetExtraDataSize(), 1);
  EXPECT_TRUE(owner->GetExtraDataAt(0)->GetName().Equals("Kept"));
}

TEST_F(ObjectNET, EntriesThatAreNotSavedStayOutOfFilesAndComparisons) {
  NiNodePtr node = SceneBuilder::MakeNode("Saved");
  node->AddNamedExtraData(NiFixedString("RuntimeMarker"), new RuntimeOnlyExtraData);
  NiNodePtr plain = SceneBuilder::MakeNode("Saved");
  EXPECT_TRUE(node->IsEqualTo(plain));
  const Bytes file = SceneBuilder::Save({node});
  const std::string marker = "RuntimeMarker";
  EXPECT_EQ(std::search(file.begin(), file.end(), marker.begin(), marker.end()), file.end());
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(file);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(static_cast<NiNode*>(loaded[0].Get())->GetExtraDataSize(), 0);
}

TEST_F(ObjectNET, DebugStringsListTheNameEntriesAndControllers) {
  NiNodePtr node = SceneBuilder::MakeNode("Described");
  SceneBuilder::AddStringExtraData(node, "Kind", "door");
  NiPointer<NiExtraData> unnamed = new NiExtraData;
  NiDebugStringList strings;
  node->NiObjectNET::AddDebugStrings(&strings);
  std::vector<std::string> lines;
  for (std::uint32_t i = 0; i < strings.GetSize(); ++i) lines.emplace_back(strings.GetAt(i));
  EXPECT_EQ(lines[3], "--- NiObjectNET ---");
  EXPECT_EQ(lines[4], "m_kName = Described");
  EXPECT_EQ(lines[5], "--- NiExtraData ---");
  EXPECT_EQ(lines[6], "m_pcName = Kind");
  EXPECT_EQ(lines[7], "--- NiStringExtraData ---");
  EXPECT_EQ(lines[8], "m_kString = door");
  NiDebugStringList single;
  unnamed->AddDebugStrings(&single);
  ASSERT_EQ(single.GetSize(), 2u);
  EXPECT_STREQ(single.GetAt(1), "m_pcName = NULL");
}

// --- String, string-list and byte-block extra data --------------------------------

TEST_F(ObjectNET, StringListsSaveNullAndEmptyEntriesAsNull) {
  NiPointer<NiStringsExtraData> list = new NiStringsExtraData;
  const char* values[] = {"first", nullptr, ""};
  list->SetData(3, values);
  NiPointer<NiStringsExtraData> empty = new NiStringsExtraData;
  NiNodePtr node = SceneBuilder::MakeNode("Lists");
  node->AddNamedExtraData(NiFixedString("List"), list);
  node->AddNamedExtraData(NiFixedString("Empty"), empty);
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({node}));
  ASSERT_EQ(loaded.size(), 1u);
  auto* owner = static_cast<NiNode*>(loaded[0].Get());
  auto* copy = NiDynamicCast<NiStringsExtraData>(owner->GetExtraData("List"));
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->GetSize(), 3u);
  EXPECT_STREQ(copy->GetValue(0), "first");
  EXPECT_EQ(copy->GetValue(1), nullptr);
  EXPECT_EQ(copy->GetValue(2), nullptr);  // an empty text comes back as none
  EXPECT_FALSE(copy->IsEqualTo(list));
  auto* emptyCopy = NiDynamicCast<NiStringsExtraData>(owner->GetExtraData("Empty"));
  ASSERT_NE(emptyCopy, nullptr);
  EXPECT_EQ(emptyCopy->GetSize(), 0u);
  EXPECT_TRUE(emptyCopy->IsEqualTo(empty));
  // A copy owns copies of the texts.
  NiObjectPtr clone = list->Clone();
  auto* cloned = static_cast<NiStringsExtraData*>(clone.Get());
  EXPECT_TRUE(cloned->IsEqualTo(list));
  EXPECT_NE(cloned->GetValue(0), list->GetValue(0));
}

TEST_F(ObjectNET, InterningMakesEqualTextsEqualEntries) {
  NiPointer<NiStringExtraData> a = new NiStringExtraData(NiFixedString("same text"));
  NiPointer<NiStringExtraData> b = new NiStringExtraData(NiFixedString("same text"));
  b->SetName(NiFixedString("another name"));
  EXPECT_TRUE(a->IsEqualTo(b));
  NiPointer<NiStringExtraData> c = new NiStringExtraData(NiFixedString("other text"));
  EXPECT_FALSE(a->IsEqualTo(c));
  NiPointer<NiBinaryExtraData> none1 = new NiBinaryExtraData;
  NiPointer<NiBinaryExtraData> none2 = new NiBinaryExtraData;
  EXPECT_TRUE(none1->IsEqualTo(none2));
  EXPECT_FALSE(none1->IsEqualTo(a));
  const char bytes[] = "xyz";
  none2->SetData(bytes, 3);
  EXPECT_FALSE(none1->IsEqualTo(none2));
}

TEST_F(ObjectNET, OldFilesHoldTextsInline) {
  // 20.0.0.5: names and the string extra data's text are inline texts; the
  // object saves them again as string-table indexes.
  RawNifWriter writer(NiObjectStream::MakeVersion(20, 0, 0, 5));
  const std::uint16_t node = writer.AddClass("NiNode");
  const std::uint16_t text = writer.AddClass("NiStringExtraData");
  const std::uint16_t blob = writer.AddClass("NiBinaryExtraData");
  Bytes n;
  writer.ObjectNET(n, "Old Node", {1, 2});
  writer.AVObject(n, 0x0050);  // bit 6 is cleared for files before 20.0.0.4? not here
  writer.Node(n, {});
  Bytes t;
  writer.Name(t, "Label");
  writer.Text(t, "inline value");
  Bytes b;
  writer.Name(b, "Data");
  writer.U32(b, 2);
  b.push_back(7);
  b.push_back(9);
  writer.AddTopLevel(writer.AddObject(node, n));
  writer.AddObject(text, t);
  writer.AddObject(blob, b);
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(writer.Build());
  ASSERT_EQ(loaded.size(), 1u);
  auto* owner = static_cast<NiNode*>(loaded[0].Get());
  EXPECT_TRUE(owner->GetName().Equals("Old Node"));
  EXPECT_EQ(owner->GetFlags() & NiAVObject::NOT_SORTED_MASK, NiAVObject::NOT_SORTED_MASK);
  auto* label = NiDynamicCast<NiStringExtraData>(owner->GetExtraData("Label"));
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->GetValue().Equals("inline value"));
  auto* data = NiDynamicCast<NiBinaryExtraData>(owner->GetExtraData("Data"));
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->GetSize(), 2u);
  EXPECT_EQ(static_cast<const std::uint8_t*>(data->GetData())[1], 9);

  const Bytes saved = SceneBuilder::Save({owner});
  std::vector<NiObjectPtr> again = SceneBuilder::Load(saved);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_TRUE(owner->IsEqualTo(again[0]));
}

TEST_F(ObjectNET, FilesBeforeTwentyClearTheNotSortedBit) {
  RawNifWriter writer(NiObjectStream::MakeVersion(20, 0, 0, 3));
  Bytes n;
  writer.ObjectNET(n, "n");
  writer.AVObject(n, 0x0050);
  writer.Node(n, {});
  writer.AddTopLevel(writer.AddObject(writer.AddClass("NiNode"), n));
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(writer.Build());
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(static_cast<NiNode*>(loaded[0].Get())->GetFlags() & 0x00FF, 0x0010);
}

}  // namespace
}  // namespace enginetest
