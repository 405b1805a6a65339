// Switch nodes, object palettes and billboard nodes: the active child, the
// name-to-object palette with its scene-file form and copies, and the
// billboard's turn towards the camera in each mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SceneTestTypes.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiBillboardNode.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiCullingProcess.h"
#include "engine/main/scene/NiDefaultAVObjectPalette.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiSwitchNode.h"
#include "engine/main/scene/NiVisibleArray.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/system/NiDebugStringList.h"

namespace enginetest {
namespace {

using scenetools::Bytes;
using scenetools::RawNifWriter;
using scenetools::SceneBuilder;

// A drawable leaf with a sphere of its own.
class Leaf : public NiAVObject {
  NiDeclareType

      public : explicit Leaf(const char* name = nullptr, float radius = 1.0f)
      : m_fRadius(radius) {
    if (name != nullptr) SetName(name);
  }
  void UpdateWorldBound() override {
    m_kWorldBound.Transform(NiSphereBound(NiPoint3::ZERO, m_fRadius), m_kWorld);
  }
  void Cull(NiCullingProcess& culler) override {
    if (culler.GetVisibleSet() != nullptr) culler.GetVisibleSet()->Add(this);
  }
  float m_fRadius;
};
NiImplementType(Leaf, NiAVObject);

class Culler : public NiCullingProcess {
 public:
  explicit Culler(NiVisibleArray* visible) : NiCullingProcess(visible) {}
  void Process(const NiCamera* camera, NiAVObject* scene, NiVisibleArray* visible) override {
    DoProcess(camera, scene, visible);
  }
  void PreProcess() override {}
  void PostProcess() override {}
};

std::vector<std::string> Visible(const NiVisibleArray& visible) {
  std::vector<std::string> names;
  for (std::uint32_t i = 0; i < visible.GetCount(); ++i) {
    names.emplace_back(visible.GetAt(i)->GetName().GetText());
  }
  return names;
}

std::vector<std::string> DebugLines(const NiObject* object) {
  NiDebugStringList strings;
  object->AddDebugStrings(&strings);
  std::vector<std::string> lines;
  for (std::uint32_t i = 0; i < strings.GetSize(); ++i) lines.emplace_back(strings.GetAt(i));
  return lines;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& line : lines) {
    if (line == text) return true;
  }
  return false;
}

void ExpectNear(const NiPoint3& a, const NiPoint3& b, float tolerance = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

void ExpectNear(const NiMatrix3& a, const NiMatrix3& b, float tolerance = 1e-5f) {
  for (int c = 0; c < 3; ++c) {
    SCOPED_TRACE(c);
    ExpectNear(a.GetCol(c), b.GetCol(c), tolerance);
  }
}

class SwitchAndBillboard : public ::testing::Test {
 protected:
  SceneTestClasses classes;
};

// --- Switch nodes --------------------------------------------------------------------

TEST_F(SwitchAndBillboard, DetachingKeepsTheActiveIndexValid) {
  NiSwitchNodePtr node = new NiSwitchNode;
  EXPECT_EQ(node->GetIndex(), -1);
  EXPECT_EQ(node->GetSwitchFlags(), 0);
  NiPointer<Leaf> zero = new Leaf("zero");
  NiPointer<Leaf> one = new Leaf("one");
  NiPointer<Leaf> two = new Leaf("two");
  node->AttachChild(zero);
  node->AttachChild(one);
  node->AttachChild(two);
  node->SetIndex(1);
  node->DetachChildAt(0);  // another child: the index stays
  EXPECT_EQ(node->GetIndex(), 1);
  EXPECT_EQ(node->GetActiveChild(), one);
  node->DetachChild(one);  // the active child by pointer
  EXPECT_EQ(node->GetIndex(), -1);
  node->SetIndex(2);
  node->DetachChild(two);  // the last slot: the array shrinks or empties it
  EXPECT_EQ(node->GetIndex(), -1);
  node->SetIndex(7);  // not checked when set
  EXPECT_EQ(node->GetIndex(), 7);
  EXPECT_EQ(node->GetActiveChild(), nullptr);

  // The active child 0 detached by its index.
  NiSwitchNodePtr first = new NiSwitchNode;
  first->AttachChild(zero);
  first->AttachChild(one);
  first->SetIndex(0);
  EXPECT_EQ(first->GetActiveChild(), zero);
  first->DetachChildAt(0);
  EXPECT_EQ(first->GetIndex(), -1);
  EXPECT_EQ(first->GetActiveChild(), nullptr);
}

TEST_F(SwitchAndBillboard, LoadedSwitchNodesShowTheirIndexOnly) {
  auto switchFile = [&](std::int32_t index) {
    RawNifWriter w(NiObjectStream::kCurrentVersion);
    const std::uint16_t s = w.AddClass("NiSwitchNode");
    const std::uint16_t n = w.AddClass("NiNode");
    Bytes record;
    w.ObjectNET(record, "switch");
    w.AVObject(record, 0);
    w.Node(record, {1, 2, 3});
    w.U16(record, 0x0003);
    w.I32(record, index);
    w.AddTopLevel(w.AddObject(s, record));
    for (const char* name : {"a", "b", "c"}) {
      Bytes child;
      w.ObjectNET(child, name);
      w.AVObject(child, 0);
      w.Node(child, {});
      w.AddObject(n, child);
    }
    return w.Build();
  };
  for (std::int32_t index : {5, -1, 2}) {
    SCOPED_TRACE(index);
    std::vector<NiObjectPtr> loaded = SceneBuilder::Load(switchFile(index));
    ASSERT_EQ(loaded.size(), 1u);
    auto* node = NiDynamicCast<NiSwitchNode>(loaded[0].Get());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetIndex(), index);
    EXPECT_EQ(node->GetSwitchFlags(), 0x0003);
    NiAVObject* active = node->GetActiveChild();
    if (index == 2) {
      ASSERT_NE(active, nullptr);
      EXPECT_STREQ(active->GetName().GetText(), "c");
    } else {
      EXPECT_EQ(active, nullptr);
    }
  }
}

TEST_F(SwitchAndBillboard, SwitchNodesRoundTripAndCompareTheirIndex) {
  NiSwitchNodePtr node = new NiSwitchNode;
  node->SetName("switch");
  node->AttachChild(SceneBuilder::MakeNode("a"));
  node->AttachChild(SceneBuilder::MakeNode("b"));
  node->SetIndex(1);
  node->SetSwitchFlags(0x0005);
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({node}));
  ASSERT_EQ(loaded.size(), 1u);
  auto* copy = NiDynamicCast<NiSwitchNode>(loaded[0].Get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetIndex(), 1);
  EXPECT_EQ(copy->GetSwitchFlags(), 0x0005);
  EXPECT_TRUE(copy->IsEqualTo(node));
  copy->SetSwitchFlags(0);  // the flags are not compared
  EXPECT_TRUE(copy->IsEqualTo(node));
  copy->SetIndex(0);
  EXPECT_FALSE(copy->IsEqualTo(node));

  NiObjectPtr cloned = node->Clone();
  auto* clone = NiDynamicCast<NiSwitchNode>(cloned.Get());
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->GetIndex(), 1);
  EXPECT_EQ(clone->GetSwitchFlags(), 0x0005);
  EXPECT_TRUE(HasLine(DebugLines(node), "m_iIndex = 1"));
  EXPECT_TRUE(HasLine(DebugLines(node), "--- NiSwitchNode ---"));
}

// --- Object palettes --------------------------------------------------------------------

TEST_F(SwitchAndBillboard, PalettesFindObjectsByName) {
  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiNodePtr arm = SceneBuilder::MakeNode("arm");
  NiNodePtr leg = SceneBuilder::MakeNode("leg");
  NiDefaultAVObjectPalettePtr palette = new NiDefaultAVObjectPalette(root);
  EXPECT_EQ(palette->GetScene(), root);
  palette->SetAVObject("arm", arm);
  palette->SetAVObject("leg", leg);
  palette->SetAVObject("", leg);  // empty names are not entered
  palette->SetAVObject(nullptr, leg);
  EXPECT_EQ(palette->GetCount(), 2u);
  EXPECT_EQ(palette->GetAVObject("arm"), arm);
  EXPECT_EQ(palette->GetAVObject("leg"), leg);
  EXPECT_EQ(palette->GetAVObject("tail"), nullptr);
  EXPECT_EQ(palette->GetAVObject(nullptr), nullptr);
  palette->SetAVObject("arm", leg);  // replaced
  EXPECT_EQ(palette->GetAVObject("arm"), leg);
  EXPECT_EQ(palette->GetCount(), 2u);
  palette->SetAVObject("arm", nullptr);  // removed
  EXPECT_EQ(palette->GetAVObject("arm"), nullptr);
  EXPECT_EQ(palette->GetCount(), 1u);
  palette->RemoveAllObjects();
  EXPECT_EQ(palette->GetCount(), 0u);
  const std::vector<std::string> lines = DebugLines(palette);
  auto first = std::find(lines.begin(), lines.end(), "--- NiAVObjectPalette ---");
  auto second = std::find(lines.begin(), lines.end(), "--- NiDefaultAVObjectPalette ---");
  ASSERT_NE(first, lines.end());
  ASSERT_NE(second, lines.end());
  EXPECT_LT(first, second);
}

TEST_F(SwitchAndBillboard, PalettesSearchTheSceneAndCacheOnlyWhatTheyFind) {
  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiNodePtr arm = SceneBuilder::MakeNode("arm");
  NiNodePtr hand = SceneBuilder::MakeNode("hand");
  root->AttachChild(arm);
  arm->AttachChild(hand);
  NiDefaultAVObjectPalettePtr palette = new NiDefaultAVObjectPalette(root);
  EXPECT_EQ(palette->GetAVObject("hand"), hand);
  EXPECT_EQ(palette->GetCount(), 1u);
  // The cached entry answers even after the object left the scene.
  arm->DetachChild(hand);
  EXPECT_EQ(palette->GetAVObject("hand"), hand);
  EXPECT_EQ(palette->GetAVObject("tail"), nullptr);
  EXPECT_EQ(palette->GetAVObject("tail"), nullptr);
  EXPECT_EQ(palette->GetCount(), 1u);  // misses are not cached
  palette->SetAVObject("hand", nullptr);
  EXPECT_EQ(palette->GetAVObject("hand"), nullptr);  // searched again: gone
  NiDefaultAVObjectPalettePtr rootless = new NiDefaultAVObjectPalette;
  EXPECT_EQ(rootless->GetAVObject("arm"), nullptr);
}

TEST_F(SwitchAndBillboard, PalettesRoundTripWithTheirScene) {
  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiNodePtr arm = SceneBuilder::MakeNode("arm");
  NiNodePtr hand = SceneBuilder::MakeNode("hand");
  root->AttachChild(arm);
  arm->AttachChild(hand);
  NiDefaultAVObjectPalettePtr palette = new NiDefaultAVObjectPalette(root);
  palette->SetAVObject("arm", arm);
  palette->SetAVObject("hand", hand);
  palette->SetAVObject("root", root);
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({root, palette}));
  ASSERT_EQ(loaded.size(), 2u);
  auto* loadedRoot = NiDynamicCast<NiNode>(loaded[0].Get());
  auto* loadedPalette = NiDynamicCast<NiDefaultAVObjectPalette>(loaded[1].Get());
  ASSERT_NE(loadedRoot, nullptr);
  ASSERT_NE(loadedPalette, nullptr);
  EXPECT_EQ(loadedPalette->GetScene(), loadedRoot);
  EXPECT_EQ(loadedPalette->GetAVObject("arm"), loadedRoot->GetAt(0));
  EXPECT_EQ(loadedPalette->GetAVObject("hand"), static_cast<NiNode*>(loadedRoot->GetAt(0))->GetAt(0));
  EXPECT_EQ(loadedPalette->GetAVObject("root"), loadedRoot);
  EXPECT_TRUE(loadedPalette->IsEqualTo(palette));
}

TEST_F(SwitchAndBillboard, PaletteComparisonLooksAtNamesOnly) {
  NiNodePtr a = SceneBuilder::MakeNode("a");
  NiNodePtr b = SceneBuilder::MakeNode("b");
  NiDefaultAVObjectPalettePtr one = new NiDefaultAVObjectPalette;
  NiDefaultAVObjectPalettePtr two = new NiDefaultAVObjectPalette;
  one->SetAVObject("x", a);
  two->SetAVObject("x", b);
  EXPECT_TRUE(one->IsEqualTo(two));  // same names, other objects
  two->SetAVObject("y", b);
  EXPECT_FALSE(one->IsEqualTo(two));  // more entries
  one->SetAVObject("z", a);
  EXPECT_FALSE(one->IsEqualTo(two));  // same count, another name
  EXPECT_FALSE(two->IsEqualTo(one));
}

// A palette record with the given entries (name, link id) and root link,
// then two nodes, top-level objects of the file unless asked otherwise.
Bytes PaletteFile(std::int32_t root, const std::vector<std::pair<std::string, std::int32_t>>& entries,
                  std::uint32_t announced, bool nodesTopLevel = true) {
  RawNifWriter writer(NiObjectStream::kCurrentVersion);
  const std::uint16_t paletteClass = writer.AddClass("NiDefaultAVObjectPalette");
  const std::uint16_t nodeClass = writer.AddClass("NiNode");
  Bytes record;
  writer.I32(record, root);
  writer.U32(record, announced);
  for (const auto& entry : entries) {
    writer.Text(record, entry.first);
    writer.I32(record, entry.second);
  }
  writer.AddTopLevel(writer.AddObject(paletteClass, record));
  for (const char* name : {"first", "second"}) {
    Bytes node;
    writer.ObjectNET(node, name);
    writer.AVObject(node, 0);
    writer.Node(node, {});
    const std::int32_t link = writer.AddObject(nodeClass, node);
    if (nodesTopLevel) writer.AddTopLevel(link);
  }
  return writer.Build();
}

TEST_F(SwitchAndBillboard, PaletteEntriesWithoutNameOrObjectAreSkipped) {
  std::vector<NiObjectPtr> loaded =
      SceneBuilder::Load(PaletteFile(1, {{"", 1}, {"gone", -1}, {"kept", 2}}, 3));
  ASSERT_EQ(loaded.size(), 3u);
  auto* palette = NiDynamicCast<NiDefaultAVObjectPalette>(loaded[0].Get());
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->GetCount(), 1u);
  EXPECT_EQ(palette->GetAVObject("kept"), loaded[2].Get());
  EXPECT_EQ(palette->GetScene(), loaded[1].Get());
}

// Nodes that are no top-level object, nor below one, are gone once the file
// is loaded: the palette keeps neither them nor a root among them.
TEST_F(SwitchAndBillboard, PalettesDropObjectsTheFileDoesNotKeep) {
  std::vector<NiObjectPtr> loaded =
      SceneBuilder::Load(PaletteFile(1, {{"first", 1}, {"second", 2}}, 2, false));
  ASSERT_EQ(loaded.size(), 1u);
  auto* palette = NiDynamicCast<NiDefaultAVObjectPalette>(loaded[0].Get());
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->GetScene(), nullptr);
  EXPECT_EQ(palette->GetCount(), 0u);
  EXPECT_EQ(palette->GetAVObject("second"), nullptr);
  EXPECT_EQ(palette->GetAVObject("third"), nullptr);
}

TEST_F(SwitchAndBillboard, DamagedPaletteRecordsAreRefused) {
  struct Case {
    const char* what;
    Bytes file;
  };
  const std::vector<Case> cases = {
      {"entry count past the end", PaletteFile(-1, {{"a", 1}}, 1000000)},
      {"object link out of range", PaletteFile(-1, {{"a", 40}}, 1)},
      {"root link out of range", PaletteFile(9, {}, 0)},
      {"root that is no scene object", PaletteFile(0, {}, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::uint32_t error = 0;
    EXPECT_TRUE(SceneBuilder::Load(c.file, &error).empty());
    EXPECT_EQ(error, NiObjectStream::ERROR_INVALID_DATA);
  }
}

TEST_F(SwitchAndBillboard, PaletteCopiesFollowTheCopiedScene) {
  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiNodePtr arm = SceneBuilder::MakeNode("arm");
  NiNodePtr outside = SceneBuilder::MakeNode("outside");
  root->AttachChild(arm);
  NiDefaultAVObjectPalettePtr palette = new NiDefaultAVObjectPalette(root);
  palette->SetAVObject("arm", arm);
  palette->SetAVObject("outside", outside);

  NiCloneContext context;
  NiObjectPtr rootCopy = root->CreateCopy(context);
  NiObjectPtr paletteCopyObject = palette->CreateCopy(context);
  auto* paletteCopy = NiDynamicCast<NiDefaultAVObjectPalette>(paletteCopyObject.Get());
  ASSERT_NE(paletteCopy, nullptr);
  EXPECT_EQ(paletteCopy->GetCount(), 0u);  // filled by the fix-up
  root->FixUpCopy(context);
  palette->FixUpCopy(context);
  EXPECT_EQ(paletteCopy->GetScene(), rootCopy);
  EXPECT_EQ(paletteCopy->GetAVObject("arm"), static_cast<NiNode*>(rootCopy.Get())->GetAt(0));
  EXPECT_EQ(paletteCopy->GetAVObject("outside"), nullptr);  // not copied: left out
  EXPECT_EQ(paletteCopy->GetCount(), 1u);

  // A palette copied without its scene gets no root and no entries.
  NiCloneContext alone;
  NiObjectPtr lonely = palette->CreateCopy(alone);
  palette->FixUpCopy(alone);
  auto* lonelyPalette = NiDynamicCast<NiDefaultAVObjectPalette>(lonely.Get());
  ASSERT_NE(lonelyPalette, nullptr);
  EXPECT_EQ(lonelyPalette->GetScene(), nullptr);
  EXPECT_EQ(lonelyPalette->GetCount(), 0u);
}

// --- Billboards: construction, stream, bound -------------------------------------------------

TEST_F(SwitchAndBillboard, NewBillboardsRotateAboutUp) {
  NiBillboardNodePtr node = new NiBillboardNode;
  EXPECT_EQ(node->GetMode(), NiBillboardNode::ROTATE_ABOUT_UP);
  EXPECT_EQ(node->GetBillboardFlags(), 0x0009);
  EXPECT_EQ(node->GetFlags() & NiAVObject::IS_NODE_MASK, NiAVObject::IS_NODE_MASK);
  node->SetMode(NiBillboardNode::RIGID_FACE_CENTER);
  EXPECT_EQ(node->GetBillboardFlags(), 0x000C);
  node->SetMode(0x000F);  // only three bits
  EXPECT_EQ(node->GetMode(), 7);
  EXPECT_EQ(node->GetBillboardFlags(), 0x000F);
}

TEST_F(SwitchAndBillboard, BillboardsRoundTripTheirMode) {
  for (std::uint16_t mode = 0; mode < 5; ++mode) {
    SCOPED_TRACE(mode);
    NiBillboardNodePtr node = new NiBillboardNode;
    node->SetName("card");
    node->AttachChild(SceneBuilder::MakeNode("face"));
    node->SetMode(mode);
    std::vector<NiObjectPtr> loaded = SceneBuilder::Load(SceneBuilder::Save({node}));
    ASSERT_EQ(loaded.size(), 1u);
    auto* copy = NiDynamicCast<NiBillboardNode>(loaded[0].Get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetMode(), mode);
    EXPECT_TRUE(copy->IsEqualTo(node));
    NiObjectPtr cloned = node->Clone();
    auto* clone = NiDynamicCast<NiBillboardNode>(cloned.Get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetBillboardFlags(), node->GetBillboardFlags());
    clone->SetMode(static_cast<std::uint16_t>((mode + 1) % 5));
    EXPECT_FALSE(clone->IsEqualTo(node));
  }
}

TEST_F(SwitchAndBillboard, LoadedBillboardsAlwaysCarryTheUpdatedBit) {
  RawNifWriter writer(NiObjectStream::kCurrentVersion);
  const std::uint16_t billboardClass = writer.AddClass("NiBillboardNode");
  Bytes record;
  writer.ObjectNET(record, "card");
  writer.AVObject(record, 0);
  writer.Node(record, {});
  writer.U16(record, 0x0002);
  writer.AddTopLevel(writer.AddObject(billboardClass, record));
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(writer.Build());
  ASSERT_EQ(loaded.size(), 1u);
  auto* node = NiDynamicCast<NiBillboardNode>(loaded[0].Get());
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetBillboardFlags(), 0x000A);
  EXPECT_EQ(node->GetMode(), NiBillboardNode::RIGID_FACE_CAMERA);
}

TEST_F(SwitchAndBillboard, BillboardDebugStringsNameTheMode) {
  NiBillboardNodePtr node = new NiBillboardNode;
  const struct {
    std::uint16_t mode;
    const char* line;
  } cases[] = {
      {0, "m_eMode = ALWAYS_FACE_CAMERA"}, {1, "m_eMode = ROTATE_ABOUT_UP"},
      {2, "m_eMode = RIGID_FACE_CAMERA"},  {3, "m_eMode = ALWAYS_FACE_CENTER"},
      {4, "m_eMode = RIGID_FACE_CENTER"},  {5, "m_eMode = UNKNOWN!!!"},
      {7, "m_eMode = UNKNOWN!!!"},
  };
  for (const auto& c : cases) {
    node->SetMode(c.mode);
    const std::vector<std::string> lines = DebugLines(node);
    EXPECT_TRUE(HasLine(lines, c.line)) << c.line;
    EXPECT_TRUE(HasLine(lines, "--- NiBillboardNode ---"));
  }
}

TEST_F(SwitchAndBillboard, BillboardBoundsCoverEveryOrientation) {
  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiBillboardNodePtr card = new NiBillboardNode;
  card->SetTranslate(NiPoint3(10, 0, 0));
  root->AttachChild(card);
  root->Update(0.0f);
  // Without children the node pass's bound stays.
  EXPECT_EQ(card->GetWorldBound().m_fRadius, 0.0f);

  NiPointer<Leaf> face = new Leaf("face", 1.0f);
  face->SetTranslate(NiPoint3(3, 0, 0));
  card->AttachChild(face);
  root->Update(0.0f);
  // The child's sphere (centre 13, radius 1) moved to the node's origin and
  // widened by the 3 it moved.
  ExpectNear(card->GetWorldBound().m_kCenter, NiPoint3(10, 0, 0));
  EXPECT_NEAR(card->GetWorldBound().m_fRadius, 4.0f, 1e-6f);
  // The rigid pass (the subtree has no controllers) places the kept model
  // bound and widens it the same way.
  bool selective = false;
  bool rigid = false;
  root->SetSelectiveUpdateFlags(selective, true, rigid);
  root->UpdateModelBound();
  card->SetTranslate(NiPoint3(0, 10, 0));
  root->UpdateSelected(1.0f);
  ExpectNear(card->GetWorldBound().m_kCenter, NiPoint3(0, 10, 0));
  EXPECT_NEAR(card->GetWorldBound().m_fRadius, 4.0f, 1e-6f);
  card->SetTranslate(NiPoint3(10, 0, 0));
  root->UpdateSelected(2.0f);
  ExpectNear(card->GetWorldBound().m_kCenter, NiPoint3(10, 0, 0));
  EXPECT_NEAR(card->GetWorldBound().m_fRadius, 4.0f, 1e-6f);
}

// --- Billboards: facing --------------------------------------------------------------------

// Camera orientations: the columns are the viewing direction, up and right
// (right = direction × up).
NiMatrix3 CameraAxes(const NiPoint3& direction, const NiPoint3& up) {
  return NiMatrix3::FromColumns(direction, up, direction.Cross(up));
}

TEST_F(SwitchAndBillboard, FacingRotationsForKnownCameras) {
  const NiMatrix3 lookXupZ = CameraAxes(NiPoint3(1, 0, 0), NiPoint3(0, 0, 1));
  const NiMatrix3 lookYupZ = CameraAxes(NiPoint3(0, 1, 0), NiPoint3(0, 0, 1));
  const NiMatrix3 lookXupY = CameraAxes(NiPoint3(1, 0, 0), NiPoint3(0, 1, 0));
  const NiMatrix3 quarterY = NiMatrix3::FromColumns(NiPoint3(0, 0, -1), NiPoint3(0, 1, 0), NiPoint3(1, 0, 0));
  const NiMatrix3& I = NiMatrix3::IDENTITY;
  auto cols = [](NiPoint3 a, NiPoint3 b, NiPoint3 c) { return NiMatrix3::FromColumns(a, b, c); };

  struct Case {
    const char* what;
    std::uint16_t mode;
    NiMatrix3 rotate;
    NiPoint3 translate;
    float scale;
    NiMatrix3 camera;
    NiPoint3 cameraPosition;
    NiMatrix3 expected;
  };
  const std::vector<Case> cases = {
      // Facing the viewing direction: z back at the camera (-x), the node's
      // own y kept upright although the camera's up is z.
      {"always face camera",
       NiBillboardNode::ALWAYS_FACE_CAMERA,
       I,
       {5, 0, 0},
       1,
       lookXupZ,
       {0, 0, 0},
       cols({0, 0, 1}, {0, 1, 0}, {-1, 0, 0})},
      // The node's y axis along the viewing direction: the fallback columns.
      {"always face camera, degenerate",
       NiBillboardNode::ALWAYS_FACE_CAMERA,
       I,
       {0, 5, 0},
       1,
       lookYupZ,
       {0, 0, 0},
       cols({-1, 0, 0}, {0, 0, -1}, {0, -1, 0})},
      // Rigid: the camera's right, up and back directions.
      {"rigid face camera",
       NiBillboardNode::RIGID_FACE_CAMERA,
       I,
       {5, 0, 0},
       1,
       lookXupZ,
       {0, 0, 0},
       cols({0, -1, 0}, {0, 0, 1}, {-1, 0, 0})},
      // Camera at (3, 5, 4): a turn about y pointing z at (3, 0, 4) / 5.
      {"rotate about up",
       NiBillboardNode::ROTATE_ABOUT_UP,
       I,
       {0, 0, 0},
       1,
       lookXupZ,
       {3, 5, 4},
       NiMatrix3({0.8f, 0, 0.6f}, {0, 1, 0}, {-0.6f, 0, 0.8f})},
      // A turned and scaled node: the camera lies along its own x axis.
      {"rotate about up, turned node",
       NiBillboardNode::ROTATE_ABOUT_UP,
       quarterY,
       {1, 0, 0},
       2,
       lookXupZ,
       {1, 0, -10},
       NiMatrix3({0, 0, 1}, {0, 1, 0}, {-1, 0, 0})},
      // The camera straight above: no turn.
      {"rotate about up, camera above",
       NiBillboardNode::ROTATE_ABOUT_UP,
       I,
       {0, 0, 0},
       1,
       lookXupZ,
       {0, 7, 0},
       I},
      // The camera looks down +x, the node lies to its right at z = 10: the
      // node faces the camera's position, not its viewing direction.
      {"always face center",
       NiBillboardNode::ALWAYS_FACE_CENTER,
       I,
       {0, 0, 10},
       1,
       lookXupY,
       {0, 0, 0},
       cols({-1, 0, 0}, {0, 1, 0}, {0, 0, -1})},
      {"rigid face center",
       NiBillboardNode::RIGID_FACE_CENTER,
       I,
       {0, 0, 10},
       1,
       lookXupY,
       {0, 0, 0},
       cols({-1, 0, 0}, {0, 1, 0}, {0, 0, -1})},
      // The same node facing the viewing direction instead.
      {"always face camera, same place",
       NiBillboardNode::ALWAYS_FACE_CAMERA,
       I,
       {0, 0, 10},
       1,
       lookXupY,
       {0, 0, 0},
       cols({0, 0, 1}, {0, 1, 0}, {-1, 0, 0})},
      // Closer than about 0.0316: no turn.
      {"center, camera too close",
       NiBillboardNode::ALWAYS_FACE_CENTER,
       I,
       {0, 0, 0.03f},
       1,
       lookXupY,
       {0, 0, 0},
       I},
      {"undefined mode", 6, I, {0, 0, 10}, 1, lookXupY, {0, 0, 0}, I},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const NiMatrix3 facing =
        NiBillboardNode::ComputeFacing(c.mode, c.rotate, c.translate, c.scale, c.camera, c.cameraPosition);
    ExpectNear(facing, c.expected);
  }
}

TEST_F(SwitchAndBillboard, FacingModesKeepOrCopyTheUpAxis) {
  // A tilted camera above and beside the node, and a node turned about x.
  NiMatrix3 tilt;
  tilt.MakeRotation(0.4f, NiPoint3(0, 0, 1));
  NiPoint3 direction = tilt * NiPoint3(1, 0, 0);
  NiPoint3 up = tilt * NiPoint3(0, 1, 0);
  const NiMatrix3 camera = CameraAxes(direction, up);
  NiMatrix3 rotate;
  rotate.MakeRotation(0.3f, NiPoint3(1, 0, 0));
  const NiPoint3 translate(4, 1, 2);
  const NiPoint3 cameraPosition(-3, 6, 1);

  for (std::uint16_t mode : {NiBillboardNode::ALWAYS_FACE_CAMERA, NiBillboardNode::RIGID_FACE_CAMERA,
                             NiBillboardNode::ALWAYS_FACE_CENTER, NiBillboardNode::RIGID_FACE_CENTER}) {
    SCOPED_TRACE(mode);
    const NiMatrix3 b = NiBillboardNode::ComputeFacing(mode, rotate, translate, 1.0f, camera, cameraPosition);
    // A rotation.
    ExpectNear(b.TransposeTimes(b), NiMatrix3::IDENTITY);
    EXPECT_NEAR(b.GetCol(0).Cross(b.GetCol(1)) * b.GetCol(2), 1.0f, 1e-5f);
    const NiMatrix3 world = rotate * b;
    const bool center =
        mode == NiBillboardNode::ALWAYS_FACE_CENTER || mode == NiBillboardNode::RIGID_FACE_CENTER;
    // The world z axis points back along the view, or at the camera.
    NiPoint3 toCamera = cameraPosition - translate;
    toCamera.Unitize();
    ExpectNear(world.GetCol(2), center ? toCamera : -direction);
    if (mode == NiBillboardNode::RIGID_FACE_CAMERA) {
      ExpectNear(world.GetCol(1), up);  // the camera's up
    } else if (mode == NiBillboardNode::ALWAYS_FACE_CAMERA || mode == NiBillboardNode::ALWAYS_FACE_CENTER) {
      // The x axis stays across the node's own y axis.
      EXPECT_NEAR(b.GetCol(0).y, 0.0f, 1e-6f);
      EXPECT_GT(b.GetCol(1).y, 0.0f);
    }
  }
}

TEST_F(SwitchAndBillboard, CullingTurnsTheSubtreeTowardsTheCamera) {
  NiCameraPtr camera = new NiCamera;
  camera->SetRotate(CameraAxes(NiPoint3(1, 0, 0), NiPoint3(0, 1, 0)));
  camera->SetViewFrustum(NiViewFrustum(-1.0f, 1.0f, 1.0f, -1.0f, 1.0f, 1000.0f, false));
  camera->UpdateWorldData();

  NiNodePtr root = SceneBuilder::MakeNode("root", NiPoint3(20, 0, 0));
  NiBillboardNodePtr card = new NiBillboardNode;
  card->SetMode(NiBillboardNode::ALWAYS_FACE_CENTER);
  card->SetTranslate(NiPoint3(0, 0, 5));
  NiNodePtr holder = SceneBuilder::MakeNode("holder", NiPoint3(1, 0, 0));
  NiPointer<Leaf> face = new Leaf("face");
  face->SetTranslate(NiPoint3(0, 0, 1));
  root->AttachChild(card);
  card->AttachChild(holder);
  holder->AttachChild(face);
  root->Update(0.0f);

  NiVisibleArray visible;
  Culler culler(&visible);
  culler.Cull(camera, root, nullptr);
  EXPECT_EQ(Visible(visible), (std::vector<std::string>{"face"}));
  // The card at (20, 0, 5) turns its z axis towards the camera at the origin.
  NiPoint3 toCamera = NiPoint3(-20, 0, -5);
  toCamera.Unitize();
  const NiMatrix3& turned = card->GetWorldRotate();
  ExpectNear(turned.GetCol(2), toCamera);
  EXPECT_EQ(card->GetRotate(), NiMatrix3::IDENTITY);  // the local transform is untouched
  // The subtree below follows the turned node.
  ExpectNear(face->GetWorldTranslate(),
             NiPoint3(20, 0, 5) + turned * NiPoint3(1, 0, 0) + turned * NiPoint3(0, 0, 1));

  // Culled again from elsewhere: the previous turn does not accumulate.
  camera->SetTranslate(NiPoint3(20, 0, 50));
  camera->SetRotate(CameraAxes(NiPoint3(0, 0, -1), NiPoint3(0, 1, 0)));
  camera->UpdateWorldData();
  visible.RemoveAll();
  culler.Cull(camera, root, nullptr);
  ExpectNear(card->GetWorldRotate().GetCol(2), NiPoint3(0, 0, 1));
  ExpectNear(face->GetWorldTranslate(), NiPoint3(20, 0, 5) + card->GetWorldRotate() * NiPoint3(1, 0, 1));
}

// Every strict prefix of the file is refused; every form with one byte
// replaced by 0xFF loads or is refused without harm, and what loads is
// described, copied, compared, updated and saved again.
void SweepDamagedForms(const Bytes& file, std::size_t expectedTop) {
  ASSERT_FALSE(file.empty());
  for (std::size_t size = 0; size < file.size(); ++size) {
    const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(size));
    ASSERT_TRUE(SceneBuilder::Load(cut).empty()) << size;
  }
  for (std::size_t at = 0; at < file.size(); ++at) {
    Bytes damaged = file;
    damaged[at] = 0xFF;
    std::vector<NiObjectPtr> loaded = SceneBuilder::Load(damaged);
    if (loaded.size() != expectedTop) continue;
    std::vector<NiObject*> top;
    for (const NiObjectPtr& object : loaded) {
      NiDebugStringList strings;
      object->AddDebugStrings(&strings);
      NiObjectPtr copy = object->Clone();
      if (copy != nullptr) copy->IsEqualTo(object);
      if (auto* scene = NiDynamicCast<NiAVObject>(object.Get())) {
        if (scene->GetParent() == nullptr) scene->Update(0.0f);
      }
      top.push_back(object);
    }
    SceneBuilder::Save(top);
  }
}

TEST_F(SwitchAndBillboard, EveryCutOrDamagedFormOfTheirScenesIsHandled) {
  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiSwitchNodePtr choice = new NiSwitchNode;
  choice->SetName("choice");
  choice->AttachChild(SceneBuilder::MakeNode("a"));
  choice->AttachChild(SceneBuilder::MakeNode("b"));
  choice->SetIndex(1);
  NiBillboardNodePtr card = new NiBillboardNode;
  card->SetName("card");
  card->SetMode(NiBillboardNode::ALWAYS_FACE_CENTER);
  card->AttachChild(SceneBuilder::MakeNode("face"));
  root->AttachChild(choice);
  root->AttachChild(card);
  NiDefaultAVObjectPalettePtr palette = new NiDefaultAVObjectPalette(root);
  palette->SetAVObject("choice", choice);
  palette->SetAVObject("card", card);
  SweepDamagedForms(SceneBuilder::Save({root, palette}), 2);
}

}  // namespace
}  // namespace enginetest
