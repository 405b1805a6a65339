#pragma once
// Animates the visibility of a scene object: true clears the object's
// hidden bit, false sets it.
#include "engine/animation/NiBoolInterpController.h"

class NiVisController : public NiBoolInterpController {
  NiDeclareType

      public : NiVisController() = default;

  void Update(float time) override;
  bool UpdateValue(float time, bool value, std::uint16_t index) override;
  bool InterpTargetIsCorrectType(NiObjectNET* target) const override;
  void GetTargetBoolValue(bool& value) const override;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
};
