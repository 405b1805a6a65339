#pragma once
// Legacy geometry data of triangle-based shapes: adds the triangle count.
#include <cstdint>

#include "engine/core/NiGeometryData.h"

class NiTriBasedGeomData : public NiGeometryData {
  NiDeclareType

 public:
  NiTriBasedGeomData() = default;
  ~NiTriBasedGeomData() override = default;

  std::uint16_t GetTriangleCount() const { return m_usTriangles; }
  void SetTriangleCount(std::uint16_t count) {
    m_usTriangles = count;
    m_usActiveTriangles = count;
  }
  std::uint16_t GetActiveTriangleCount() const { return m_usActiveTriangles; }
  void SetActiveTriangleCount(std::uint16_t count) { m_usActiveTriangles = count; }

  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;

 protected:
  std::uint16_t m_usTriangles = 0;
  std::uint16_t m_usActiveTriangles = 0;
};
