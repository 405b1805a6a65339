#pragma once
// Screen geometry: a triangle shape whose data, an NiScreenGeometryData, carries
// a list of 2D screen elements.
#include <cstdint>

#include "engine/main/geometry/NiTriShape.h"

class NiScreenGeometry : public NiTriShape {
  NiDeclareType

      public : NiScreenGeometry() = default;
  ~NiScreenGeometry() override = default;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);
};

using NiScreenGeometryPtr = NiPointer<NiScreenGeometry>;
