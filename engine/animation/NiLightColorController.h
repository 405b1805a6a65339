#pragma once
// Animates the ambient colour of a light (bit 0 of the stored flags set),
// with diffuse and specular black, or its diffuse and specular colours
// (bit 0 clear), with ambient black. Written components are clamped to
// 0..1.
#include <cstdint>

#include "engine/animation/NiPoint3InterpController.h"

class NiLightColorController : public NiPoint3InterpController {
  NiDeclareType

      public : static constexpr std::uint16_t kAmbientMask = 0x0001;

  NiLightColorController() = default;

  bool GetAmbient() const { return (m_uiFlags & kAmbientMask) != 0; }
  void SetAmbient(bool ambient) {
    m_uiFlags =
        static_cast<std::uint16_t>(ambient ? (m_uiFlags | kAmbientMask) : (m_uiFlags & ~kAmbientMask));
  }

  void Update(float time) override;
  const char* GetCtlrID() override { return GetAmbient() ? "Ambient" : "Diffuse"; }
  bool UpdateValue(float time, NiPoint3& value, std::uint16_t index) override;
  bool InterpTargetIsCorrectType(NiObjectNET* target) const override;
  void GetTargetPoint3Value(NiPoint3& value) const override;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  std::uint16_t m_uiFlags = 0;
};
