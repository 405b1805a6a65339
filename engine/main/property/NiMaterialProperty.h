#pragma once
// The material colours of the objects below it (type code 3): ambient,
// diffuse, specular and emissive colours, shininess and alpha. Every
// material draws a process-wide index at construction, and every setter
// increments its revision, so renderers notice changes. It has no flags
// word.
#include <cstdint>

#include "engine/main/property/NiProperty.h"
#include "engine/math/NiColor.h"

class NiMaterialProperty : public NiProperty {
  NiDeclareType

      public : NiMaterialProperty();
  // Hands itself to the current renderer first, so that the renderer drops
  // its data about it.
  ~NiMaterialProperty() override;

  const NiColor& GetAmbientColor() const { return m_amb; }
  void SetAmbientColor(const NiColor& color) {
    m_amb = color;
    ++m_uiRevisionID;
  }
  const NiColor& GetDiffuseColor() const { return m_diff; }
  void SetDiffuseColor(const NiColor& color) {
    m_diff = color;
    ++m_uiRevisionID;
  }
  const NiColor& GetSpecularColor() const { return m_spec; }
  void SetSpecularColor(const NiColor& color) {
    m_spec = color;
    ++m_uiRevisionID;
  }
  const NiColor& GetEmittance() const { return m_emit; }
  void SetEmittance(const NiColor& color) {
    m_emit = color;
    ++m_uiRevisionID;
  }
  float GetShineness() const { return m_fShine; }
  void SetShineness(float shine) {
    m_fShine = shine;
    ++m_uiRevisionID;
  }
  float GetAlpha() const { return m_fAlpha; }
  void SetAlpha(float alpha) {
    m_fAlpha = alpha;
    ++m_uiRevisionID;
  }

  std::int32_t GetIndex() const { return m_iIndex; }
  std::uint32_t GetRevisionID() const { return m_uiRevisionID; }
  // The renderer's data about this material; not owned by the material.
  void* GetRendererData() const { return m_pvRendererData; }
  void SetRendererData(void* data) { m_pvRendererData = data; }

  std::int32_t Type() const override { return MATERIAL; }
  // Copies the colours, shininess and alpha; the copy keeps its own index
  // and revision.
  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  // Colours, shininess and alpha; index and revision do not count.
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);
  static NiMaterialProperty* GetDefault() { return ms_spDefault; }
  static void StartUp();
  static void ShutDown();

 private:
  std::int32_t m_iIndex;
  NiColor m_amb{0.5f, 0.5f, 0.5f};
  NiColor m_diff{0.5f, 0.5f, 0.5f};
  NiColor m_spec{0.0f, 0.0f, 0.0f};
  NiColor m_emit{0.0f, 0.0f, 0.0f};
  float m_fShine = 4.0f;
  float m_fAlpha = 1.0f;
  std::uint32_t m_uiRevisionID = 1;
  void* m_pvRendererData = nullptr;

  static NiPointer<NiMaterialProperty> ms_spDefault;
};

using NiMaterialPropertyPtr = NiPointer<NiMaterialProperty>;
