#pragma once
// Animates one colour of a material property, chosen by bits 0-2 of the
// stored flags: 0 ambient, 1 diffuse, 2 specular, 3 emissive; any other
// selector reads black and writes nothing. Written components are clamped
// to 0..1.
#include <cstdint>

#include "engine/animation/NiPoint3InterpController.h"

class NiMaterialColorController : public NiPoint3InterpController {
  NiDeclareType

      public : enum Field : std::uint16_t {
        AMB = 0,
        DIFF = 1,
        SPEC = 2,
        SELF_ILLUM = 3
      };
  static constexpr std::uint16_t kSelectorMask = 0x0007;

  NiMaterialColorController() = default;

  std::uint16_t GetType() const { return static_cast<std::uint16_t>(m_uiFlags & kSelectorMask); }
  void SetType(std::uint16_t selector) {
    m_uiFlags = static_cast<std::uint16_t>((m_uiFlags & ~kSelectorMask) | (selector & kSelectorMask));
  }

  void Update(float time) override;
  const char* GetCtlrID() override;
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
