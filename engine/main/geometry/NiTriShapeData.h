#pragma once
// Legacy triangle-list data: after the vertices, the list of three 16-bit
// vertex indices per triangle and the groups of vertices that share one
// normal. The indices of all groups live in a chain of pool blocks that is
// freed with the data.
#include <cstdint>

#include "engine/main/geometry/NiTriBasedGeomData.h"

class NiTriShapeData : public NiTriBasedGeomData {
  NiDeclareType

      public :
      // One group of vertices that share a normal (count 0: an empty group).
      struct SharedNormalGroup {
    std::uint16_t m_usCount = 0;
    std::uint16_t* m_pusIndices = nullptr;
  };

  NiTriShapeData() = default;
  ~NiTriShapeData() override;

  // Replaces the triangle list with a copy of `triangleCount` triangles
  // (three indices each; null: no list) and sets the triangle counts.
  // False when an index is not below the vertex count or the list cannot
  // be had (nothing changed).
  bool SetTriangles(std::uint16_t triangleCount, const std::uint16_t* list);
  std::uint32_t GetTriListLength() const { return m_uiTriListLength; }
  const std::uint16_t* GetTriList() const { return m_pusTriList; }
  // The three list entries of a triangle; false past the triangle count
  // or the list.
  bool GetTriangleIndices(std::uint16_t triangle, std::uint16_t& i0, std::uint16_t& i1,
                          std::uint16_t& i2) const override;

  // Replaces the shared-normal groups: `groupCount` groups of the given
  // sizes whose indices follow one another in `indices`. False when an
  // index is not below the vertex count (nothing changed).
  bool SetSharedNormals(std::uint16_t groupCount, const std::uint16_t* sizes, const std::uint16_t* indices);
  std::uint16_t GetSharedNormalGroupCount() const { return m_usSharedNormalsArraySize; }
  const SharedNormalGroup* GetSharedNormalGroup(std::uint16_t index) const {
    return index < m_usSharedNormalsArraySize ? &m_pkSharedNormals[index] : nullptr;
  }
  // Pool blocks in the chain (head first) and their capacities.
  std::uint32_t GetIndexPoolBlockCount() const;
  std::uint32_t GetIndexPoolBlockCapacity(std::uint32_t index) const;

  // The base data, then the list length, a list-present byte and the list,
  // the group count and each group (its count, then its indices). Every
  // index must lie below the vertex count and the list must cover the
  // triangle count, or the load is refused.
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  // The base data, the list lengths and the lists; the shared-normal
  // groups are not compared.
  bool IsEqualTo(const NiObject* other) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 protected:
  struct PoolBlock {
    std::uint16_t* m_pusStart;
    std::uint16_t* m_pusNext;
    std::uint32_t m_uiCapacity;
    std::uint32_t m_uiFree;
    PoolBlock* m_pkNext;
  };

  void FreeTriangleList();
  void FreeSharedNormals();
  // `count` places from the first block with room, or from a new head
  // block of twice the head's capacity (or `count` when larger).
  std::uint16_t* TakeFromPool(std::uint16_t count);
  bool AddPoolBlock(std::uint32_t capacity);
  bool IndicesBelowVertexCount(const std::uint16_t* indices, std::uint32_t count) const;

  std::uint32_t m_uiTriListLength = 0;
  std::uint16_t* m_pusTriList = nullptr;
  SharedNormalGroup* m_pkSharedNormals = nullptr;
  std::uint16_t m_usSharedNormalsArraySize = 0;
  PoolBlock* m_pkIndexPool = nullptr;
};

using NiTriShapeDataPtr = NiPointer<NiTriShapeData>;
