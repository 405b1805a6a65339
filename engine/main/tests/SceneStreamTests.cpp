#include "engine/main/object/NiObjectStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "SceneTestTypes.h"
#include "engine/main/object/NiBinaryExtraData.h"
#include "engine/main/object/NiStringExtraData.h"
#include "engine/main/object/NiStringsExtraData.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/tools/SceneBuilder.h"

namespace enginetest {
namespace {

using scenetools::Bytes;
using scenetools::RawNifWriter;
using scenetools::SceneBuilder;

constexpr std::uint32_t V(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  return NiObjectStream::MakeVersion(a, b, c, d);
}

class SceneStream : public ::testing::Test {
 protected:
  SceneTestClasses classes;
};

// A graph with everything the stream carries: names, three kinds of extra
// data, a controller chain, transforms, properties, a collision object, a
// camera and an empty child slot.
NiNodePtr MakeRichGraph() {
  NiNodePtr root = SceneBuilder::MakeNode("Root", NiPoint3(1, 2, 3), 2.0f);
  NiMatrix3 rotation;
  rotation.MakeZRotation(0.5f);
  root->SetRotate(rotation);
  SceneBuilder::AddStringExtraData(root, "Kind", "building");
  const std::uint8_t blob[] = {1, 2, 3, 250};
  SceneBuilder::AddBinaryExtraData(root, "Blob", blob, sizeof(blob));
  SceneBuilder::AddStringsExtraData(root, "Tags", {"a", nullptr, "long tag"});

  auto* first = new TestController;
  first->SetFrequency(2.0f);
  first->SetCycleType(NiTimeController::LOOP);
  auto* second = new TestController;
  second->SetPhase(0.25f);
  second->SetTarget(root);
  first->SetTarget(root);

  root->AttachProperty(new TestProperty(NiProperty::ZBUFFER, 7));
  root->AttachProperty(new TestProperty(NiProperty::ALPHA, 3));
  new TestCollisionObject(root);

  NiNodePtr child = SceneBuilder::MakeNode("Child", NiPoint3(0, 0, 5));
  SceneBuilder::AddStringExtraData(child, "Kind", "door");
  root->AttachChild(child);
  root->SetAt(2, SceneBuilder::MakeNode("Third"));  // slot 1 stays empty
  NiCameraPtr camera = new NiCamera;
  camera->SetName("Eye");
  camera->SetViewFrustum(NiViewFrustum(-0.4f, 0.4f, 0.3f, -0.3f, 1.0f, 500.0f, false));
  child->AttachChild(camera);
  return root;
}

TEST_F(SceneStream, AGraphSavesAndLoadsBackEqual) {
  NiNodePtr root = MakeRichGraph();
  const Bytes file = SceneBuilder::Save({root});
  ASSERT_FALSE(file.empty());
  std::uint32_t error = 99;
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(file, &error);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(error, 0u);
  auto* copy = NiDynamicCast<NiNode>(loaded[0].Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(root->IsEqualTo(copy));
  EXPECT_TRUE(copy->IsEqualTo(root));

  // The structure itself: slots, parents, back links of the collision
  // object and the controllers' target.
  EXPECT_EQ(copy->GetArrayCount(), 3u);
  EXPECT_EQ(copy->GetAt(1), nullptr);
  EXPECT_EQ(copy->GetAt(0)->GetParent(), copy);
  ASSERT_NE(copy->GetCollisionObject(), nullptr);
  EXPECT_EQ(copy->GetCollisionObject()->GetSceneObject(), copy);
  ASSERT_EQ(NiTimeController::ChainLength(copy->GetControllers()), 2u);
  EXPECT_EQ(copy->GetControllers()->GetTarget(), copy);
  EXPECT_EQ(copy->GetControllers()->GetFrequency(), 2.0f);
  EXPECT_EQ(copy->GetProperty(NiProperty::ALPHA),
            copy->GetPropertyList().GetHead());  // the list order is kept
  auto* camera = NiDynamicCast<NiCamera>(copy->GetObjectByName(NiFixedString("Eye")));
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->GetViewFrustum().m_fFar, 500.0f);
  auto* tags = NiDynamicCast<NiStringsExtraData>(copy->GetExtraData("Tags"));
  ASSERT_NE(tags, nullptr);
  EXPECT_STREQ(tags->GetValue(2), "long tag");
  EXPECT_EQ(tags->GetValue(1), nullptr);

  // A change in the graph is seen by the comparison.
  copy->GetAt(0)->SetTranslate(NiPoint3(0, 0, 6));
  EXPECT_FALSE(root->IsEqualTo(copy));
}

TEST_F(SceneStream, SavingTheLoadedGraphGivesTheSameBytes) {
  NiNodePtr root = MakeRichGraph();
  const Bytes file = SceneBuilder::Save({root});
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(file);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(SceneBuilder::Save({loaded[0].Get()}), file);
}

TEST_F(SceneStream, AStringUsedTwiceIsStoredOnce) {
  NiNodePtr root = SceneBuilder::MakeNode("Shared Name Text");
  root->AttachChild(SceneBuilder::MakeNode("Shared Name Text"));
  SceneBuilder::AddStringExtraData(root, "Note", "Shared Name Text");
  const Bytes file = SceneBuilder::Save({root});
  const std::string text = "Shared Name Text";
  const auto count = [&] {
    int found = 0;
    for (auto it = file.begin(); (it = std::search(it, file.end(), text.begin(), text.end())) != file.end();
         ++it) {
      ++found;
    }
    return found;
  }();
  EXPECT_EQ(count, 1);
  NiObjectStream stream;
  ASSERT_TRUE(stream.LoadFromMemory(file.data(), static_cast<std::uint32_t>(file.size())));
  auto* loaded = NiDynamicCast<NiNode>(stream.GetTopLevelObjectAt(0));
  ASSERT_NE(loaded, nullptr);
  // One interned text behind every use.
  EXPECT_EQ(loaded->GetName().GetText(), loaded->GetAt(0)->GetName().GetText());
}

struct VersionCase {
  std::uint32_t version;
  bool loads;
  std::uint32_t error;
  const char* message;
};

TEST_F(SceneStream, VersionsOutsideTheReadRangeAreRefused) {
  const VersionCase cases[] = {
      {V(10, 1, 0, 113), false, 3, "NIF version is too old."},
      {V(10, 1, 0, 114), true, 0, ""},
      {V(20, 0, 0, 5), true, 0, ""},
      {V(20, 6, 0, 0), true, 0, ""},
      {V(20, 6, 0, 1), false, 4, "Unknown NIF version."},
  };
  for (const VersionCase& c : cases) {
    RawNifWriter writer(c.version);
    const std::uint16_t node = writer.AddClass("NiNode");
    Bytes record;
    writer.ObjectNET(record, "Versioned");
    writer.AVObject(record, 0x0010);
    writer.Node(record, {});
    writer.AddTopLevel(writer.AddObject(node, record));
    const Bytes file = writer.Build();
    NiObjectStream stream;
    EXPECT_EQ(stream.LoadFromMemory(file.data(), static_cast<std::uint32_t>(file.size())), c.loads)
        << std::hex << c.version;
    EXPECT_EQ(stream.GetLastError(), c.error) << std::hex << c.version;
    EXPECT_STREQ(stream.GetLastErrorMessage(), c.message);
    if (c.loads) {
      auto* loaded = NiDynamicCast<NiNode>(stream.GetTopLevelObjectAt(0));
      ASSERT_NE(loaded, nullptr);
      EXPECT_TRUE(loaded->GetName().Equals("Versioned"));
      EXPECT_EQ(stream.GetFileVersion(), c.version);
    }
  }
}

TEST_F(SceneStream, HeaderLinesDecideThePlainAndTheMakerForm) {
  NiNodePtr root = SceneBuilder::MakeNode("Tagged");
  const Bytes plain = SceneBuilder::Save({root});

  // The maker's variant: tag without "File Format", version with the offset.
  const Bytes maker = SceneBuilder::ToMakerVariant(plain);
  ASSERT_FALSE(maker.empty());
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(maker);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_TRUE(root->IsEqualTo(loaded[0]));

  // A line with "File Format" anywhere is plain, tag or not: its word is
  // the version as stored, so the offset word of the maker is unknown.
  RawNifWriter both(NiObjectStream::kCurrentVersion);
  both.SetHeaderLine("KOVNIF Keldmoor File Format, Version 20.6.0.0");
  both.AddTopLevel(-1);
  const Bytes bothFile = both.Build();
  std::uint32_t error = 0;
  EXPECT_EQ(SceneBuilder::Load(bothFile, &error).size(), 1u);
  EXPECT_EQ(error, 0u);
  both.SetStoredVersion(NiObjectStream::kCurrentVersion + NiObjectStream::kMakerVersionOffset);
  EXPECT_TRUE(SceneBuilder::Load(both.Build(), &error).empty());
  EXPECT_EQ(error, 4u);

  const std::string text = "Some other file\n0000";
  NiObjectStream stream;
  EXPECT_FALSE(stream.LoadFromMemory(text.data(), static_cast<std::uint32_t>(text.size())));
  EXPECT_EQ(stream.GetLastError(), 2u);
  EXPECT_STREQ(stream.GetLastErrorMessage(), "Not a NIF file");
}

TEST_F(SceneStream, AMissingFileReportsCannotOpen) {
  NiObjectStream stream;
  EXPECT_FALSE(stream.Load("no/such/folder/missing.nif"));
  EXPECT_EQ(stream.GetLastError(), 1u);
  EXPECT_STREQ(stream.GetLastErrorMessage(), "Cannot open file.");
  NiObjectStream writer;
  writer.AddTopLevelObject(SceneBuilder::MakeNode("x"));
  EXPECT_FALSE(writer.Save("no/such/folder/out.nif"));
  EXPECT_EQ(writer.GetLastError(), 0u);
}

TEST_F(SceneStream, SaveAndLoadThroughFiles) {
  NiNodePtr root = MakeRichGraph();
  const std::string path = "scene_stream_file_test.nif";
  ASSERT_TRUE(SceneBuilder::SaveFile({root}, path.c_str()));
  NiObjectStream stream;
  ASSERT_TRUE(stream.Load(path.c_str()));
  ASSERT_EQ(stream.GetTopLevelObjectCount(), 1u);
  EXPECT_TRUE(root->IsEqualTo(stream.GetTopLevelObjectAt(0)));
  std::remove(path.c_str());
}

TEST_F(SceneStream, ByteSwappedFilesLoadUnlessSwappingIsForbidden) {
  RawNifWriter writer(V(20, 4, 0, 10), 0);
  const std::uint16_t node = writer.AddClass("NiNode");
  Bytes record;
  writer.ObjectNET(record, "BigEndian");
  writer.AVObject(record, 0x0010, NiPoint3(1.5f, -2.0f, 1e6f));
  writer.Node(record, {});
  writer.AddTopLevel(writer.AddObject(node, record));
  const Bytes file = writer.Build();

  NiObjectStream stream;
  ASSERT_TRUE(stream.LoadFromMemory(file.data(), static_cast<std::uint32_t>(file.size())));
  auto* loaded = NiDynamicCast<NiNode>(stream.GetTopLevelObjectAt(0));
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->GetName().Equals("BigEndian"));
  EXPECT_EQ(loaded->GetTranslate(), NiPoint3(1.5f, -2.0f, 1e6f));
  EXPECT_NE(std::strstr(stream.GetLastErrorMessage(), "has to be endian swapped."), nullptr);
  EXPECT_EQ(stream.GetLastError(), 0u);

  NiObjectStream::SetForbidByteSwap(true);
  NiObjectStream strict;
  EXPECT_FALSE(strict.LoadFromMemory(file.data(), static_cast<std::uint32_t>(file.size())));
  NiObjectStream::SetForbidByteSwap(false);
  EXPECT_EQ(strict.GetLastError(), 6u);
  EXPECT_STREQ(strict.GetLastErrorMessage(), "Endian mismatch.");
}

TEST_F(SceneStream, UnknownClassesFailUnlessTheObjectMayBeSkipped) {
  for (bool skippable : {false, true}) {
    RawNifWriter writer(NiObjectStream::kCurrentVersion);
    const std::uint16_t node = writer.AddClass("NiNode");
    const std::uint16_t mystery = writer.AddClass("NiMysteryThing");
    const std::int32_t unknown = writer.AddObject(mystery, Bytes{1, 2, 3, 4, 5, 6, 7}, skippable);
    Bytes record;
    writer.ObjectNET(record, "Holder");
    writer.AVObject(record, 0x0010);
    writer.Node(record, {unknown});
    writer.AddTopLevel(writer.AddObject(node, record));
    const Bytes file = writer.Build();
    NiObjectStream stream;
    const bool loaded = stream.LoadFromMemory(file.data(), static_cast<std::uint32_t>(file.size()));
    EXPECT_EQ(loaded, skippable);
    EXPECT_EQ(stream.GetLastError(), 5u);
    EXPECT_STREQ(stream.GetLastErrorMessage(), "NiMysteryThing: cannot find create function.");
    if (skippable) {
      auto* holder = NiDynamicCast<NiNode>(stream.GetTopLevelObjectAt(0));
      ASSERT_NE(holder, nullptr);
      EXPECT_EQ(holder->GetChildCount(), 0u);  // the link to the skipped object is null
    }
  }
}

std::vector<std::string> g_arguments;
NiObject* CreateProbe(const char** arguments, std::uint32_t count) {
  g_arguments.assign(arguments, arguments + count);
  return new NiNode;
}

TEST_F(SceneStream, ClassNamesCarryCreationArguments) {
  NiObjectStream::RegisterLoader("ArgProbe", &CreateProbe);
  RawNifWriter writer(NiObjectStream::kCurrentVersion);
  const std::uint16_t probe =
      writer.AddClass(std::string("ArgProbe\x01"
                                  "first\x01"
                                  "second"));
  Bytes record;
  writer.ObjectNET(record, "");
  writer.AVObject(record, 0);
  writer.Node(record, {});
  writer.AddTopLevel(writer.AddObject(probe, record));
  g_arguments.clear();
  EXPECT_EQ(SceneBuilder::Load(writer.Build()).size(), 1u);
  EXPECT_EQ(g_arguments, (std::vector<std::string>{"first", "second"}));
  NiObjectStream::UnregisterLoader("ArgProbe");
  EXPECT_EQ(NiObjectStream::GetLoader("ArgProbe"), nullptr);
}

std::vector<std::string> g_postLoadCalls;
void FirstCallback(NiObjectStream&, const NiObjectStream::TopLevelArray& top) {
  g_postLoadCalls.push_back("callback:" + std::to_string(top.GetSize()));
}
void Handler(NiObjectStream&, const NiObjectStream::TopLevelArray&) { g_postLoadCalls.push_back("handler"); }

TEST_F(SceneStream, PostLoadCallbacksRunOnlyWhenOneIsRegistered) {
  const Bytes file = SceneBuilder::Save({SceneBuilder::MakeNode("A"), SceneBuilder::MakeNode("B")});
  g_postLoadCalls.clear();
  NiObjectStream::SetPostLoadHandler(&Handler);
  EXPECT_EQ(SceneBuilder::Load(file).size(), 2u);
  EXPECT_TRUE(g_postLoadCalls.empty());

  NiObjectStream::RegisterPostLoadCallback(&FirstCallback);
  EXPECT_EQ(SceneBuilder::Load(file).size(), 2u);
  EXPECT_EQ(g_postLoadCalls, (std::vector<std::string>{"callback:2", "handler"}));
  NiObjectStream::UnregisterPostLoadCallback(&FirstCallback);
  NiObjectStream::SetPostLoadHandler(nullptr);
}

TEST_F(SceneStream, TopLevelLinksOfMinusOneAreNull) {
  RawNifWriter writer(NiObjectStream::kCurrentVersion);
  writer.AddTopLevel(-1);
  NiObjectStream stream;
  const Bytes file = writer.Build();
  ASSERT_TRUE(stream.LoadFromMemory(file.data(), static_cast<std::uint32_t>(file.size())));
  ASSERT_EQ(stream.GetTopLevelObjectCount(), 1u);
  EXPECT_EQ(stream.GetTopLevelObjectAt(0), nullptr);
}

TEST_F(SceneStream, AFailedLoadKeepsTheLastErrorUntilTheStreamIsMadeAgain) {
  NiObjectStream stream;
  const std::string text = "nothing";
  EXPECT_FALSE(stream.LoadFromMemory(text.data(), static_cast<std::uint32_t>(text.size())));
  const Bytes file = SceneBuilder::Save({SceneBuilder::MakeNode("ok")});
  EXPECT_TRUE(stream.LoadFromMemory(file.data(), static_cast<std::uint32_t>(file.size())));
  EXPECT_EQ(stream.GetLastError(), 2u);
}

// Damaged files: each is refused with "Invalid NIF data." and nothing of it
// survives the stream.
struct DamageCase {
  const char* what;
  Bytes file;
};

std::vector<DamageCase> DamagedFiles() {
  std::vector<DamageCase> cases;
  auto nodeFile = [](auto edit) {
    RawNifWriter writer(NiObjectStream::kCurrentVersion);
    edit(writer);
    return writer.Build();
  };
  cases.push_back({"class index beyond the class table", nodeFile([](RawNifWriter& w) {
                     w.AddClass("NiNode");
                     w.AddObject(5, Bytes{});
                   })});
  cases.push_back({"child link beyond the objects", nodeFile([](RawNifWriter& w) {
                     Bytes r;
                     w.ObjectNET(r, "n");
                     w.AVObject(r, 0);
                     w.Node(r, {7});
                     w.AddTopLevel(w.AddObject(w.AddClass("NiNode"), r));
                   })});
  cases.push_back({"negative link other than -1", nodeFile([](RawNifWriter& w) {
                     Bytes r;
                     w.ObjectNET(r, "n", {-5});
                     w.AVObject(r, 0);
                     w.Node(r, {});
                     w.AddTopLevel(w.AddObject(w.AddClass("NiNode"), r));
                   })});
  cases.push_back({"string index beyond the table", nodeFile([](RawNifWriter& w) {
                     Bytes r;
                     w.I32(r, 40);
                     w.U32(r, 0);
                     w.I32(r, -1);
                     w.AVObject(r, 0);
                     w.Node(r, {});
                     w.AddTopLevel(w.AddObject(w.AddClass("NiNode"), r));
                   })});
  cases.push_back({"node that is its own child", nodeFile([](RawNifWriter& w) {
                     Bytes r;
                     w.ObjectNET(r, "loop");
                     w.AVObject(r, 0);
                     w.Node(r, {0});
                     w.AddTopLevel(w.AddObject(w.AddClass("NiNode"), r));
                   })});
  cases.push_back({"two nodes that hold each other", nodeFile([](RawNifWriter& w) {
                     const std::uint16_t node = w.AddClass("NiNode");
                     Bytes a;
                     w.ObjectNET(a, "a");
                     w.AVObject(a, 0);
                     w.Node(a, {1});
                     Bytes b;
                     w.ObjectNET(b, "b");
                     w.AVObject(b, 0);
                     w.Node(b, {0});
                     w.AddTopLevel(w.AddObject(node, a));
                     w.AddObject(node, b);
                   })});
  cases.push_back({"extra-data link to a node", nodeFile([](RawNifWriter& w) {
                     const std::uint16_t node = w.AddClass("NiNode");
                     Bytes a;
                     w.ObjectNET(a, "a", {1});
                     w.AVObject(a, 0);
                     w.Node(a, {});
                     Bytes b;
                     w.ObjectNET(b, "b");
                     w.AVObject(b, 0);
                     w.Node(b, {});
                     w.AddTopLevel(w.AddObject(node, a));
                     w.AddObject(node, b);
                   })});
  cases.push_back({"controller chain that runs into itself", nodeFile([](RawNifWriter& w) {
                     const std::uint16_t controller = w.AddClass("TestController");
                     for (int i = 0; i < 2; ++i) {
                       Bytes r;
                       w.I32(r, 1 - i);  // 0 -> 1 -> 0
                       w.U16(r, 0x4C);
                       for (int f = 0; f < 4; ++f) w.F32(r, 0.0f);
                       w.I32(r, -1);
                       w.AddObject(controller, r);
                     }
                     w.AddTopLevel(0);
                   })});
  cases.push_back({"huge extra-data count", nodeFile([](RawNifWriter& w) {
                     Bytes r;
                     w.Name(r, "n");
                     w.U32(r, 0x40000000);
                     w.AddTopLevel(w.AddObject(w.AddClass("NiNode"), r));
                   })});
  cases.push_back({"huge string length", nodeFile([](RawNifWriter& w) {
                     Bytes r;
                     w.U32(r, 0x7FFFFFF0);
                     w.AddTopLevel(w.AddObject(w.AddClass("NiStringsExtraData"), r));
                   })});
  cases.push_back({"huge object count", [] {
                     RawNifWriter w(NiObjectStream::kCurrentVersion);
                     Bytes file = w.Build();
                     // The object count sits after the line, version, byte
                     // order and user version.
                     const std::size_t at = std::find(file.begin(), file.end(), '\n') - file.begin() + 10;
                     file[at + 3] = 0x7F;
                     return file;
                   }()});
  cases.push_back({"skipped object larger than the file", nodeFile([](RawNifWriter& w) {
                     const std::uint16_t mystery = w.AddClass("NiMysteryThing");
                     w.AddObject(mystery, Bytes(4, 0), true);
                   })});
  return cases;
}

TEST_F(SceneStream, DamagedFilesAreRefusedWithAnError) {
  for (DamageCase& c : DamagedFiles()) {
    if (std::string(c.what) == "skipped object larger than the file") {
      // Its recorded size claims more than the file holds.
      const std::size_t sizes = c.file.size() - 4 - 4 - 4 - 4;
      c.file[sizes - 1] = 0x10;
    }
    const std::int32_t before = NiRefObject::GetTotalObjectCount();
    {
      NiObjectStream stream;
      EXPECT_FALSE(stream.LoadFromMemory(c.file.data(), static_cast<std::uint32_t>(c.file.size()))) << c.what;
      EXPECT_EQ(stream.GetLastError(), 7u) << c.what;
      EXPECT_STREQ(stream.GetLastErrorMessage(), "Invalid NIF data.") << c.what;
    }
    EXPECT_EQ(NiRefObject::GetTotalObjectCount(), before) << c.what;
  }
}

TEST_F(SceneStream, EveryTruncationOfAFileIsRefused) {
  const Bytes file = SceneBuilder::Save({MakeRichGraph()});
  for (std::size_t length = 0; length < file.size(); ++length) {
    NiObjectStream stream;
    EXPECT_FALSE(stream.LoadFromMemory(file.data(), static_cast<std::uint32_t>(length))) << length;
  }
}

TEST(SceneStreamVersions, ParseVersionPlacesThePartsFromTheTop) {
  EXPECT_EQ(NiObjectStream::ParseVersion("20.6.0.0"), 0x14060000u);
  EXPECT_EQ(NiObjectStream::ParseVersion("10.1.0.114"), 0x0A010072u);
  EXPECT_EQ(NiObjectStream::ParseVersion("20.1.0.1"), 0x14010001u);
}

}  // namespace
}  // namespace enginetest

namespace enginetest {
namespace {

TEST_F(SceneStream, CopyingThroughAStreamMakesAnIndependentGraph) {
  NiNodePtr root = MakeRichGraph();
  NiObject* copy = root->CopyThroughStream();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetRefCount(), 1u);
  NiObjectPtr held = copy;
  copy->DecRefCount();
  EXPECT_NE(copy, root.Get());
  EXPECT_TRUE(root->IsEqualTo(copy));
  EXPECT_NE(static_cast<NiNode*>(copy)->GetAt(0), root->GetAt(0));
}

}  // namespace
}  // namespace enginetest
