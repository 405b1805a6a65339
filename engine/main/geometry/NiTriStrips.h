#pragma once
// The scene-file geometry class of triangle strips: its data is an
// NiTriStripsData.
#include <cstdint>

#include "engine/main/geometry/NiTriBasedGeom.h"

class NiTriStrips : public NiTriBasedGeom {
  NiDeclareType

      public : NiTriStrips() = default;
  ~NiTriStrips() override = default;

  // The vertex positions of the data's triangle.
  bool GetTriangleVertices(std::uint16_t triangle, const NiPoint3*& first, const NiPoint3*& second,
                           const NiPoint3*& third) const override {
    return TriangleVerticesFromData(triangle, first, second, third);
  }

  NiObject* CreateCopy(NiCloneContext& context) override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);
};

using NiTriStripsPtr = NiPointer<NiTriStrips>;
