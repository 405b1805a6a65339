#pragma once
// The abstract base of the legacy triangle geometry: a geometry object
// whose data holds triangles. The concrete shapes answer which vertices a
// triangle uses.
#include <cstdint>

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/geometry/NiTriBasedGeomData.h"
#include "engine/math/NiPoint3.h"

class NiTriBasedGeom : public NiGeometry {
  NiDeclareType

      public : NiTriBasedGeom() = default;
  ~NiTriBasedGeom() override = default;

  // The three vertex positions of a triangle, as addresses into the data's
  // vertex array; false (outputs null) for a triangle the data does not
  // hold, or without triangle data or vertices.
  virtual bool GetTriangleVertices(std::uint16_t triangle, const NiPoint3*& first, const NiPoint3*& second,
                                   const NiPoint3*& third) const = 0;

  NiTriBasedGeomData* GetTriangleData() const {
    return NiDynamicCast<NiTriBasedGeomData>(m_spModelData.Get());
  }

  void SetModelData(NiGeometryData* data) override { NiGeometry::SetModelData(data); }
  void LoadBinary(NiObjectStream& stream) override { NiGeometry::LoadBinary(stream); }
  void ResolveLinks(NiObjectStream& stream) override { NiGeometry::ResolveLinks(stream); }
  bool RegisterForSave(NiObjectStream& stream) override { return NiGeometry::RegisterForSave(stream); }
  void SaveBinary(NiObjectStream& stream) override { NiGeometry::SaveBinary(stream); }
  bool IsEqualTo(const NiObject* other) const override { return NiGeometry::IsEqualTo(other); }

 protected:
  void CopyMembers(NiTriBasedGeom* copy, NiCloneContext& context) { NiGeometry::CopyMembers(copy, context); }
  // The vertex addresses of the data's triangle, by its indices.
  bool TriangleVerticesFromData(std::uint16_t triangle, const NiPoint3*& first, const NiPoint3*& second,
                                const NiPoint3*& third) const;
};

using NiTriBasedGeomPtr = NiPointer<NiTriBasedGeom>;
