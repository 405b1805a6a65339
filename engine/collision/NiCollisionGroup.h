#pragma once
// A set of scene subtrees tested for contact together: colliders are
// tested against each other (each pair once, earlier before later) and
// against every collidee; collidees are never tested against each other.
// Each pair walks both subtrees by the objects' collision data: the two
// collision modes choose the test (volumes, box trees, triangles) and the
// propagation modes decide whether the walk goes on into the children.
// Everything runs on the caller's thread.
#include <cstdint>
#include <vector>

#include "engine/collision/NiContactRecord.h"
#include "engine/system/NiMemObject.h"

class NiAVObject;
class NiCollisionData;

class NiCollisionGroup : public NiMemObject {
 public:
  // One subtree of the group, and the temporary record of every child
  // visited during a pair walk.
  struct Record {
    // Set while the walk holds this side fixed and descends the other.
    bool m_bMarker = false;
    std::uint32_t m_uiState = 2;
    NiAVObject* m_pkRoot = nullptr;
    NiAVObject* m_pkObject = nullptr;
    // Handed to the box-tree queries for this side.
    std::int32_t m_iDepthBudget = 0;
    // The bin size a box tree built for this side uses.
    std::int32_t m_iTreeParameter = 0;

    // A record of `child` with this record's root, budget and parameter.
    Record ChildRecord(NiAVObject* child) const {
      Record record = *this;
      record.m_bMarker = false;
      record.m_uiState = 2;
      record.m_pkObject = child;
      return record;
    }
  };

  NiCollisionGroup() = default;
  ~NiCollisionGroup();
  NiCollisionGroup(const NiCollisionGroup&) = delete;
  NiCollisionGroup& operator=(const NiCollisionGroup&) = delete;

  // With `createData`, first gives every mesh of the subtree without a
  // collision object USE_OBB collision data that never propagates. No
  // check for duplicates.
  void AddCollider(NiAVObject* object, bool createData, std::int32_t depthBudget = -1,
                   std::int32_t treeParameter = 1);
  void AddCollidee(NiAVObject* object, bool createData, std::int32_t depthBudget = -1,
                   std::int32_t treeParameter = 1);
  // Removes the first record of the object from the colliders, else from
  // the collidees; the list's last record takes its place.
  void Remove(NiAVObject* object);
  void RemoveCollider(NiAVObject* object);
  void RemoveCollidee(NiAVObject* object);
  void RemoveAll();
  bool IsCollider(NiAVObject* object) const;
  bool IsCollidee(NiAVObject* object) const;
  const std::vector<Record*>& GetColliders() const { return m_kColliders; }
  const std::vector<Record*>& GetCollidees() const { return m_kCollidees; }

  // True at the first pair that touches within [0, time].
  bool TestCollisions(float time);
  // Runs every pair, reporting contacts through the collide callbacks.
  void FindCollisions(float time);

  // The answer of one pair: that of the last object test of its walk.
  static bool TestPair(float time, Record& a, Record& b);
  // 1 when a collide callback asked to stop, else 0.
  static int FindPair(float time, Record& a, Record& b);
  static void CreateMeshCollisionData(NiAVObject* object, std::uint32_t collisionMode);
  static bool AllowsPropagation(std::uint32_t propagationMode, bool collided);

  // Volume pre-test of a pair by its mode code (false: cannot touch).
  static bool PrepareVolumes(float time, NiAVObject* a, NiAVObject* b, std::uint32_t code);
  static bool TestVolumes(float time, NiAVObject* a, NiAVObject* b);
  static bool FindVolumes(float time, NiAVObject* a, NiAVObject* b, bool wantNormals, float& contactTime,
                          NiPoint3& point, NiPoint3& normalA, NiPoint3& normalB);

 private:
  static bool TakesPart(const Record& record);
  static void Add(std::vector<Record*>& list, NiAVObject* object, bool createData, std::int32_t depthBudget,
                  std::int32_t treeParameter);
  static bool RemoveFrom(std::vector<Record*>& list, NiAVObject* object);

  static int TestRecords(float time, Record& a, Record& b, bool& collided);
  static int FindRecords(float time, Record& a, Record& b);
  static int VisitChildren(float time, Record& a, Record& b, bool find, bool& collided);
  static int Propagate(float time, Record& a, Record& b, bool collided, bool find, bool& shared);
  static int TestObjects(float time, Record& a, Record& b, bool& collided);
  static int FindObjects(float time, Record& a, Record& b, NiContactRecord& report, bool& collided);
  // World vertices (and, with `trees`, box trees) of both sides.
  static void PrepareTrees(Record& a, Record& b, bool trees);

  std::vector<Record*> m_kColliders;
  std::vector<Record*> m_kCollidees;
};
