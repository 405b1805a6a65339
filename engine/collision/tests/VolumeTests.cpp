// Bounding volumes: kinds, defaults, equality, streams, world update,
// viewer lines, and the pair dispatch through the tables.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "CollisionTestSupport.h"
#include "engine/collision/NiBoxBV.h"
#include "engine/collision/NiCapsuleBV.h"
#include "engine/collision/NiCollision.h"
#include "engine/collision/NiCollisionSDM.h"
#include "engine/collision/NiHalfSpaceBV.h"
#include "engine/collision/NiSphereBV.h"
#include "engine/collision/NiUnionBV.h"
#include "engine/math/NiPlacement.h"
#include "engine/system/NiDebugStringList.h"

using collisiontest::BufferStream;

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();

std::unique_ptr<NiBoundingVolume> Own(NiBoundingVolume* volume) {
  return std::unique_ptr<NiBoundingVolume>(volume);
}

std::unique_ptr<NiBoundingVolume> SaveAndLoad(const NiBoundingVolume& volume) {
  BufferStream out;
  volume.SaveBinary(out);
  BufferStream in(out.Bytes());
  auto loaded = Own(NiBoundingVolume::CreateFromStream(in));
  EXPECT_EQ(in.ReadPosition(), out.Bytes().size());
  return loaded;
}

NiUnionBV* UnionOf(std::initializer_list<NiBoundingVolume*> children) {
  auto* result = new NiUnionBV;
  for (NiBoundingVolume* child : children) result->AddBoundingVolume(child);
  return result;
}

std::vector<std::string> Lines(const NiBoundingVolume& volume, const char* prefix) {
  NiDebugStringList strings;
  volume.AddViewerStrings(prefix, &strings);
  std::vector<std::string> lines;
  for (std::uint32_t i = 0; i < strings.GetSize(); ++i) lines.emplace_back(strings.GetAt(i));
  return lines;
}

}  // namespace

TEST(BoundingVolume, DefaultCapsuleIsAUnitSphereAndShortCapsulesPointBack) {
  NiCapsuleBV capsule;
  EXPECT_EQ(capsule.GetSegment().m_kOrigin, NiPoint3::ZERO);
  EXPECT_EQ(capsule.GetSegment().m_kDirection, NiPoint3::ZERO);
  EXPECT_EQ(capsule.GetRadius(), 1.0f);

  NiCapsuleBV shortCapsule(2.0f, 1.0f, NiPoint3(0, 0, 5), NiPoint3::UNIT_Z);
  EXPECT_EQ(shortCapsule.GetSegment().m_kOrigin, NiPoint3(0, 0, 6));
  EXPECT_EQ(shortCapsule.GetSegment().m_kDirection, NiPoint3(0, 0, -2));

  // Capsules of other centre, axis and extent with the same segment are equal.
  NiCapsuleBV a(1.0f, 3.0f, NiPoint3::ZERO, NiPoint3::UNIT_X);
  NiCapsuleBV b(1.0f, -1.0f, NiPoint3::ZERO, -NiPoint3::UNIT_X);
  EXPECT_TRUE(a == b);
}

TEST(BoundingVolume, InequalityIsTheNegationOfEqualityEvenWithNaN) {
  NiHalfSpaceBV nanPlane;
  BufferStream record;
  for (float v : {kNaN, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}) record.F32(v);
  nanPlane.LoadBinary(record);
  std::vector<std::unique_ptr<NiBoundingVolume>> volumes;
  volumes.push_back(Own(new NiSphereBV(1.0f, NiPoint3::ZERO)));
  volumes.push_back(Own(new NiSphereBV(kNaN, NiPoint3::ZERO)));
  volumes.push_back(Own(new NiBoxBV));
  volumes.push_back(Own(new NiBoxBV(NiPoint3(kNaN, 1, 1), NiPoint3::ZERO, NiPoint3::UNIT_X, NiPoint3::UNIT_Y,
                                    NiPoint3::UNIT_Z)));
  volumes.push_back(Own(new NiCapsuleBV));
  volumes.push_back(Own(new NiCapsuleBV(1.0f, kNaN, NiPoint3::ZERO, NiPoint3::UNIT_X)));
  volumes.push_back(Own(new NiHalfSpaceBV));
  volumes.push_back(Own(nanPlane.Clone()));
  volumes.push_back(Own(UnionOf({new NiSphereBV})));
  volumes.push_back(Own(UnionOf({new NiSphereBV(kNaN, NiPoint3::ZERO)})));
  for (const auto& a : volumes) {
    for (const auto& b : volumes) EXPECT_NE(*a == *b, *a != *b) << a->Type() << " " << b->Type();
  }
  // A NaN field makes a volume unequal to itself.
  EXPECT_FALSE(*volumes[1] == *volumes[1]);
  EXPECT_FALSE(*volumes[3] == *volumes[3]);
  EXPECT_TRUE(*volumes[0] == *volumes[0]);
}

TEST(BoundingVolume, EveryKindSavesAndLoadsAgain) {
  std::vector<std::unique_ptr<NiBoundingVolume>> volumes;
  volumes.push_back(Own(new NiSphereBV(2.5f, NiPoint3(1, 2, 3))));
  volumes.push_back(Own(new NiBoxBV(NiPoint3(1, 2, 3), NiPoint3(4, 5, 6), NiPoint3::UNIT_Y, NiPoint3::UNIT_Z,
                                    NiPoint3::UNIT_X)));
  volumes.push_back(Own(new NiCapsuleBV(0.5f, 2.0f, NiPoint3(1, 1, 1), NiPoint3::UNIT_Z)));
  volumes.push_back(Own(new NiHalfSpaceBV(NiPoint3(0, 2, 0), NiPoint3(0, 0, 3))));
  volumes.push_back(
      Own(UnionOf({new NiSphereBV, UnionOf({new NiBoxBV, new NiHalfSpaceBV}), new NiCapsuleBV})));
  volumes.push_back(Own(new NiUnionBV));
  for (const auto& volume : volumes) {
    auto loaded = SaveAndLoad(*volume);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Type(), volume->Type());
    EXPECT_TRUE(*loaded == *volume) << volume->Type();
  }
  // The half-space keeps its point through the file.
  auto halfSpace = SaveAndLoad(*volumes[3]);
  EXPECT_EQ(static_cast<NiHalfSpaceBV&>(*halfSpace).GetPoint(), NiPoint3(0, 2, 0));
  // A capsule copied through Copy writes the source's record (no segment).
  NiCapsuleBV copy;
  copy.Copy(*volumes[2]);
  BufferStream a;
  BufferStream b;
  copy.SaveBinary(a);
  volumes[2]->SaveBinary(b);
  EXPECT_EQ(a.Bytes(), b.Bytes());
  EXPECT_EQ(a.Bytes().size(), 4u + 4u * 8u);
}

TEST(BoundingVolume, StoredKindThreeIsASphereAndUnknownKindsReadNothingMore) {
  BufferStream kind3;
  kind3.U32(3);
  for (float v : {1.0f, 2.0f, 3.0f, 9.0f, 9.0f, 9.0f, 8.0f, 8.0f, 8.0f, 0.5f, 0.6f, 4.0f}) kind3.F32(v);
  BufferStream in(kind3.Bytes());
  auto sphere = Own(NiBoundingVolume::CreateFromStream(in));
  ASSERT_NE(sphere, nullptr);
  EXPECT_EQ(in.ReadPosition(), kind3.Bytes().size());
  EXPECT_EQ(sphere->Type(), NiBoundingVolume::SPHERE_BV);
  EXPECT_EQ(static_cast<NiSphereBV&>(*sphere).GetCenter(), NiPoint3(1, 2, 3));
  EXPECT_EQ(static_cast<NiSphereBV&>(*sphere).GetRadius(), 4.0f);
  BufferStream saved;
  sphere->SaveBinary(saved);
  std::uint32_t kind = 99;
  std::memcpy(&kind, saved.Bytes().data(), 4);
  EXPECT_EQ(kind, 0u);

  for (std::uint32_t code : {6u, 0x80000000u, 0xFFFFFFFFu}) {
    BufferStream bad;
    bad.U32(code);
    bad.F32(1.0f);
    BufferStream read(bad.Bytes());
    EXPECT_EQ(NiBoundingVolume::CreateFromStream(read), nullptr) << code;
    EXPECT_EQ(read.ReadPosition(), 4u) << code;
  }
  // A union skips unknown children and stops where the file ends.
  BufferStream unionRecord;
  unionRecord.U32(4);
  unionRecord.U32(3);
  unionRecord.U32(7);
  unionRecord.U32(0);
  for (float v : {1.0f, 1.0f, 1.0f, 2.0f}) unionRecord.F32(v);
  BufferStream unionIn(unionRecord.Bytes());
  auto loaded = Own(NiBoundingVolume::CreateFromStream(unionIn));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(static_cast<NiUnionBV&>(*loaded).GetSize(), 1u);
  EXPECT_TRUE(unionIn.Ended());
}

TEST(BoundingVolume, DeeplyNestedUnionsAreCutOff) {
  BufferStream nested;
  for (int i = 0; i < 1000; ++i) {
    nested.U32(4);
    nested.U32(1);
  }
  BufferStream in(nested.Bytes());
  auto loaded = Own(NiBoundingVolume::CreateFromStream(in));
  ASSERT_NE(loaded, nullptr);
  std::uint32_t depth = 0;
  for (const NiBoundingVolume* v = loaded.get(); v != nullptr && v->Type() == NiBoundingVolume::UNION_BV;
       v = static_cast<const NiUnionBV*>(v)->GetBoundingVolume(0)) {
    ++depth;
  }
  EXPECT_EQ(depth, NiBoundingVolume::kMaxNesting);
}

TEST(HalfSpace, PlaneIsNormalisedAndATinyNormalIsRefused) {
  NiHalfSpaceBV halfSpace(NiPoint3(0, 5, 0), NiPoint3(0, 2, 0));
  EXPECT_EQ(halfSpace.GetPlane().m_kNormal, NiPoint3(0, 1, 0));
  EXPECT_EQ(halfSpace.GetPlane().m_fConstant, 5.0f);

  for (float length : {1e-6f, 1e-7f, 0.0f, kNaN}) {
    EXPECT_FALSE(halfSpace.SetPlane(NiPlane(NiPoint3(0, length, 0), 3.0f))) << length;
    EXPECT_EQ(halfSpace.GetPlane().m_kNormal, NiPoint3(0, 1, 0));
    EXPECT_EQ(halfSpace.GetPlane().m_fConstant, 5.0f);
  }
  EXPECT_TRUE(halfSpace.SetPlane(NiPlane(NiPoint3(0, 0, -4), 8.0f)));
  EXPECT_EQ(halfSpace.GetPlane().m_kNormal, NiPoint3(0, 0, -1));
  EXPECT_EQ(halfSpace.GetPlane().m_fConstant, 2.0f);

  // A loaded normal stays as stored; Copy normalises and keeps this point.
  BufferStream record;
  for (float v : {0.0f, 3.0f, 0.0f, 6.0f, 7.0f, 8.0f, 9.0f}) record.F32(v);
  NiHalfSpaceBV loaded;
  loaded.LoadBinary(record);
  EXPECT_EQ(loaded.GetPlane().m_kNormal, NiPoint3(0, 3, 0));
  NiHalfSpaceBV other(NiPoint3(1, 1, 1), NiPoint3::UNIT_X);
  other.Copy(loaded);
  EXPECT_EQ(other.GetPlane().m_kNormal, NiPoint3(0, 1, 0));
  EXPECT_EQ(other.GetPlane().m_fConstant, 2.0f);
  EXPECT_EQ(other.GetPoint(), NiPoint3(1, 1, 1));
}

TEST(BoundingVolume, WorldUpdatePlacesEveryKind) {
  NiPlacement placement;
  placement.MakeIdentity();
  placement.m_Rotate.MakeZRotation(1.5707964f);
  placement.m_Translate = NiPoint3(0, 3, 0);
  placement.m_fScale = 2.0f;

  NiSphereBV sphere(1.5f, NiPoint3(1, 0, 0));
  NiSphereBV worldSphere;
  worldSphere.UpdateWorldData(sphere, placement);
  const NiPoint3 rotated = placement.m_Rotate * NiPoint3(1, 0, 0);
  EXPECT_EQ(worldSphere.GetCenter(), NiPoint3(0, 3, 0) + rotated * 2.0f);
  EXPECT_EQ(worldSphere.GetRadius(), 3.0f);

  NiCapsuleBV capsule(0.5f, 2.0f, NiPoint3::ZERO, NiPoint3::UNIT_X);
  NiCapsuleBV worldCapsule;
  worldCapsule.UpdateWorldData(capsule, placement);
  EXPECT_EQ(worldCapsule.GetExtent(), 4.0f);
  EXPECT_EQ(worldCapsule.GetRadius(), 1.0f);
  EXPECT_NEAR((worldCapsule.GetSegment().m_kDirection - rotated * 6.0f).Length(), 0.0f, 1e-5f);

  NiPlacement lift;
  lift.MakeIdentity();
  lift.m_Translate = NiPoint3(0, 3, 0);
  lift.m_fScale = 2.0f;
  NiHalfSpaceBV floor;
  NiHalfSpaceBV worldFloor;
  worldFloor.UpdateWorldData(floor, lift);
  EXPECT_EQ(worldFloor.GetPlane().m_kNormal, NiPoint3(0, 1, 0));
  EXPECT_EQ(worldFloor.GetPlane().m_fConstant, 3.0f);
  EXPECT_EQ(worldFloor.GetPoint(), NiPoint3::ZERO);

  // A world union is made from its model's structure and follows it.
  auto model = Own(UnionOf({new NiSphereBV(1.0f, NiPoint3(1, 0, 0)), new NiBoxBV}));
  auto world = Own(model->Create());
  world->UpdateWorldData(*model, lift);
  const auto& worldUnion = static_cast<NiUnionBV&>(*world);
  ASSERT_EQ(worldUnion.GetSize(), 2u);
  EXPECT_EQ(static_cast<NiSphereBV*>(worldUnion.GetBoundingVolume(0))->GetCenter(), NiPoint3(2, 3, 0));
  EXPECT_EQ(static_cast<NiBoxBV*>(worldUnion.GetBoundingVolume(1))->GetExtent(0), 2.0f);
}

TEST(BoundingVolume, ViewerLines) {
  EXPECT_EQ(Lines(NiSphereBV(1.239f, NiPoint3(1, 2, 3)), "Volume"),
            (std::vector<std::string>{"Volume = SPHERE_BV", "     center = (1,2,3)", "     radius = 1.23"}));
  EXPECT_EQ(Lines(NiSphereBV(-1.239f, NiPoint3::ZERO), "v")[2], "     radius = -1.23");
  auto both = Own(UnionOf({new NiSphereBV, new NiBoxBV}));
  EXPECT_EQ(Lines(*both, "U"),
            (std::vector<std::string>{"U = UNION_BV", "   child 0 = SPHERE_BV", "     center = (0,0,0)",
                                      "     radius = 1", "   child 1 = BOX_BV"}));
  EXPECT_EQ(Lines(NiHalfSpaceBV(), "h"), (std::vector<std::string>{"h = HALFSPACE_BV"}));
  EXPECT_EQ(Lines(NiCapsuleBV(), "c"), (std::vector<std::string>{"c = CAPSULE_BV"}));
}

namespace {

// A find routine for two spheres that reports contact at the first
// sphere's radius (when it is below 1) at its centre, with normals that
// name the sphere.
bool FindByRadius(float, NiBoundingVolume& a, const NiPoint3&, NiBoundingVolume& b, const NiPoint3&,
                  float& time, NiPoint3& point, bool wantNormals, NiPoint3& normalA, NiPoint3& normalB) {
  const auto& sphere = static_cast<NiSphereBV&>(a);
  if (!(sphere.GetRadius() < 1.0f)) return false;
  time = sphere.GetRadius();
  point = sphere.GetCenter();
  if (wantNormals) {
    normalA = NiPoint3(sphere.GetRadius(), 0, 0);
    normalB = NiPoint3(0, static_cast<NiSphereBV&>(b).GetRadius(), 0);
  }
  return true;
}

bool TestByRadius(float, NiBoundingVolume& a, const NiPoint3&, NiBoundingVolume&, const NiPoint3&) {
  return static_cast<NiSphereBV&>(a).GetRadius() < 1.0f;
}

// Records the kinds it was called with.
std::vector<std::pair<int, int>>& Calls() {
  static std::vector<std::pair<int, int>> calls;
  return calls;
}

bool RecordingTest(float, NiBoundingVolume& a, const NiPoint3& va, NiBoundingVolume& b, const NiPoint3& vb) {
  Calls().emplace_back(a.Type(), b.Type());
  return va.x == 1.0f && vb.x == 2.0f;
}

bool RecordingFind(float, NiBoundingVolume& a, const NiPoint3&, NiBoundingVolume& b, const NiPoint3&,
                   float& time, NiPoint3&, bool, NiPoint3& normalA, NiPoint3& normalB) {
  Calls().emplace_back(a.Type(), b.Type());
  time = 0.5f;
  normalA = NiPoint3(static_cast<float>(a.Type()), 0, 0);
  normalB = NiPoint3(static_cast<float>(b.Type()), 0, 0);
  return true;
}

// Installs routines in the tables for one test and empties them after.
class TableEntries {
 public:
  void SetTest(int a, int b, NiCollision::TestFunction f) {
    Set(NiCollision::GetTestIntersectTable(), a, b, f);
  }
  void SetFind(int a, int b, NiCollision::FindFunction f) {
    Set(NiCollision::GetFindIntersectTable(), a, b, f);
  }
  ~TableEntries() {
    for (auto& restore : m_kRestore) restore();
  }

 private:
  template <typename F>
  void Set(F* table, int a, int b, F f) {
    F* entry = &table[a * NiCollision::kKinds + b];
    const F old = *entry;
    *entry = f;
    m_kRestore.push_back([entry, old] { *entry = old; });
  }
  std::vector<std::function<void()>> m_kRestore;
};

}  // namespace

TEST(UnionVolume, FindUnionOtherKeepsTheEarliestChild) {
  TableEntries entries;
  entries.SetFind(0, 0, FindByRadius);
  entries.SetTest(0, 0, TestByRadius);
  auto unionVolume =
      Own(UnionOf({new NiSphereBV(0.7f, NiPoint3(7, 0, 0)), new NiSphereBV(0.3f, NiPoint3(3, 0, 0)),
                   new NiSphereBV(0.3f, NiPoint3(9, 0, 0))}));
  NiSphereBV other(1.0f, NiPoint3::ZERO);
  float time = 0.0f;
  NiPoint3 point;
  NiPoint3 normalUnion;
  NiPoint3 normalOther;
  ASSERT_TRUE(NiUnionBV::FindUnionOther(1.0f, *unionVolume, NiPoint3::ZERO, other, NiPoint3::ZERO, time,
                                        point, true, normalUnion, normalOther));
  EXPECT_EQ(time, 0.3f);
  EXPECT_EQ(point, NiPoint3(3, 0, 0));  // the tie with child 2 keeps child 1
  EXPECT_EQ(normalUnion, NiPoint3(0.3f, 0, 0));
  EXPECT_EQ(unionVolume->GetHitChildIndex(), 1u);

  // Through the dispatcher with the union second: the normals come back in
  // the caller's order.
  ASSERT_TRUE(NiBoundingVolume::FindIntersect(1.0f, other, NiPoint3::ZERO, *unionVolume, NiPoint3::ZERO, time,
                                              point, true, normalOther, normalUnion));
  EXPECT_EQ(normalUnion, NiPoint3(0.3f, 0, 0));
  EXPECT_EQ(normalOther, NiPoint3(0, 1.0f, 0));

  // The test stops at the first touching child.
  auto secondOnly =
      Own(UnionOf({new NiSphereBV(2.0f, NiPoint3::ZERO), new NiSphereBV(0.5f, NiPoint3::ZERO)}));
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, other, NiPoint3::ZERO, *secondOnly, NiPoint3::ZERO));
  EXPECT_EQ(secondOnly->GetHitChildIndex(), 1u);

  // Union against union sets both hit indices; an empty union touches
  // nothing.
  auto left = Own(UnionOf({new NiSphereBV(5.0f, NiPoint3::ZERO), new NiSphereBV(0.5f, NiPoint3::ZERO)}));
  auto right = Own(UnionOf({new NiSphereBV(0.5f, NiPoint3::ZERO)}));
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, *left, NiPoint3::ZERO, *right, NiPoint3::ZERO));
  EXPECT_EQ(left->GetHitChildIndex(), 1u);
  EXPECT_EQ(right->GetHitChildIndex(), 0u);
  NiUnionBV empty;
  EXPECT_FALSE(NiBoundingVolume::TestIntersect(1.0f, empty, NiPoint3::ZERO, other, NiPoint3::ZERO));
  EXPECT_FALSE(NiBoundingVolume::FindIntersect(1.0f, empty, NiPoint3::ZERO, other, NiPoint3::ZERO, time,
                                               point, true, normalUnion, normalOther));
}

TEST(PairDispatch, AnEmptyEntryRunsTheExchangedPair) {
  TableEntries entries;
  Calls().clear();
  entries.SetTest(NiBoundingVolume::BOX_BV, NiBoundingVolume::SPHERE_BV, RecordingTest);
  entries.SetFind(NiBoundingVolume::BOX_BV, NiBoundingVolume::SPHERE_BV, RecordingFind);
  NiSphereBV sphere;
  NiBoxBV box;
  // Sphere first: the box routine runs with the box and its velocity first.
  EXPECT_TRUE(NiBoundingVolume::TestIntersect(1.0f, sphere, NiPoint3(2, 0, 0), box, NiPoint3(1, 0, 0)));
  float time = 0.0f;
  NiPoint3 point;
  NiPoint3 normalSphere;
  NiPoint3 normalBox;
  EXPECT_TRUE(NiBoundingVolume::FindIntersect(1.0f, sphere, NiPoint3::ZERO, box, NiPoint3::ZERO, time, point,
                                              true, normalSphere, normalBox));
  EXPECT_EQ(normalSphere, NiPoint3(0, 0, 0));  // the routine's normal of its second volume (kind 0)
  EXPECT_EQ(normalBox, NiPoint3(1, 0, 0));
  ASSERT_EQ(Calls().size(), 2u);
  EXPECT_EQ(Calls()[0], std::make_pair(1, 0));
  EXPECT_EQ(Calls()[1], std::make_pair(1, 0));

  // Half-space against union runs the union routine with the union first.
  auto unionVolume = Own(UnionOf({new NiSphereBV(1.0f, NiPoint3(0, -10, 0))}));
  NiHalfSpaceBV halfSpace;
  EXPECT_FALSE(
      NiBoundingVolume::TestIntersect(1.0f, halfSpace, NiPoint3::ZERO, *unionVolume, NiPoint3::ZERO));
  entries.SetTest(NiBoundingVolume::HALFSPACE_BV, NiBoundingVolume::SPHERE_BV, RecordingTest);
  Calls().clear();
  EXPECT_TRUE(
      NiBoundingVolume::TestIntersect(1.0f, halfSpace, NiPoint3(1, 0, 0), *unionVolume, NiPoint3(2, 0, 0)));
  ASSERT_EQ(Calls().size(), 1u);
  EXPECT_EQ(Calls()[0], std::make_pair(5, 0));
}

TEST(PairDispatch, NaNVolumesNeverCrashAPairTest) {
  TableEntries entries;
  entries.SetFind(0, 0, FindByRadius);
  entries.SetTest(0, 0, TestByRadius);
  BufferStream nanPlane;
  for (int i = 0; i < 7; ++i) nanPlane.F32(kNaN);
  auto halfSpace = Own(new NiHalfSpaceBV);
  halfSpace->LoadBinary(nanPlane);
  std::vector<std::unique_ptr<NiBoundingVolume>> volumes;
  volumes.push_back(Own(new NiSphereBV(kNaN, NiPoint3(kNaN, kNaN, kNaN))));
  volumes.push_back(Own(new NiBoxBV(NiPoint3(kNaN, kNaN, kNaN), NiPoint3(kNaN, 0, 0), NiPoint3(kNaN, 0, 0),
                                    NiPoint3::UNIT_Y, NiPoint3::UNIT_Z)));
  volumes.push_back(Own(new NiCapsuleBV(kNaN, kNaN, NiPoint3(kNaN, 0, 0), NiPoint3(kNaN, 0, 0))));
  volumes.push_back(Own(UnionOf({new NiSphereBV(kNaN, NiPoint3::ZERO), UnionOf({new NiBoxBV})})));
  volumes.push_back(std::move(halfSpace));
  const NiPoint3 nanVelocity(kNaN, kNaN, kNaN);
  for (auto& a : volumes) {
    for (auto& b : volumes) {
      float time = 0.0f;
      NiPoint3 point;
      NiPoint3 na;
      NiPoint3 nb;
      NiBoundingVolume::TestIntersect(kNaN, *a, nanVelocity, *b, NiPoint3::ZERO);
      NiBoundingVolume::FindIntersect(1.0f, *a, NiPoint3::ZERO, *b, nanVelocity, time, point, true, na, nb);
    }
    float time = 0.0f;
    NiPoint3 point;
    NiPoint3 na;
    NiPoint3 nb;
    NiBoundingVolume::TestTriIntersect(1.0f, *a, nanVelocity, NiPoint3::ZERO, NiPoint3::UNIT_X,
                                       NiPoint3(kNaN, 0, 0), NiPoint3::ZERO);
    NiBoundingVolume::FindTriIntersect(1.0f, *a, nanVelocity, NiPoint3::ZERO, NiPoint3::UNIT_X,
                                       NiPoint3::UNIT_Y, NiPoint3::ZERO, time, point, true, na, nb);
  }
  SUCCEED();
}

TEST(CollisionLibrary, RepeatedInitAndShutdownChangeNothing) {
  ASSERT_TRUE(NiCollision::IsInitialized());
  NiCollision::TestFunction* table = NiCollision::GetTestIntersectTable();
  NiCollisionSDM::Init();
  EXPECT_EQ(NiCollision::GetTestIntersectTable(), table);
  NiCollisionSDM::Shutdown();
  NiCollisionSDM::Shutdown();
  EXPECT_FALSE(NiCollision::IsInitialized());
  EXPECT_EQ(NiCollision::GetTestIntersectTable(), nullptr);
  EXPECT_EQ(NiCollision::GetFindTriIntersectTable(), nullptr);
  EXPECT_EQ(NiCollision::GetLoader(0), nullptr);
  EXPECT_EQ(NiCollision::CallNewSphereHook(NiSphereBound(NiPoint3::ZERO, 1.0f)), nullptr);
  BufferStream sphere;
  sphere.U32(0);
  BufferStream in(sphere.Bytes());
  EXPECT_EQ(NiBoundingVolume::CreateFromStream(in), nullptr);
  NiCollisionSDM::Init();
  EXPECT_TRUE(NiCollision::IsInitialized());
  EXPECT_NE(NiCollision::GetTestIntersectTable(), nullptr);
  EXPECT_EQ(NiCollision::GetTestIntersectTable()[4 * 6 + 0], &NiUnionBV::TestUnionOther);
  EXPECT_EQ(NiCollision::GetTestIntersectTable()[4 * 6 + 3], nullptr);
  EXPECT_EQ(NiCollision::GetFindIntersectTable()[4 * 6 + 3], &NiUnionBV::FindUnionOther);
}
