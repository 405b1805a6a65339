#pragma once
// The scene-file geometry class of indexed triangle lists: its data is an
// NiTriShapeData with the vertices and three vertex indices per triangle.
#include <cstdint>

#include "engine/main/geometry/NiTriBasedGeom.h"

class NiTriShapeData;

class NiTriShape : public NiTriBasedGeom {
  NiDeclareType

      public : NiTriShape() = default;
  ~NiTriShape() override = default;

  // The vertex positions of the data's triangle.
  bool GetTriangleVertices(std::uint16_t triangle, const NiPoint3*& first, const NiPoint3*& second,
                           const NiPoint3*& third) const override {
    return TriangleVerticesFromData(triangle, first, second, third);
  }

  NiObject* CreateCopy(NiCloneContext& context) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);
};

using NiTriShapePtr = NiPointer<NiTriShape>;
