#pragma once
// A leaf of an oriented-box tree: one triangle, seen through pointers into
// the collision data's world vertices, with a flat box in the triangle's
// plane (axis 0 along its first edge, axis 2 its normal).
#include <cstdint>

#include "engine/collision/NiBoxTreeNode.h"

class NiBoxTreeLeaf : public NiBoxTreeNode {
 public:
  NiBoxTreeLeaf(NiBoxTree* owner, const std::uint16_t* indices, const NiPoint3* modelVertices,
                const NiPoint3* worldVertices, std::uint32_t triangle);

  bool IsLeaf() const override { return true; }
  bool Test(NiBoxTreeNode* other, NiAVObject* objectA, NiAVObject* objectB, std::int32_t budgetA,
            std::int32_t budgetB, std::uint32_t counterA, std::uint32_t counterB) override;
  int Find(NiBoxTreeNode* other, NiAVObject* rootA, NiAVObject* rootB, NiAVObject* objectA,
           NiAVObject* objectB, std::int32_t budgetA, std::int32_t budgetB, std::uint32_t counterA,
           std::uint32_t counterB, bool& contact) override;
  int TestRay(const NiPoint3& origin, const NiPoint3& direction, NiPick& picker, bool& hit,
              NiAVObject* object, std::uint32_t counter) override;

  // The first contact of the two moving leaf triangles, reported to the
  // callbacks with both triangles.
  int FindTriangleContact(NiBoxTreeLeaf* other, NiAVObject* rootA, NiAVObject* rootB, NiAVObject* objectA,
                          NiAVObject* objectB, bool& contact);

  const NiPoint3* const* GetTriangle() const { return m_apkTriangle; }

 private:
  const NiPoint3* m_apkTriangle[3] = {nullptr, nullptr, nullptr};
};
