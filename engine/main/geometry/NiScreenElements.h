#pragma once
// Screen elements: a triangle shape whose data, an NiScreenElementsData, carries
// polygon records and their indices.
#include <cstdint>

#include "engine/main/geometry/NiTriShape.h"

class NiScreenElements : public NiTriShape {
  NiDeclareType

      public : NiScreenElements() = default;
  ~NiScreenElements() override = default;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);
};

using NiScreenElementsPtr = NiPointer<NiScreenElements>;
