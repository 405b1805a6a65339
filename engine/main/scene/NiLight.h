#pragma once
// The base of the lights: a dynamic effect with a dimmer and ambient,
// diffuse and specular colours. A light being destroyed first lets the
// current renderer drop what it keeps for it.
#include "engine/main/scene/NiDynamicEffect.h"
#include "engine/math/NiColor.h"

class NiLight : public NiDynamicEffect {
  NiDeclareType

      public : NiLight() = default;
  ~NiLight() override;

  float GetDimmer() const { return m_fDimmer; }
  void SetDimmer(float dimmer) { m_fDimmer = dimmer; }
  const NiColor& GetAmbientColor() const { return m_kAmb; }
  void SetAmbientColor(const NiColor& color) { m_kAmb = color; }
  const NiColor& GetDiffuseColor() const { return m_kDiff; }
  void SetDiffuseColor(const NiColor& color) { m_kDiff = color; }
  const NiColor& GetSpecularColor() const { return m_kSpec; }
  void SetSpecularColor(const NiColor& color) { m_kSpec = color; }

  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

 protected:
  void CopyMembers(NiLight* copy, NiCloneContext& context);

  float m_fDimmer = 1.0f;
  NiColor m_kAmb{1.0f, 1.0f, 1.0f};
  NiColor m_kDiff{1.0f, 1.0f, 1.0f};
  NiColor m_kSpec{1.0f, 1.0f, 1.0f};
};

using NiLightPtr = NiPointer<NiLight>;
