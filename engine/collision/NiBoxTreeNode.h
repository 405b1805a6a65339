#pragma once
// An interior node of an oriented-box tree: its box, two owned children
// (both or none) and the owner's change counter at its last world update.
// The root constructor builds a whole tree: each node's box is fitted to
// its triangles by their area-weighted principal axes, and a range of more
// triangles than the bin size is split in two by the centroids' side of
// the box centre (at the median when no axis separates them).
//
// The queries descend two trees together. Each visited pair refreshes
// both world boxes when the owner's counter moved on, and stops when the
// moving boxes cannot touch. A depth budget per tree limits the descent
// (each step down takes one; a negative budget never reaches 0); triangle
// contacts are computed only at two leaves with negative budgets.
#include <cstdint>

#include "engine/collision/NiBoxTreeBox.h"
#include "engine/system/NiMemObject.h"

class NiAVObject;
class NiBoxTree;
class NiBoxTreeLeaf;
class NiContactRecord;
class NiPick;

class NiBoxTreeNode : public NiMemObject {
 public:
  // Builds the tree over `triangleCount` (at least 2) triangles of
  // `indices`; a range of at most `binSize` + 1 triangles is not split.
  NiBoxTreeNode(NiBoxTree* owner, std::uint16_t triangleCount, const std::uint16_t* indices,
                const NiPoint3* modelVertices, const NiPoint3* worldVertices, std::int32_t binSize);
  virtual ~NiBoxTreeNode();
  NiBoxTreeNode(const NiBoxTreeNode&) = delete;
  NiBoxTreeNode& operator=(const NiBoxTreeNode&) = delete;

  virtual bool IsLeaf() const { return false; }
  // Whether the moving trees may touch, to the budgets' depth.
  virtual bool Test(NiBoxTreeNode* other, NiAVObject* objectA, NiAVObject* objectB, std::int32_t budgetA,
                    std::int32_t budgetB, std::uint32_t counterA, std::uint32_t counterB);
  // Reports contacts to the collide callbacks: 0 none reported, 1 or 2 the
  // combined callback answer (any of these ends the search).
  virtual int Find(NiBoxTreeNode* other, NiAVObject* rootA, NiAVObject* rootB, NiAVObject* objectA,
                   NiAVObject* objectB, std::int32_t budgetA, std::int32_t budgetB, std::uint32_t counterA,
                   std::uint32_t counterB, bool& contact);
  // Appends a pick result for every leaf triangle the ray hits under the
  // boxes it crosses; always 0.
  virtual int TestRay(const NiPoint3& origin, const NiPoint3& direction, NiPick& picker, bool& hit,
                      NiAVObject* object, std::uint32_t counter);

  bool HasChild() const { return m_pkLeft != nullptr || m_pkRight != nullptr; }
  NiBoxTreeNode* GetLeft() const { return m_pkLeft; }
  NiBoxTreeNode* GetRight() const { return m_pkRight; }
  const NiBoxTreeBox& GetBox() const { return m_kBox; }
  std::uint32_t GetStamp() const { return m_uiStamp; }

  // Refreshes the world box from the object's placement when `counter`
  // differs from the stamp.
  void UpdateWorldOnDemand(NiAVObject* object, std::uint32_t counter);
  // Both boxes refreshed, then their moving overlap test.
  bool Overlaps(NiBoxTreeNode* other, NiAVObject* objectA, NiAVObject* objectB, std::uint32_t counterA,
                std::uint32_t counterB);
  int FindBoxContact(NiBoxTreeNode* other, NiAVObject* rootA, NiAVObject* rootB, NiAVObject* objectA,
                     NiAVObject* objectB, bool& contact);
  // Runs root A's (else object A's) callback, then root B's (else object
  // B's) on the report with roots and normals exchanged: 0 when both
  // answered 0, 2 when either answered 2, else 1.
  static int ReportContact(NiContactRecord& report);

 protected:
  // The data one build shares between its nodes.
  struct BuildData {
    const std::uint16_t* indices;
    const NiPoint3* modelVertices;
    const NiPoint3* worldVertices;
    std::int32_t binSize;
    float* areas;
    NiPoint3* centroids;
  };

  NiBoxTreeNode() = default;
  void Build(const BuildData& data, std::int32_t start, std::int32_t end, std::uint32_t* input,
             std::uint32_t* scratch, NiBoxTree* owner);
  void ComputeMoments(const BuildData& data, std::int32_t start, std::int32_t end, const std::uint32_t* order,
                      float covariance[3][3]);
  void FitBox(const BuildData& data, std::int32_t start, std::int32_t end, const std::uint32_t* order,
              NiBoxTree* owner);
  // Returns the end of the front group; the back group starts after it.
  std::int32_t Split(const BuildData& data, std::int32_t start, std::int32_t end, const std::uint32_t* input,
                     std::uint32_t* output) const;

  NiBoxTreeBox m_kBox;
  NiBoxTreeNode* m_pkLeft = nullptr;
  NiBoxTreeNode* m_pkRight = nullptr;
  std::uint32_t m_uiStamp = 0;
};
