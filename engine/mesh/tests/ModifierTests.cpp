// Mesh modifiers: sync-point lists, the list of seven, attaching and
// detaching, the calls at each pass, and the update and culling processes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MeshTestSupport.h"
#include "engine/floodgate/NiFloodgateBatchMap.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiVisibleArray.h"
#include "engine/mesh/NiMesh.h"
#include "engine/mesh/NiMeshCullingProcess.h"
#include "engine/mesh/NiMeshSDM.h"
#include "engine/mesh/NiMeshUpdateProcess.h"
#include "engine/mesh/tools/MeshSceneBuilder.h"
#include "engine/system/NiDebugStringList.h"

using meshtest::RecordingModifier;
using Log = std::vector<std::string>;

namespace {

NiPointer<RecordingModifier> Modifier(Log* log, const char* tag, std::vector<NiSyncPoint> submit,
                                      std::vector<NiSyncPoint> complete) {
  NiPointer<RecordingModifier> modifier = new RecordingModifier(log, tag);
  for (NiSyncPoint code : submit) modifier->AddSubmitSyncPoint(code);
  for (NiSyncPoint code : complete) modifier->AddCompleteSyncPoint(code);
  return modifier;
}

std::vector<std::string> Tags(const NiMesh& mesh) {
  std::vector<std::string> tags;
  for (std::uint32_t i = 0; i < mesh.GetModifierCount(); ++i) {
    tags.push_back(static_cast<RecordingModifier*>(mesh.GetModifierAt(i))->GetTag() +
                   (mesh.IsModifierAttached(i) ? "+" : "-"));
  }
  return tags;
}

TEST(ModifierLists, ACodeAddedTwiceIsKeptOnceAndRemovalSwapsInTheLast) {
  RecordingModifier modifier;
  for (NiSyncPoint code : {SyncUpdate, SyncVisible, SyncUpdate, SyncRender})
    modifier.AddSubmitSyncPoint(code);
  EXPECT_EQ(modifier.GetSubmitPoints(), (std::vector<NiSyncPoint>{SyncUpdate, SyncVisible, SyncRender}));
  EXPECT_EQ(modifier.RemoveSubmitSyncPoint(SyncUpdate), 0u);
  EXPECT_EQ(modifier.GetSubmitPoints(), (std::vector<NiSyncPoint>{SyncRender, SyncVisible}));
  EXPECT_EQ(modifier.RemoveSubmitSyncPoint(SyncPostUpdate), 2u);
  // A code held only in the submit list is not removed from either list.
  modifier.AddCompleteSyncPoint(SyncAny);
  EXPECT_EQ(modifier.RemoveCompleteSyncPoint(SyncVisible), 1u);
  EXPECT_EQ(modifier.GetSubmitPoints().size(), 2u);
  EXPECT_EQ(modifier.GetCompletePoints().size(), 1u);
}

TEST(ModifierLists, EqualityIsSymmetric) {
  auto small = Modifier(nullptr, "s", {SyncUpdate}, {SyncRender});
  auto large = Modifier(nullptr, "l", {SyncUpdate, SyncVisible}, {SyncRender});
  auto same = Modifier(nullptr, "t", {SyncUpdate}, {SyncRender});
  auto any = Modifier(nullptr, "a", {SyncAny}, {SyncRender});
  EXPECT_FALSE(small->IsEqualTo(large));
  EXPECT_FALSE(large->IsEqualTo(small));
  EXPECT_TRUE(small->IsEqualTo(same));
  EXPECT_TRUE(same->IsEqualTo(small));
  EXPECT_FALSE(any->IsEqualTo(large));
  EXPECT_FALSE(large->IsEqualTo(any));
  EXPECT_FALSE(small->IsEqualTo(nullptr));
}

TEST(ModifierLists, ViewerNamesEveryPoint) {
  auto modifier = Modifier(nullptr, "m", {SyncUpdate, 0x1234}, {SyncPostUpdate});
  NiDebugStringList strings;
  modifier->AddDebugStrings(&strings);
  std::vector<std::string> lines;
  for (std::uint32_t i = 0; i < strings.GetSize(); ++i) lines.emplace_back(strings.GetAt(i));
  const std::vector<std::string> tail(lines.end() - 4, lines.end());
  EXPECT_EQ(tail,
            (std::vector<std::string>{"--- NiMeshModifier ---", "Submit Sync = SyncUpdate",
                                      "Submit Sync = SyncPointUnknown", "Complete Sync = SyncPostUpdate"}));
}

TEST(ModifierPlaces, AnEighthIsRefused) {
  NiMeshPtr mesh = new NiMesh;
  for (int i = 0; i < 7; ++i) EXPECT_TRUE(mesh->AddModifier(new RecordingModifier(nullptr, "x")));
  NiPointer<RecordingModifier> eighth = new RecordingModifier(nullptr, "8");
  EXPECT_FALSE(mesh->AddModifier(eighth));
  EXPECT_FALSE(mesh->AddModifierAt(0, eighth));
  EXPECT_EQ(mesh->GetModifierCount(), 7u);
}

TEST(ModifierPlaces, InsertAndRemoveMoveTheOthersWithTheirBits) {
  NiMeshPtr mesh = new NiMesh;
  auto a = Modifier(nullptr, "a", {}, {});
  auto b = Modifier(nullptr, "b", {}, {});
  auto c = Modifier(nullptr, "c", {}, {});
  b->m_bAttachAnswer = false;
  mesh->AddModifier(a);
  mesh->AddModifier(b);
  mesh->AddModifier(c, false);
  EXPECT_EQ(Tags(*mesh), (std::vector<std::string>{"a+", "b-", "c-"}));
  mesh->AddModifierAt(0, Modifier(nullptr, "z", {}, {}));
  EXPECT_EQ(Tags(*mesh), (std::vector<std::string>{"z+", "a+", "b-", "c-"}));
  EXPECT_TRUE(mesh->RemoveModifierAt(0));
  EXPECT_TRUE(mesh->RemoveModifierAt(0));
  EXPECT_EQ(Tags(*mesh), (std::vector<std::string>{"b-", "c-"}));
  EXPECT_FALSE(mesh->RemoveModifierAt(2));
  EXPECT_TRUE(mesh->AttachModifier(c));
  EXPECT_FALSE(mesh->AttachModifier(b));
  EXPECT_FALSE(mesh->AttachModifier(a));
  EXPECT_EQ(Tags(*mesh), (std::vector<std::string>{"b-", "c+"}));
}

TEST(ModifierPlaces, DetachingCompletesFirstAndAFailedDetachKeepsItAttached) {
  Log log;
  NiMeshPtr mesh = new NiMesh;
  auto modifier = Modifier(&log, "m", {SyncUpdate}, {SyncRender});
  mesh->AddModifier(modifier);
  modifier->m_bDetachAnswer = false;
  EXPECT_FALSE(mesh->DetachModifier(modifier));
  EXPECT_TRUE(mesh->IsModifierAttached(0));
  modifier->m_bDetachAnswer = true;
  EXPECT_TRUE(mesh->DetachModifier(modifier));
  EXPECT_FALSE(mesh->IsModifierAttached(0));
  EXPECT_TRUE(mesh->DetachModifier(modifier));
  EXPECT_EQ(log, (Log{"m: Attach", "m: Complete SyncAny SyncAny", "m: Detach", "m: Complete SyncAny SyncAny",
                      "m: Detach"}));
}

TEST(ModifierPasses, UpdateCompletesUpdateThenPostUpdateAndSubmits) {
  Log log;
  NiMeshPtr mesh = scenetools::MeshSceneBuilder::MakeGridMesh("Grid", 1, 1);
  mesh->AddModifier(Modifier(&log, "m", {SyncUpdate, SyncPostUpdate}, {SyncPostUpdate, SyncUpdate}));
  log.clear();
  mesh->Update(0.0f);
  EXPECT_EQ(log, (Log{"m: Complete SyncAny SyncUpdate", "m: Complete SyncAny SyncPostUpdate",
                      "m: Submit SyncUpdate SyncAny", "m: Submit SyncPostUpdate SyncAny"}));
  log.clear();
  mesh->Update(0.0f, false);  // no submission without controllers
  EXPECT_EQ(log, (Log{"m: Complete SyncAny SyncUpdate", "m: Complete SyncAny SyncPostUpdate"}));
}

TEST(ModifierPasses, VisibilityAndDrawingReachOnlyMatchingModifiers) {
  Log log;
  NiMeshPtr mesh = scenetools::MeshSceneBuilder::MakeGridMesh("Grid", 1, 1);
  mesh->AddModifier(Modifier(&log, "empty", {}, {}));
  mesh->AddModifier(Modifier(&log, "vis", {SyncVisible}, {SyncVisible, SyncRender}));
  auto detached = Modifier(&log, "off", {SyncVisible}, {SyncVisible});
  detached->m_bAttachAnswer = false;
  mesh->AddModifier(detached);
  log.clear();
  NiVisibleArray visible;
  NiMeshCullingProcess culler(&visible);
  mesh->Cull(culler);
  EXPECT_EQ(visible.GetCount(), 1u);
  mesh->RenderImmediate(nullptr);
  EXPECT_EQ(log, (Log{"vis: Complete SyncAny SyncVisible", "vis: Submit SyncVisible SyncAny",
                      "vis: Complete SyncAny SyncRender"}));
  log.clear();
  culler.SetSubmitModifiers(false);
  mesh->Cull(culler);
  EXPECT_EQ(log, (Log{"vis: Complete SyncAny SyncVisible"}));
}

TEST(ModifierPasses, UpdateNeedsAreAskedOfEveryModifier) {
  struct Needy : RecordingModifier {
    void GetUpdateNeeds(bool& update, bool& transforms, bool& rigid) const override {
      update = true;
      transforms = true;
      rigid = false;
    }
  };
  NiMeshPtr mesh = new NiMesh;
  NiPointer<Needy> needy = new Needy;
  needy->m_bAttachAnswer = false;
  mesh->AddModifier(needy);
  bool selective = false;
  bool rigid = true;
  mesh->SetSelectiveUpdateFlags(selective, false, rigid);
  EXPECT_TRUE(selective);
  EXPECT_FALSE(rigid);
  EXPECT_TRUE(mesh->GetSelectiveUpdateTransforms());
}

TEST(ModifierPasses, DestroyingTheMeshCompletesAndDetachesLastFirst) {
  Log log;
  {
    NiMeshPtr mesh = new NiMesh;
    mesh->AddModifier(Modifier(&log, "a", {SyncUpdate}, {SyncRender}));
    mesh->AddModifier(Modifier(&log, "b", {SyncUpdate}, {}));
    log.clear();
  }
  EXPECT_EQ(log, (Log{"a: Complete SyncAny SyncAny", "b: Complete SyncAny SyncAny", "b: Detach",
                      "a: Complete SyncAny SyncAny", "a: Detach"}));
}

TEST(ModifierFiles, AMeshWithModifiersReadsBackWithThemAttachedInOrder) {
  NiObjectStream::RegisterLoader(
      "RecordingModifier", [](const char**, std::uint32_t) -> NiObject* { return new RecordingModifier; });
  NiMeshPtr mesh = scenetools::MeshSceneBuilder::MakeGridMesh("Grid", 1, 1);
  mesh->AddModifier(Modifier(nullptr, "a", {SyncUpdate, 0x1234}, {SyncRender}));
  mesh->AddModifier(Modifier(nullptr, "b", {}, {}));
  auto loaded = meshtest::RoundTrip({mesh});
  NiObjectStream::UnregisterLoader("RecordingModifier");
  ASSERT_EQ(loaded.size(), 1u);
  auto* back = NiDynamicCast<NiMesh>(static_cast<NiObject*>(loaded[0]));
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->GetModifierCount(), 2u);
  EXPECT_TRUE(back->IsModifierAttached(0));
  EXPECT_TRUE(back->IsModifierAttached(1));
  EXPECT_EQ(back->GetModifierAt(0)->GetSubmitPoints(), (std::vector<NiSyncPoint>{SyncUpdate, 0x1234}));
  EXPECT_EQ(back->GetModifierAt(0)->GetCompletePoints(), std::vector<NiSyncPoint>{SyncRender});
  EXPECT_TRUE(back->GetModifierAt(1)->GetSubmitPoints().empty());
  EXPECT_TRUE(back->IsEqualTo(mesh));
  EXPECT_EQ(back->FindModifierFor(RecordingModifier::ms_kTypeRecord), back->GetModifierAt(0));
  EXPECT_EQ(back->FindModifierFor(NiMesh::ms_kTypeRecord), nullptr);
}

TEST(UpdateProcess, OwnsItsTableOrLeavesAGivenOne) {
  NiPointer<NiMeshUpdateProcess> own = new NiMeshUpdateProcess;
  EXPECT_TRUE(own->OwnsTable());
  ASSERT_NE(own->GetSyncTable(), nullptr);
  EXPECT_FALSE(own->DispatchPending());
  NiFloodgateBatchMap table(64, 1, 3);
  {
    NiPointer<NiMeshUpdateProcess> borrowed = new NiMeshUpdateProcess(&table);
    EXPECT_FALSE(borrowed->OwnsTable());
    EXPECT_EQ(borrowed->GetSyncTable(), &table);
  }
  EXPECT_FALSE(table.SubmitAll(0x8000, 0x8000));
  EXPECT_NE(dynamic_cast<NiMeshUpdateProcess*>(NiUpdateProcess::GetDefault()), nullptr);
}

TEST(CullingProcess, MakesItsOwnTableWithoutOne) {
  NiVisibleArray visible;
  NiFloodgateBatchMap table(64, 1, 3);
  NiMeshCullingProcess own(&visible);
  NiMeshCullingProcess borrowed(&visible, &table);
  EXPECT_TRUE(own.OwnsTable());
  EXPECT_NE(own.GetSyncTable(), nullptr);
  EXPECT_FALSE(borrowed.OwnsTable());
  EXPECT_EQ(borrowed.GetSyncTable(), &table);
  borrowed.CompleteVisibleWork();
}

}  // namespace
