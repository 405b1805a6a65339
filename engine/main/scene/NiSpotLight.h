#pragma once
// A point light limited to a cone along its local x axis: the outer and
// inner cone angles in degrees (with their cosines kept for drawing) and
// the fall-off exponent.
#include "engine/main/scene/NiPointLight.h"
#include "engine/math/NiPoint3.h"

class NiSpotLight : public NiPointLight {
  NiDeclareType

      public : NiSpotLight();
  ~NiSpotLight() override = default;

  const NiPoint3& GetWorldDirection() const { return m_kWorldDir; }
  float GetSpotAngle() const { return m_fOuterSpotAngle; }
  float GetInnerSpotAngle() const { return m_fInnerSpotAngle; }
  float GetSpotExponent() const { return m_fSpotExponent; }
  float GetCosOuterSpotAngle() const { return m_fCosOuterSpotAngle; }
  float GetCosInnerSpotAngle() const { return m_fCosInnerSpotAngle; }
  // Each angle setter recomputes its cosine; the revision goes up.
  void SetSpotAngle(float degrees);
  void SetInnerSpotAngle(float degrees);
  void SetSpotExponent(float exponent) { m_fSpotExponent = exponent; }

  // The point light's update, then the direction; the revision goes up
  // once more.
  void UpdateWorldData() override;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 protected:
  NiPoint3 m_kWorldDir{1.0f, 0.0f, 0.0f};
  float m_fOuterSpotAngle = 0.0f;
  float m_fInnerSpotAngle = 0.0f;
  float m_fSpotExponent = 1.0f;
  float m_fCosOuterSpotAngle = 1.0f;
  float m_fCosInnerSpotAngle = 1.0f;
};

using NiSpotLightPtr = NiPointer<NiSpotLight>;
