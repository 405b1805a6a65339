#include "engine/collision/NiBoxTree.h"

#include "engine/collision/NiBoxTreeLeaf.h"

NiBoxTree::NiBoxTree(std::uint16_t triangleCount, const std::uint16_t* indices, const NiPoint3* modelVertices,
                     const NiPoint3* worldVertices, std::int32_t binSize) {
  m_kWorld.MakeIdentity();
  if (indices == nullptr || modelVertices == nullptr) return;
  if (triangleCount > 1) {
    m_pkRoot = new NiBoxTreeNode(this, triangleCount, indices, modelVertices, worldVertices, binSize);
  } else if (triangleCount == 1) {
    m_pkRoot = new NiBoxTreeLeaf(this, indices, modelVertices, worldVertices, 0);
  }
}

NiBoxTree::~NiBoxTree() { delete m_pkRoot; }

void NiBoxTree::SetWorldPlacement(const NiPlacement& placement) {
  if (placement == m_kWorld) return;
  m_kWorld = placement;
  ++m_uiChangeCount;
  m_bChanged = true;
}

bool NiBoxTree::Test(NiBoxTree* other, NiAVObject* objectA, NiAVObject* objectB, std::int32_t budgetA,
                     std::int32_t budgetB) {
  if (other == this || other == nullptr || m_pkRoot == nullptr) return false;
  return m_pkRoot->Test(other->m_pkRoot, objectA, objectB, budgetA, budgetB, m_uiChangeCount,
                        other->m_uiChangeCount);
}

int NiBoxTree::Find(NiBoxTree* other, NiAVObject* rootA, NiAVObject* rootB, NiAVObject* objectA,
                    NiAVObject* objectB, std::int32_t budgetA, std::int32_t budgetB, bool& contact) {
  if (other == this || other == nullptr || m_pkRoot == nullptr) return 0;
  return m_pkRoot->Find(other->m_pkRoot, rootA, rootB, objectA, objectB, budgetA, budgetB, m_uiChangeCount,
                        other->m_uiChangeCount, contact);
}

int NiBoxTree::TestRay(const NiPoint3& origin, const NiPoint3& direction, NiPick& picker, bool& hit,
                       NiAVObject* object, std::uint32_t counter) {
  if (m_pkRoot == nullptr) return 0;
  return m_pkRoot->TestRay(origin, direction, picker, hit, object, counter);
}
