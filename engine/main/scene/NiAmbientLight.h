#pragma once
// A light without position or direction: it adds its ambient colour to
// everything it affects.
#include "engine/main/scene/NiLight.h"

class NiAmbientLight : public NiLight {
  NiDeclareType

      public : NiAmbientLight();
  ~NiAmbientLight() override = default;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);
};

using NiAmbientLightPtr = NiPointer<NiAmbientLight>;
