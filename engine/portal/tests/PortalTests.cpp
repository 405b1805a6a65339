// Portals and rooms: containment, the portal visibility test, culling
// through portals (cycles, back faces, fixtures reached twice), the room
// group's choice of room, older walls, and saving and loading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiVisibleArray.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/mesh/NiMesh.h"
#include "engine/mesh/NiMeshCullingProcess.h"
#include "engine/mesh/NiMeshSDM.h"
#include "engine/portal/NiOldWall.h"
#include "engine/portal/NiPortal.h"
#include "engine/portal/NiPortalCullingProcess.h"
#include "engine/portal/NiPortalSDM.h"
#include "engine/portal/NiRoom.h"
#include "engine/portal/NiRoomGroup.h"

using scenetools::Bytes;
using scenetools::RawNifWriter;
using scenetools::SceneBuilder;

namespace {

// A small triangle mesh around `at`, drawable.
NiMeshPtr Fixture(const char* name, const NiPoint3& at) {
  const NiPoint3 positions[3] = {{0, -0.5f, -0.5f}, {0, 0.5f, -0.5f}, {0, 0, 0.5f}};
  NiMeshPtr mesh = new NiMesh;
  mesh->SetName(name);
  mesh->SetPrimitiveType(NiMesh::PRIMITIVE_TRIANGLES);
  mesh->AddNewStream(NiCommonSemantics::POSITION(), 0, 0x30437, 3, 0x11, 1, positions);
  mesh->RecomputePrimitiveCount();
  mesh->UpdateModelBound();
  mesh->SetTranslate(at);
  return mesh;
}

// A square portal of side 2 in the plane x = `x` around (y, z) = (y, 0),
// facing -x (towards a camera at smaller x) unless `facingPlusX`.
NiPortalPtr SquarePortal(float x, NiAVObject* target, bool facingPlusX = false, float y = 0.0f,
                         float halfWidth = 1.0f) {
  NiPortalPtr portal = new NiPortal;
  std::vector<NiPoint3> corners = {
      {x, y - halfWidth, -1}, {x, y - halfWidth, 1}, {x, y + halfWidth, 1}, {x, y + halfWidth, -1}};
  if (facingPlusX) std::swap(corners[1], corners[3]);
  portal->SetVertices(corners);
  portal->SetTarget(target);
  return portal;
}

// A room between x = `from` and x = `to`.
NiRoomPtr Slab(const char* name, float from, float to) {
  NiRoomPtr room = new NiRoom;
  room->SetName(name);
  room->AddWall(NiPlane(NiPoint3(1, 0, 0), from));
  room->AddWall(NiPlane(NiPoint3(-1, 0, 0), -to));
  return room;
}

// A camera at `at` looking along +x with a wide frustum.
NiPointer<NiCamera> Camera(const NiPoint3& at, bool ortho = false) {
  NiPointer<NiCamera> camera = new NiCamera;
  camera->SetTranslate(at);
  camera->SetViewFrustum(ortho ? NiViewFrustum(-5, 5, 5, -5, 0.1f, 100, true)
                               : NiViewFrustum(-1, 1, 1, -1, 0.1f, 100, false));
  camera->Update(0.0f);
  return camera;
}

std::uint32_t CountOf(const NiVisibleArray& visible, const NiAVObject* object) {
  std::uint32_t count = 0;
  for (std::uint32_t i = 0; i < visible.GetCount(); ++i) count += visible.GetAt(i) == object ? 1 : 0;
  return count;
}

// Room A (x from -10 to 5) with fixture FA and room B (x from 5 to 20)
// with fixture FB, in one room group; the portals are added per test.
struct TwoRooms {
  NiRoomGroupPtr group = new NiRoomGroup;
  NiRoomPtr a = Slab("A", -10, 5);
  NiRoomPtr b = Slab("B", 5, 20);
  NiMeshPtr fixtureA = Fixture("FA", NiPoint3(3, 0, 0));
  NiMeshPtr fixtureB = Fixture("FB", NiPoint3(12, 0, 0));

  // With `drawable` false the fixtures are plain nodes (scene files here
  // carry no meshes).
  explicit TwoRooms(bool drawable = true) {
    if (!drawable) {
      fixtureA = nullptr;
      fixtureB = nullptr;
    }
    NiAVObjectPtr standInA =
        fixtureA != nullptr ? NiAVObjectPtr(fixtureA.Get()) : NiAVObjectPtr(SceneBuilder::MakeNode("FA"));
    NiAVObjectPtr standInB =
        fixtureB != nullptr ? NiAVObjectPtr(fixtureB.Get()) : NiAVObjectPtr(SceneBuilder::MakeNode("FB"));
    a->AddFixture(standInA);
    a->AttachChild(standInA);
    b->AddFixture(standInB);
    b->AttachChild(standInB);
    group->AddRoom(a);
    group->AddRoom(b);
    group->AttachChild(a);
    group->AttachChild(b);
  }
  // A portal from `from` into `to`, a child of `from` for its bound.
  void Link(NiRoom* from, NiRoom* to, const NiPortalPtr& portal) {
    from->AddOutPortal(portal);
    from->AttachChild(portal);
    to->AddInPortal(portal);
  }
  void Cull(const NiPoint3& eye, NiVisibleArray& visible) {
    group->Update(0.0f);
    NiPointer<NiCamera> camera = Camera(eye);
    NiMeshCullingProcess culler(&visible);
    culler.Cull(camera, group, &visible);
  }
};

}  // namespace

TEST(Portal, RoomsHoldThePointsInFrontOfAllTheirWalls) {
  NiRoomPtr open = new NiRoom;
  for (const NiPoint3& p : {NiPoint3(0, 0, 0), NiPoint3(1e6f, -3, 2), NiPoint3(-7, 8, -9)}) {
    EXPECT_TRUE(open->ContainsPoint(p));
  }
  NiRoomPtr slab = Slab("S", 0, 5);
  slab->Update(0.0f);
  struct Case {
    NiPoint3 point;
    bool inside;
  } cases[] = {
      {{2, 0, 0}, true}, {{0, 9, 9}, true}, {{5, 0, 0}, true}, {{-0.1f, 0, 0}, false}, {{6, 0, 0}, false}};
  for (const Case& c : cases) EXPECT_EQ(slab->ContainsPoint(c.point), c.inside) << c.point.x;
  // Walls follow the room's world transform.
  slab->SetTranslate(NiPoint3(10, 0, 0));
  slab->Update(0.0f);
  EXPECT_TRUE(slab->ContainsPoint(NiPoint3(12, 0, 0)));
  EXPECT_FALSE(slab->ContainsPoint(NiPoint3(2, 0, 0)));
}

TEST(Portal, VisibilityNarrowsTheFrustumToThePortal) {
  NiPointer<NiCamera> camera = Camera(NiPoint3::ZERO);
  NiVisibleArray visible;
  NiMeshCullingProcess culler(&visible);
  NiNodePtr empty = SceneBuilder::MakeNode("Empty");
  struct Case {
    const char* name;
    std::vector<NiPoint3> corners;
    bool visible;
  } cases[] = {
      {"two vertices", {{5, -1, -1}, {5, 1, 1}}, false},
      {"front face", {{5, -1, -1}, {5, -1, 1}, {5, 1, 1}, {5, 1, -1}}, true},
      {"back face", {{5, -1, -1}, {5, 1, -1}, {5, 1, 1}, {5, -1, 1}}, false},
      {"outside the frustum", {{5, 20, -1}, {5, 20, 1}, {5, 22, 1}, {5, 22, -1}}, false},
      {"touching the left edge", {{5, 5, -1}, {5, 5, 1}, {5, 10, 1}, {5, 10, -1}}, false},
      {"behind the camera", {{-5, -1, -1}, {-5, 1, -1}, {-5, 1, 1}, {-5, -1, 1}}, false},
  };
  for (const Case& c : cases) {
    NiPortalPtr portal = new NiPortal;
    portal->SetVertices(c.corners);
    portal->Update(0.0f);
    // A camera run only to set up the frustum and camera of the process.
    struct Probe : NiMeshCullingProcess {
      using NiMeshCullingProcess::NiMeshCullingProcess;
      NiPortal* portal = nullptr;
      bool seen = false;
      NiViewFrustum frustum;
      void Process(const NiCamera* cam, NiAVObject* scene, NiVisibleArray* set) override {
        m_pkCamera = cam;
        SetFrustum(cam->GetViewFrustum());
        frustum = GetFrustum();
        seen = portal->IsVisible(*this, frustum);
        m_pkCamera = nullptr;
        (void)scene;
        (void)set;
      }
    } probe(&visible);
    probe.portal = portal;
    probe.Cull(camera, empty, &visible);
    EXPECT_EQ(probe.seen, c.visible) << c.name;
    if (c.visible && std::string(c.name) == "front face") {
      // Corners at depth 5, half-size 1: the rectangle is 0.2 each way.
      EXPECT_NEAR(probe.frustum.m_fLeft, -0.2f, 1e-5f);
      EXPECT_NEAR(probe.frustum.m_fRight, 0.2f, 1e-5f);
      EXPECT_NEAR(probe.frustum.m_fTop, 0.2f, 1e-5f);
      EXPECT_NEAR(probe.frustum.m_fBottom, -0.2f, 1e-5f);
    }
  }
}

TEST(Portal, ARoomBehindAPortalIsDrawnOnlyThroughItsFront) {
  struct Case {
    const char* name;
    int vertices;
    bool facingPlusX;
    bool active;
    bool seesB;
  } cases[] = {
      {"front", 4, false, true, true},
      {"seen from behind", 4, true, true, false},
      {"two vertices", 2, false, true, false},
      {"inactive", 4, false, false, false},
  };
  for (const Case& c : cases) {
    TwoRooms rooms;
    NiPortalPtr portal = SquarePortal(5, rooms.b, c.facingPlusX);
    if (c.vertices == 2) portal->SetVertices({{5, -1, -1}, {5, 1, 1}});
    portal->SetActive(c.active);
    rooms.Link(rooms.a, rooms.b, portal);
    NiVisibleArray visible;
    rooms.Cull(NiPoint3::ZERO, visible);
    EXPECT_EQ(CountOf(visible, rooms.fixtureA), 1u) << c.name;
    EXPECT_EQ(CountOf(visible, rooms.fixtureB), c.seesB ? 1u : 0u) << c.name;
    EXPECT_EQ(rooms.group->GetLastRoom(), rooms.a.Get());
    // Traversal state is cleared again.
    EXPECT_EQ(portal->GetPortalFlags() & NiPortal::TRAVERSING_MASK, 0);
    EXPECT_EQ(portal->GetActive(), c.active);
  }
}

TEST(Portal, ACycleOfPortalsEndsAfterOnePass) {
  TwoRooms rooms;
  rooms.Link(rooms.a, rooms.b, SquarePortal(5, rooms.b));
  // B's portal back into A faces the camera as well.
  rooms.Link(rooms.b, rooms.a, SquarePortal(6, rooms.a));
  NiVisibleArray visible;
  rooms.Cull(NiPoint3::ZERO, visible);
  EXPECT_EQ(CountOf(visible, rooms.fixtureA), 1u);
  EXPECT_EQ(CountOf(visible, rooms.fixtureB), 1u);
  for (const NiPortalPtr& portal : rooms.a->GetOutPortals()) EXPECT_TRUE(portal->GetActive());
  for (const NiPortalPtr& portal : rooms.b->GetOutPortals()) EXPECT_TRUE(portal->GetActive());
}

TEST(Portal, TwoPortalsIntoOneRoomAddItsFixturesOnce) {
  TwoRooms rooms;
  rooms.Link(rooms.a, rooms.b, SquarePortal(5, rooms.b, false, -0.5f, 0.5f));
  rooms.Link(rooms.a, rooms.b, SquarePortal(5, rooms.b, false, 0.5f, 0.5f));
  NiVisibleArray visible;
  rooms.Cull(NiPoint3::ZERO, visible);
  EXPECT_EQ(CountOf(visible, rooms.fixtureB), 1u);
  EXPECT_EQ(CountOf(visible, rooms.fixtureA), 1u);

  // Each run of the portal process starts afresh.
  NiVisibleArray again;
  rooms.Cull(NiPoint3::ZERO, again);
  EXPECT_EQ(CountOf(again, rooms.fixtureB), 1u);
}

TEST(Portal, OutsideEveryRoomTheShellOrTheLastRoomIsDrawn) {
  TwoRooms rooms;
  rooms.Link(rooms.a, rooms.b, SquarePortal(5, rooms.b));
  NiVisibleArray first;
  rooms.Cull(NiPoint3::ZERO, first);
  ASSERT_EQ(rooms.group->GetLastRoom(), rooms.a.Get());
  // Beyond every wall, no shell: room A is still drawn.
  NiVisibleArray kept;
  rooms.Cull(NiPoint3(-50, 0, 0), kept);
  EXPECT_EQ(CountOf(kept, rooms.fixtureA), 1u);
  EXPECT_EQ(rooms.group->GetLastRoom(), rooms.a.Get());
  // With a shell, the shell is drawn and the last room forgotten.
  NiMeshPtr shell = Fixture("Shell", NiPoint3(-45, 0, 0));
  rooms.group->SetShell(shell);
  rooms.group->AttachChild(shell);
  NiVisibleArray outside;
  rooms.Cull(NiPoint3(-50, 0, 0), outside);
  EXPECT_EQ(CountOf(outside, shell), 1u);
  EXPECT_EQ(CountOf(outside, rooms.fixtureA), 0u);
  EXPECT_EQ(rooms.group->GetLastRoom(), nullptr);
  // In room B the group starts there.
  NiVisibleArray inB;
  rooms.Cull(NiPoint3(7, 0, 0), inB);
  EXPECT_EQ(CountOf(inB, rooms.fixtureB), 1u);
  EXPECT_EQ(rooms.group->GetLastRoom(), rooms.b.Get());
}

TEST(Portal, OlderWallsBecomeWallPlanesAfterLoading) {
  NiRoomPtr room = new NiRoom;
  NiPointer<NiOldWall> wall = new NiOldWall;
  wall->SetPlane(NiPlane(NiPoint3(1, 0, 0), 1.0f));
  wall->SetTranslate(NiPoint3(2, 0, 0));
  wall->SetScale(2.0f);
  room->AddPendingWall(wall);
  room->AddPendingWall(SceneBuilder::MakeNode("NotAWall"));
  NiObjectStream stream;
  room->AfterLinks(stream);
  ASSERT_EQ(room->GetWallCount(), 1u);
  // n . T + s c = 2 + 2.
  EXPECT_EQ(room->GetWall(0)->m_kModelPlane.m_fConstant, 4.0f);
  EXPECT_EQ(room->GetWall(0)->m_kModelPlane.m_kNormal, NiPoint3(1, 0, 0));
}

TEST(Portal, SavingAndLoadingKeepsRoomsPortalsAndTheirOrder) {
  TwoRooms rooms(false);
  NiRoomPtr c = Slab("C", 20, 30);
  rooms.group->AddRoom(c);
  rooms.group->AttachChild(c);
  NiPortalPtr portal = SquarePortal(5, rooms.b);
  rooms.Link(rooms.a, rooms.b, portal);
  NiPortalPtr inactive = SquarePortal(20, c);
  inactive->SetActive(false);
  rooms.Link(rooms.b, c, inactive);
  const Bytes file = SceneBuilder::Save({rooms.group.Get()});
  ASSERT_FALSE(file.empty());
  NiObjectStream probe;
  EXPECT_TRUE(probe.LoadFromMemory(file.data(), static_cast<std::uint32_t>(file.size())))
      << probe.GetLastErrorMessage();
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(file);
  ASSERT_EQ(loaded.size(), 1u);
  auto* group = NiDynamicCast<NiRoomGroup>(loaded[0].Get());
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->GetRooms().size(), 3u);
  const char* names[] = {"A", "B", "C"};
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(group->GetRooms()[i]->GetName().Equals(names[i])) << i;
  EXPECT_TRUE(group->IsEqualTo(rooms.group));
  const NiRoom* a = group->GetRooms()[0];
  ASSERT_EQ(a->GetOutPortals().size(), 1u);
  EXPECT_EQ(a->GetOutPortals()[0]->GetTarget(), group->GetRooms()[1].Get());
  EXPECT_EQ(a->GetWallCount(), 2u);
  EXPECT_FALSE(group->GetRooms()[1]->GetOutPortals()[0]->GetActive());
  // A changed room order no longer compares equal.
  NiRoomGroupPtr reordered = new NiRoomGroup;
  for (NiRoom* room : {c.Get(), rooms.b.Get(), rooms.a.Get()}) reordered->AddRoom(room);
  EXPECT_FALSE(reordered->IsEqualTo(rooms.group));
}

TEST(Portal, CountsLargerThanTheFileAreRefused) {
  // A portal's vertex count and a room's wall count, honest or claiming
  // far more than the file holds.
  struct Case {
    const char* className;
    bool room;
    std::uint32_t count;
    bool loads;
  } cases[] = {{"NiPortal", false, 3, true},
               {"NiPortal", false, 0xFFFF, false},
               {"NiRoom", true, 1, true},
               {"NiRoom", true, 0x7FFFFFFF, false}};
  for (const Case& c : cases) {
    RawNifWriter writer(NiObjectStream::kCurrentVersion);
    const std::uint16_t kind = writer.AddClass(c.className);
    Bytes record;
    writer.ObjectNET(record, "Counted");
    writer.AVObject(record, 0x0010);
    const std::uint32_t written = c.loads ? c.count : 1;
    if (c.room) {
      writer.Node(record, {});
      writer.U32(record, c.count);
      for (std::uint32_t i = 0; i < written * 4; ++i) writer.F32(record, 1.0f);
      for (int list = 0; list < 3; ++list) writer.U32(record, 0);
    } else {
      writer.U16(record, 1);
      writer.U16(record, 0);
      writer.U16(record, static_cast<std::uint16_t>(c.count));
      for (std::uint32_t i = 0; i < written * 3; ++i) writer.F32(record, static_cast<float>(i));
      writer.I32(record, -1);
    }
    writer.AddTopLevel(writer.AddObject(kind, record));
    std::vector<NiObjectPtr> loaded = SceneBuilder::Load(writer.Build());
    EXPECT_EQ(loaded.size(), c.loads ? 1u : 0u) << c.className << " " << c.count;
    if (!c.loads || loaded.empty()) continue;
    if (c.room) {
      EXPECT_EQ(NiDynamicCast<NiRoom>(loaded[0].Get())->GetWallCount(), 1u);
    } else {
      EXPECT_EQ(NiDynamicCast<NiPortal>(loaded[0].Get())->GetVertexCount(), 3u);
    }
  }
}

TEST(Portal, TheLibraryRegistersItsLoaders) {
  EXPECT_TRUE(NiPortalSDM::IsInitialized());
  for (const char* name : {"NiPortal", "NiRoom", "NiRoomGroup", "NiWall"}) {
    RawNifWriter writer(NiObjectStream::kCurrentVersion);
    const std::uint16_t kind = writer.AddClass(name);
    Bytes record;
    writer.ObjectNET(record, "Empty");
    writer.AVObject(record, 0x0010);
    if (std::string(name) == "NiPortal") {
      writer.U16(record, 1);
      writer.U16(record, 0);
      writer.U16(record, 0);
      writer.I32(record, -1);
    } else {
      writer.Node(record, {});
      if (std::string(name) == "NiRoom") {
        for (int i = 0; i < 4; ++i) writer.U32(record, 0);
      } else if (std::string(name) == "NiRoomGroup") {
        writer.I32(record, -1);
        writer.U32(record, 0);
      } else {
        for (int i = 0; i < 4; ++i) writer.F32(record, 1.0f);
      }
    }
    writer.AddTopLevel(writer.AddObject(kind, record));
    const Bytes file = writer.Build();
    NiObjectStream stream;
    EXPECT_TRUE(stream.LoadFromMemory(file.data(), static_cast<std::uint32_t>(file.size())))
        << name << ": " << stream.GetLastErrorMessage();
  }
}

TEST(Portal, AFixtureLeadingBackToItsGroupComparesOnce) {
  NiRoomGroupPtr group = new NiRoomGroup;
  NiRoomPtr room = Slab("Loop", 0, 1);
  group->AddRoom(room);
  room->AddFixture(group);
  NiRoomGroupPtr other = new NiRoomGroup;
  NiRoomPtr otherRoom = Slab("Loop", 0, 1);
  other->AddRoom(otherRoom);
  otherRoom->AddFixture(other);
  EXPECT_TRUE(group->IsEqualTo(other));
  EXPECT_TRUE(group->IsEqualTo(group));
  otherRoom->AddWall(NiPlane(NiPoint3(0, 1, 0), 0.0f));
  EXPECT_FALSE(group->IsEqualTo(other));
  // Break the loops so both groups are released.
  room->RemoveAllFixtures();
  otherRoom->RemoveAllFixtures();
}
