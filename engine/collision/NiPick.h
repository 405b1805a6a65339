#pragma once
// Casts a ray (origin and direction) into a scene subtree and collects what
// it hits: the object, the point, the distance and, on request, the
// triangle, texture coordinate, normal and colour at the hit. The walk
// tests each object's world bound sphere, its triangles (through the pick
// policy) or its collision data's world volume, as the intersect type says.
// Picks run on the main thread.
#include <cstdint>
#include <vector>

#include "engine/main/scene/NiAVObject.h"
#include "engine/math/NiColorA.h"
#include "engine/math/NiPoint2.h"
#include "engine/math/NiPoint3.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiMesh;

class NiPick : public NiMemObject {
 public:
  enum PickType : std::uint32_t { FIND_FIRST = 0, FIND_CLOSEST = 1, FIND_ALL = 2 };
  enum SortType : std::uint32_t { SORT = 0, NO_SORT = 1 };
  enum IntersectType : std::uint32_t {
    BOUND_INTERSECT = 0,
    TRIANGLE_INTERSECT = 1,
    COLLISION_DATA_INTERSECT = 2
  };
  enum CoordinateType : std::uint32_t { MODEL_COORDINATES = 0, WORLD_COORDINATES = 1 };

  // One hit.
  class Record : public NiMemObject {
   public:
    explicit Record(NiAVObject* object = nullptr) { Reset(object); }
    // For a new object: the second object cleared, the indices -1.
    void Reset(NiAVObject* object);

    NiAVObjectPtr m_spObject;
    NiAVObjectPtr m_spSecondObject;
    NiPoint3 m_kIntersect;
    float m_fDistance = 0.0f;
    std::uint32_t m_uiUserWord = 0;
    std::int32_t m_iTriangleIndex = -1;
    std::int32_t m_aiVertexIndex[3] = {-1, -1, -1};
    std::int32_t m_iSubmeshIndex = -1;
    NiPoint2 m_kTexture;
    NiPoint3 m_kNormal;
    NiColorA m_kColor;
    // The ray's origin lies inside the volume that was hit.
    bool m_bInside = false;
  };

  // The result list: records are allocated once and reused.
  class Results {
   public:
    Results() = default;
    ~Results();
    Results(const Results&) = delete;
    Results& operator=(const Results&) = delete;

    std::uint32_t GetSize() const { return m_uiValid; }
    Record* GetAt(std::uint32_t index) const { return index < m_uiValid ? m_kRecords[index] : nullptr; }
    // The allocated records, valid or not.
    std::uint32_t GetAllocatedCount() const { return static_cast<std::uint32_t>(m_kRecords.size()); }
    // The next record, reset for `object` (null when none can be made).
    Record* Add(NiAVObject* object);
    void Clear() { m_uiValid = 0; }
    void SetValidCount(std::uint32_t count) { m_uiValid = count; }
    void Swap(std::uint32_t a, std::uint32_t b) { std::swap(m_kRecords[a], m_kRecords[b]); }

   private:
    std::vector<Record*> m_kRecords;
    std::uint32_t m_uiValid = 0;
  };

  // Decides whether and where the ray hits one object; the base picks the
  // triangles of meshes and nothing else.
  class PickObjectPolicy : public NiRefObject {
   public:
    ~PickObjectPolicy() override = default;
    virtual bool PickObject(const NiPoint3& origin, const NiPoint3& direction, NiPick& pick,
                            NiAVObject* object);
  };

  NiPick(std::uint32_t initialCapacity = 0, std::uint32_t growBy = 8);
  ~NiPick();
  NiPick(const NiPick&) = delete;
  NiPick& operator=(const NiPick&) = delete;

  // --- Settings ----------------------------------------------------------------
  std::uint32_t GetPickType() const { return m_ePickType; }
  void SetPickType(std::uint32_t type) { m_ePickType = type; }
  std::uint32_t GetSortType() const { return m_eSortType; }
  void SetSortType(std::uint32_t type) { m_eSortType = type; }
  std::uint32_t GetIntersectType() const { return m_eIntersectType; }
  void SetIntersectType(std::uint32_t type) { m_eIntersectType = type; }
  std::uint32_t GetFallbackType() const { return m_eFallbackType; }
  void SetFallbackType(std::uint32_t type) { m_eFallbackType = type; }
  std::uint32_t GetCoordinateType() const { return m_eCoordinateType; }
  void SetCoordinateType(std::uint32_t type) { m_eCoordinateType = type; }
  bool GetFrontOnly() const { return m_bFrontOnly; }
  void SetFrontOnly(bool frontOnly) { m_bFrontOnly = frontOnly; }
  bool GetObserveAppCullFlag() const { return m_bObserveAppCull; }
  void SetObserveAppCullFlag(bool observe) { m_bObserveAppCull = observe; }
  NiAVObject* GetTarget() const { return m_spTarget; }
  void SetTarget(NiAVObject* target) { m_spTarget = target; }
  PickObjectPolicy* GetPickObjectPolicy() const { return m_spPolicy; }
  // Null installs the library's default policy.
  void SetPickObjectPolicy(PickObjectPolicy* policy) {
    m_spPolicy = policy != nullptr ? policy : ms_spDefault.Get();
  }
  bool GetReturnTexture() const { return m_bReturnTexture; }
  void SetReturnTexture(bool value) { m_bReturnTexture = value; }
  bool GetReturnNormal() const { return m_bReturnNormal; }
  void SetReturnNormal(bool value) { m_bReturnNormal = value; }
  bool GetReturnSmoothNormal() const { return m_bReturnSmoothNormal; }
  void SetReturnSmoothNormal(bool value) { m_bReturnSmoothNormal = value; }
  bool GetReturnColor() const { return m_bReturnColor; }
  void SetReturnColor(bool value) { m_bReturnColor = value; }

  // --- Picking -----------------------------------------------------------------
  // Walks the target with the ray; false when nothing was hit. Without
  // `append` the earlier results are cleared first. Several results are
  // sorted by distance (all hits, sorting on) or cut to the closest one
  // (closest hit).
  bool PickObjects(const NiPoint3& origin, const NiPoint3& direction, bool append = false);
  Results& GetResults() { return m_kResults; }
  const Results& GetResults() const { return m_kResults; }
  void ClearResults() { m_kResults.Clear(); }
  // Selection sort by ascending distance; equal distances keep their order.
  void SortResults();
  // The first record of the smallest distance becomes the only result.
  void KeepClosest();

  // --- The walk ----------------------------------------------------------------------
  static bool PickNode(const NiPoint3& origin, const NiPoint3& direction, NiPick& pick, NiAVObject* object);
  static bool PickCollisionData(const NiPoint3& origin, const NiPoint3& direction, NiPick& pick,
                                NiAVObject* object, bool& descend);
  // The world bound test, then the policy's triangle pick.
  static bool PickTriangles(const NiPoint3& origin, const NiPoint3& direction, NiPick& pick,
                            NiAVObject* object);
  // The triangle pick of one mesh (lists and strips).
  static bool PickMesh(const NiPoint3& origin, const NiPoint3& direction, NiPick& pick, NiMesh* mesh);

  // The library's default policy, made by the collision library's start-up
  // and released by its shutdown.
  static void InstallDefaultPolicy();
  static void ReleaseDefaultPolicy();
  static PickObjectPolicy* GetDefaultPolicy() { return ms_spDefault; }

 private:
  std::uint32_t m_ePickType = FIND_ALL;
  std::uint32_t m_eSortType = SORT;
  std::uint32_t m_eIntersectType = COLLISION_DATA_INTERSECT;
  std::uint32_t m_eFallbackType = TRIANGLE_INTERSECT;
  std::uint32_t m_eCoordinateType = WORLD_COORDINATES;
  bool m_bFrontOnly = true;
  bool m_bObserveAppCull = false;
  NiAVObjectPtr m_spTarget;
  Results m_kResults;
  NiPointer<PickObjectPolicy> m_spPolicy;
  bool m_bReturnTexture = false;
  bool m_bReturnNormal = false;
  bool m_bReturnSmoothNormal = false;
  bool m_bReturnColor = false;

  static NiPointer<PickObjectPolicy> ms_spDefault;
};
