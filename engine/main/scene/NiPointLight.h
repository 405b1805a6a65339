#pragma once
// A light at a point whose strength falls off with distance by constant,
// linear and quadratic attenuation.
#include "engine/main/scene/NiLight.h"

class NiPointLight : public NiLight {
  NiDeclareType

      public : NiPointLight();
  ~NiPointLight() override = default;

  float GetConstantAttenuation() const { return m_fAtten0; }
  void SetConstantAttenuation(float value) { m_fAtten0 = value; }
  float GetLinearAttenuation() const { return m_fAtten1; }
  void SetLinearAttenuation(float value) { m_fAtten1 = value; }
  float GetQuadraticAttenuation() const { return m_fAtten2; }
  void SetQuadraticAttenuation(float value) { m_fAtten2 = value; }

  // The world transform; the revision goes up.
  void UpdateWorldData() override;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 protected:
  void CopyMembers(NiPointLight* copy, NiCloneContext& context);

  float m_fAtten0 = 1.0f;
  float m_fAtten1 = 0.0f;
  float m_fAtten2 = 0.0f;
};

using NiPointLightPtr = NiPointer<NiPointLight>;
