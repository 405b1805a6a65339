#pragma once
// Legacy geometry data of triangle-based shapes: adds the triangle count.
#include <cstdint>

#include "engine/main/geometry/NiGeometryData.h"

class NiTriBasedGeomData : public NiGeometryData {
  NiDeclareType

      public : NiTriBasedGeomData() = default;
  ~NiTriBasedGeomData() override = default;

  std::uint16_t GetTriangleCount() const { return m_usTriangles; }
  std::uint16_t GetActiveTriangleCount() const { return m_usActiveTriangles; }
  virtual void SetActiveTriangleCount(std::uint16_t count) { m_usActiveTriangles = count; }
  // Sets the triangle count and the active triangle count.
  virtual void SetTriangleCount(std::uint16_t count) {
    m_usTriangles = count;
    m_usActiveTriangles = count;
  }
  // The three vertex indices of a triangle; false for a triangle the data
  // does not hold.
  virtual bool GetTriangleIndices(std::uint16_t triangle, std::uint16_t& i0, std::uint16_t& i1,
                                  std::uint16_t& i2) const {
    return false;
  }

  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;

 protected:
  std::uint16_t m_usTriangles = 0;
  std::uint16_t m_usActiveTriangles = 0;
};
