#pragma once
// Triangle-list data whose vertex and triangle counts, and the numbers of
// them in use, can each be changed after creation: a new object has none
// in use, and the numbers in use are streamed after the triangle data.
#include <cstdint>

#include "engine/main/geometry/NiTriShapeData.h"

class NiTriShapeDynamicData : public NiTriShapeData {
  NiDeclareType

      public : NiTriShapeDynamicData();
  ~NiTriShapeDynamicData() override = default;

  // Each setter stores its one value only.
  void SetActiveVertexCount(std::uint16_t count) override { m_usActiveVertices = count; }
  // Refused above the vertex count the arrays were made for while arrays
  // exist.
  void SetVertexCount(std::uint16_t count) override;
  void SetActiveTriangleCount(std::uint16_t count) override { m_usActiveTriangles = count; }
  void SetTriangleCount(std::uint16_t count) override { m_usTriangles = count; }

  // The triangle data, then the vertices and triangles in use; more in
  // use than there are is refused.
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);
};

using NiTriShapeDynamicDataPtr = NiPointer<NiTriShapeDynamicData>;
