#pragma once
// The oriented-box tree of one mesh: the root node over its triangles, the
// current query's interval and velocity, and the object's world placement
// with a change counter the nodes compare with their stamps to refresh
// their world boxes when they are visited.
#include <cstdint>

#include "engine/collision/NiBoxTreeNode.h"
#include "engine/math/NiPlacement.h"
#include "engine/system/NiMemObject.h"

class NiAVObject;
class NiPick;

class NiBoxTree : public NiMemObject {
 public:
  // `indices` holds three vertex indices per triangle; the leaves keep
  // pointers into `worldVertices`. No triangles gives no root (every query
  // answers no contact).
  NiBoxTree(std::uint16_t triangleCount, const std::uint16_t* indices, const NiPoint3* modelVertices,
            const NiPoint3* worldVertices, std::int32_t binSize);
  virtual ~NiBoxTree();
  NiBoxTree(const NiBoxTree&) = delete;
  NiBoxTree& operator=(const NiBoxTree&) = delete;

  // False for the tree itself; else the roots' moving overlap test.
  virtual bool Test(NiBoxTree* other, NiAVObject* objectA, NiAVObject* objectB, std::int32_t budgetA,
                    std::int32_t budgetB);
  // 0 for the tree itself; else the roots' contact search (see
  // NiBoxTreeNode::Find).
  virtual int Find(NiBoxTree* other, NiAVObject* rootA, NiAVObject* rootB, NiAVObject* objectA,
                   NiAVObject* objectB, std::int32_t budgetA, std::int32_t budgetB, bool& contact);
  virtual int TestRay(const NiPoint3& origin, const NiPoint3& direction, NiPick& picker, bool& hit,
                      NiAVObject* object, std::uint32_t counter);

  // Copies a different placement and counts the change.
  void SetWorldPlacement(const NiPlacement& placement);

  float GetTime() const { return m_fTime; }
  void SetTime(float time) { m_fTime = time; }
  const NiPoint3& GetVelocity() const { return m_kVelocity; }
  void SetVelocity(const NiPoint3& velocity) { m_kVelocity = velocity; }
  std::uint32_t GetChangeCount() const { return m_uiChangeCount; }
  bool GetChanged() const { return m_bChanged; }
  NiBoxTreeNode* GetRoot() const { return m_pkRoot; }

 private:
  float m_fTime = 0.0f;
  NiBoxTreeNode* m_pkRoot = nullptr;
  bool m_bChanged = false;
  NiPoint3 m_kVelocity;
  NiPlacement m_kWorld;
  std::uint32_t m_uiChangeCount = 0;
};
