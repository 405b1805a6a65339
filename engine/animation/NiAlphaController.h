#pragma once
// Animates the alpha of a material property.
#include "engine/animation/NiFloatInterpController.h"

class NiAlphaController : public NiFloatInterpController {
  NiDeclareType

      public : NiAlphaController() = default;

  void Update(float time) override;
  bool UpdateValue(float time, float value, std::uint16_t index) override;
  bool InterpTargetIsCorrectType(NiObjectNET* target) const override;
  void GetTargetFloatValue(float& value) const override;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
};
